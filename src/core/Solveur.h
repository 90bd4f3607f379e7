#pragma once
// The designer's solver: can a level be won within its two clocks, and how.
//
// What the player can do, and so what is searched: with the emitter off, turn any mirror to any
// multiple of 5 degrees (a drag in small steps reaches all 72 angles, the face rule keeping the
// reflecting face continuous); switch the emitter on. The beam is the game's own trace. It wins
// on the target and loses in the emitter, and that loss is refused at every stage, not only the
// last. On a destructible obstacle (kind 0) it rests 2 s, the obstacle blows up and the beam
// goes on with the same mirrors, perhaps onto another obstacle. Elsewhere nothing happens: the
// player switches off and aims again. A stage is one such switching on.
//
// The clocks, with the allowances the player needs:
// - Emitter time counts down while the beam is on. A stage costs 1 s (switching off after the
//   last explosion, or the winning trace) plus 2 s per obstacle it blows up: 3 s for a stage
//   with one obstacle, 1 s for a plain winning stage. The solution holds when the emitter's
//   time is at least the total, or unlimited (255): the beam is not cut at the second its
//   time runs out, and the game's model wins on exactly that time (emetteurTient).
// - Level time counts down from the start: the beam seconds, plus 4 s for every mirror the
//   player must turn in a stage and 2 s for every switching on or off, must not exceed it,
//   unless it is unlimited (255).
//
// Preferred: the fewest stages, then the fewest mirror turns. A level that can be won at all
// can be won in one stage, at no greater cost: set from the start the mirrors of the stage that
// finally wins, and that beam blows up, in the order it meets them, every obstacle still
// standing on its path (each trace on the way being the first part of the winning one, it
// never reaches the emitter); it destroys no more obstacles, turns no more mirrors and switches
// no more than any longer solution. So the search is for the one winning stage with the fewest
// turns: the beam's path explored segment by segment, branching on a mirror's angle only where
// the beam first meets it, angles grouped by what the reflected ray meets next, explosions
// followed with the same mirrors, rays that could not win even with every brick gone dropped,
// and the marches made once for each set of destroyed obstacles.

#include "core/Niveau.h"
#include "core/Plateau.h"
#include "core/Regles.h"
#include "core/TaillesPieces.h"

#include <cstdint>
#include <vector>

namespace brivanto {

struct OptionsSolveur {
    int secondesParObstacle =
        SecondesExplosion;      // beam on a destructible obstacle until it blows up
    int secondesReaction = SecondesReaction; // per stage: switching off, or the winning trace
    int secondesParReglage = 4; // the player turning one mirror
    int secondesParBascule = 2; // the player switching the emitter on or off
    // Bound on the search (segments followed); past it the answer is "not found".
    int64_t maxNoeuds = 20'000'000;
};

struct ReglageMiroir {
    int miroir = 0;      // slot, in file order from 0
    int angle = 0;       // degrees
    bool tourne = false; // differs from the angle the mirror had before this stage
    bool operator==(const ReglageMiroir&) const = default;
};

struct EtapeSolution {
    std::vector<ReglageMiroir> miroirs; // every mirror the beam meets, in the order met
    std::vector<int> obstaclesDetruits; // slots, in the order they blow up
    bool gagnante = false;              // the last stage: the beam reaches the target
    int secondesRayon = 0;              // emitter time spent
    int secondesJoueur = 0;             // turning mirrors and switching, in level time
};

struct ResultatSolveur {
    bool resoluble = false;
    // False when the search hit maxNoeuds: a solution given holds but may not be the cheapest,
    // and "unsolvable" is unsure.
    bool complet = true;
    std::vector<EtapeSolution> etapes; // in order; one, as explained above
    int changements = 0;               // mirror turns over all stages
    int secondesRayon = 0;             // emitter time spent in all
    int secondesNiveau = 0;            // level time used: beam plus the player's moves
    int64_t noeuds = 0;                // segments followed by the search
};

// The angle of each mirror when the level starts on a fresh board: the stored angle through
// the face rule of a new mirror (so perhaps its opposite).
std::vector<int> anglesDeDepart(const Niveau& niveau);

ResultatSolveur resoudre(const Niveau& niveau, const TaillesPieces& tailles,
                         int largeur = LargeurPlateau, int hauteur = HauteurPlateau,
                         const OptionsSolveur& options = {});

// The same from a position of play: each mirror at `angles` (one per mirror of `niveau`), the
// level's clocks holding what is left of them. A turn counts from those angles.
ResultatSolveur resoudreDepuis(const Niveau& niveau, const TaillesPieces& tailles,
                               const std::vector<int>& angles, int largeur = LargeurPlateau,
                               int hauteur = HauteurPlateau, const OptionsSolveur& options = {});

} // namespace brivanto
