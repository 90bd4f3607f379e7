#pragma once
// A SoundFont 2 cut down to the instruments one tune asks for. The MIDI synthesiser loads a
// whole soundfont, every preset and every sample, for a tune that plays a handful of them: the
// General MIDI font holds 6 MB of samples where the tune's instruments hold a small part. The
// presets kept are the very ones of the font, with their zones, modulators, generators and
// samples, so the synthesiser plays them as it plays them from the whole font.

#include "core/LectureMidi.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace brivanto {

// The font with only the presets named (those it holds); nullopt when the bytes are not a
// SoundFont 2 this function reads whole (a damaged file, 24-bit or ROM samples): the caller
// then loads the whole font, as without it. Never reads outside the `taille` bytes given.
std::optional<std::vector<std::uint8_t>> reduirePolice(const std::uint8_t* octets,
                                                       std::size_t taille,
                                                       const std::vector<Instrument>& voulus);

} // namespace brivanto
