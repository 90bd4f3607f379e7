/*
 * Builds a complete mono WAVE file in memory: the header, then each sample as two bytes, low byte
 * first.
 */
#include "Wav.h"

#include "core/EnteteWav.h"

#include <algorithm>
#include <cmath>

namespace brivanto::sons {

std::vector<uint8_t> fichierWav(const Signal& s, int frequence) {
    const auto entete = enteteWav(frequence, 1, static_cast<uint32_t>(s.size()));
    std::vector<uint8_t> o(entete.begin(), entete.end());
    o.reserve(entete.size() + 2 * s.size());
    for (double v : s) {
        // 0.5 gives 16383.5, rounded to 16384; -1.0 gives -32767, so -32768 is never written.
        const long e = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        const auto mot = static_cast<uint16_t>(static_cast<int16_t>(e));
        o.push_back(static_cast<uint8_t>(mot));
        o.push_back(static_cast<uint8_t>(mot >> 8));
    }
    return o;
}

} // namespace brivanto::sons
