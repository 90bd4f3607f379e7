// The sweep of what killed saves left, in what only POSIX has: under such a name, a link, a
// named pipe or another user's file is left alone, and the pipe is not even opened. Left out of
// Windows' and the browser's builds.

#include "banc_dossier.h"
#include "core/Disque.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using banc::DossierTemporaire;

TEST(BalayagePosix, UnLienOuUnTubeSousUnTelNomReste) {
    DossierTemporaire dossier;
    std::ofstream(dossier / "cible") << "à garder";
    fs::create_symlink("cible", dossier / ".brivanto-11111111");
    ASSERT_EQ(::mkfifo((dossier / ".brivanto-22222222").c_str(), 0644), 0);
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::alarm(2);
        balayerAbandonnes(dossier.chemin(), nomDeSauvegardeEnCours);
        ::_exit(0);
    }
    int etat = 0;
    ::waitpid(enfant, &etat, 0);
    EXPECT_FALSE(WIFSIGNALED(etat)) << "bloqué sur le tube";
    EXPECT_EQ(dossier.noms(),
              (std::vector<std::string>{".brivanto-11111111", ".brivanto-22222222", "cible"}));
    EXPECT_EQ(fs::file_size(dossier / "cible"), std::string("à garder").size());
}

} // namespace
} // namespace brivanto
