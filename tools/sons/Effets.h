#pragma once
// The game's six sound effects, each made from scratch by its own function (one file each),
// and the table of the files they are written to.

#include "Signal.h"

#include <array>

namespace brivanto::sons {

Signal effetDebut();    // a level starts: a short bright fanfare (the level waits for it)
Signal effetLaser();    // the emitter is switched on: a zap with a humming tail
Signal effetLasCasse(); // the beam came back into the emitter: crackle and a falling tone
Signal effetCheer();    // a level is won: a happy major jingle over a cheering crowd
Signal effetPerdu();    // a level is lost: a sad descending "wah-wah"
Signal effetMiroir();   // a mirror turns one step: a soft mechanical tick

struct Effet {
    const char* fichier; // name in the sons folder, with the letter case the game opens
    Signal (*fabriquer)();
};

inline constexpr std::array<Effet, 6> Effets{{
    {"Debut.wav", effetDebut},
    {"laser.wav", effetLaser},
    {"LasCasse.wav", effetLasCasse},
    {"cheer.wav", effetCheer},
    {"perdu.wav", effetPerdu},
    {"miroir.wav", effetMiroir},
}};

// Every effect leaves its maker at this peak level, with faded edges.
inline constexpr double CreteEffets = -3.0; // dBFS

} // namespace brivanto::sons
