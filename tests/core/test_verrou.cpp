// The editor's lock on an open level file: taken where none is, held against any other taker
// while its holder lives, through any name of the file, taken over once nothing holds it, and
// otherwise read-only with the lock file to remove named.

#include "banc_dossier.h"
#include "banc_systeme.h"
#include "core/Disque.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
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
// lock does to it. A lock that names no process (an empty file, a few bytes) is no one's.
TEST(Verrou, UnVerrouLaisseSeReprendQuandRienNeLeTient) {
    const VerrouPris ici; // for this host's name
    struct Cas {
        const char* nom;
        std::string texte;
        enum { Repris, Tenu } issue;
    };
    const Cas cas[] = {
        {"processus parti, cette machine",
         std::string(ProcessusDisparu) + "\nbrivanto\n" + ici.machine + "\n", Cas::Repris},
        {"processus parti, sans machine", std::string(ProcessusDisparu) + "\nbrivanto\n\n",
         Cas::Repris},
        {"processus parti, une autre machine",
         std::string(ProcessusDisparu) + "\nbrivanto\nune-autre-machine\n", Cas::Tenu},
        {"vide", "", Cas::Repris},
        {"deux lignes", "12\nbrivanto", Cas::Repris},
        {"pas un nombre", "douze\nbrivanto\nici\n", Cas::Repris},
        {"processus nul", "0\nbrivanto\nici\n", Cas::Repris},
        {"processus négatif", "-5\nbrivanto\nici\n", Cas::Repris},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire dossier;
        const fs::path jeu = dossier / "niveaux.dat";
        ecrire(jeu, "");
        ecrire(cheminVerrou(jeu), c.texte);
        PriseDeVerrou prise = prendreVerrou(jeu, "brivanto");
        switch (c.issue) {
        case Cas::Repris:
            ASSERT_NE(prise.verrou, nullptr);
            EXPECT_FALSE(prise.detenteur);
            EXPECT_TRUE(prise.raison.vide());
            EXPECT_NE(lire(cheminVerrou(jeu)), c.texte);
            EXPECT_EQ(lire(cheminVerrou(jeu)).substr(0, ici.texte.find('\n')),
                      ici.texte.substr(0, ici.texte.find('\n')))
                << "le verrou dit ce processus";
            break;
        case Cas::Tenu: {
            // Nothing here tells whether it still runs there: the user is told which file to
            // remove if it does not.
            EXPECT_EQ(prise.verrou, nullptr);
            ASSERT_TRUE(prise.detenteur);
            EXPECT_EQ(prise.detenteur->processus, 2147483600);
            EXPECT_EQ(prise.detenteur->machine, "une-autre-machine");
            const std::string raison = enFrancais(prise.raison);
            EXPECT_NE(raison.find("« " + cheminVerrou(jeu).string() + " »"), std::string::npos)
                << raison;
            EXPECT_NE(raison.find("supprimez ce fichier"), std::string::npos) << raison;
            EXPECT_EQ(lire(cheminVerrou(jeu)), c.texte);
            break;
        }
        }
    }
}

// What stands in the lock's place and no editor could make: a link to nothing goes, since it
// holds nothing; a folder or a link to a file is left where it is, the set read-only and the
// user told what to remove.
TEST(Verrou, CeQuiTientLaPlaceDuVerrouEstRepriseOuNomme) {
    struct Cas {
        const char* nom;
        std::function<void(const fs::path& verrou)> poser;
        const char* nomme; // empty: taken over
    };
    const Cas cas[] = {
        {"dossier", [](const fs::path& v) { fs::create_directory(v); }, "un dossier"},
        {"lien vers un fichier",
         [](const fs::path& v) {
             ecrire(v.parent_path() / "autre", "à garder");
             fs::create_symlink("autre", v);
         },
         "un lien symbolique"},
        {"lien vers rien", [](const fs::path& v) { fs::create_symlink("nulle-part", v); }, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (std::string(c.nom) != "dossier") {
            EXIGER_LIENS_SYMBOLIQUES();
        }
        DossierTemporaire dossier;
        const fs::path jeu = dossier / "niveaux.dat";
        ecrire(jeu, "");
        c.poser(cheminVerrou(jeu));
        const fs::file_type avant = fs::symlink_status(cheminVerrou(jeu)).type();
        const PriseDeVerrou prise = prendreVerrou(jeu, "brivanto");
        const std::string raison = enFrancais(prise.raison);
        if (*c.nomme == '\0') {
            ASSERT_NE(prise.verrou, nullptr) << raison;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cheminVerrou(jeu))));
            continue;
        }
        EXPECT_EQ(prise.verrou, nullptr);
        EXPECT_FALSE(prise.detenteur);
        EXPECT_NE(raison.find("« " + cheminVerrou(jeu).string() + " » se trouve " + c.nomme),
                  std::string::npos)
            << raison;
        EXPECT_NE(raison.find("Supprimez-le"), std::string::npos) << raison;
        EXPECT_EQ(fs::symlink_status(cheminVerrou(jeu)).type(), avant) << "laissé tel quel";
        if (fs::exists(dossier / "autre")) {
            EXPECT_EQ(lire(dossier / "autre"), "à garder");
        }
    }
}

// A hard link is the file under another name, maybe in another folder, beside which no lock
// file says anything: it is held all the same, and goes free with the lock.
TEST(Verrou, UnLienDurDuFichierEstTenuAussi) {
    EXIGER_LIENS_DURS();
    DossierTemporaire dossier;
    fs::create_directory(dossier / "ici");
    fs::create_directory(dossier / "ailleurs");
    const fs::path jeu = dossier / "ici" / "niveaux.dat";
    const fs::path lien = dossier / "ailleurs" / "copie.dat";
    ecrire(jeu, "");
    fs::create_hard_link(jeu, lien);
    PriseDeVerrou premiere = prendreVerrou(jeu, "brivanto");
    ASSERT_NE(premiere.verrou, nullptr);
    const PriseDeVerrou seconde = prendreVerrou(lien, "brivanto");
    EXPECT_EQ(seconde.verrou, nullptr);
    EXPECT_NE(enFrancais(seconde.raison).find("déjà ouvert, sous un autre nom"), std::string::npos)
        << enFrancais(seconde.raison);
    EXPECT_FALSE(fs::exists(cheminVerrou(lien))) << "rien n'est écrit près de l'autre nom";

    premiere.verrou.reset();
    const PriseDeVerrou apres = prendreVerrou(lien, "brivanto");
    EXPECT_NE(apres.verrou, nullptr);
}

// The lock holds the file against other editors, not against its holder's saves: the file is
// written while it is held, by a new file put in its place or, with a second name, in place,
// and it is still held afterwards.
TEST(Verrou, UnFichierTenuSEnregistreEtResteTenu) {
    for (const bool deuxNoms : {false, true}) {
        SCOPED_TRACE(deuxNoms ? "deux noms" : "un nom");
        if (deuxNoms) {
            EXIGER_LIENS_DURS();
        }
        DossierTemporaire dossier;
        const fs::path jeu = dossier / "niveaux.dat";
        ecrire(jeu, "avant");
        if (deuxNoms) {
            fs::create_hard_link(jeu, dossier / "copie.dat");
        }
        const PriseDeVerrou prise = prendreVerrou(jeu, "brivanto");
        ASSERT_NE(prise.verrou, nullptr);
        ecrireFichierAtomique(jeu, Octets{'a', 'p', 'r', 'e', 's'});
        EXPECT_EQ(lire(jeu), "apres");
        const PriseDeVerrou autre = prendreVerrou(jeu, "autre");
        EXPECT_EQ(autre.verrou, nullptr);
        EXPECT_TRUE(autre.detenteur);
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
