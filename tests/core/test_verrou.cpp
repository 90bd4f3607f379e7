// The editor's lock on an open level file: taken where none is, held against any other taker
// while its holder lives, taken over once its holder is gone from this host.

#include "core/Disque.h"
#include "banc_dossier.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using banc::DossierTemporaire;

// A process number no process has, on any system the tests run on.
constexpr const char* ProcessusDisparu = "2147483600";

std::string lire(const fs::path& chemin) {
    std::ifstream entree(chemin, std::ios::binary);
    std::ostringstream tout;
    tout << entree.rdbuf();
    return tout.str();
}

void ecrire(const fs::path& chemin, const std::string& texte) {
    std::ofstream(chemin, std::ios::binary) << texte;
}

// This process's lock as it writes it, the host's name among its lines.
struct VerrouPris {
    DossierTemporaire dossier;
    fs::path jeu = dossier / "mes niveaux.brivanto";
    PriseDeVerrou prise = prendreVerrou(jeu, "brivanto");
    std::string texte = lire(cheminVerrou(jeu));
    std::string machine = [this] {
        std::istringstream lignes(texte);
        std::string ligne;
        for (int i = 0; i < 3; ++i) {
            std::getline(lignes, ligne);
        }
        return ligne;
    }();
};

TEST(Verrou, SePrendAcoteDuFichierEtPartAvecLui) {
    VerrouPris v;
    EXPECT_EQ(cheminVerrou(v.jeu), v.dossier / ".mes niveaux.brivanto.verrou");
    ASSERT_NE(v.prise.verrou, nullptr);
    EXPECT_FALSE(v.prise.detenteur);
    EXPECT_EQ(v.prise.verrou->chemin(), cheminVerrou(v.jeu));
    // The process, the program and the host, one a line.
    EXPECT_NE(v.texte.find("\nbrivanto\n"), std::string::npos) << v.texte;
    EXPECT_EQ(v.texte.back(), '\n');
    v.prise.verrou.reset();
    EXPECT_FALSE(fs::exists(cheminVerrou(v.jeu)));
}

TEST(Verrou, UnVerrouTenuNommeSonDetenteurEtResteTel) {
    VerrouPris v;
    ASSERT_NE(v.prise.verrou, nullptr);
    const PriseDeVerrou seconde = prendreVerrou(v.jeu, "autre");
    EXPECT_EQ(seconde.verrou, nullptr);
    ASSERT_TRUE(seconde.detenteur);
    EXPECT_GT(seconde.detenteur->processus, 0);
    EXPECT_EQ(seconde.detenteur->programme, "brivanto");
    EXPECT_EQ(seconde.detenteur->machine, v.machine);
    EXPECT_EQ(lire(cheminVerrou(v.jeu)), v.texte);
}

// Each lock file left there before this process came: whether it holds, and what taking the
// lock does to it.
TEST(Verrou, UnVerrouLaisseSeReprendSeulementQuandSonDetenteurEstParti) {
    const VerrouPris ici; // for this host's name
    struct Cas {
        const char* nom;
        std::string texte;
        enum { Repris, Tenu, Illisible } issue;
    };
    const Cas cas[] = {
        {"processus parti, cette machine",
         std::string(ProcessusDisparu) + "\nbrivanto\n" + ici.machine + "\n", Cas::Repris},
        {"processus parti, sans machine", std::string(ProcessusDisparu) + "\nbrivanto\n\n",
         Cas::Repris},
        {"processus parti, une autre machine",
         std::string(ProcessusDisparu) + "\nbrivanto\nune-autre-machine\n", Cas::Tenu},
        {"vide", "", Cas::Illisible},
        {"deux lignes", "12\nbrivanto", Cas::Illisible},
        {"pas un nombre", "douze\nbrivanto\nici\n", Cas::Illisible},
        {"processus nul", "0\nbrivanto\nici\n", Cas::Illisible},
        {"processus négatif", "-5\nbrivanto\nici\n", Cas::Illisible},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire dossier;
        const fs::path jeu = dossier / "niveaux.dat";
        ecrire(cheminVerrou(jeu), c.texte);
        PriseDeVerrou prise = prendreVerrou(jeu, "brivanto");
        switch (c.issue) {
        case Cas::Repris:
            ASSERT_NE(prise.verrou, nullptr);
            EXPECT_FALSE(prise.detenteur);
            EXPECT_NE(lire(cheminVerrou(jeu)), c.texte);
            EXPECT_EQ(lire(cheminVerrou(jeu)).substr(0, ici.texte.find('\n')),
                      ici.texte.substr(0, ici.texte.find('\n')))
                << "le verrou dit ce processus";
            break;
        case Cas::Tenu:
            EXPECT_EQ(prise.verrou, nullptr);
            ASSERT_TRUE(prise.detenteur);
            EXPECT_EQ(prise.detenteur->processus, 2147483600);
            EXPECT_EQ(prise.detenteur->machine, "une-autre-machine");
            EXPECT_EQ(lire(cheminVerrou(jeu)), c.texte);
            break;
        case Cas::Illisible:
            // Neither taken nor held: the editor checks the file at each save instead.
            EXPECT_EQ(prise.verrou, nullptr);
            EXPECT_FALSE(prise.detenteur);
            EXPECT_EQ(lire(cheminVerrou(jeu)), c.texte);
            break;
        }
    }
}

TEST(Verrou, UnDossierQuiNePrendAucunFichierNeDonneNiVerrouNiDetenteur) {
    DossierTemporaire dossier;
    const PriseDeVerrou prise = prendreVerrou(dossier / "absent" / "niveaux.dat", "brivanto");
    EXPECT_EQ(prise.verrou, nullptr);
    EXPECT_FALSE(prise.detenteur);
    EXPECT_EQ(dossier.noms(), std::vector<std::string>{});
}

} // namespace
} // namespace brivanto
