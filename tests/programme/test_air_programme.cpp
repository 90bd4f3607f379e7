// The real program renders its tune into the user's cache at its first start, while it plays
// it, and finds it there at the next start: it is not rendered again.

#include "../core/banc_dossier.h"
#include "banc_programme.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using brivanto::banc::DossierTemporaire;

std::vector<fs::path> fichiers(const fs::path& dossier) {
    std::vector<fs::path> f;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dossier, ec))
        f.push_back(e.path());
    return f;
}

// Ends the program as a player's desktop would at logout.
void arreter(pid_t pid) {
    ::kill(pid, SIGTERM);
    int etat = 0;
    const auto debut = std::chrono::steady_clock::now();
    while (::waitpid(pid, &etat, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - debut > 10s) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &etat, 0);
            break;
        }
        std::this_thread::sleep_for(10ms);
    }
}

TEST(AirDuProgramme, LePremierDemarrageRendLAirDansLeCacheEtLeSuivantLeReprend) {
    DossierTemporaire dossier;
    const fs::path programme = brivanto::banc::copierProgramme(dossier / "programme");
    const fs::path maison = dossier / "maison";
    const fs::path cache = maison / "cache" / "brivanto";
    const fs::path journal = dossier / "journal";

    pid_t pid = brivanto::banc::lancerProgramme(programme, maison, journal);
    ASSERT_GT(pid, 0);
    const auto debut = std::chrono::steady_clock::now();
    const auto rendu = [&] {
        const auto f = fichiers(cache);
        return f.size() == 1 && f.front().extension() == ".wav";
    };
    while (!rendu() && std::chrono::steady_clock::now() - debut < 60s)
        std::this_thread::sleep_for(50ms);
    arreter(pid);
    ASSERT_TRUE(rendu()) << "no rendering in " << cache;
    const fs::path fichier = fichiers(cache).front();
    EXPECT_EQ(fichier.filename().string().rfind("air-", 0), 0u);
    EXPECT_GT(fs::file_size(fichier), 90u * 44100 * 4) << "the whole tune, some 90 seconds";
    struct stat avant {};
    ASSERT_EQ(::stat(fichier.c_str(), &avant), 0);

    // Long enough for a rendering: about a second of a core.
    pid = brivanto::banc::lancerProgramme(programme, maison, journal);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(5s);
    arreter(pid);
    EXPECT_EQ(fichiers(cache), std::vector<fs::path>{fichier}) << "nothing else written";
    struct stat apres {};
    ASSERT_EQ(::stat(fichier.c_str(), &apres), 0);
    EXPECT_EQ(apres.st_ino, avant.st_ino) << "not rendered again";
    EXPECT_EQ(apres.st_mtim.tv_sec, avant.st_mtim.tv_sec);
    EXPECT_EQ(apres.st_mtim.tv_nsec, avant.st_mtim.tv_nsec);
}

} // namespace
