#pragma once
// The real program on a copy of its folder, started as a process with a home of its own.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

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
// below `maison`, its output into `journal`, with `arguments`; as from a terminal: no signal
// ignored or blocked.
inline pid_t lancerProgramme(const std::filesystem::path& programme,
                             const std::filesystem::path& maison,
                             const std::filesystem::path& journal,
                             const std::vector<std::string>& arguments = {}) {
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
    std::vector<char*> argv{const_cast<char*>("brivanto")};
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(programme.c_str(), argv.data());
    ::_exit(127);
}

// Whether process `pid` has a handler of its own for `signal`.
inline bool attrape(pid_t pid, int signal) {
    std::ifstream statut("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(statut, ligne))
        if (ligne.rfind("SigCgt:", 0) == 0)
            return (std::stoull(ligne.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

// The status process `pid` ended with, within `delai`; nothing if it still runs.
inline std::optional<int> finDans(pid_t pid, std::chrono::milliseconds delai) {
    const auto debut = std::chrono::steady_clock::now();
    int etat = 0;
    while (::waitpid(pid, &etat, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - debut > delai)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return etat;
}

} // namespace brivanto::banc
