/*
 * Turns the typed text into one byte by trimming spaces, taking one optional sign and folding the
 * digits modulo 256; a refusal quotes the whole text as typed.
 */
#include "core/TempsSaisi.h"

#include "core/ErreurPhrase.h"

namespace brivanto {

namespace {

ErreurPhrase pasUnTemps(const std::string& texte) {
    return ErreurPhrase(
        Phrase("TempsSaisi", PHRASE("TempsSaisi", "« %1 » n'est pas une valeur entière correcte."),
               texte));
}

} // namespace

uint8_t tempsSaisi(const std::string& texte) {
    const std::size_t debut = texte.find_first_not_of(' ');
    const std::size_t fin = texte.find_last_not_of(' ');
    std::size_t i = debut;
    bool negatif = false;
    if (i != std::string::npos && (texte[i] == '+' || texte[i] == '-')) {
        negatif = texte[i] == '-';
        ++i;
    }
    // Blank text leaves i at npos; a lone sign moves it past fin.
    if (i == std::string::npos || i > fin) {
        throw pasUnTemps(texte);
    }
    // Only the lowest 8 bits are kept: the digits are summed modulo 256, however many.
    unsigned valeur = 0;
    for (; i <= fin; ++i) {
        const char c = texte[i];
        if (c < '0' || c > '9') {
            throw pasUnTemps(texte);
        }
        valeur = (valeur * 10 + static_cast<unsigned>(c - '0')) % 256;
    }
    // Negative numbers wrap: -1 gives 255, and the outer modulo keeps -0 and -256 at 0.
    return static_cast<uint8_t>(negatif ? (256 - valeur) % 256 : valeur);
}

} // namespace brivanto
