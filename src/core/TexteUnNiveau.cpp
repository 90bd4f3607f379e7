#include "core/TexteUnNiveau.h"

#include "core/FichierNiveaux.h"
#include "core/TexteNiveaux.h"

#include <sstream>

namespace brivanto {

namespace {

// Where the first level's record goes in a file of its own: after a whole index.
constexpr std::size_t DebutEnregistrements = 511;

} // namespace

std::string texteFichierDUnNiveau(const Niveau& niveau) {
    Octets fichier(DebutEnregistrements, 0);
    ajouterNiveau(fichier);
    ecrireNiveau(fichier, 1, niveau, 1);
    return exporterTexte(fichier);
}

std::string texteDUnNiveau(const Niveau& niveau) {
    const std::string texte = texteFichierDUnNiveau(niveau);
    // The block alone: no heading of a file around it.
    const std::size_t debut = texte.find("niveau 1");
    return debut == std::string::npos ? texte : texte.substr(debut);
}

Niveau niveauDuTexte(const std::string& texte) {
    const Octets fichier = importerTexte(texte);
    if (nombreNiveaux(fichier) == 1) {
        return lireNiveau(fichier, 1);
    }
    // A text of no level is refused by the import itself; here there are several: the line of
    // the second one's heading is named.
    std::istringstream lignes(texte);
    std::string ligne;
    int numero = 0, niveaux = 0;
    while (std::getline(lignes, ligne)) {
        ++numero;
        std::istringstream mots(ligne);
        std::string mot;
        if (mots >> mot && mot == "niveau" && ++niveaux == 2) {
            throw ErreurTexteNiveaux(
                numero, Phrase("TexteUnNiveau",
                               PHRASE("TexteUnNiveau", "un second niveau : il n'en faut qu'un")));
        }
    }
    throw ErreurTexteNiveaux(
        0,
        Phrase("TexteUnNiveau",
               PHRASE("TexteUnNiveau", "le texte décrit plusieurs niveaux : il n'en faut qu'un")));
}

} // namespace brivanto
