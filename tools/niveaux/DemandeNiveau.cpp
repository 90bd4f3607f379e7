/*
 * Turns the words after a subcommand's name into a level request, checked in two stages. Parsing
 * needs no file: a malformed number, an option without its value or a wrong count of positional
 * words yields nothing. The level number is compared with the file's count later, by the caller,
 * once it has read that count.
 */
#include "DemandeNiveau.h"

#include "core/CheminUtf8.h"
#include "core/Niveau.h"

#include <charconv>
#include <string>

namespace brivanto {

namespace {
std::optional<int> entier(const std::string& texte, int minimum, int maximum) {
    int valeur = 0;
    const char* fin = texte.data() + texte.size();
    const auto [p, erreur] = std::from_chars(texte.data(), fin, valeur);
    // from_chars stops at the first character it can't use, so p must have reached the end: "12x"
    // is refused rather than read as 12.
    if (erreur != std::errc{} || p != fin || valeur < minimum || valeur > maximum)
        return std::nullopt;
    return valeur;
}
} // namespace

std::optional<DemandeNiveau> lireDemandeNiveau(const Arguments& arguments, bool niveauObligatoire) {
    DemandeNiveau d;
    std::vector<std::string> positionnels;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--largeur" || a == "--hauteur") {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            const std::optional<int> v = entier(arguments[++i], 1, 65535);
            if (!v)
                return std::nullopt;
            (a == "--largeur" ? d.largeur : d.hauteur) = *v;
        } else {
            positionnels.push_back(a);
        }
    }
    const std::size_t minimum = niveauObligatoire ? 2 : 1;
    if (positionnels.size() < minimum || positionnels.size() > 2)
        return std::nullopt;
    d.fichier = cheminDuTexte(positionnels[0]);
    if (positionnels.size() == 2) {
        const std::optional<int> n = entier(positionnels[1], 1, MaxNiveaux);
        if (!n)
            return std::nullopt;
        d.niveau = *n;
    }
    return d;
}

bool niveauPresent(const DemandeNiveau& demande, int nombre) {
    // With no level given, niveau is 0 and passes whatever the count, even for a file holding
    // none.
    if (demande.niveau <= nombre)
        return true;
    signalerErreur(texteDuChemin(demande.fichier) + " : pas de niveau " +
                   std::to_string(demande.niveau) + " (le fichier en compte " +
                   std::to_string(nombre) + ")");
    return false;
}

} // namespace brivanto
