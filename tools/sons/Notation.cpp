/*
 * Turns the written notation into note numbers, lengths and chords. mots cuts a bar at its spaces,
 * then lireMelodie or lireAccords reads the words one by one. lireLettre and lireClasse consume
 * what they recognise from the front of a view, so the caller goes on with what is left, and
 * leftovers count as mistakes.
 */
#include "Notation.h"

#include <stdexcept>
#include <string>

namespace brivanto::sons {

namespace {

// The words are views into `texte` and stay valid only as long as it does. Runs of spaces, leading
// and trailing ones included, yield no empty word.
std::vector<std::string_view> mots(std::string_view texte) {
    std::vector<std::string_view> r;
    std::size_t i = 0;
    while (i < texte.size()) {
        while (i < texte.size() && texte[i] == ' ')
            ++i;
        const std::size_t debut = i;
        while (i < texte.size() && texte[i] != ' ')
            ++i;
        if (i > debut)
            r.push_back(texte.substr(debut, i - debut));
    }
    return r;
}

[[noreturn]] void erreur(std::string_view quoi, std::string_view texte) {
    throw std::logic_error(std::string(quoi) + " : « " + std::string(texte) + " »");
}

// Reads a letter and its accidentals from the front of `nom`: semitones above the C of the
// same octave number (B#4 is C5: 12; Cb4 is B3: -1).
int lireLettre(std::string_view& nom) {
    static constexpr int Lettres[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (nom.empty() || nom[0] < 'A' || nom[0] > 'G')
        erreur("nom de note invalide", nom);
    int demiTons = Lettres[nom[0] - 'A'];
    nom.remove_prefix(1);
    while (!nom.empty() && (nom[0] == '#' || nom[0] == 'b')) {
        demiTons += nom[0] == '#' ? 1 : -1;
        nom.remove_prefix(1);
    }
    return demiTons;
}

// Folds the result into 0-11, so Cb (-1) becomes 11 and B# (12) becomes 0.
int lireClasse(std::string_view& nom) {
    return (lireLettre(nom) + 12) % 12;
}

} // namespace

int hauteurNote(std::string_view nom) {
    std::string_view reste = nom;
    const int demiTons = lireLettre(reste);
    // Exactly one digit must remain after the letter and accidentals. For F#5 that gives 12 * (5 +
    // 1) + 6 = 78.
    if (reste.size() != 1 || reste[0] < '0' || reste[0] > '9')
        erreur("octave invalide", nom);
    return 12 * (reste[0] - '0' + 1) + demiTons;
}

std::vector<NoteEcrite> lireMelodie(std::string_view mesure) {
    std::vector<NoteEcrite> notes;
    for (std::string_view mot : mots(mesure)) {
        const std::size_t deuxPoints = mot.find(':');
        if (deuxPoints == std::string_view::npos || deuxPoints + 1 == mot.size())
            erreur("note sans durée", mot);
        const std::string_view nom = mot.substr(0, deuxPoints);
        // When no number can be read, std::stoi throws std::invalid_argument, itself a
        // std::logic_error.
        const int croches = std::stoi(std::string(mot.substr(deuxPoints + 1)));
        if (croches <= 0)
            erreur("durée invalide", mot);
        notes.push_back({nom == "r" ? Silence : hauteurNote(nom), croches});
    }
    return notes;
}

std::vector<Accord> lireAccords(std::string_view mesure, int crochesParMesure) {
    const std::vector<std::string_view> noms = mots(mesure);
    // The test for an empty bar comes first because the remainder would otherwise divide by zero.
    if (noms.empty() || crochesParMesure % static_cast<int>(noms.size()) != 0)
        erreur("mesure d'accords invalide", mesure);
    std::vector<Accord> accords;
    for (std::string_view nom : noms) {
        std::string_view reste = nom;
        Accord a;
        a.fondamentale = lireClasse(reste);
        std::vector<int> intervalles = {0, 4, 7};
        // The suffixes are read in a fixed order, "m", "7", then "/X". "Cmaj7" loses its "m", and
        // the "aj7" left over is refused below.
        if (reste.starts_with("m")) {
            intervalles = {0, 3, 7};
            reste.remove_prefix(1);
        }
        if (reste.starts_with("7")) {
            intervalles.push_back(10);
            reste.remove_prefix(1);
        }
        a.basse = a.fondamentale;
        if (reste.starts_with("/")) {
            reste.remove_prefix(1);
            a.basse = lireClasse(reste);
        }
        if (!reste.empty())
            erreur("accord inconnu", nom);
        // G7 has root 7 and intervals 0, 4, 7, 10, which give 7, 11, 2, 5. A bass after the slash
        // changes only `basse`, not these tones.
        for (int i : intervalles)
            a.classes.push_back((a.fondamentale + i) % 12);
        a.croches = crochesParMesure / static_cast<int>(noms.size());
        accords.push_back(std::move(a));
    }
    return accords;
}

} // namespace brivanto::sons
