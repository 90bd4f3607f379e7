#pragma once
// Writing a signal as a 16-bit PCM mono WAVE file.

#include "Signal.h"

#include <cstdint>
#include <vector>

namespace brivanto::sons {

// The whole file as bytes: RIFF header, "fmt " chunk, "data" chunk. Samples beyond full
// scale are clamped.
std::vector<uint8_t> fichierWav(const Signal& s, int frequence = Frequence);

} // namespace brivanto::sons
