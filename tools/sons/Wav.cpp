/*
 * Lays out a WAVE file in memory: 44 bytes of header, then the samples. The numbers are written
 * byte by byte, low byte first, whatever the machine's own order.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>

namespace brivanto::sons {

namespace {

void mot16(std::vector<uint8_t>& o, uint32_t v) {
    o.push_back(static_cast<uint8_t>(v));
    o.push_back(static_cast<uint8_t>(v >> 8));
}

void mot32(std::vector<uint8_t>& o, uint32_t v) {
    mot16(o, v & 0xFFFF);
    mot16(o, v >> 16);
}

// The array of 5 admits only four-letter tags at compile time; the closing null is not written.
void balise(std::vector<uint8_t>& o, const char (&nom)[5]) {
    for (int i = 0; i < 4; ++i)
        o.push_back(static_cast<uint8_t>(nom[i]));
}

} // namespace

std::vector<uint8_t> fichierWav(const Signal& s, int frequence) {
    constexpr uint32_t Canaux = 1, Octets = 2;
    const auto donnees = static_cast<uint32_t>(s.size() * Octets);
    std::vector<uint8_t> o;
    o.reserve(44 + donnees);
    balise(o, "RIFF");
    // Counts what follows these first 8 bytes: one second at 44100 Hz has 88200 bytes of data, so
    // 88236.
    mot32(o, 36 + donnees);
    balise(o, "WAVE");
    balise(o, "fmt ");
    mot32(o, 16);
    mot16(o, 1); // PCM
    mot16(o, Canaux);
    mot32(o, static_cast<uint32_t>(frequence));
    mot32(o, static_cast<uint32_t>(frequence) * Canaux * Octets);
    mot16(o, Canaux * Octets);
    mot16(o, 8 * Octets);
    balise(o, "data");
    mot32(o, donnees);
    for (double v : s) {
        // Clamping first keeps the result within 16 bits. -0.5 becomes -16384, written as 00 C0.
        const long e = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        mot16(o, static_cast<uint16_t>(static_cast<int16_t>(e)));
    }
    return o;
}

} // namespace brivanto::sons
