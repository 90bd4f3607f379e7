#include "editor/FiltresFrappe.h"

#include <algorithm>

namespace brivanto {

namespace {

bool estChiffre(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool estLettreSimple(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// Whether the text with the digit put in at the caret reads as a number above 255. A text that
// is not a number (pasted by other means than typing) cannot be read, and counts as too large.
bool depasse255(const std::string& texte, char32_t chiffre, std::size_t curseur) {
    std::string resultat = texte;
    resultat.insert(std::min(curseur, resultat.size()), 1, static_cast<char>(chiffre));
    int valeur = 0;
    for (char c : resultat) {
        if (c < '0' || c > '9')
            return true;
        valeur = valeur * 10 + (c - '0');
        // The value only grows with each further digit.
        if (valeur > 255)
            return true;
    }
    return false;
}

Frappe filtreChiffre(const std::string& texte, bool selection, char32_t c, std::size_t curseur) {
    if (!estChiffre(c))
        return Frappe::refusee();
    // A selection is replaced by the digit, so the digit is always let through.
    if (!selection && depasse255(texte, c, curseur))
        return Frappe::refusee();
    return Frappe::acceptee();
}

} // namespace

Frappe filtreTempsNiveau(const std::string& texte, bool selection, char32_t caractere,
                         std::size_t curseur) {
    if (caractere == RetourArriere)
        return Frappe::remplacee("0");
    return filtreChiffre(texte, selection, caractere, curseur);
}

Frappe filtreTempsLaser(const std::string& texte, bool selection, char32_t caractere,
                        std::size_t curseur) {
    if (caractere == RetourArriere)
        return Frappe::acceptee();
    return filtreChiffre(texte, selection, caractere, curseur);
}

Frappe filtreMotDePasse(char32_t caractere) {
    if (caractere == RetourArriere || estChiffre(caractere) || estLettreSimple(caractere))
        return Frappe::acceptee();
    return Frappe::refusee();
}

} // namespace brivanto
