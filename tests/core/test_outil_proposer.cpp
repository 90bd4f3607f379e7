// brivanto-niveaux proposer run as a process: its text makes a level file that resoudre proves
// winnable, the same seed prints the same bytes, and a wrong call is told in French.

#include "core/Difficulte.h"
#include "core/FichierNiveaux.h"
#include "core/Proposeur.h"

#include "banc_outil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using namespace banc;

TEST(OutilProposer, UnNiveauProposeSImporteEtSeResoutDansSaDifficulte) {
    EXIGER_PROCESSUS();
    DossierTemporaire dossier;
    ecrireImagesDesPieces(dossier.chemin());
    // The first and last seeds are the two ends of the 32-bit unsigned range, 0 and 4294967295.
    const std::vector<std::pair<const char*, const char*>> demandes = {
        {"facile", "0"}, {"moyen", "2026"}, {"difficile", "77"}, {"expert", "4294967295"}};
    for (const auto& [mot, graine] : demandes) {
        SCOPED_TRACE(std::string(mot) + " " + graine);
        const Execution propose = lancerOutil(dossier.chemin(), {"proposer", mot, graine});
        ASSERT_EQ(propose.code, 0) << propose.erreurs;
        EXPECT_TRUE(propose.erreurs.empty()) << propose.erreurs;

        const fs::path texte = dossier / "propose.txt";
        // Written in binary and closed at once, so importer reads exactly the bytes that proposer
        // printed.
        std::ofstream(texte, std::ios::binary) << propose.sortie;
        const fs::path fichier = dossier / "propose.dat";
        const Execution import =
            lancerOutil(dossier.chemin(), {"importer", texte.string(), fichier.string()});
        ASSERT_EQ(import.code, 0) << import.erreurs << propose.sortie;
        const Octets octets = lireFichier(fichier);
        ASSERT_EQ(nombreNiveaux(octets), 1);

        // The level of the core's proposer, proved and measured by resoudre alike.
        const Proposition p = proposer(*degreDuNom(mot), static_cast<uint32_t>(std::stoul(graine)));
        // The same word and seed are given to the core in this process. Equality shows that the
        // level survives being printed as text, imported and read back unchanged.
        EXPECT_EQ(lireNiveau(octets, 1), p.niveau);
        const Execution resolu = lancerOutil(dossier.chemin(), {"resoudre", fichier.string()});
        EXPECT_EQ(resolu.code, 0) << resolu.sortie << resolu.erreurs;
        EXPECT_NE(resolu.sortie.find("1 niveau résoluble sur 1."), std::string::npos)
            << resolu.sortie;
        // The difficulty measured by resoudre must read the same as the one the core attached to
        // its proposal, not merely match the word asked for.
        EXPECT_NE(resolu.sortie.find(texteDifficulte(p.difficulte)), std::string::npos)
            << resolu.sortie;

        // A fresh process has to print the same bytes, so nothing but the word and the seed may
        // influence the text.
        const Execution encore = lancerOutil(dossier.chemin(), {"proposer", mot, graine});
        EXPECT_EQ(encore.code, 0);
        EXPECT_EQ(encore.sortie, propose.sortie);
    }
    // The counterpart of the check above: a proposer that ignored its seed would pass every
    // comparison in the loop, and fails here.
    const Execution une = lancerOutil(dossier.chemin(), {"proposer", "moyen", "1"});
    const Execution autre = lancerOutil(dossier.chemin(), {"proposer", "moyen", "2"});
    EXPECT_NE(une.sortie, autre.sortie);
}

TEST(OutilProposer, UnAppelFautifEstDitEnFrancais) {
    EXIGER_PROCESSUS();
    DossierTemporaire dossier;
    // Three groups: a wrong number of arguments, an unknown difficulty, a bad seed. Words are
    // case-sensitive. With "1" and "facile" swapped both arguments are wrong, and the difficulty
    // is the one reported. Signs, spaces, decimals and an empty seed are refused, as is
    // 4294967296, one past the 32-bit maximum. The twenty-digit seed does not fit in 64 bits
    // either, so an overflow while reading it must end in the same message.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cas = {
        {{"proposer"}, "il faut une difficulté et une graine"},
        {{"proposer", "facile"}, "il faut une difficulté et une graine"},
        {{"proposer", "facile", "1", "2"}, "il faut une difficulté et une graine"},
        {{"proposer", "impossible", "1"}, "difficulté inconnue « impossible »"},
        {{"proposer", "Facile", "1"}, "difficulté inconnue « Facile »"},
        {{"proposer", "1", "facile"}, "difficulté inconnue « 1 »"},
        {{"proposer", "facile", "-1"}, "graine invalide « -1 »"},
        {{"proposer", "facile", "+1"}, "graine invalide « +1 »"},
        {{"proposer", "facile", "abc"}, "graine invalide « abc »"},
        {{"proposer", "facile", "1.5"}, "graine invalide « 1.5 »"},
        {{"proposer", "facile", " 1"}, "graine invalide «  1 »"},
        {{"proposer", "facile", ""}, "graine invalide «  »"},
        {{"proposer", "facile", "4294967296"}, "graine invalide « 4294967296 »"},
        {{"proposer", "expert", "99999999999999999999"}, "graine invalide"},
    };
    for (const auto& [arguments, message] : cas) {
        const Execution e = lancerOutil(dossier.chemin(), arguments);
        SCOPED_TRACE(::testing::PrintToString(arguments));
        // A wrong call exits with 2.
        EXPECT_EQ(e.code, 2);
        EXPECT_NE(e.erreurs.find("brivanto-niveaux : " + message), std::string::npos) << e.erreurs;
        EXPECT_NE(e.erreurs.find("Usage : brivanto-niveaux proposer DIFFICULTE GRAINE"),
                  std::string::npos)
            << e.erreurs;
        // Nothing on standard output, so a redirected call leaves no partial level text behind.
        EXPECT_TRUE(e.sortie.empty());
    }
    const Execution aide = lancerOutil(dossier.chemin(), {"--aide"});
    EXPECT_NE(aide.sortie.find("proposer DIFFICULTE GRAINE"), std::string::npos);
}

} // namespace
} // namespace brivanto
