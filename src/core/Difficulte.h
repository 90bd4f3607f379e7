#pragma once
// How hard a level is, in one figure, from the solver's cheapest win and from the share of the
// mirrors' settings that win.
//
// The parts, and their weight in the figure:
// - each mirror the player must turn: 1;
// - each switching on beyond the first (the solver's stages): 2; the solver proves one always
//   suffices, so this adds nothing today and is kept for a solver that may need more;
// - each obstacle the win blows up, in the order its beam meets them: 1.5;
// - the share of settings that win, as the bits of luck a player without a plan would need,
//   -log2(share): 0.25 a bit. One mirror with one good angle in 72 makes about 6 bits; a board
//   where most settings win makes almost none, so a level solved by accident scores low;
// - the margins the cheapest win leaves on the clocks, each as a pressure of 3 with no margin
//   that falls as the margin grows. The emitter's m seconds of beam to spare give 6 / (1 + m):
//   its time must cover what the beam uses, so m is at least 0, and every second of beam
//   wasted on a wrong setting counts. The level's m seconds to spare give
//   15 / (5 + m / t), t the mirrors to turn (at least 1): a player needs time to think about
//   each mirror, and the solver counts only the turn. An unlimited clock adds nothing.
//
// The share is counted, not sampled, over every setting: each mirror at any of its 72 angles,
// all settings alike, the emitter switched on once and left on. A setting wins when the beam,
// blowing up the bricks on its way as the game does, reaches the target without coming back
// into the emitter and while the emitter still has time. The path is followed from the emitter
// with the solver's own marches, branching on every angle of a mirror where the beam first
// meets it; a branch weighs 1/72 for each mirror met, since a mirror the beam never meets may
// take any angle. Rays that could not reach the target even with every brick gone are dropped,
// as the solver drops them. The level clock plays no part in the share: it is in the margin.

#include "core/Niveau.h"
#include "core/Plateau.h"
#include "core/Solveur.h"
#include "core/TaillesPieces.h"

#include <cstdint>
#include <string>

namespace brivanto {

struct Difficulte {
    bool resoluble = false; // nothing below holds for a level that cannot be won
    // False when the solver or the count stopped at its bound: the share is then only a lower
    // bound, the figure an upper one.
    bool complete = true;
    int miroirsATourner = 0;
    int etapes = 0;
    int obstaclesEnOrdre = 0;
    double partGagnante = 0; // 0 to 1
    double bits = 0;         // -log2(partGagnante)
    int margeEmetteur = -1;  // seconds of beam to spare; -1 unlimited
    int margeNiveau = -1;    // seconds of level time to spare; -1 unlimited
    double note = 0;         // the figure
    int64_t noeuds = 0;      // segments the count followed
};

// Bound on the count: a few seconds at most on the shipped boards' worst.
inline constexpr int64_t NoeudsDifficulte = 50'000'000;

struct OptionsDifficulte {
    int largeur = LargeurPlateau; // the bounds the beam leaves the board by
    int hauteur = HauteurPlateau;
    int64_t maxNoeuds = NoeudsDifficulte;
};

// `solution` is the solver's answer for `niveau` with `tailles`, on the same board.
Difficulte mesurerDifficulte(const Niveau& niveau, const TaillesPieces& tailles,
                             const ResultatSolveur& solution,
                             const OptionsDifficulte& options = {});
Difficulte mesurerDifficulte(const Niveau& niveau, const TaillesPieces& tailles,
                             const OptionsDifficulte& options = {});

// The share alone: the settings that win with one switching on, as explained above.
struct PartGagnante {
    double part = 0;
    bool complete = true;
    int64_t noeuds = 0;
};
PartGagnante compterReglagesGagnants(const Niveau& niveau, const TaillesPieces& tailles,
                                     const OptionsDifficulte& options = {});

// The figure from its parts, by the weights above.
double noteDifficulte(const Difficulte& d);

// "Difficulté 23,4 : 3 miroirs à tourner, 1 étape, 2 obstacles à détruire, un réglage sur
// 4 200 gagne (12,0 bits), marges : émetteur 1 s, niveau illimité".
std::string texteDifficulte(const Difficulte& d);

} // namespace brivanto
