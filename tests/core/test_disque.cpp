// The level file on disk, as every system's disk layer must keep it: what only POSIX has is
// tested in test_disque_posix.cpp.

#include "core/FichierNiveaux.h"
#include "donnees/exemple_niveaux.h"
#include "banc_dossier.h"
#include "banc_erreur.h"
#include "banc_systeme.h"

#include <gtest/gtest.h>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using banc::DossierTemporaire;
using banc::ecrireBrut;
using banc::octetsDeuxNiveaux;
using banc::octetsExemple;
using banc::sorteLevee;
using Sorte = ErreurNiveaux::Sorte;

TEST(FichierSurDisque, FichierAbsentEstIntrouvable) {
    DossierTemporaire dossier;
    const fs::path chemin = dossier / "niveaux.dat";
    try {
        lireFichier(chemin);
        FAIL();
    } catch (const ErreurNiveaux& e) {
        EXPECT_EQ(e.sorte(), Sorte::Introuvable);
        EXPECT_EQ(e.detail(), chemin.string());
    }
}

TEST(FichierSurDisque, EcritPuisRemplaceSansRienLaisserAcote) {
    DossierTemporaire dossier;
    const fs::path chemin = dossier / "niveaux.dat";
    ecrireFichierAtomique(chemin, octetsExemple());
    EXPECT_EQ(lireFichier(chemin), octetsExemple());
    ecrireFichierAtomique(chemin, octetsDeuxNiveaux());
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    EXPECT_TRUE(fichierEcrivable(chemin));
    EXPECT_EQ(dossier.noms(), std::vector<std::string>{"niveaux.dat"});
}

// The temporary file's name must fit beside a file whose name is as long as a name can be.
TEST(FichierSurDisque, UnNomDeLaPlusGrandeLongueurSEnregistre) {
    DossierTemporaire dossier;
    for (const size_t longueur : {238, 255}) {
        SCOPED_TRACE(longueur);
        const std::string nom = std::string(longueur - 4, 'n') + ".dat";
        ecrireFichierAtomique(dossier / nom, octetsExemple());
        ecrireFichierAtomique(dossier / nom, octetsDeuxNiveaux());
        EXPECT_EQ(lireFichier(dossier / nom), octetsDeuxNiveaux());
        EXPECT_EQ(dossier.noms(), std::vector<std::string>{nom});
        fs::remove(dossier / nom);
    }
}

// A rename would leave the other names on the old file: all names must see the new levels, the
// shorter content as the longer one.
TEST(FichierSurDisque, LesNomsDUnMemeFichierRestentDAccord) {
    EXIGER_LIENS_DURS();
    DossierTemporaire dossier;
    const fs::path premier = dossier / "niveaux.dat";
    const fs::path second = dossier / "copie.dat";
    ecrireBrut(premier, octetsDeuxNiveaux());
    fs::create_hard_link(premier, second);
    for (const Octets& contenu : {octetsExemple(), octetsDeuxNiveaux()}) {
        ecrireFichierAtomique(second, contenu);
        EXPECT_EQ(lireFichier(premier), contenu);
        EXPECT_EQ(lireFichier(second), contenu);
        EXPECT_EQ(identiteFichier(premier), identiteFichier(second)) << "toujours un seul fichier";
    }
    EXPECT_EQ(dossier.noms(), (std::vector<std::string>{"copie.dat", "niveaux.dat"}));
}

// A file its user made read-only (its mode on POSIX, its read-only attribute on Windows) is
// refused, and stays as it was.
TEST(FichierSurDisque, UnFichierEnLectureSeuleEstRefuse) {
    DossierTemporaire dossier;
    const fs::path chemin = dossier / "niveaux.dat";
    ecrireBrut(chemin, octetsExemple());
    fs::permissions(chemin,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(fichierEcrivable(chemin));
    banc::verifierEcritureRefusee(chemin, octetsDeuxNiveaux());
    EXPECT_EQ(lireFichier(chemin), octetsExemple());
    EXPECT_EQ(dossier.noms(), std::vector<std::string>{"niveaux.dat"});
    fs::permissions(chemin, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(fichierEcrivable(chemin));
}

TEST(FichierSurDisque, UnEchecAvantLeRenommageLaisseLAncienFichier) {
    // Root ignores file modes, so each failure here is one that root meets too.
    DossierTemporaire dossier;
    const fs::path ancien = dossier / "niveaux.dat";
    ecrireBrut(ancien, octetsExemple());

    // The parent "folder" is a regular file.
    EXPECT_EQ(
        sorteLevee([&] { ecrireFichierAtomique(ancien / "niveaux.dat", octetsDeuxNiveaux()); }),
        Sorte::EcritureImpossible);

    // The target is a folder that is not empty: the final rename fails.
    fs::create_directories(dossier / "occupe" / "dedans");
    EXPECT_EQ(sorteLevee([&] { ecrireFichierAtomique(dossier / "occupe", octetsDeuxNiveaux()); }),
              Sorte::EcritureImpossible);

    EXPECT_EQ(lireFichier(ancien), octetsExemple());
    EXPECT_EQ(dossier.noms(), (std::vector<std::string>{"niveaux.dat", "occupe"}))
        << "aucun fichier temporaire ne reste";
}

TEST(FichierSurDisque, UnFichierSeLitEntierJusquALaLimiteEtPasAuDela) {
    DossierTemporaire dossier;
    const fs::path juste = dossier / "juste.dat";
    ecrireBrut(juste, Octets(TailleMaxFichier, 7));
    EXPECT_EQ(lireFichier(juste).size(), TailleMaxFichier);
    fs::resize_file(juste, TailleMaxFichier + 1);
    EXPECT_EQ(sorteLevee([&] { lireFichier(juste); }), Sorte::TropGrand);
    EXPECT_EQ(lireFichier(juste, TailleMaxFichier + 1).size(), TailleMaxFichier + 1);
}

} // namespace
} // namespace brivanto
