#pragma once
// What the tests of brivanto-niveaux share: the texts they import, the tool run in a test's
// folder, a refused import.

#include "core/FichierNiveaux.h"
#include "donnees/exemple_niveaux.h"
#include "banc_outil.h"

#include <gtest/gtest.h>

namespace brivanto::banc {

// The levels shipped with the game, and a small set of five kept for the tests.
inline const std::filesystem::path TexteLivre =
    std::filesystem::path(BRIVANTO_SOURCES) / "levels" / "niveaux.txt";
inline const std::filesystem::path TexteDepart =
    std::filesystem::path(BRIVANTO_SOURCES) / "tests" / "core" / "donnees" / "depart.txt";

inline Execution lancer(const DossierTemporaire& dossier,
                        const std::vector<std::string>& arguments) {
    return lancerOutil(dossier.chemin(), arguments);
}

inline void ecrire(const std::filesystem::path& chemin, const std::string& contenu) {
    std::ofstream(chemin, std::ios::binary) << contenu;
}

// `importer` fails, says why in French, and the level file keeps every byte.
inline void verifierImportRefuse(const DossierTemporaire& dossier,
                                 const std::filesystem::path& texte, const std::string& raison) {
    const std::filesystem::path cible = dossier / "niveaux.dat";
    ecrireFichierAtomique(cible, banc::octetsExemple());
    const Execution e = lancer(dossier, {"importer", texte.string(), cible.string()});
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.erreurs.find(raison), std::string::npos) << e.erreurs;
    EXPECT_EQ(lireFichier(cible), banc::octetsExemple());
}

} // namespace brivanto::banc
