#pragma once
// The rules of play stated once, for the game, its solver and the level tool.

#include <cstdint>

namespace brivanto {

// The boards' redraw tick, an obstacle's countdown tick, and the seconds of the emitter's and
// the level's clocks.
inline constexpr int IntervalleDessinMs = 50;
inline constexpr int IntervalleDecompteMs = 100;
inline constexpr int IntervalleSecondeMs = 1000;
// A destructible obstacle under the beam is gone after this many countdown ticks: two seconds
// of beam in all, pauses not counted.
inline constexpr int PasExplosion = 20;
inline constexpr int SecondesExplosion = PasExplosion * IntervalleDecompteMs / 1000;
// The emitter spends one second of its time for each second it is on; the level clock counts
// one second at a time. 255 stands for no limit on either.
inline constexpr int SecondesParTopHorloge = 1;
inline constexpr uint8_t TempsIllimite = 255;
// The solver's allowance for the beam of a winning stage: the trace that wins comes within a
// redraw tick or two of the last explosion, well inside one more second.
inline constexpr int SecondesReaction = 1;

// Whether an emitter holding `temps` seconds keeps its beam for `secondes` seconds of it: the
// emitter runs out at its last second, and the loss is told at the level clock's next second,
// after a win that came before. The solver, the count of winning settings and the checks of a
// level's first switching on all judge the emitter by this rule.
constexpr bool emetteurTient(uint8_t temps, int secondes) {
    return temps == TempsIllimite || secondes <= temps;
}
// A mirror that has never been turned: no multiple of 5, so its first angle always draws it.
inline constexpr int AngleMiroirNeuf = 1;
// Obstacle kinds: only kind 0 can be destroyed; any other kind only stops the beam.
inline constexpr uint8_t SorteDestructible = 0;
inline constexpr uint8_t SorteIndestructible = 1;

} // namespace brivanto
