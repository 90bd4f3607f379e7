#include "core/Rayon.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace brivanto {

const char* nomResultat(TResultatRayon r) {
    switch (r) {
    case rrSortie:
        return "rrSortie";
    case rrLaser:
        return "rrLaser";
    case rrObstacle:
        return "rrObstacle";
    case rrMiroir:
        return "rrMiroir";
    case rrCible:
        return "rrCible";
    }
    return "?";
}

namespace {

int modulo360(int angle) {
    const int r = angle % 360;
    return r < 0 ? r + 360 : r;
}

// Steps in ten-thousandths of a pixel. The axis directions come from the table: a computed cosine
// of 90 degrees is not exactly zero, and the beam must not drift along a straight axis.
struct Pas {
    int kx;
    int ky;
};

Pas pasDirection(int angle) {
    switch (angle) {
    case 0:
        return {10000, 0};
    case 90:
        return {0, -10000};
    case 180:
        return {-10000, 0};
    case 270:
        return {0, 10000};
    default:
        break;
    }
    const double r = angle * std::numbers::pi / 180.0;
    return {static_cast<int>(10000.0 * std::cos(r)), -static_cast<int>(10000.0 * std::sin(r))};
}

bool contientBords(const Boite& b, Point p) {
    return b.gauche <= p.x && p.x <= b.gauche + b.largeur && b.haut <= p.y &&
           p.y <= b.haut + b.hauteur;
}

// The target counts its left column but neither its top row nor its right and bottom edges.
bool dansCible(const Boite& b, Point p) {
    return b.gauche <= p.x && p.x < b.gauche + b.largeur && b.haut < p.y &&
           p.y < b.haut + b.hauteur;
}

Point centrePiece(const Boite& b) {
    return {b.gauche + b.largeur / 2, b.haut + b.hauteur / 2};
}

// trunc(Left + Width / 2) taken on the real half: it differs from Left + Width div 2 when Left
// is negative and the width odd.
Point centreMiroir(const Boite& b) {
    return {(2 * b.gauche + b.largeur) / 2, (2 * b.haut + b.hauteur) / 2};
}

} // namespace

bool miroirArrete(int a, int m) {
    const int b = (a + 180) % 360;
    if (a < 90) {
        return a < m && m < b;
    }
    if (a < 180) {
        return 90 <= m && m < b;
    }
    if (a == 180) {
        return false;
    }
    return m > a || m < b;
}

int angleReflechi(int a, int m) {
    return modulo360(2 * m - a + 360);
}

namespace {

// How one segment's march ended. A reflection leaves the outcome open: the rest of the path
// supplies it, unless this segment's own later tests override it.
struct FinSegment {
    Point arrivee;
    bool reflechi = false;
    Point origineSuite; // where the reflected segment starts: the mirror's centre
    int angleSuite = 0;
    bool decide = false; // the outcome below was set by this segment's own tests
    TResultatRayon resultat = rrSortie;
    int obstacle = -1; // obstacle struck on this segment's last step
    bool borne = false;
};

const MiroirRayon* miroirTouche(const GeometriePlateau& plateau, Point p) {
    for (int i = 0; i < plateau.nbMiroirs; ++i) {
        const MiroirRayon& m = plateau.miroirs[i];
        if (m.boite.visible && contientBords(m.boite, p)) {
            return &m;
        }
    }
    return nullptr;
}

int obstacleTouche(const GeometriePlateau& plateau, Point p) {
    for (int i = 0; i < plateau.nbObstacles; ++i) {
        const Boite& o = plateau.obstacles[i];
        if (o.visible && contientBords(o, p)) {
            return i;
        }
    }
    return -1;
}

// Marches one segment from `depart` at angle `a` until a step ends it. Every test of the final
// step runs in order, each later match overriding the earlier outcome and moving P.
FinSegment marcherSegment(const GeometriePlateau& plateau, Point depart, int a,
                          bool reflexionPermise) {
    const Pas k = pasDirection(a);
    for (std::int64_t d = 1;; d += 5) {
        Point p{depart.x + static_cast<int>(d * k.kx / 10000),
                depart.y + static_cast<int>(d * k.ky / 10000)};
        FinSegment fin;
        bool termine = false;

        const bool dehors = p.x > plateau.largeur || p.x < 0 || p.y > plateau.hauteur || p.y < 0;
        if (dehors) {
            fin.resultat = rrSortie;
            fin.decide = true;
            termine = true;
        }

        if (d > 50) {
            if (const MiroirRayon* m = miroirTouche(plateau, p)) {
                termine = true;
                p = centreMiroir(m->boite);
                if (miroirArrete(a, m->angle)) {
                    fin.resultat = rrMiroir;
                    fin.decide = true;
                } else if (!reflexionPermise) {
                    // The bound: the beam is held here as if this mirror had stopped it.
                    fin.resultat = rrMiroir;
                    fin.decide = true;
                    fin.borne = true;
                } else {
                    fin.reflechi = true;
                    fin.decide = false;
                    fin.origineSuite = p;
                    fin.angleSuite = angleReflechi(a, m->angle);
                }
            }
        }

        if (!dehors) {
            const int o = obstacleTouche(plateau, p);
            if (o >= 0) {
                fin.resultat = rrObstacle;
                fin.decide = true;
                fin.obstacle = o;
                termine = true;
            }
        }

        if (d > 60 && contientBords(plateau.laser, p)) {
            fin.resultat = rrLaser;
            fin.decide = true;
            p = centrePiece(plateau.laser);
            termine = true;
        }

        if (dansCible(plateau.cible, p)) {
            fin.resultat = rrCible;
            fin.decide = true;
            p = centrePiece(plateau.cible);
            termine = true;
        }

        if (termine) {
            fin.arrivee = p;
            return fin;
        }
    }
}

} // namespace

void tracerRayon(const GeometriePlateau& plateau, int x, int y, int angle, TraceRayon& sortie) {
    sortie.resultat = rrSortie;
    sortie.obstacleTouche = -1;
    sortie.nbSegments = 0;
    sortie.borne = false;

    // The beam's rules are those of a recursive trace: a reflection traces the rest of the path
    // from the mirror's centre, and once that returns, the obstacle, emitter and target tests of
    // the step that hit the mirror still run on its centre. The outcome and the obstacle struck
    // are therefore settled from the last segment back to the first, each segment's own match
    // overriding those after it: walking forwards, the first segment that settles them wins.
    bool resultatDecide = false;
    Point depart{x, y};
    int a = modulo360(angle);
    for (;;) {
        const bool reflexionPermise = sortie.nbSegments < MaxReflexions;
        const FinSegment fin = marcherSegment(plateau, depart, a, reflexionPermise);
        sortie.segments[sortie.nbSegments++] = {depart, fin.arrivee};
        if (fin.obstacle >= 0 && sortie.obstacleTouche < 0) {
            sortie.obstacleTouche = fin.obstacle;
        }
        if (fin.decide && !resultatDecide) {
            sortie.resultat = fin.resultat;
            resultatDecide = true;
        }
        sortie.borne = sortie.borne || fin.borne;
        if (!fin.reflechi) {
            return;
        }
        depart = fin.origineSuite;
        a = fin.angleSuite;
    }
}

} // namespace brivanto
