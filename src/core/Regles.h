#pragma once
// The rules of play stated once, for the game, its solver and the level tool.

#include <cstdint>

namespace brivanto {

// The play window's redraw tick, and an obstacle's countdown tick.
inline constexpr int IntervalleDessinMs = 50;
inline constexpr int IntervalleDecompteMs = 100;
// A destructible obstacle under the beam is gone after this many countdown ticks: two seconds
// of beam in all, pauses not counted.
inline constexpr int PasExplosion = 20;
inline constexpr int SecondesExplosion = PasExplosion * IntervalleDecompteMs / 1000;
// The emitter spends one second of its time for each second it is on; the level clock counts
// one second at a time. 255 stands for no limit on either.
inline constexpr int SecondesParTopHorloge = 1;
inline constexpr uint8_t TempsIllimite = 255;
// A mirror that has never been turned: no multiple of 5, so its first angle always draws it.
inline constexpr int AngleMiroirNeuf = 1;
// Obstacle kinds: only kind 0 can be destroyed; any other kind only stops the beam.
inline constexpr uint8_t SorteDestructible = 0;
inline constexpr uint8_t SorteIndestructible = 1;

} // namespace brivanto
