#pragma once
// The real program on a copy of its folder, started as a process with a home of its own.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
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

// Who a started program runs as: the test's own user, or, for root, the user and group given,
// so that the program meets the permissions a player meets.
struct Identite {
    uid_t utilisateur = 0;
    gid_t groupe = 0;
};

// The user and group the tests run programs as when they run as root, numbers no account needs
// to have; nothing when they do not run as root, and run them as themselves.
inline std::optional<Identite> joueurSiRoot() {
    if (::geteuid() != 0)
        return std::nullopt;
    return Identite{4321, 4324};
}

// Starts `programme` as `argv0` with `arguments`, the variables of `environnement` set, as
// `identite` when given, its output into `journal`; as from a terminal: no signal ignored or
// blocked.
inline pid_t lancer(const std::filesystem::path& programme, const std::string& argv0,
                    const std::vector<std::string>& arguments,
                    const std::vector<std::pair<std::string, std::string>>& environnement,
                    const std::filesystem::path& journal,
                    const std::optional<Identite>& identite = std::nullopt) {
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    sigset_t tous;
    sigfillset(&tous);
    sigprocmask(SIG_UNBLOCK, &tous, nullptr);
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        std::signal(s, SIG_DFL);
    for (const auto& [nom, valeur] : environnement)
        ::setenv(nom.c_str(), valeur.c_str(), 1);
    if (identite && (::setgroups(1, &identite->groupe) != 0 || ::setgid(identite->groupe) != 0 ||
                     ::setuid(identite->utilisateur) != 0))
        ::_exit(126);
    std::freopen(journal.c_str(), "w", stdout);
    std::freopen(journal.c_str(), "a", stderr);
    std::vector<char*> argv{const_cast<char*>(argv0.c_str())};
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(programme.c_str(), argv.data());
    ::_exit(127);
}

// Starts `programme` offscreen with SDL's dummy sound driver, its home, settings, data and cache
// below `maison`, its output into `journal`, with `arguments`, as `identite` when given (who
// must own `maison`).
inline pid_t lancerProgramme(const std::filesystem::path& programme,
                             const std::filesystem::path& maison,
                             const std::filesystem::path& journal,
                             const std::vector<std::string>& arguments = {},
                             const std::optional<Identite>& identite = std::nullopt) {
    std::filesystem::create_directories(maison);
    return lancer(programme, "brivanto", arguments,
                  {{"QT_QPA_PLATFORM", "offscreen"},
                   {"SDL_AUDIODRIVER", "dummy"},
                   {"HOME", maison.string()},
                   {"XDG_CONFIG_HOME", (maison / "config").string()},
                   {"XDG_DATA_HOME", (maison / "donnees").string()},
                   {"XDG_CACHE_HOME", (maison / "cache").string()}},
                  journal, identite);
}

// Gives `dossier` and all below it to `identite`.
inline void donner(const std::filesystem::path& dossier, const Identite& identite) {
    ::chown(dossier.c_str(), identite.utilisateur, identite.groupe);
    for (const auto& e : std::filesystem::recursive_directory_iterator(dossier))
        ::lchown(e.path().c_str(), identite.utilisateur, identite.groupe);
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
