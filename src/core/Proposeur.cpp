#include "core/Proposeur.h"

#include "core/Alea.h"
#include "core/Angles.h"
#include "core/Miroir.h"
#include "core/Plateau.h"
#include "core/QualiteNiveau.h"
#include "core/Rayon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace brivanto {
namespace {

constexpr int CotePiece = 40;    // emitter and target
constexpr int CoteObstacle = 30; // bricks and steel blocks
// The least distance between two pieces of the path that do not follow one another.
constexpr double EcartPieces = 130;

struct Pt {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x0, y0, x1, y1;
};

Rect boite(double gauche, double haut, double cote) {
    return {gauche, haut, gauche + cote, haut + cote};
}

Rect elargie(Rect r, double marge) {
    return {r.x0 - marge, r.y0 - marge, r.x1 + marge, r.y1 + marge};
}

bool chevauchent(const Rect& a, const Rect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool dedans(const Rect& r) {
    return r.x0 >= 0 && r.y0 >= 0 && r.x1 <= LargeurAire && r.y1 <= HauteurAire;
}

// Where the ray from `c` along `d` first meets the closed rectangle, in lengths of d from c;
// infinity when it does not. The part of the ray inside each slab of the rectangle, cut down
// axis by axis.
double entree(Pt c, Pt d, const Rect& r) {
    double t0 = 0;
    double t1 = std::numeric_limits<double>::infinity();
    const auto couper = [&](double depart, double pas, double bas, double haut) {
        if (pas == 0) {
            return bas <= depart && depart <= haut;
        }
        double e = (bas - depart) / pas;
        double s = (haut - depart) / pas;
        if (e > s) {
            std::swap(e, s);
        }
        t0 = std::max(t0, e);
        t1 = std::min(t1, s);
        return t0 <= t1;
    };
    if (couper(c.x, d.x, r.x0, r.x1) && couper(c.y, d.y, r.y0, r.y1)) {
        return t0;
    }
    return std::numeric_limits<double>::infinity();
}

// Whether the segment a-b meets the closed rectangle.
bool traverse(Pt a, Pt b, const Rect& r) {
    return entree(a, {b.x - a.x, b.y - a.y}, r) <= 1;
}

// The sine of every multiple of 5 degrees from 0 to 90, rounded to the nearest real: written
// out, so that the path's points do not depend on the machine's sine.
constexpr std::array<double, 19> SinusParCinq = {
    0.0,
    0.08715574274765818,
    0.17364817766693036,
    0.25881904510252074,
    0.3420201433256687,
    0.42261826174069944,
    0.5,
    0.573576436351046,
    0.6427876096865394,
    0.7071067811865476,
    0.766044443118978,
    0.8191520442889918,
    0.8660254037844386,
    0.9063077870366499,
    0.9396926207859084,
    0.9659258262890683,
    0.984807753012208,
    0.9961946980917455,
    1.0,
};

double sinus(int angle) {
    const int a = normaliserAngle(angle);
    const auto table = [](int b) { return SinusParCinq[static_cast<std::size_t>(b / 5)]; };
    if (a <= 90) {
        return table(a);
    }
    if (a <= 180) {
        return table(180 - a);
    }
    if (a <= 270) {
        return -table(a - 180);
    }
    return -table(360 - a);
}

// The screen direction of `angle` (a multiple of 5), counter-clockwise from screen right.
Pt direction(int angle) {
    return {sinus(angle + 90), -sinus(angle)};
}

int distanceAngles(int a, int b) {
    const int d = normaliserAngle(a - b);
    return std::min(d, 360 - d);
}

PieceStockee stockee(const Rect& r, int valeur) {
    return {static_cast<uint16_t>(r.x0), static_cast<uint16_t>(r.y0), static_cast<uint8_t>(valeur)};
}

// The level under construction: the pieces' boxes, the path's segments.
class Chantier {
public:
    Chantier(uint64_t graine, const ParametresConception& p) : alea_(graine), p_(p) {}

    std::optional<Proposition> construire() {
        bool chemin = false;
        for (int tentative = 0; tentative < 40 && !chemin; ++tentative) {
            boites_.clear();
            segments_.clear();
            directions_.clear();
            miroirs_.clear();
            reglagesChemin_.clear();
            chemin = tracerChemin();
        }
        if (!chemin) {
            return std::nullopt;
        }
        poserBriques();
        for (int i = 0; i < p_.murs; ++i) {
            poserMur();
        }
        for (int i = 0; i < p_.blocs; ++i) {
            poserSeul(CoteObstacle, 6, 8, acier_); // a steel block
        }
        for (int i = 0; i < p_.leurres; ++i) {
            poserSeul(TailleMiroir, 14, 12, leurres_); // a decoy mirror
        }
        if (!barrerVues()) {
            return std::nullopt;
        }
        assembler();
        if (!cheminSuivi() || !tournerAuDepart()) {
            return std::nullopt;
        }
        return regler();
    }

private:
    bool libre(const Rect& r, double marge) const {
        if (!dedans(r)) {
            return false;
        }
        return std::none_of(boites_.begin(), boites_.end(),
                            [&](const Rect& b) { return chevauchent(elargie(r, marge), b); });
    }

    bool loinDuChemin(const Rect& r, double marge) const {
        return std::none_of(segments_.begin(), segments_.end(), [&](const auto& s) {
            return traverse(s.first, s.second, elargie(r, marge));
        });
    }

    // Emitter, mirrors and target along a path of straight segments.
    bool tracerChemin() {
        const Rect e = boiteAuHasard(CotePiece);
        emetteur_ = e;
        orientation_ = alea_.entre(0, 3);
        boites_.push_back(e);
        Pt depart{e.x0 + 20, e.y0 + 20};
        int angle = 90 * orientation_;
        for (int i = 0; i <= p_.miroirs; ++i) {
            const bool cible = i == p_.miroirs;
            bool place = false;
            for (int tentative = 0; tentative < 100 && !place; ++tentative) {
                const int sortie = cible ? angle : sortieAuHasard(angle);
                if (sortie < 0) {
                    return false;
                }
                const double l = alea_.reel(90, 380);
                const Pt d = direction(angle);
                const Pt p{std::round(depart.x + l * d.x), std::round(depart.y + l * d.y)};
                const Rect r = boite(p.x - 20, p.y - 20, cible ? CotePiece : TailleMiroir);
                if (!libre(r, 14) || !loinDuChemin(r, 8) || (!cible && !dela(p, sortie)) ||
                    !loinDesPieces(p)) {
                    continue;
                }
                // The new segment passes no piece but the two it joins.
                bool degage = true;
                for (const Rect& b : boites_) {
                    if (&b != &boites_.back() && traverse(depart, p, elargie(b, 8))) {
                        degage = false;
                    }
                }
                if (!degage) {
                    continue;
                }
                segments_.push_back({depart, p});
                directions_.push_back(angle);
                boites_.push_back(r);
                if (cible) {
                    cible_ = r;
                } else {
                    miroirs_.push_back(r);
                    reglagesChemin_.push_back(angleMiroirPour(angle, sortie));
                }
                depart = p;
                angle = sortie;
                place = true;
            }
            if (!place) {
                return false;
            }
        }
        return auMilieu();
    }

    // The path's pieces are centred on the middle half of the area, as every shipped level is:
    // a short path drawn in a corner would leave most of the board empty.
    bool auMilieu() const {
        Rect u = boites_.front();
        for (const Rect& b : boites_) {
            u = {std::min(u.x0, b.x0), std::min(u.y0, b.y0), std::max(u.x1, b.x1),
                 std::max(u.y1, b.y1)};
        }
        const double cx = (u.x0 + u.x1) / 2;
        const double cy = (u.y0 + u.y1) / 2;
        return cx >= LargeurAire / 4.0 && cx <= 3 * LargeurAire / 4.0 && cy >= HauteurAire / 4.0 &&
               cy <= 3 * HauteurAire / 4.0;
    }

    // A piece of the path far from those before the one it follows (the segments' starts): a
    // beam between two pieces close together would be a shortcut no steel block has room to
    // bar.
    bool loinDesPieces(Pt p) const {
        return std::none_of(segments_.begin(), segments_.end(), [&](const auto& s) {
            const double dx = p.x - s.first.x;
            const double dy = p.y - s.first.y;
            return dx * dx + dy * dy < EcartPieces * EcartPieces;
        });
    }

    // Room for the next piece beyond `p` in direction `angle`: a path heading for the edge of
    // the area would have nowhere to go on.
    static bool dela(Pt p, int angle) {
        const Pt d = direction(angle);
        const Pt q{p.x + 130 * d.x, p.y + 130 * d.y};
        return q.x >= 40 && q.y >= 40 && q.x <= LargeurAire - 40 && q.y <= HauteurAire - 40;
    }

    // A new direction for the beam, a multiple of the step, turned by 30 to 150 degrees. A
    // mirror's angle is a multiple of 5, so the turn is a multiple of 10; and for some
    // directions the mirror rule stops the beam on either face of the line between the two, so
    // the draw goes on until one face reflects. -1 when none came.
    int sortieAuHasard(int entree) {
        for (int tentative = 0; tentative < 200; ++tentative) {
            const int sortie = p_.pasAngle * alea_.entre(0, 360 / p_.pasAngle - 1);
            const int ecart = distanceAngles(sortie, entree);
            if (ecart >= 30 && ecart <= 150 && ecart % 10 == 0 &&
                angleMiroirPour(entree, sortie) >= 0) {
                return sortie;
            }
        }
        return -1;
    }

    // The mirror's angle that reflects a beam at `entree` to `sortie` with its face, or -1 when
    // the beam stops on both faces of that line.
    static int angleMiroirPour(int entree, int sortie) {
        const int m = ((entree + sortie) / 2) % 180;
        if (!miroirArrete(entree, m)) {
            return m;
        }
        return miroirArrete(entree, m + 180) ? -1 : m + 180;
    }

    void poserBriques() {
        // In path order: the beam meets them so.
        std::vector<std::pair<int, double>> places;
        for (int i = 0; i < p_.briques; ++i) {
            const int s = alea_.entre(0, static_cast<int>(segments_.size()) - 1);
            places.push_back({s, alea_.reel(0.3, 0.7)});
        }
        std::sort(places.begin(), places.end());
        for (const auto& [s, t] : places) {
            const auto& [a, b] = segments_[static_cast<std::size_t>(s)];
            const Pt c{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
            const Rect r = boite(std::round(c.x) - 15, std::round(c.y) - 15, CoteObstacle);
            if (libre(r, 6)) {
                boites_.push_back(r);
                briques_.push_back(r);
            }
        }
    }

    void poserMur() {
        for (int tentative = 0; tentative < 80; ++tentative) {
            const bool horizontal = alea_.entre(0, 1) == 0;
            const int n = alea_.entre(3, 8);
            const double x = alea_.entre(0, LargeurAire - CoteObstacle);
            const double y = alea_.entre(0, HauteurAire - CoteObstacle);
            std::vector<Rect> blocs;
            for (int j = 0; j < n; ++j) {
                blocs.push_back(boite(x + (horizontal ? 30 * j : 0), y + (horizontal ? 0 : 30 * j),
                                      CoteObstacle));
            }
            const bool bon = std::all_of(blocs.begin(), blocs.end(), [&](const Rect& r) {
                return libre(r, 3) && loinDuChemin(r, 8);
            });
            if (bon) {
                for (const Rect& r : blocs) {
                    boites_.push_back(r);
                    acier_.push_back(r);
                }
                return;
            }
        }
    }

    // A box of side `cote` anywhere in the area. The two numbers are drawn one statement at a
    // time: as arguments of one call their order would be the compiler's, and the same seed
    // would give another level with another compiler. Top first, as the levels of this version
    // were drawn.
    Rect boiteAuHasard(int cote) {
        const int haut = alea_.entre(0, HauteurAire - cote);
        const int gauche = alea_.entre(0, LargeurAire - cote);
        return boite(gauche, haut, cote);
    }

    // One piece of side `cote` somewhere free, `marge` from the other pieces and `loin` from
    // the path.
    void poserSeul(int cote, double marge, double loin, std::vector<Rect>& pieces) {
        for (int tentative = 0; tentative < 80; ++tentative) {
            const Rect r = boiteAuHasard(cote);
            if (libre(r, marge) && loinDuChemin(r, loin)) {
                boites_.push_back(r);
                pieces.push_back(r);
                return;
            }
        }
    }

    // The level's pieces, mirrors and obstacles in shuffled slots so that the numbers tell
    // nothing of the path.
    void assembler() {
        n_.titre = "Proposition";
        n_.motDePasse = "ESSAI";
        n_.tpsNiveau = TempsIllimite;
        n_.emetteur = {static_cast<uint16_t>(emetteur_.x0), static_cast<uint16_t>(emetteur_.y0),
                       static_cast<uint8_t>(orientation_), TempsIllimite};
        n_.cible = stockee(cible_, 0);
        struct Miroir {
            Rect r;
            int solution; // -1 for a decoy
        };
        std::vector<Miroir> miroirs;
        for (std::size_t i = 0; i < miroirs_.size(); ++i) {
            miroirs.push_back({miroirs_[i], reglagesChemin_[i]});
        }
        for (const Rect& r : leurres_) {
            miroirs.push_back({r, -1});
        }
        alea_.melanger(miroirs);
        for (const Miroir& m : miroirs) {
            n_.miroirs.push_back(stockee(m.r, 0));
            solution_.push_back(m.solution);
        }
        std::vector<std::pair<Rect, uint8_t>> obstacles;
        for (const Rect& r : briques_) {
            obstacles.push_back({r, SorteDestructible});
        }
        for (const Rect& r : acier_) {
            obstacles.push_back({r, SorteIndestructible});
        }
        alea_.melanger(obstacles);
        for (const auto& [r, sorte] : obstacles) {
            n_.obstacles.push_back(stockee(r, sorte));
        }
    }

    // The game's tracer takes the beam along the path with the planned angles, the bricks
    // blowing up on the way.
    bool cheminSuivi() const {
        Plateau p = plateauDuNiveau(n_, {});
        for (std::size_t i = 0; i < solution_.size(); ++i) {
            if (solution_[i] >= 0) {
                p.miroirs[i].angle = solution_[i];
            }
        }
        return tirerJusquAuBout(p) == rrCible;
    }

    // The mirrors' angles at the start, each stored as the mirror shows it, face included: no
    // mirror of the path starts at its angle of the path (it may show its back on that line),
    // and the first switching on neither wins nor breaks the emitter. A few draws, then the
    // candidate is given up.
    bool tournerAuDepart() {
        for (int tentative = 0; tentative < 8; ++tentative) {
            for (std::size_t i = 0; i < n_.miroirs.size(); ++i) {
                int angle = 0;
                do {
                    angle = angleMiroirCharge(static_cast<uint8_t>(alea_.entre(0, 71)));
                } while (angle == solution_[i]);
                n_.miroirs[i].valeur = static_cast<uint8_t>(angle / 5);
            }
            const PremierAllumage premier = premierAllumage(n_);
            if (!premier.gagne && !premier.renvoye) {
                return true;
            }
        }
        return false;
    }

    // A steel block on the segment a-b, as near its middle as there is room for it away from
    // the pieces and the path.
    std::optional<Rect> barre(Pt a, Pt b) {
        for (int k = 0; k < 17; ++k) {
            // From the middle outwards: 0.5, 0.55, 0.45, 0.6...
            const double f = 0.5 + (k % 2 == 1 ? 1 : -1) * 0.05 * ((k + 1) / 2);
            const double x = a.x + f * (b.x - a.x);
            const double y = a.y + f * (b.y - a.y);
            const Rect r = boite(std::round(x) - 15, std::round(y) - 15, CoteObstacle);
            if (libre(r, 3) && loinDuChemin(r, 8)) {
                boites_.push_back(r);
                return r;
            }
        }
        return std::nullopt;
    }

    // The straight shortcuts, barred before the solver looks for the rest: from each mirror of
    // the path, every way its face can send the beam whose first piece is a later piece of the
    // path than the next one. Bricks do not count, the beam blows them up. False when a
    // shortcut has no room for a block.
    bool barrerVues() {
        const std::size_t fin = miroirs_.size() + 1; // the target's rank on the path
        for (std::size_t i = 1; i < fin; ++i) {
            const Pt c = segments_[i].first;
            const int arrivee = directions_[i - 1];
            for (int m = 0; m < 360; m += 5) {
                if (miroirArrete(arrivee, m) || angleReflechi(arrivee, m) == directions_[i]) {
                    continue;
                }
                const Pt d = direction(angleReflechi(arrivee, m));
                double t = std::numeric_limits<double>::infinity();
                std::size_t touche = 0;
                const auto voir = [&](std::size_t k, const Rect& r) {
                    const double e = entree(c, d, r);
                    if (e < t) {
                        t = e;
                        touche = k;
                    }
                };
                for (std::size_t k = 0; k <= fin; ++k) {
                    if (k != i) {
                        voir(k, boites_[k]);
                    }
                }
                for (const Rect& r : acier_) {
                    voir(SIZE_MAX, r);
                }
                for (const Rect& r : leurres_) {
                    voir(SIZE_MAX, r);
                }
                if (t == std::numeric_limits<double>::infinity() || touche == SIZE_MAX ||
                    touche <= i + 1) {
                    continue;
                }
                const std::optional<Rect> r = barre(c, {c.x + t * d.x, c.y + t * d.y});
                if (!r) {
                    return false;
                }
                acier_.push_back(*r);
            }
        }
        return true;
    }

    // A shorter way than the path's, which the solver found: a steel block on the first of its
    // segments that is not the path's, where the block touches neither a piece nor the path.
    bool barrerRaccourci(const ResultatSolveur& r) {
        Plateau p = plateauDuNiveau(n_, {});
        for (const ReglageMiroir& m : r.etapes.front().miroirs) {
            p.miroirs[static_cast<std::size_t>(m.miroir)].angle = m.angle;
        }
        tirerJusquAuBout(p);
        const TraceRayon& t = p.rayon();
        const auto proche = [](Pt a, Point b) {
            const double dx = a.x - b.x;
            const double dy = a.y - b.y;
            return dx * dx + dy * dy < 16;
        };
        for (int i = 0; i < t.nbSegments; ++i) {
            const Segment& s = t.segments[static_cast<std::size_t>(i)];
            const bool duChemin =
                std::any_of(segments_.begin(), segments_.end(), [&](const auto& c) {
                    return proche(c.first, s.depart) && proche(c.second, s.arrivee);
                });
            if (duChemin) {
                continue;
            }
            if (const std::optional<Rect> b =
                    barre({static_cast<double>(s.depart.x), static_cast<double>(s.depart.y)},
                          {static_cast<double>(s.arrivee.x), static_cast<double>(s.arrivee.y)})) {
                n_.obstacles.push_back(stockee(*b, SorteIndestructible));
                return true;
            }
        }
        return false;
    }

    // The clocks from the cheapest win, once the shortcuts are barred, then every check of a
    // good level.
    std::optional<Proposition> regler() {
        ResultatSolveur libre;
        for (int barres = 0;; ++barres) {
            libre = resoudre(n_, {});
            if (!libre.resoluble || !libre.complet || n_.obstacles.size() >= MaxObstacles) {
                return std::nullopt;
            }
            if (libre.changements >= p_.tournesMin) {
                break;
            }
            if (barres == 20 || !barrerRaccourci(libre)) {
                return std::nullopt;
            }
        }
        if (p_.margeEmetteur >= 0) {
            n_.emetteur.temps =
                static_cast<uint8_t>(std::min(254, libre.secondesRayon + p_.margeEmetteur));
        }
        if (p_.margeNiveau >= 0) {
            n_.tpsNiveau =
                static_cast<uint8_t>(std::min(254, libre.secondesNiveau + p_.margeNiveau));
        }
        Proposition prop;
        prop.solution = resoudre(n_, {});
        prop.difficulte = mesurerDifficulte(n_, {}, prop.solution);
        if (!defautsNiveau(n_, prop.solution, prop.difficulte).empty()) {
            return std::nullopt;
        }
        prop.niveau = n_;
        return prop;
    }

    Alea alea_;
    ParametresConception p_;
    Rect emetteur_{};
    int orientation_ = 0;
    Rect cible_{};
    std::vector<Rect> miroirs_;
    std::vector<int> reglagesChemin_;
    std::vector<Rect> leurres_;
    std::vector<Rect> briques_;
    std::vector<Rect> acier_;
    std::vector<Rect> boites_;
    std::vector<std::pair<Pt, Pt>> segments_;
    std::vector<int> directions_; // the beam's on each segment
    Niveau n_;
    std::vector<int> solution_;
};

} // namespace

std::optional<Proposition> proposerCandidat(uint64_t graine, const ParametresConception& p) {
    return Chantier(graine, p).construire();
}

namespace {

// What a difficulty's candidates are made of, after the shipped group it stands for: one to
// four mirrors to turn, clocks often unlimited, for the easy levels; four to six, a few decoys
// and limited clocks for the middle ones; seven to nine of ten for the hard ones; all ten, with a
// brick or two and the emitter two seconds from empty, for the expert ones. Each number is
// drawn evenly from its range; every mirror of the path must be turned.
struct Recette {
    using Plage = std::array<int, 2>;
    Plage miroirs, leurres, briques, murs, blocs, margeEmetteur, margeNiveau;
    int pasDixSurTrois;    // candidates in three whose path turns by steps of 10 degrees, not 90
    bool horlogesLibres;   // each clock unlimited in one candidate out of two
    bool leurresJusquADix; // decoys make up ten mirrors, in place of `leurres`
};

constexpr std::array<Recette, NombreDegres> Recettes = {{
    // Mirrors, decoys, bricks, walls, blocks, margins of the emitter and of the level; then
    // steps of 10, free clocks, ten mirrors.
    {{1, 4}, {0, 2}, {0, 1}, {0, 2}, {0, 4}, {2, 9}, {20, 60}, 1, true, false},
    {{4, 6}, {1, 3}, {0, 2}, {1, 3}, {2, 6}, {2, 4}, {40, 60}, 2, false, false},
    {{7, 9}, {0, 0}, {0, 2}, {2, 4}, {4, 10}, {2, 2}, {35, 45}, 3, false, true},
    {{10, 10}, {0, 0}, {1, 2}, {2, 4}, {6, 12}, {2, 2}, {35, 40}, 3, false, true},
}};

// The parameters of one candidate of a difficulty, drawn from its own numbers.
ParametresConception parametresDuDegre(DegreDifficulte degre, Alea& alea) {
    const Recette& r = Recettes[static_cast<std::size_t>(degre)];
    const auto tirer = [&](Recette::Plage plage) { return alea.entre(plage[0], plage[1]); };
    const auto horloge = [&](Recette::Plage plage) {
        return r.horlogesLibres && alea.entre(0, 1) == 0 ? -1 : tirer(plage);
    };
    ParametresConception p;
    p.miroirs = tirer(r.miroirs);
    p.leurres = r.leurresJusquADix ? MaxMiroirs - p.miroirs : tirer(r.leurres);
    p.briques = tirer(r.briques);
    p.murs = tirer(r.murs);
    p.blocs = tirer(r.blocs);
    p.pasAngle = alea.entre(0, 2) < r.pasDixSurTrois ? 10 : 90;
    p.margeEmetteur = horloge(r.margeEmetteur);
    p.margeNiveau = horloge(r.margeNiveau);
    p.tournesMin = p.miroirs;
    return p;
}

} // namespace

// The figures of the shipped groups (mesurerDifficulte(...).note): levels 1 to 20 from 2.54 to
// 16.59, 21 to 40 from 11.92 to 21.52, 41 to 50 from 21.80 to 27.96, 51 to 60 from 28.31 to
// 31.45. Each range is its group's, widened to the half points around it, the last two
// meeting at 28: every shipped level lies in the range of its group.
PlageDifficulte plageDifficulte(DegreDifficulte degre) {
    switch (degre) {
    case DegreDifficulte::Facile:
        return {2.5, 17.0};
    case DegreDifficulte::Moyen:
        return {11.5, 22.0};
    case DegreDifficulte::Difficile:
        return {21.5, 28.0};
    case DegreDifficulte::Expert:
        break;
    }
    return {28.0, 32.0};
}

Proposition proposer(DegreDifficulte degre, uint32_t graine) {
    // The candidates of a difficulty and a seed, one after the other from their own stream.
    uint64_t etat = static_cast<uint64_t>(degre) << 32 | graine;
    const PlageDifficulte plage = plageDifficulte(degre);
    for (int tentative = 0; tentative < TentativesMaxProposition; ++tentative) {
        Alea alea(splitmix64(etat));
        const ParametresConception p = parametresDuDegre(degre, alea);
        std::optional<Proposition> prop = proposerCandidat(alea.suivant(), p);
        if (prop && plage.contient(prop->difficulte.note)) {
            prop->niveau.titre = titrePropose(degre, graine);
            prop->niveau.motDePasse = motDePassePropose(degre, graine);
            return std::move(*prop);
        }
    }
    throw ErreurProposition("aucun niveau proposé pour la graine " + std::to_string(graine) +
                            " en " + std::to_string(TentativesMaxProposition) + " tentatives");
}

} // namespace brivanto
