/*
 * Builds one puzzle level by trial and rejection. A beam path is drawn first, and later pieces go
 * only where they leave it clear, except the bricks, which are laid on it. Two shared lists carry
 * those rules from step to step: the boxes of the pieces placed so far and the centre-to-centre
 * segments of the path. Once the pieces are stored in a level, the game's tracer confirms the
 * planned path and the solver looks for cheaper wins, which get blocked with steel. The clocks are
 * set last, and a failed check drops the whole seed.
 */
#include "Generateur.h"

#include "core/Angles.h"
#include "core/Miroir.h"
#include "core/Plateau.h"
#include "core/Rayon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace brivanto {

namespace {

// Every piece stays inside this area of the board.
constexpr int LargeurAire = 780;
constexpr int HauteurAire = 520;
constexpr int CotePiece = 40;    // emitter and target
constexpr int CoteObstacle = 30; // bricks and steel blocks

struct Pt {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x0, y0, x1, y1;
};

// Takes the top left corner, so callers that think in centres subtract half a side first.
Rect boite(double gauche, double haut, double cote) {
    return {gauche, haut, gauche + cote, haut + cote};
}

Rect elargie(Rect r, double marge) {
    return {r.x0 - marge, r.y0 - marge, r.x1 + marge, r.y1 + marge};
}

// Strict comparisons: boxes that only share an edge do not overlap, so blocks of a wall can stand
// side by side and a gap of exactly the margin is accepted.
bool chevauchent(const Rect& a, const Rect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool dansLAire(const Rect& r) {
    return r.x0 >= 0 && r.y0 >= 0 && r.x1 <= LargeurAire && r.y1 <= HauteurAire;
}

// Whether the segment a-b passes through the rectangle, sampled every pixel.
bool traverse(Pt a, Pt b, const Rect& r) {
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    // At least one step, so that two points less than a pixel apart do not lead to a division by
    // zero. A length of 90.9 gives 90 steps of 1.01 pixels.
    const int n = std::max(1, static_cast<int>(l));
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double x = a.x + t * (b.x - a.x);
        const double y = a.y + t * (b.y - a.y);
        if (r.x0 <= x && x <= r.x1 && r.y0 <= y && y <= r.y1) {
            return true;
        }
    }
    return false;
}

// Unit vector for an angle in degrees, counterclockwise from the right. The sine is negated
// because y grows downwards on the board: 90 gives (0, -1), which is up.
Pt direction(int angle) {
    const double r = angle * std::numbers::pi / 180;
    return {std::cos(r), -std::sin(r)};
}

// Shortest way round between two angles, 0 to 180. For 350 and 10 the difference is 340, and 360 -
// 340 = 20 is the smaller.
int distanceAngles(int a, int b) {
    const int d = normaliserAngle(a - b);
    return std::min(d, 360 - d);
}

// The level under construction: the pieces' boxes, the path's segments.
class Chantier {
public:
    Chantier(uint32_t graine, const ParametresConception& p) : alea_(graine), p_(p) {}

    // The order matters: each step tests its pieces against the boxes already placed, so the path
    // gets the empty board and the decoys take what is left. The lists of bricks, steel and decoys
    // are never cleared, so this runs once per object.
    std::optional<Proposition> construire() {
        bool chemin = false;
        // A path that gets stuck is thrown away whole. The four lists it fills are emptied before
        // each try, or boxes of the failed path would block the new one.
        for (int essai = 0; essai < 40 && !chemin; ++essai) {
            boites_.clear();
            segments_.clear();
            miroirs_.clear();
            reglagesChemin_.clear();
            chemin = tracerChemin();
        }
        if (!chemin) {
            return std::nullopt;
        }
        // Bricks, walls, blocks and decoys that find no room are left out without failing the
        // level, so it may hold fewer than asked.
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
        // The check that follows reads the stored level and the planned angles by slot, and both
        // are filled here.
        assembler();
        if (!cheminSuivi()) {
            return std::nullopt;
        }
        return regler();
    }

private:
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea_); }
    double reel(double a, double b) { return std::uniform_real_distribution<double>(a, b)(alea_); }

    // Only the candidate is widened, so `marge` is the whole gap between two pieces, not half of
    // it. The edge of the area needs no gap: a piece may touch it.
    bool libre(const Rect& r, double marge) const {
        if (!dansLAire(r)) {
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
        // The corner is drawn so that the 40 pixel box fits: x from 0 to 740, y from 0 to 480.
        const Rect e =
            boite(entre(0, LargeurAire - CotePiece), entre(0, HauteurAire - CotePiece), CotePiece);
        emetteur_ = e;
        orientation_ = entre(0, 3);
        boites_.push_back(e);
        // The path runs from centre to centre, and 20 is half the emitter's side.
        Pt depart{e.x0 + 20, e.y0 + 20};
        int angle = 90 * orientation_;
        // One turn more than there are mirrors: the last one places the target, which keeps the
        // beam's direction since nothing turns it there.
        for (int i = 0; i <= p_.miroirs; ++i) {
            const bool cible = i == p_.miroirs;
            bool place = false;
            for (int essai = 0; essai < 100 && !place; ++essai) {
                const int sortie = cible ? angle : sortieAuHasard(angle);
                const double l = reel(90, 380);
                const Pt d = direction(angle);
                // Rounding keeps the box corners whole, as the level stores them in integers. It
                // can also bend the segment slightly away from `angle`, one reason to have the
                // real tracer confirm the path later.
                const Pt p{std::round(depart.x + l * d.x), std::round(depart.y + l * d.y)};
                const Rect r = boite(p.x - 20, p.y - 20, cible ? CotePiece : TailleMiroir);
                // The piece must also stay 8 pixels clear of the earlier segments, or it would cut
                // the beam before its turn.
                if (!libre(r, 14) || !loinDuChemin(r, 8)) {
                    continue;
                }
                // The new segment passes no piece but the two it joins.
                bool degage = true;
                for (const Rect& b : boites_) {
                    // The last box is the piece the segment starts from, so it has to be skipped.
                    // The new piece is not in the list yet, which is why its box is added only
                    // after this test.
                    if (&b != &boites_.back() && traverse(depart, p, elargie(b, 8))) {
                        degage = false;
                    }
                }
                if (!degage) {
                    continue;
                }
                segments_.push_back({depart, p});
                boites_.push_back(r);
                if (cible) {
                    cible_ = r;
                } else {
                    miroirs_.push_back(r);
                    // Added together with the mirror's box, so both lists keep the same index.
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
        return true;
    }

    // A new direction for the beam, a multiple of the step, turned by 30 to 150 degrees.
    int sortieAuHasard(int entree) {
        for (;;) {
            // Draws until the turn fits. With a step of 90 and a beam at 90, the draws are 0, 90,
            // 180 and 270, with turns of 90, 0, 90 and 180, so only 0 and 180 pass. Steps of 10,
            // 45 and 90 each leave some direction that passes, so the loop can end.
            const int sortie = p_.pasAngle * entre(0, 360 / p_.pasAngle - 1);
            const int ecart = distanceAngles(sortie, entree);
            if (ecart >= 30 && ecart <= 150) {
                return sortie;
            }
        }
    }

    // The mirror's angle that reflects a beam at `entree` to `sortie` with its face.
    static int angleMiroirPour(int entree, int sortie) {
        // A mirror lying at angle m turns a beam at e to 2m - e, so m is half the sum: from 0 to
        // 90 gives 45. The same line at m + 180 shows its other face, taken when `miroirArrete`
        // says that the first one stops the beam.
        const int m = ((entree + sortie) / 2) % 180;
        return miroirArrete(entree, m) ? m + 180 : m;
    }

    void poserBriques() {
        // In path order: the beam meets them so.
        std::vector<std::pair<int, double>> places;
        for (int i = 0; i < p_.briques; ++i) {
            // The path has at least one segment here, so the range is valid. Staying between 0.3
            // and 0.7 keeps the bricks away from the segment's ends.
            places.push_back({entre(0, static_cast<int>(segments_.size()) - 1), reel(0.3, 0.7)});
        }
        std::sort(places.begin(), places.end());
        for (const auto& [s, t] : places) {
            const auto& [a, b] = segments_[static_cast<std::size_t>(s)];
            const Pt c{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
            const Rect r = boite(std::round(c.x) - 15, std::round(c.y) - 15, CoteObstacle);
            // A brick too close to a piece is dropped, not moved. On a level segment of 90 pixels
            // leaving the emitter, t = 0.3 puts its centre 27 pixels away: its widened box starts
            // at 6, inside the emitter's 20. Of two bricks that collide, the one earlier on the
            // path stays.
            if (libre(r, 6)) {
                boites_.push_back(r);
                briques_.push_back(r);
            }
        }
    }

    void poserMur() {
        for (int essai = 0; essai < 80; ++essai) {
            const bool horizontal = entre(0, 1) == 0;
            const int n = entre(3, 8);
            const double x = entre(0, LargeurAire - CoteObstacle);
            const double y = entre(0, HauteurAire - CoteObstacle);
            std::vector<Rect> blocs;
            for (int j = 0; j < n; ++j) {
                // Blocks touch, 30 pixels apart: a level wall of three from x = 100 has them at
                // 100, 130 and 160. Only the first is sure to be in the area; `libre` rejects a
                // wall whose tail runs out of it.
                blocs.push_back(boite(x + (horizontal ? 30 * j : 0), y + (horizontal ? 0 : 30 * j),
                                      CoteObstacle));
            }
            // All blocks are tested before one is recorded. Recorded one at a time, each would
            // fail the 3 pixel margin against its own neighbour.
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

    // One piece of side `cote` somewhere free, `marge` from the other pieces and `loin` from
    // the path.
    void poserSeul(int cote, double marge, double loin, std::vector<Rect>& pieces) {
        for (int essai = 0; essai < 80; ++essai) {
            const Rect r = boite(entre(0, LargeurAire - cote), entre(0, HauteurAire - cote), cote);
            if (libre(r, marge) && loinDuChemin(r, loin)) {
                boites_.push_back(r);
                pieces.push_back(r);
                return;
            }
        }
    }

    // The casts rely on boxes having passed the area test: whole corners, not negative and below
    // 780.
    static PieceStockee stockee(const Rect& r, int valeur) {
        return {static_cast<uint16_t>(r.x0), static_cast<uint16_t>(r.y0),
                static_cast<uint8_t>(valeur)};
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
            // Box and planned angle travel as a pair through the shuffle, so that `solution_[i]`
            // still belongs to `n_.miroirs[i]` afterwards.
            miroirs.push_back({miroirs_[i], reglagesChemin_[i]});
        }
        for (const Rect& r : leurres_) {
            miroirs.push_back({r, -1});
        }
        std::shuffle(miroirs.begin(), miroirs.end(), alea_);
        for (const Miroir& m : miroirs) {
            // Stored as the mirror shows it at the start, face included.
            n_.miroirs.push_back(
                stockee(m.r, angleMiroirCharge(static_cast<uint8_t>(entre(0, 71))) / 5));
            solution_.push_back(m.solution);
        }
        std::vector<std::pair<Rect, uint8_t>> obstacles;
        for (const Rect& r : briques_) {
            obstacles.push_back({r, SorteDestructible});
        }
        for (const Rect& r : acier_) {
            obstacles.push_back({r, SorteIndestructible});
        }
        std::shuffle(obstacles.begin(), obstacles.end(), alea_);
        for (const auto& [r, sorte] : obstacles) {
            n_.obstacles.push_back(stockee(r, sorte));
        }
    }

    // The game's tracer takes the beam along the path with the planned angles, the bricks
    // blowing up on the way.
    bool cheminSuivi() const {
        Plateau p = plateauDuNiveau(n_, {});
        for (std::size_t i = 0; i < solution_.size(); ++i) {
            // Decoys have -1 and keep their starting angle, as the path does not touch them.
            if (solution_[i] >= 0) {
                p.miroirs[i].angle = solution_[i];
            }
        }
        return tirer(p) == rrCible;
    }

    // Fires again after each brick, hiding the one hit, until the beam ends on something else. The
    // sort of obstacle is looked up in `n_` with the board's index, so the board must have been
    // built from `n_`. It is left with its bricks gone and the last beam traced.
    TResultatRayon tirer(Plateau& p) const {
        for (;;) {
            const TResultatRayon r = p.tracer();
            if (r != rrObstacle ||
                n_.obstacles[static_cast<std::size_t>(p.obstacleTouche)].valeur !=
                    SorteDestructible) {
                return r;
            }
            p.obstacles[static_cast<std::size_t>(p.obstacleTouche)].visible = false;
        }
    }

    // A shorter way than the path's, which the solver found: a steel block on the first of its
    // segments that is not the path's, where the block touches neither a piece nor the path.
    bool barrerRaccourci(const ResultatSolveur& r) {
        Plateau p = plateauDuNiveau(n_, {});
        // Replays the first step of the solver's win. The caller must have checked that the level
        // is solvable, as `front` needs a step to exist.
        for (const ReglageMiroir& m : r.etapes.front().miroirs) {
            p.miroirs[static_cast<std::size_t>(m.miroir)].angle = m.angle;
        }
        tirer(p);
        const TraceRayon& t = p.rayon();
        // Traced and planned ends may differ by a few pixels, so under 4 counts as the same point.
        const auto proche = [](Pt a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 4; };
        for (int i = 0; i < t.nbSegments; ++i) {
            const Segment& s = t.segments[static_cast<std::size_t>(i)];
            const bool duChemin =
                std::any_of(segments_.begin(), segments_.end(), [&](const auto& c) {
                    return proche(c.first, s.depart) && proche(c.second, s.arrivee);
                });
            if (duChemin) {
                continue;
            }
            // The middle first, then places on either side of it, for when a piece or the path is
            // in the way.
            for (double f : {0.5, 0.35, 0.65, 0.2, 0.8}) {
                const double x = s.depart.x + f * (s.arrivee.x - s.depart.x);
                const double y = s.depart.y + f * (s.arrivee.y - s.depart.y);
                const Rect b = boite(std::round(x) - 15, std::round(y) - 15, CoteObstacle);
                if (libre(b, 3) && loinDuChemin(b, 8)) {
                    boites_.push_back(b);
                    // Added at the end, so the slots of the other obstacles do not change.
                    n_.obstacles.push_back(stockee(b, SorteIndestructible));
                    return true;
                }
            }
        }
        return false;
    }

    // The clocks from the cheapest win, once the shortcuts are barred, then the checks a
    // player's first minute would make.
    std::optional<Proposition> regler() {
        // This local hides the method of the same name inside `regler`.
        ResultatSolveur libre;
        for (int barres = 0;; ++barres) {
            libre = resoudre(n_, {});
            // A full obstacle list is refused even when no block is needed, so there is always
            // room for the one `barrerRaccourci` may add.
            if (!libre.resoluble || !libre.complet || n_.obstacles.size() >= MaxObstacles) {
                return std::nullopt;
            }
            if (libre.changements >= p_.tournesMin) {
                break;
            }
            // Each round adds one block and solves again, since barring one shortcut may leave
            // another. After 20 blocks the seed is given up.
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
        // Solved again because the first answer was found without clocks. The proposal must carry
        // one that holds with them.
        prop.solution = resoudre(n_, {});
        if (!prop.solution.resoluble || !prop.solution.complet) {
            return std::nullopt;
        }
        Plateau depart = plateauDuNiveau(n_, {});
        const TResultatRayon premier = tirer(depart);
        if (premier == rrCible || premier == rrLaser) {
            return std::nullopt;
        }
        prop.difficulte = mesurerDifficulte(n_, {}, prop.solution);
        if (!prop.difficulte.complete) {
            return std::nullopt;
        }
        prop.niveau = n_;
        return prop;
    }

    // The single source of chance for all the steps: one more draw anywhere changes everything
    // placed after it.
    std::mt19937 alea_;
    ParametresConception p_;
    Rect emetteur_{};
    int orientation_ = 0;
    Rect cible_{};
    std::vector<Rect> miroirs_;
    std::vector<int> reglagesChemin_;
    std::vector<Rect> leurres_;
    std::vector<Rect> briques_;
    std::vector<Rect> acier_;
    // Boxes of all the pieces placed so far, whatever their kind. A piece missing here could be
    // built over.
    std::vector<Rect> boites_;
    // Centre to centre in beam order, one more than the mirrors.
    std::vector<std::pair<Pt, Pt>> segments_;
    Niveau n_;
    std::vector<int> solution_;
};

} // namespace

// A fresh object for each seed, so nothing is carried over from one level to the next.
std::optional<Proposition> proposer(uint32_t graine, const ParametresConception& p) {
    return Chantier(graine, p).construire();
}

} // namespace brivanto
