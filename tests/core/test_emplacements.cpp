// Where the program reads its data and keeps its level file: beside itself in the build tree,
// in the user's data folder once installed, and the first start that makes that file.

#include "banc_outil.h"

#include "core/CheminUtf8.h"
#include "core/Emplacements.h"
#include "core/FichierNiveaux.h"

#include <gtest/gtest.h>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using banc::DossierTemporaire;

const fs::path Relatif = "../share/brivanto";

void ecrire(const fs::path& chemin, const std::string& contenu) {
    fs::create_directories(chemin.parent_path());
    std::ofstream(chemin, std::ios::binary) << contenu;
}

// A prefix as the installation lays it out: bin/ and share/brivanto/niveaux-livres.dat.
struct Prefixe {
    DossierTemporaire dossier;
    fs::path bin = dossier / "bin";
    fs::path donnees = dossier.chemin() / "share" / "brivanto";
    fs::path livres = donnees / "niveaux-livres.dat";
    Prefixe() {
        fs::create_directories(bin);
        ecrire(livres, "livres");
    }
};

// The environment of a player whose home is `home`, their data folder home/.local/share on
// every system: on Windows, APPDATA names it.
VariablesUtilisateur joueur(const fs::path& home) {
    VariablesUtilisateur variables{home.string(), ""};
#ifdef _WIN32
    variables.appData = texteDuChemin(home / ".local" / "share");
#endif
    return variables;
}

struct CasInstalle {
    const char* nom;
    std::string home;
    std::string xdg;
    fs::path attendu; // the level file
};

TEST(Emplacements, InstalleLeFichierDesNiveauxSuitXdgPuisHome) {
    EXIGER_POSIX();
    const CasInstalle cas[] = {
        {"sans XDG_DATA_HOME", "/home/joueur", "",
         "/home/joueur/.local/share/brivanto/niveaux.dat"},
        {"XDG_DATA_HOME absolu", "/home/joueur", "/donnees/joueur",
         "/donnees/joueur/brivanto/niveaux.dat"},
        {"XDG_DATA_HOME relatif, ignoré", "/home/joueur", "donnees",
         "/home/joueur/.local/share/brivanto/niveaux.dat"},
        {"HOME absent, XDG_DATA_HOME absolu", "", "/donnees", "/donnees/brivanto/niveaux.dat"},
    };
    Prefixe p;
    for (const CasInstalle& c : cas) {
        SCOPED_TRACE(c.nom);
        const Emplacements e = trouverEmplacements(p.bin, Relatif, {c.home, c.xdg});
        EXPECT_EQ(e.fichierNiveaux, c.attendu);
        // The data folder is named plainly, without "bin/..", in messages and paths alike.
        EXPECT_EQ(e.donnees, p.donnees);
        EXPECT_EQ(e.niveauxLivres, p.livres);
    }
}

TEST(Emplacements, UnFichierDeNiveauxAcoteDuProgrammeEstLArbreDeConstruction) {
    Prefixe p;
    ecrire(p.bin / "niveaux.dat", "du concepteur");
    const Emplacements e = trouverEmplacements(p.bin, Relatif, {"/home/joueur", "/donnees"});
    EXPECT_EQ(e.donnees, p.bin);
    EXPECT_EQ(e.fichierNiveaux, p.bin / "niveaux.dat");
    EXPECT_TRUE(e.niveauxLivres.empty());
}

// A build folder whose niveaux.dat was removed is still a build folder: the missing file is
// reported beside the program, as it always was.
TEST(Emplacements, SansNiveauxLivresLeProgrammeResteDansSonDossier) {
    DossierTemporaire dossier;
    const Emplacements e = trouverEmplacements(dossier.chemin(), Relatif, {"/home/joueur", ""});
    EXPECT_EQ(e.donnees, dossier.chemin());
    EXPECT_EQ(e.fichierNiveaux, dossier / "niveaux.dat");
    EXPECT_TRUE(e.niveauxLivres.empty());
}

TEST(Emplacements, InstalleSansDossierPersonnelConnuEstUneErreurEnFrancais) {
    EXIGER_POSIX();
    Prefixe p;
    for (const VariablesUtilisateur& v :
         {VariablesUtilisateur{"", ""}, VariablesUtilisateur{"joueur", "donnees"}}) {
        try {
            trouverEmplacements(p.bin, Relatif, v);
            ADD_FAILURE() << "aucune erreur pour HOME « " << v.home << " »";
        } catch (const ErreurEmplacement& erreur) {
            EXPECT_EQ(std::string(erreur.what()).rfind("Dossier personnel introuvable\n", 0), 0u);
        }
    }
}

// Windows keeps a user's program data under APPDATA, whatever HOME and XDG_DATA_HOME say; a
// name out of the ANSI code page stays whole.
TEST(Emplacements, SousWindowsLeFichierDesNiveauxVaDansAppData) {
    EXIGER_WINDOWS();
    Prefixe p;
    for (const char* appData : {"C:\\Users\\joueur\\AppData\\Roaming",
                                "C:\\Users\\Zo\xC3\xA9 \xE2\x86\x92\\AppData\\Roaming"}) {
        SCOPED_TRACE(appData);
        const Emplacements e =
            trouverEmplacements(p.bin, Relatif, {"C:\\Users\\joueur", "D:\\donnees", appData});
        EXPECT_EQ(e.fichierNiveaux, cheminDuTexte(appData) / "brivanto" / "niveaux.dat");
        EXPECT_EQ(e.niveauxLivres, p.livres);
    }
    for (const char* appData : {"", "AppData\\Roaming"}) {
        SCOPED_TRACE(appData);
        try {
            trouverEmplacements(p.bin, Relatif, {"C:\\Users\\joueur", "D:\\donnees", appData});
            ADD_FAILURE() << "aucune erreur";
        } catch (const ErreurEmplacement& erreur) {
            EXPECT_EQ(std::string(erreur.what()).rfind("Dossier personnel introuvable\n", 0), 0u);
            EXPECT_NE(std::string(erreur.what()).find("APPDATA"), std::string::npos);
        }
    }
}

// --- The first start ------------------------------------------------------------------------

TEST(Emplacements, LePremierDemarrageCopieLesNiveauxLivresEnCreantLesDossiers) {
    Prefixe p;
    DossierTemporaire home;
    const Emplacements e = trouverEmplacements(p.bin, Relatif, joueur(home.chemin()));
    preparerFichierNiveaux(e);
    EXPECT_EQ(banc::lireTexte(home / ".local/share/brivanto/niveaux.dat"), "livres");
    EXPECT_EQ(banc::lireTexte(p.livres), "livres");
}

// Installed for one user (`cmake --install --prefix ~/.local`), the shipped levels and the
// user's level file share a folder: they stay two files, and a new installation replaces
// only the shipped one.
TEST(Emplacements, InstalleDansLeDossierDuJoueurLesDeuxFichiersRestentDistincts) {
    DossierTemporaire home;
    const fs::path prefixe = home / ".local";
    fs::create_directories(prefixe / "bin");
    ecrire(prefixe / "share/brivanto/niveaux-livres.dat", "livres");
    const Emplacements e = trouverEmplacements(prefixe / "bin", Relatif, joueur(home.chemin()));
    EXPECT_EQ(e.donnees, prefixe / "share/brivanto");
    EXPECT_NE(e.fichierNiveaux, e.niveauxLivres);
    preparerFichierNiveaux(e);
    EXPECT_EQ(banc::lireTexte(prefixe / "share/brivanto/niveaux.dat"), "livres");
}

TEST(Emplacements, LesDemarragesSuivantsGardentLesNiveauxDuConcepteur) {
    Prefixe p;
    DossierTemporaire home;
    const Emplacements e = trouverEmplacements(p.bin, Relatif, joueur(home.chemin()));
    ecrire(e.fichierNiveaux, "enregistré par l'éditeur");
    preparerFichierNiveaux(e);
    EXPECT_EQ(banc::lireTexte(e.fichierNiveaux), "enregistré par l'éditeur");
}

TEST(Emplacements, DansLArbreDeConstructionRienNEstCree) {
    DossierTemporaire dossier;
    const Emplacements e = trouverEmplacements(dossier.chemin(), Relatif, {"/home/joueur", ""});
    preparerFichierNiveaux(e);
    EXPECT_TRUE(fs::is_empty(dossier.chemin()));
}

// Something in the way of the user's data folder: the start fails with a French message that
// names the folder, and nothing is written.
TEST(Emplacements, UnDossierImpossibleACreerEstSignaleEnFrancais) {
    Prefixe p;
    DossierTemporaire home;
    ecrire(home / ".local", "un fichier, pas un dossier");
    const Emplacements e = trouverEmplacements(p.bin, Relatif, joueur(home.chemin()));
    try {
        preparerFichierNiveaux(e);
        ADD_FAILURE() << "aucune erreur";
    } catch (const ErreurNiveaux& erreur) {
        EXPECT_EQ(erreur.sorte(), ErreurNiveaux::Sorte::EcritureImpossible);
        EXPECT_EQ(erreur.detail().rfind((home / ".local" / "share" / "brivanto").string(), 0), 0u);
    }
    EXPECT_EQ(banc::lireTexte(home / ".local"), "un fichier, pas un dossier");
}

} // namespace
} // namespace brivanto
