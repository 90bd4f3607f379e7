/*
 * Converts text between Windows-1252 and UTF-8, one character at a time. The same table serves
 * both ways: indexed by byte towards UTF-8, searched by code point on the way back.
 */
#include "core/Cp1252.h"

#include "core/Utf8.h"

#include <array>
#include <cstdint>

namespace brivanto {

namespace {

// Code points of bytes 0x80 to 0x9F. The five bytes Windows-1252 leaves undefined keep their
// C1 code point, so that every byte survives a trip through UTF-8.
constexpr std::array<char32_t, 32> TableC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Outside the table a byte equals its code point; inside, the position gives the byte: 0x0153 sits
// at index 28, hence 0x9C. U+0085 is not in the table and gives -1.
int octetCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<int>(c);
    }
    for (size_t n = 0; n < TableC1.size(); ++n) {
        if (TableC1[n] == c) {
            return static_cast<int>(0x80 + n);
        }
    }
    return -1;
}

} // namespace

std::string cp1252VersUtf8(const std::string& octets) {
    std::string sortie;
    sortie.reserve(octets.size() * 2);
    for (const char brut : octets) {
        // Where char is signed, bytes from 0x80 up are negative and would miss the range test
        // below.
        const auto octet = static_cast<uint8_t>(brut);
        ajouterUtf8(sortie, octet >= 0x80 && octet < 0xA0 ? TableC1[octet - 0x80] : octet);
    }
    return sortie;
}

bool utf8Valide(const std::string& texte) {
    char32_t c = 0;
    for (size_t i = 0; i < texte.size();) {
        if (!lireUtf8(texte, i, c)) {
            return false;
        }
    }
    return true;
}

std::string utf8VersCp1252(const std::string& texte, bool* perte) {
    std::string sortie;
    bool perdu = false;
    size_t i = 0;
    // There is no increment here: the loop ends only because lireUtf8 moves i on, even past a
    // malformed sequence.
    while (i < texte.size()) {
        char32_t c = 0;
        const int octet = lireUtf8(texte, i, c) ? octetCp1252(c) : -1;
        if (octet < 0) {
            perdu = true;
            sortie += '?';
        } else {
            sortie += static_cast<char>(octet);
        }
    }
    if (perte) {
        *perte = perdu;
    }
    return sortie;
}

} // namespace brivanto
