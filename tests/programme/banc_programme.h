#pragma once
// The real program on a copy of its folder, started as a process with a home of its own.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace brivanto::banc {

// Copies the program, its pictures, its sounds and the shipped levels into `dossier`.
inline std::filesystem::path copierProgramme(const std::filesystem::path& dossier) {
    namespace fs = std::filesystem;
    fs::create_directories(dossier);
    const fs::path donnees = BRIVANTO_DOSSIER_DONNEES;
    fs::copy_file(BRIVANTO_PROGRAMME, dossier / "brivanto");
    fs::copy(donnees / "images", dossier / "images", fs::copy_options::recursive);
    fs::copy(donnees / "sons", dossier / "sons", fs::copy_options::recursive);
    fs::copy_file(donnees / "niveaux-livres.dat", dossier / "niveaux.dat");
    return dossier / "brivanto";
}

// Starts `programme` offscreen with SDL's dummy sound driver, its home, settings, data and cache
// below `maison`, its output into `journal`; as from a terminal: no signal ignored or blocked.
inline pid_t lancerProgramme(const std::filesystem::path& programme,
                             const std::filesystem::path& maison,
                             const std::filesystem::path& journal) {
    std::filesystem::create_directories(maison);
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    sigset_t tous;
    sigfillset(&tous);
    sigprocmask(SIG_UNBLOCK, &tous, nullptr);
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        std::signal(s, SIG_DFL);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("HOME", maison.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (maison / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (maison / "donnees").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (maison / "cache").c_str(), 1);
    std::freopen(journal.c_str(), "w", stdout);
    std::freopen(journal.c_str(), "a", stderr);
    ::execl(programme.c_str(), "brivanto", static_cast<char*>(nullptr));
    ::_exit(127);
}

} // namespace brivanto::banc
