/*
 * Converts between code points and UTF-8 bytes, one character at a time. The writer appends to a
 * string; the reader advances an index through one, so a caller can loop over a whole text, even a
 * malformed one.
 */
#include "core/Utf8.h"

#include <cstdint>

namespace brivanto {

// The ranges set the length, from 1 to 4 bytes. U+00E9 takes two: 0xC0 | 3 = 0xC3, then 0x80 |
// 0x29 = 0xA9.
void ajouterUtf8(std::string& sortie, char32_t c) {
    if (c < 0x80) {
        sortie += static_cast<char>(c);
    } else if (c < 0x800) {
        sortie += static_cast<char>(0xC0 | (c >> 6));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        sortie += static_cast<char>(0xE0 | (c >> 12));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (c >> 18));
        sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// i must be below texte.size() on entry. Failure moves i by one byte only, so a loop always
// progresses and can resume at the next byte; c may then hold a partial value.
bool lireUtf8(const std::string& texte, std::size_t& i, char32_t& c) {
    const auto octet = [&](std::size_t j) { return static_cast<uint8_t>(texte[j]); };
    const uint8_t premier = octet(i);
    int suite = 0;
    char32_t minimum = 0;
    if (premier < 0x80) {
        c = premier;
        ++i;
        return true;
    } else if ((premier & 0xE0) == 0xC0) {
        c = premier & 0x1F;
        suite = 1;
        minimum = 0x80;
    } else if ((premier & 0xF0) == 0xE0) {
        c = premier & 0x0F;
        suite = 2;
        minimum = 0x800;
    } else if ((premier & 0xF8) == 0xF0) {
        c = premier & 0x07;
        suite = 3;
        minimum = 0x10000;
    } else {
        ++i;
        return false;
    }
    // i + suite is the index of the last byte needed.
    if (i + suite >= texte.size()) {
        ++i;
        return false;
    }
    for (int n = 1; n <= suite; ++n) {
        if ((octet(i + n) & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        c = (c << 6) | (octet(i + n) & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, under the minimum 0x80), surrogates and values
    // past Unicode's end.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += suite + 1;
    return true;
}

} // namespace brivanto
