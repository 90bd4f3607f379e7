// The editor's lock in what only POSIX has: symbolic links to the file, a named pipe in the
// lock's place, another user's lock in a folder shared by its sticky bit. Left out of Windows'
// and the browser's builds.

#include "banc_dossier.h"
#include "banc_enfant.h"
#include "core/Disque.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using banc::DossierTemporaire;

void ecrire(const fs::path& chemin, const std::string& texte) {
    std::ofstream(chemin, std::ios::binary) << texte;
}

std::string lire(const fs::path& chemin) {
    std::ostringstream tout;
    tout << std::ifstream(chemin, std::ios::binary).rdbuf();
    return tout.str();
}

// "pris" when the lock of `jeu` is taken, else what the user is told.
std::string ceQueDitLaPrise(const fs::path& jeu) {
    const PriseDeVerrou prise = prendreVerrou(jeu, "brivanto");
    return prise.verrou ? std::string("pris") : enFrancais(prise.raison);
}

// A set reached through links (a relative one, a chain of two, one from another folder): its
// lock lies beside the file they lead to, where a save through them writes, so that each of its
// names finds it.
TEST(VerrouPosix, LesLiensDuFichierMenentASonVerrou) {
    DossierTemporaire dossier;
    fs::create_directory(dossier / "jeux");
    fs::create_directory(dossier / "bureau");
    const fs::path jeu = dossier / "jeux" / "niveaux.dat";
    ecrire(jeu, "");
    fs::create_symlink("niveaux.dat", dossier / "jeux" / "lien.dat");
    fs::create_symlink("../jeux/lien.dat", dossier / "bureau" / "raccourci.dat");
    for (const fs::path& nom :
         {dossier / "jeux" / "lien.dat", dossier / "bureau" / "raccourci.dat"}) {
        SCOPED_TRACE(nom.string());
        PriseDeVerrou prise = prendreVerrou(nom, "brivanto");
        ASSERT_NE(prise.verrou, nullptr);
        EXPECT_EQ(prise.verrou->chemin(), cheminVerrou(jeu));
        EXPECT_FALSE(fs::exists(fs::symlink_status(cheminVerrou(nom))));
        for (const fs::path& autre :
             {jeu, dossier / "jeux" / "lien.dat", dossier / "bureau" / "raccourci.dat"}) {
            const PriseDeVerrou seconde = prendreVerrou(autre, "autre");
            EXPECT_EQ(seconde.verrou, nullptr) << autre;
            ASSERT_TRUE(seconde.detenteur) << autre;
            EXPECT_EQ(seconde.detenteur->processus, ::getpid());
        }
    }
}

TEST(VerrouPosix, UnTubeALaPlaceDuVerrouEstNommeSansEtreOuvert) {
    DossierTemporaire dossier;
    const fs::path jeu = dossier / "niveaux.dat";
    ecrire(jeu, "");
    ASSERT_EQ(::mkfifo(cheminVerrou(jeu).c_str(), 0644), 0);
    // Opened, it would wait for a writer for ever: the child is given two seconds.
    const std::string dit = banc::dansUnEnfant([&] { return ceQueDitLaPrise(jeu); }, 2);
    EXPECT_NE(dit.find("se trouve un tube nommé"), std::string::npos) << dit;
    EXPECT_TRUE(fs::is_fifo(cheminVerrou(jeu)));
}

// The users the test gives files to; no account needs to exist for these numbers.
constexpr uid_t Joueur = 4321;
constexpr uid_t Voisin = 4323;
constexpr gid_t Equipe = 4322;

// What the lock's taking tells user `uid` (of group `groupe`), in a child process: root, whom
// no folder stops, does not meet what a user meets.
std::string priseEnTantQue(uid_t uid, gid_t groupe, const fs::path& jeu) {
    return banc::dansUnEnfant([&] { return ceQueDitLaPrise(jeu); }, 0, uid, {groupe});
}

// A folder everyone writes, its sticky bit set (as /tmp): a neighbour's lock left by a program
// that has gone cannot be removed by the player, nor can one the player may not read be
// trusted. The set opens read-only and the player is told which file to remove; the lock is
// left as it was. The player's own stale lock there is taken over.
TEST(VerrouPosix, LeVerrouDUnVoisinDansUnDossierCollantEstNomme) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "il faut root pour donner un verrou au voisin et devenir le joueur";
    }
    DossierTemporaire dossier;
    ::chmod(dossier.chemin().c_str(), 0755);
    const fs::path partage = dossier / "partage";
    fs::create_directory(partage);
    ASSERT_EQ(::chmod(partage.c_str(), 01777), 0);
    const fs::path jeu = partage / "niveaux.dat";
    ecrire(jeu, "");
    ASSERT_EQ(::chmod(jeu.c_str(), 0666), 0);
    char machine[256] = {};
    ::gethostname(machine, sizeof machine - 1);
    const std::string laisse = "2147483600\nbrivanto\n" + std::string(machine) + "\n";
    const struct {
        const char* nom;
        uid_t proprietaire;
        mode_t mode;
        const char* attendu; // "pris", or what the player is told
    } cas[] = {
        {"laissé par le voisin", Voisin, 0644,
         "qui ne tourne plus, mais ce programme ne peut pas "
         "le retirer : permission refusée. Supprimez ce "
         "fichier"},
        {"illisible", Voisin, 0600, "ne peut pas être lu : rien ne dit quel programme le tient"},
        {"laissé par le joueur", Joueur, 0644, "pris"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path verrou = cheminVerrou(jeu);
        ecrire(verrou, laisse);
        ASSERT_EQ(::chown(verrou.c_str(), c.proprietaire, Equipe), 0);
        ASSERT_EQ(::chmod(verrou.c_str(), c.mode), 0);
        const std::string dit = priseEnTantQue(Joueur, Equipe, jeu);
        if (std::string(c.attendu) == "pris") {
            EXPECT_EQ(dit, "pris");
            continue;
        }
        EXPECT_NE(dit.find("« " + verrou.string() + " »"), std::string::npos) << dit;
        EXPECT_NE(dit.find(c.attendu), std::string::npos) << dit;
        EXPECT_EQ(lire(verrou), laisse);
        fs::remove(verrou);
    }
}

} // namespace
} // namespace brivanto
