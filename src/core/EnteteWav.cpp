/*
 * Builds a WAVE header and recognises one by rebuilding it. enteteWav lays out the fields at fixed
 * offsets; tramesWav works out a frame count from the file size, has enteteWav write the header
 * for that count, and accepts the file only if the bytes match, so a change of layout also changes
 * what is accepted.
 */
#include "core/EnteteWav.h"

#include <cstring>

namespace brivanto {

namespace {

constexpr int OctetsParEchantillon = 2;

// Lowest byte first, as RIFF wants whatever the machine's own order: 300 becomes 44, 1, 0, 0.
void poser32(std::uint8_t* o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        o[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void poser16(std::uint8_t* o, std::uint16_t v) {
    o[0] = static_cast<std::uint8_t>(v);
    o[1] = static_cast<std::uint8_t>(v >> 8);
}

} // namespace

std::array<std::uint8_t, TailleEnteteWav> enteteWav(int frequence, int canaux,
                                                    std::uint32_t trames) {
    std::array<std::uint8_t, TailleEnteteWav> e{};
    const auto parTrame = static_cast<std::uint32_t>(canaux * OctetsParEchantillon);
    const std::uint32_t donnees = trames * parTrame;
    std::memcpy(&e[0], "RIFF", 4);
    // Bytes that follow this field: 44 - 8 = 36 of header, then the samples.
    poser32(&e[4], 36 + donnees);
    std::memcpy(&e[8], "WAVEfmt ", 8);
    poser32(&e[16], 16);
    poser16(&e[20], 1); // PCM
    poser16(&e[22], static_cast<std::uint16_t>(canaux));
    poser32(&e[24], static_cast<std::uint32_t>(frequence));
    poser32(&e[28], static_cast<std::uint32_t>(frequence) * parTrame);
    poser16(&e[32], static_cast<std::uint16_t>(parTrame));
    poser16(&e[34], 8 * OctetsParEchantillon);
    std::memcpy(&e[36], "data", 4);
    poser32(&e[40], donnees);
    return e;
}

std::optional<std::uint32_t> tramesWav(const std::uint8_t* entete, std::size_t taille,
                                       int frequence, int canaux, std::uint64_t tailleFichier) {
    if (taille < TailleEnteteWav || tailleFichier < TailleEnteteWav || frequence <= 0 ||
        canaux <= 0)
        return std::nullopt;
    const std::uint64_t donnees = tailleFichier - TailleEnteteWav;
    const std::uint64_t parTrame = static_cast<std::uint64_t>(canaux) * OctetsParEchantillon;
    // A partial frame is refused (in stereo, 1002 % 4 leaves 2), as is a count whose size in bytes
    // would not fit in 32 bits.
    if (donnees % parTrame != 0 || donnees / parTrame > UINT32_MAX / parTrame)
        return std::nullopt;
    const auto trames = static_cast<std::uint32_t>(donnees / parTrame);
    const auto attendu = enteteWav(frequence, canaux, trames);
    if (std::memcmp(entete, attendu.data(), TailleEnteteWav) != 0)
        return std::nullopt;
    return trames;
}

} // namespace brivanto
