#pragma once
// The player's hint: from the position of play as it is, the next mirror to turn and the angle
// the cheapest remaining win gives it.

#include "core/ModeleJeu.h"
#include "core/Solveur.h"

namespace brivanto {

struct Indice {
    enum class Sorte : uint8_t {
        Tourner,    // turn `reglage.miroir` to `reglage.angle`
        Allumer,    // every mirror is right: switch the emitter on
        Impossible, // no win is left within the clocks: the level must be started again
    };
    Sorte sorte = Sorte::Impossible;
    ReglageMiroir reglage;
};

// Obstacles already destroyed stay so, the clocks hold what is left of them; an obstacle part
// blown counts as whole (the hint errs on the safe side).
Indice indiceDepuis(const ModeleJeu& modele, int64_t maxNoeuds = 4'000'000);

} // namespace brivanto
