#include "core/Majuscules.h"

#include "core/Utf8.h"

namespace brivanto {

namespace {

// Appends the capital of `c`, or `c` itself when it has none.
void ajouterMajuscule(std::string& sortie, char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        ajouterUtf8(sortie, c - 0x20);
        return;
    }
    switch (c) {
    case 0xB5:  // micro sign
    case 0x3BC: // Greek small mu
        ajouterUtf8(sortie, 0x39C);
        return;
    case 0xDF: // sharp s: Unicode's full mapping, two letters
        sortie += "SS";
        return;
    case 0xFF:
        ajouterUtf8(sortie, 0x178);
        return;
    case 0x131: // dotless i
        sortie += 'I';
        return;
    case 0x153: // œ
    case 0x161: // š
    case 0x17E: // ž
        ajouterUtf8(sortie, c - 1);
        return;
    case 0x17F: // long s
        sortie += 'S';
        return;
    case 0x192: // ƒ
        ajouterUtf8(sortie, 0x191);
        return;
    case 0xFB00:
        sortie += "FF";
        return;
    case 0xFB01:
        sortie += "FI";
        return;
    case 0xFB02:
        sortie += "FL";
        return;
    case 0xFB03:
        sortie += "FFI";
        return;
    case 0xFB04:
        sortie += "FFL";
        return;
    case 0xFB05:
    case 0xFB06:
        sortie += "ST";
        return;
    default:
        ajouterUtf8(sortie, c);
        return;
    }
}

} // namespace

std::string majuscules(const std::string& texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size();) {
        const std::size_t debut = i;
        char32_t c = 0;
        if (lireUtf8(texte, i, c)) {
            ajouterMajuscule(sortie, c);
        } else {
            sortie += texte[debut];
        }
    }
    return sortie;
}

bool memeMotDePasse(const std::string& saisi, const std::string& motDePasse) {
    return majuscules(saisi) == majuscules(motDePasse);
}

} // namespace brivanto
