// brivanto-niveaux proposer DIFFICULTE GRAINE: a fresh level of that difficulty, proven
// winnable, as the text of a level file holding it alone, ready for `importer`. The same
// difficulty and seed always give the same text.

#include "Commandes.h"

#include "core/Difficulte.h"
#include "core/Proposeur.h"
#include "core/TexteUnNiveau.h"

#include <charconv>
#include <optional>

namespace brivanto {

namespace {

// A seed as written: decimal digits only, at most 4294967295.
std::optional<uint32_t> graineEcrite(const std::string& texte) {
    uint32_t graine = 0;
    const char* fin = texte.data() + texte.size();
    const auto [reste, erreur] = std::from_chars(texte.data(), fin, graine);
    if (texte.empty() || erreur != std::errc{} || reste != fin) {
        return std::nullopt;
    }
    return graine;
}

} // namespace

int commandeProposer(const Arguments& arguments) {
    if (arguments.size() != 2) {
        signalerErreur("il faut une difficulté et une graine");
        return SortieUsage;
    }
    const std::optional<DegreDifficulte> degre = degreDuNom(arguments[0]);
    if (!degre) {
        signalerErreur("difficulté inconnue « " + arguments[0] +
                       " » : facile, moyen, difficile ou expert");
        return SortieUsage;
    }
    const std::optional<uint32_t> graine = graineEcrite(arguments[1]);
    if (!graine) {
        signalerErreur("graine invalide « " + arguments[1] +
                       " » : un entier de 0 à 4294967295, en chiffres");
        return SortieUsage;
    }
    std::string texte;
    try {
        const Proposition p = proposer(*degre, *graine);
        texte = "# Niveau proposé : " + std::string(nomDegre(*degre)) + ", graine " +
                std::to_string(*graine) + ".\n# " + texteDifficulte(p.difficulte) + ".\n" +
                texteFichierDUnNiveau(p.niveau);
    } catch (const ErreurProposition& erreur) {
        signalerErreur(erreur.what());
        return SortieEchec;
    }
    return ecrireSortie(texte);
}

} // namespace brivanto
