#include "core/Rayon.h"

#include "core/Angles.h"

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

} // namespace

// trunc(Left + Width / 2) taken on the real half: it differs from Left + Width div 2 when Left
// is negative and the width odd.
Point centreMiroir(const Boite& b) {
    return {(2 * b.gauche + b.largeur) / 2, (2 * b.haut + b.hauteur) / 2};
}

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
    return normaliserAngle(2 * m - a + 360);
}

namespace {

int miroirTouche(const GeometriePlateau& plateau, Point p) {
    for (int i = 0; i < plateau.nbMiroirs; ++i) {
        const Boite& b = plateau.miroirs[i].boite;
        if (b.visible && contientBords(b, p)) {
            return i;
        }
    }
    return -1;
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

} // namespace

// Every test of the final step runs in order, each later match overriding the earlier outcome
// and moving P. Only the mirror's own rule is left to poursuivreChemin.
ArretSegment marcherSegment(const GeometriePlateau& plateau, Point depart, int angle) {
    const Pas k = pasDirection(angle);
    for (std::int64_t d = 1;; d += 5) {
        Point p{depart.x + static_cast<int>(d * k.kx / 10000),
                depart.y + static_cast<int>(d * k.ky / 10000)};
        ArretSegment arret;
        const bool dehors = p.x > plateau.largeur || p.x < 0 || p.y > plateau.hauteur || p.y < 0;
        bool termine = dehors;

        if (d > 50) {
            const int m = miroirTouche(plateau, p);
            if (m >= 0) {
                termine = true;
                p = centreMiroir(plateau.miroirs[m].boite);
                arret.miroir = m;
                arret.centreMiroir = p;
            }
        }

        if (!dehors) {
            const int o = obstacleTouche(plateau, p);
            if (o >= 0) {
                arret.piece = true;
                arret.resultat = rrObstacle;
                arret.obstacle = o;
                termine = true;
            }
        }

        if (d > 60 && contientBords(plateau.laser, p)) {
            arret.piece = true;
            arret.resultat = rrLaser;
            p = centrePiece(plateau.laser);
            termine = true;
        }

        if (dansCible(plateau.cible, p)) {
            arret.piece = true;
            arret.resultat = rrCible;
            p = centrePiece(plateau.cible);
            termine = true;
        }

        if (termine) {
            arret.arrivee = p;
            return arret;
        }
    }
}

// The beam's rules are those of a recursive trace: a reflection traces the rest of the path
// from the mirror's centre, and once that returns, the obstacle, emitter and target tests of the
// step that hit the mirror still run on its centre. The outcome and the obstacle struck are
// therefore settled from the last segment back to the first, each segment's own match
// overriding those after it: walking forwards, the first segment that settles them wins.
bool poursuivreChemin(IssueChemin& issue, const ArretSegment& arret, int angleMiroir, Point& depart,
                      int& angle) {
    const bool reflexionPermise = issue.nbSegments < MaxReflexions;
    ++issue.nbSegments;
    if (arret.obstacle >= 0 && issue.obstacleTouche < 0) {
        issue.obstacleTouche = arret.obstacle;
    }
    bool reflechi = false;
    TResultatRayon resultat = rrSortie; // without a mirror the bounds ended the march
    if (arret.miroir >= 0) {
        resultat = rrMiroir;
        if (miroirArrete(angle, angleMiroir)) {
            // Stopped on the mirror's back.
        } else if (!reflexionPermise) {
            // The bound: the beam is held here as if this mirror had stopped it.
            issue.borne = true;
        } else {
            reflechi = true;
        }
    }
    if (arret.piece) {
        resultat = arret.resultat;
    }
    if ((arret.piece || !reflechi) && !issue.decide) {
        issue.resultat = resultat;
        issue.decide = true;
    }
    if (reflechi) {
        depart = arret.centreMiroir;
        angle = angleReflechi(angle, angleMiroir);
    }
    return reflechi;
}

void tracerRayon(const GeometriePlateau& plateau, int x, int y, int angle, TraceRayon& sortie) {
    IssueChemin issue;
    Point depart{x, y};
    int a = normaliserAngle(angle);
    bool suite = true;
    while (suite) {
        const ArretSegment arret = marcherSegment(plateau, depart, a);
        sortie.segments[static_cast<std::size_t>(issue.nbSegments)] = {depart, arret.arrivee};
        const int angleMiroir = arret.miroir >= 0 ? plateau.miroirs[arret.miroir].angle : 0;
        suite = poursuivreChemin(issue, arret, angleMiroir, depart, a);
    }
    sortie.resultat = issue.resultat;
    sortie.obstacleTouche = issue.obstacleTouche;
    sortie.nbSegments = issue.nbSegments;
    sortie.borne = issue.borne;
}

} // namespace brivanto
