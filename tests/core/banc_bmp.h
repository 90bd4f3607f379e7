#pragma once
// Small BMP files written by the tests: black 24-bit pictures of a chosen size and header.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace brivanto::banc {

inline void ajouter16(std::vector<uint8_t>& o, uint32_t v) {
    o.push_back(static_cast<uint8_t>(v));
    o.push_back(static_cast<uint8_t>(v >> 8));
}

inline void ajouter32(std::vector<uint8_t>& o, uint32_t v) {
    ajouter16(o, v & 0xFFFF);
    ajouter16(o, v >> 16);
}

// A header of `tailleEnTete` bytes: 12 is the old one with 16-bit sizes; 40 or more hold 32-bit
// signed sizes (a negative height for rows stored top-down).
inline std::vector<uint8_t> octetsBmp(int32_t largeur, int32_t hauteur,
                                      uint32_t tailleEnTete = 40) {
    const uint32_t ligne =
        (static_cast<uint32_t>(largeur < 0 ? -largeur : largeur) * 3 + 3) / 4 * 4;
    const uint32_t lignes = static_cast<uint32_t>(hauteur < 0 ? -hauteur : hauteur);
    const uint32_t debut = 14 + tailleEnTete;
    std::vector<uint8_t> o{'B', 'M'};
    ajouter32(o, debut + ligne * lignes);
    ajouter32(o, 0);
    ajouter32(o, debut);
    ajouter32(o, tailleEnTete);
    if (tailleEnTete == 12) {
        ajouter16(o, static_cast<uint32_t>(largeur));
        ajouter16(o, static_cast<uint32_t>(hauteur));
        ajouter16(o, 1);
        ajouter16(o, 24);
    } else {
        ajouter32(o, static_cast<uint32_t>(largeur));
        ajouter32(o, static_cast<uint32_t>(hauteur));
        ajouter16(o, 1);
        ajouter16(o, 24);
        o.resize(debut, 0);
    }
    o.resize(debut + ligne * lignes, 0);
    return o;
}

inline void ecrireOctets(const std::filesystem::path& chemin, const std::vector<uint8_t>& o) {
    std::ofstream f(chemin, std::ios::binary);
    f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
}

} // namespace brivanto::banc
