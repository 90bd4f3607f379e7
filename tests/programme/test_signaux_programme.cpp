// The real program, on a copy of its folder, ended by SIGTERM, SIGINT and SIGHUP: it leaves
// promptly with the shell's status for that signal, asks nothing (a box would wait for ever
// offscreen) and writes nothing, neither in its folder nor in its home (its cache aside, where
// the tune's rendering is whole or absent).

#include "../core/banc_dossier.h"
#include "banc_programme.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Horloge = std::chrono::steady_clock;

using brivanto::banc::attrape;
using brivanto::banc::DossierTemporaire;

// Every file below `dossier` with its content, but those below `sauf`.
std::map<fs::path, std::string> contenus(const fs::path& dossier, const fs::path& sauf = {}) {
    // The map is keyed by full path, so two snapshots of the same folder compare equal only if no
    // entry was added, removed or changed in content.
    std::map<fs::path, std::string> fichiers;
    for (auto it = fs::recursive_directory_iterator(dossier); it != fs::end(it); ++it) {
        const fs::directory_entry& entree = *it;
        // The excluded folder is left out along with what it holds, so it may appear between two
        // snapshots without making them differ. Without disable_recursion_pending the iterator
        // would still descend into it.
        if (!sauf.empty() && entree.path() == sauf) {
            it.disable_recursion_pending();
            continue;
        }
        std::ostringstream contenu;
        // A folder or other special entry keeps an empty content, so its creation still shows in a
        // comparison.
        if (entree.is_regular_file())
            contenu << std::ifstream(entree.path(), std::ios::binary).rdbuf();
        fichiers[entree.path()] = contenu.str();
    }
    return fichiers;
}

// The name ends up in both the test's name and its log's file name, so it must be unique and made
// of letters, digits and underscores.
struct CasSignal {
    const char* nom;
    int signal;
    std::chrono::milliseconds apres; // from the handler's installation to the signal
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the
// structure's raw bytes.
void PrintTo(const CasSignal& cas, std::ostream* sortie) {
    *sortie << cas.nom;
}

class SignalAuProgramme : public testing::TestWithParam<CasSignal> {};

TEST_P(SignalAuProgramme, SArretePromptementSansRienEcrire) {
    const CasSignal& cas = GetParam();
    DossierTemporaire dossier;
    const fs::path programme = brivanto::banc::copierProgramme(dossier.chemin() / "programme");
    const fs::path maison = dossier.chemin() / "maison";
    fs::create_directories(maison);
    // The tune's rendering may be written meanwhile: it is not the player's data.
    const fs::path cache = maison / "cache";
    // Taken once the program is copied and its home exists, but before the launch, so any
    // difference found later comes from the run.
    const auto avant = contenus(dossier.chemin(), cache);
    // The log lives outside the compared folder, where it would count as a write. The case name
    // and process number keep concurrent runs apart.
    const fs::path journal =
        fs::temp_directory_path() /
        ("brivanto-signal-" + std::string(cas.nom) + "-" + std::to_string(::getpid()) + ".log");

    const pid_t pid = brivanto::banc::lancerProgramme(programme, maison, journal);
    ASSERT_GE(pid, 0);
    // For the exits that leave the child running: SIGKILL cannot be caught, so the blocking
    // waitpid that reaps it will return.
    const auto finir = [&] {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    };

    // Before its handler is installed, the signal would simply kill the program by default action,
    // so the test polls for the handler, for at most 30 s.
    const auto debut = Horloge::now();
    while (!attrape(pid, cas.signal) && Horloge::now() - debut < 30s)
        std::this_thread::sleep_for(5ms);
    if (!attrape(pid, cas.signal)) {
        finir();
        FAIL() << "le programme n'attrape pas le signal " << cas.signal;
    }
    std::this_thread::sleep_for(cas.apres);
    int etat = 0;
    // With WNOHANG, 0 means the child is still running. Its process number would mean that it had
    // already ended, and the signal would then prove nothing.
    ASSERT_EQ(::waitpid(pid, &etat, WNOHANG), 0) << "le programme s'est arrêté tout seul";

    ASSERT_EQ(::kill(pid, cas.signal), 0);
    const auto envoi = Horloge::now();
    pid_t fini = 0;
    // Polling rather than blocking bounds the wait at 10 s; fini stays 0 only if the child
    // outlived it.
    while ((fini = ::waitpid(pid, &etat, WNOHANG)) == 0 && Horloge::now() - envoi < 10s)
        std::this_thread::sleep_for(2ms);
    const auto delai =
        std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - envoi).count();
    if (fini == 0) {
        finir();
        std::ifstream sortie(journal);
        FAIL() << "toujours en marche 10 s après le signal " << cas.signal << "\n"
               << sortie.rdbuf();
    }
    fs::remove(journal);
    std::cout << "arrêt " << delai << " ms après le signal\n";
    RecordProperty("arret_ms", static_cast<int>(delai));
    ASSERT_TRUE(WIFEXITED(etat)) << "tué par le signal " << WTERMSIG(etat) << " sans rien fermer";
    // The shell's convention: 143 for SIGTERM (15), 130 for SIGINT (2), 129 for SIGHUP (1).
    EXPECT_EQ(WEXITSTATUS(etat), 128 + cas.signal);
    EXPECT_EQ(contenus(dossier.chemin(), cache), avant) << "rien n'est écrit";
    // The cache may never have been created; the error code then yields an end iterator and the
    // loop is skipped instead of throwing.
    std::error_code ec;
    for (const auto& entree : fs::recursive_directory_iterator(cache, ec)) {
        if (entree.is_regular_file()) {
            EXPECT_EQ(entree.path().extension(), ".wav")
                << "un rendu entamé est retiré : " << entree.path();
        }
    }
}

// Each delay counts from the moment the handler is seen, not from the launch, so a slow start does
// not eat into it.
INSTANTIATE_TEST_SUITE_P(Cas, SignalAuProgramme,
                         testing::Values(CasSignal{"SIGTERM_pendantLeSplash", SIGTERM, 1500ms},
                                         CasSignal{"SIGINT_pendantLeSplash", SIGINT, 1500ms},
                                         CasSignal{"SIGHUP_pendantLeSplash", SIGHUP, 1500ms},
                                         CasSignal{"SIGTERM_surLaFenetreDeJeu", SIGTERM, 5000ms},
                                         CasSignal{"SIGINT_surLaFenetreDeJeu", SIGINT, 5000ms}),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
