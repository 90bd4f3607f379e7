#pragma once
// What the game needs to know of a Standard MIDI File before it plays it: whether it can be
// played at all, and how long the tune lasts. The MIDI decoder accepts anything at open and
// only fails, silently, when it plays; and the tune's length tells when a play has ended.

#include <cstddef>
#include <cstdint>
#include <string>

namespace brivanto {

struct LectureMidi {
    std::string defaut; // why the file cannot be played, in French; empty if it can
    double duree = 0.0; // seconds up to the last track's end
};

// Walks every track of the file through. Never reads outside the `taille` bytes given.
LectureMidi lireMidi(const std::uint8_t* octets, std::size_t taille);

} // namespace brivanto
