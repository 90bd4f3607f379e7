#pragma once
// The 44-byte header of a 16-bit PCM WAVE file, written and read back. A tune rendered ahead of
// time is kept in this form, which SDL_mixer streams from disk as music.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace brivanto {

constexpr std::size_t TailleEnteteWav = 44;

std::array<std::uint8_t, TailleEnteteWav> enteteWav(int frequence, int canaux,
                                                    std::uint32_t trames);

// The frames a header announces, if it is one `enteteWav` writes for `frequence` and `canaux`
// and the file's `tailleFichier` bytes hold exactly that many; nothing otherwise (another
// format, a file cut short or grown).
std::optional<std::uint32_t> tramesWav(const std::uint8_t* entete, std::size_t taille,
                                       int frequence, int canaux, std::uint64_t tailleFichier);

} // namespace brivanto
