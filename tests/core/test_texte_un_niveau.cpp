// One level as a block of text, copied and pasted between levels and programs.

#include "core/TexteNiveaux.h"
#include "core/TexteUnNiveau.h"

#include "fabrique_niveau.h"

#include <gtest/gtest.h>

namespace brivanto {
namespace {

TEST(TexteUnNiveau, UnNiveauRevientTelQuel) {
    Niveau n = Fabrique(100, 200, 90, 300, 20)
                   .miroir(300, 200, 135) // stored 27: shown at 315, kept as stored
                   .miroir(0, 0, 355)
                   .obstacle(50, 60, Destructible)
                   .obstacle(700, 500, Indestructible)
                   .temps(45, 12);
    n.titre = "\xC9t\xE9 br\xFBlant"; // Windows-1252: "Été brûlant"
    n.cible.valeur = 2;
    const std::string texte = texteDUnNiveau(n);
    // A search from the end limited to position 0 tests the start only: the block opens on its
    // level line, with no heading before it.
    EXPECT_EQ(texte.rfind("niveau 1", 0), 0u) << texte;
    EXPECT_NE(texte.find("Été brûlant"), std::string::npos);
    EXPECT_EQ(niveauDuTexte(texte), n);
}

struct CasRefus {
    const char* nom;
    std::string texte;
    // Zero when the fault belongs to no line, as for an empty text.
    int ligne;
};

class Refus : public ::testing::TestWithParam<CasRefus> {};

TEST_P(Refus, NommeLaLigneEtLaFaute) {
    try {
        niveauDuTexte(GetParam().texte);
        FAIL() << "the text should be refused";
    } catch (const ErreurTexteNiveaux& e) {
        EXPECT_EQ(e.ligne(), GetParam().ligne) << e.what();
        EXPECT_FALSE(e.message().empty());
        // The message carries the line prefix exactly when a line is named.
        EXPECT_EQ(std::string(e.what()).rfind("Ligne", 0) == 0, GetParam().ligne > 0);
    }
}

std::string deuxNiveaux() {
    const Niveau n = Fabrique(100, 200, 0, 300, 20);
    return texteDUnNiveau(n) + "\n" + texteDUnNiveau(n).replace(0, 8, "niveau 2");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Refus,
    ::testing::Values(CasRefus{"vide", "", 0},
                      CasRefus{"prose", "Bonjour, voici mon niveau préféré !\n", 1},
                      CasRefus{"champInconnu", "niveau 1\n  titre \"A\"\n  couleur bleue\n",
                               3},
                      CasRefus{"deuxNiveaux", deuxNiveaux(), 8}),
    [](const auto& info) { return std::string(info.param.nom); });

} // namespace
} // namespace brivanto
