#pragma once
// "Movra", the game's background tune: a light piece of the project's own in C major, written as a
// note list and arranged for General MIDI. It is restarted each time it ends, so it ends on the
// dominant, a bar before its own beginning.

#include <cstdint>
#include <vector>

namespace brivanto::sons {

inline constexpr double TempoMovra = 104.0; // quarter notes per minute
inline constexpr int MesuresMovra = 40;     // bars of 4/4

// The whole Standard MIDI File (format 1): a tempo track, then melody, glockenspiel double,
// bass, electric piano chords, warm pad and drums.
std::vector<uint8_t> composerMovra();

} // namespace brivanto::sons
