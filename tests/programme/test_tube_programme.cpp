// The real program handed a named pipe as its level set, on its command line or as the set it
// last opened: it refuses it without opening it, so that it stays a program SIGTERM ends, and
// forgets it from the recent sets.

#include "../core/banc_dossier.h"
#include "banc_programme.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using brivanto::banc::DossierTemporaire;

std::string contenu(const fs::path& fichier) {
    std::ostringstream texte;
    texte << std::ifstream(fichier, std::ios::binary).rdbuf();
    return texte.str();
}

// Runs the program with `arguments` past its splash, to where it opens the set it starts on,
// then asks it to end: the status it ended with, or what went wrong.
std::string lancerPuisTerminer(const fs::path& programme, const fs::path& maison,
                               const fs::path& journal, const std::vector<std::string>& arguments) {
    const pid_t pid = brivanto::banc::lancerProgramme(programme, maison, journal, arguments);
    if (pid < 0)
        return "pas lancé";
    const auto debut = std::chrono::steady_clock::now();
    while (!brivanto::banc::attrape(pid, SIGTERM) && std::chrono::steady_clock::now() - debut < 30s)
        std::this_thread::sleep_for(5ms);
    // The splash lasts three and a half seconds; the set opens once it has closed.
    std::this_thread::sleep_for(6s);
    if (brivanto::banc::finDans(pid, 0ms))
        return "arrêté tout seul\n" + contenu(journal);
    ::kill(pid, SIGTERM);
    const std::optional<int> etat = brivanto::banc::finDans(pid, 10s);
    if (!etat) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return "toujours en marche 10 s après SIGTERM";
    }
    return WIFEXITED(*etat) ? "code " + std::to_string(WEXITSTATUS(*etat))
                            : "signal " + std::to_string(WTERMSIG(*etat));
}

TEST(TubeAuProgramme, UnTubeNommeEnArgumentOuRecentLaisseLeProgrammeSArreter) {
    DossierTemporaire dossier;
    const fs::path programme = brivanto::banc::copierProgramme(dossier / "programme");
    const fs::path maison = dossier / "maison";
    const fs::path journal = dossier / "journal";
    const fs::path reglages = maison / "config" / "brivanto" / "brivanto.conf";
    const fs::path tube = dossier / "tube.brivanto";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0644), 0);
    EXPECT_EQ(lancerPuisTerminer(programme, maison, journal, {tube.string()}), "code 143");

    // A set opened once, then replaced by a pipe: the next start begins on it.
    const fs::path jeu = dossier / "jeu.niv";
    fs::copy_file(dossier / "programme" / "niveaux.dat", jeu);
    EXPECT_EQ(lancerPuisTerminer(programme, maison, journal, {jeu.string()}), "code 143");
    ASSERT_NE(contenu(reglages).find(jeu.string()), std::string::npos) << contenu(reglages);
    fs::remove(jeu);
    ASSERT_EQ(::mkfifo(jeu.c_str(), 0644), 0);
    EXPECT_EQ(lancerPuisTerminer(programme, maison, journal, {}), "code 143");
    EXPECT_EQ(contenu(reglages).find(jeu.string()), std::string::npos)
        << "le tube quitte les jeux récents\n"
        << contenu(reglages);
}

} // namespace
