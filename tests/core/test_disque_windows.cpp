// The level file on Windows' disk, in what only Windows has: a save keeps the attributes the
// user gave the file, the lock is a hidden file, paths past MAX_PATH. Built for Windows alone.

#include "core/FichierNiveaux.h"
#include "donnees/exemple_niveaux.h"
#include "banc_dossier.h"
#include "banc_erreur.h"

#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using banc::DossierTemporaire;
using banc::ecrireBrut;
using banc::octetsDeuxNiveaux;
using banc::octetsExemple;

DWORD attributs(const fs::path& chemin) {
    return ::GetFileAttributesW(chemin.c_str());
}

TEST(DisqueWindows, UneSauvegardeGardeLesAttributsDuFichier) {
    DossierTemporaire dossier;
    const fs::path chemin = dossier / "niveaux.dat";
    ecrireBrut(chemin, octetsExemple());
    ASSERT_TRUE(::SetFileAttributesW(chemin.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ecrireFichierAtomique(chemin, octetsDeuxNiveaux());
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    EXPECT_NE(attributs(chemin) & FILE_ATTRIBUTE_HIDDEN, 0u) << "l'attribut caché reste";
    EXPECT_EQ(dossier.noms(), std::vector<std::string>{"niveaux.dat"});
}

TEST(DisqueWindows, LeVerrouEstUnFichierCache) {
    DossierTemporaire dossier;
    const PriseDeVerrou prise = prendreVerrou(dossier / "niveaux.dat", "brivanto.exe");
    ASSERT_NE(prise.verrou, nullptr);
    const DWORD a = attributs(cheminVerrou(dossier / "niveaux.dat"));
    ASSERT_NE(a, INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(a & FILE_ATTRIBUTE_HIDDEN, 0u);
}

// Folders nested past MAX_PATH (260 characters), made as Windows makes them there, through
// \\?\: the level file inside reads and saves all the same.
TEST(DisqueWindows, UnCheminPlusLongQueMaxPathSeLitEtSEnregistre) {
    DossierTemporaire dossier;
    fs::path profond = dossier.chemin();
    for (char lettre = 'a'; lettre < 'e'; ++lettre) {
        profond /= std::string(80, lettre);
        const std::wstring nom = L"\\\\?\\" + fs::absolute(profond).make_preferred().native();
        ASSERT_TRUE(::CreateDirectoryW(nom.c_str(), nullptr)) << ::GetLastError();
    }
    const fs::path chemin = profond / "niveaux.dat";
    ASSERT_GT(chemin.native().size(), 260u);
    ecrireFichierAtomique(chemin, octetsExemple());
    ecrireFichierAtomique(chemin, octetsDeuxNiveaux());
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    EXPECT_TRUE(fichierEcrivable(chemin));
    EXPECT_TRUE(identiteFichier(chemin));
}

} // namespace
} // namespace brivanto
