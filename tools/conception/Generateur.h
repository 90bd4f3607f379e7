#pragma once
// One proposed level, built from a seed: a path for the beam is drawn first, from the emitter
// through the mirrors to the target, bricks are laid on it, steel walls and blocks and decoy
// mirrors around it, and the mirrors start at random angles. The clocks are then set from the
// solver's cheapest win plus the margins asked.

#include "core/Difficulte.h"
#include "core/Niveau.h"
#include "core/Solveur.h"

#include <cstdint>
#include <optional>

namespace brivanto {

struct ParametresConception {
    int miroirs = 3;        // on the path
    int leurres = 0;        // mirrors off the path
    int briques = 0;        // bricks on the path, blown up in path order
    int murs = 0;           // steel walls of 3 to 8 blocks
    int blocs = 0;          // single steel blocks
    int pasAngle = 90;      // the path's directions are multiples of this (10, 45 or 90)
    int margeEmetteur = -1; // seconds of beam to spare; -1 unlimited
    int margeNiveau = -1;   // seconds of level time to spare; -1 unlimited
    int tournesMin = 1;     // at least this many mirrors to turn in the cheapest win
};

struct Proposition {
    Niveau niveau;
    ResultatSolveur solution;
    Difficulte difficulte;
};

// The level of seed `graine`, or nothing when this seed gives no level that passes: the path
// must fit the area of 780 x 520 without touching other pieces, the game's tracer must take
// the beam along it with the planned angles, the level must be won within its clocks by
// turning at least tournesMin mirrors, and the first switching on must neither win nor send
// the beam back into the emitter.
std::optional<Proposition> proposer(uint32_t graine, const ParametresConception& p);

} // namespace brivanto
