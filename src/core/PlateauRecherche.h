#pragma once
// The board as the solver and the difficulty measure search it: the marches of its segments
// kept for each set of destroyed obstacles, the rays that could still win, and the path
// followed through the mirrors already set up to the next one that is not.

#include "core/Niveau.h"
#include "core/Plateau.h"
#include "core/Rayon.h"
#include "core/TaillesPieces.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace brivanto {

using Detruits = std::bitset<MaxObstacles>;

inline constexpr int NbAnglesMiroir = 72; // the multiples of 5 from 0 to 355
inline constexpr int MiroirLibre = -1;    // in a setting: a mirror the beam has not met yet
inline constexpr int DepuisLaser = -1;    // a segment that leaves the emitter

// A setting of the mirrors, by slot: an angle, or MiroirLibre.
using Reglages = std::array<int, MaxMiroirs>;

// Where a path followed through the mirrors already set stops.
struct PointChemin {
    enum class Sorte : uint8_t {
        Fin,         // the path is over: `issue` is its outcome
        MiroirLibre, // it meets mirror `arret.miroir`, not set yet, at `angle`
        Epuise,      // the bound on the segments followed was passed
    };
    Sorte sorte = Sorte::Fin;
    IssueChemin issue;
    ArretSegment arret;
    int angle = 0;
};

// The board under a set of destroyed obstacles, with the marches already made: a segment starts
// either at the emitter or at a mirror's centre, and its march depends on nothing but the start,
// the angle and the obstacles still standing, so each set of destroyed obstacles keeps its own.
class PlateauRecherche {
public:
    PlateauRecherche(const Niveau& niveau, const TaillesPieces& tailles, int largeur, int hauteur);
    PlateauRecherche(const PlateauRecherche&) = delete; // geometrie_ points into plateau_
    PlateauRecherche& operator=(const PlateauRecherche&) = delete;

    Point depart() const { return depart_; }
    int angleLaser() const { return angleLaser_; }
    int nbMiroirs() const { return geometrie_.nbMiroirs; }
    bool destructible(int obstacle) const {
        return destructibles_[static_cast<std::size_t>(obstacle)];
    }
    const Detruits& detruits() const { return detruits_; }

    // Hides the destroyed obstacles.
    void voir(const Detruits& detruits);

    // The march from the emitter (`depuis` DepuisLaser) or from mirror `depuis`'s centre.
    const ArretSegment& marche(int depuis, Point debut, int angle);

    // Whether the ray leaving the emitter or mirror `depuis` at `angle` could still reach the
    // target with every mirror it meets free (at each meeting) and every destructible obstacle
    // already gone. A winning path is such a ray, so a false answer rules a ray out for good.
    bool rayonUtile(int depuis, int angle);

    // Follows the path that leaves the emitter or mirror `depuis` from `debut` at `angle`,
    // `issue` holding what the path did before, through the mirrors `reglages` sets, up to its
    // end or a mirror not set yet. Each segment adds one to `noeuds`; past `maxNoeuds` the
    // answer is Epuise. A path over the bound on reflections, or on a mirror's back, is over.
    PointChemin suivre(int depuis, Point debut, int angle, IssueChemin issue,
                       const Reglages& reglages, int64_t& noeuds, int64_t maxNoeuds);

    // Whether a path that ended so stopped on an obstacle the beam can blow up.
    bool blesse(const IssueChemin& fin) const {
        return fin.resultat == rrObstacle && destructible(fin.obstacleTouche);
    }

private:
    struct Marches {
        std::vector<ArretSegment> arrets;
        std::vector<bool> connus;
    };

    void calculerRayonsUtiles();

    Plateau plateau_; // its mirrors' angles play no part in a march
    std::vector<bool> destructibles_;
    GeometriePlateau geometrie_;
    Point depart_;
    int angleLaser_ = 0;
    Detruits detruits_;
    std::unordered_map<Detruits, std::unique_ptr<Marches>> marches_;
    Marches* courantes_ = nullptr;
    std::vector<bool> rayonsUtiles_; // by start (emitter, then each mirror) and angle
};

} // namespace brivanto
