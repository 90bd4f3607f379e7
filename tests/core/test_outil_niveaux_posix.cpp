// brivanto-niveaux run as a process, in what only POSIX has: its standard input redirected from
// a file or a pipe, /dev/stdin and /dev/zero, symbolic links, modes. Left out of Windows' and the
// browser's builds.

#include "banc_outil_niveaux.h"
#include "core/TexteNiveaux.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using namespace banc;

// Runs the tool with `entree` as its standard input, as a shell hands it after `< F` or
// `cat F |`; `entree` is closed, and the test gets its own input back.
Execution lancerAvecEntree(const DossierTemporaire& dossier, int entree,
                           const std::vector<std::string>& arguments) {
    const int entreeDuTest = ::dup(STDIN_FILENO);
    ::dup2(entree, STDIN_FILENO);
    ::close(entree);
    const Execution e = lancer(dossier, arguments);
    ::dup2(entreeDuTest, STDIN_FILENO);
    ::close(entreeDuTest);
    return e;
}

// The text named as it is, or read on /dev/stdin from the file the shell opened (`< F`): when
// that is the level file to write, under any of its names, the import is refused. A pipe is no
// file: what it carries is read whole first, and written wherever asked.
TEST(OutilNiveaux, ImporterUnTexteSurLuiMemeEstRefuse) {
    DossierTemporaire dossier;
    const fs::path texte = dossier / "niveaux.txt";
    const std::string contenu = lireTexte(TexteDepart);
    ecrire(texte, contenu);
    fs::create_symlink("niveaux.txt", dossier / "lien.dat");
    fs::create_hard_link(texte, dossier / "dur.dat");
    for (const fs::path& sortie : {texte, dossier / "lien.dat", dossier / "dur.dat"}) {
        SCOPED_TRACE(sortie.string());
        const Execution parNom = lancer(dossier, {"importer", texte.string(), sortie.string()});
        const Execution parEntree = lancerAvecEntree(dossier, ::open(texte.c_str(), O_RDONLY),
                                                     {"importer", "/dev/stdin", sortie.string()});
        for (const Execution& e : {parNom, parEntree}) {
            EXPECT_EQ(e.code, 1);
            EXPECT_NE(e.erreurs.find("le même fichier"), std::string::npos) << e.erreurs;
        }
        EXPECT_EQ(lireTexte(texte), contenu);
    }

    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    ASSERT_EQ(::write(tube[1], contenu.data(), contenu.size()),
              static_cast<ssize_t>(contenu.size()));
    ::close(tube[1]);
    const fs::path autre = dossier / "autre.dat";
    const Execution e =
        lancerAvecEntree(dossier, tube[0], {"importer", "/dev/stdin", autre.string()});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_EQ(lireFichier(autre), importerTexte(contenu));
}

TEST(OutilNiveaux, UneEntreeSansFinOuEnormeEstRefuseeAussitot) {
    DossierTemporaire dossier;
    const fs::path enorme = dossier / "enorme";
    ecrire(enorme, "niveau 1\n");
    fs::resize_file(enorme, 100'000'000); // 100 MB taking no room on disk
    for (const char* entree : {"/dev/zero", "enorme"}) {
        SCOPED_TRACE(entree);
        const std::string chemin = entree[0] == '/' ? entree : (dossier / entree).string();
        const Execution e = lancer(dossier, {"exporter", chemin});
        EXPECT_EQ(e.code, 1);
        EXPECT_NE(e.erreurs.find("Fichier trop grand"), std::string::npos) << e.erreurs;
        EXPECT_TRUE(e.sortie.empty());
        verifierImportRefuse(dossier, chemin, "Fichier trop grand");
    }
}

TEST(OutilNiveaux, ImporterEcritAuTraversDUnLienEtRespecteLaLectureSeule) {
    DossierTemporaire dossier;
    const fs::path vrai = dossier / "vrai.dat";
    ecrireFichierAtomique(vrai, banc::octetsExemple());
    fs::create_symlink("vrai.dat", dossier / "lien.dat");
    const Execution e =
        lancer(dossier, {"importer", TexteDepart.string(), (dossier / "lien.dat").string()});
    ASSERT_EQ(e.code, 0) << e.erreurs;
    EXPECT_TRUE(fs::is_symlink(dossier / "lien.dat"));
    EXPECT_EQ(lireFichier(vrai), importerTexte(lireTexte(TexteDepart)));

    fs::permissions(vrai, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Execution refus =
        lancer(dossier, {"importer", TexteLivre.string(), (dossier / "lien.dat").string()});
    EXPECT_EQ(refus.code, 1);
    EXPECT_NE(refus.erreurs.find("Accès au fichier refusé"), std::string::npos) << refus.erreurs;
    EXPECT_EQ(lireFichier(vrai), importerTexte(lireTexte(TexteDepart)));
}

} // namespace
} // namespace brivanto
