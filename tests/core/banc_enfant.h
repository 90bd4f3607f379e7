#pragma once
// An action run in a child process, which may become another user or wait for ever without
// taking the test along: what it says comes back through a pipe. POSIX only.

#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <grp.h>

namespace brivanto::banc {

// What `action` returns, run in a child process given `secondes` (0: no limit); run as root and
// given `groupes` (the first one primary), the child becomes the user `uid` first: root, whom no
// folder stops, does not meet what a user meets. An action that overruns its time ends the
// child by SIGALRM, said as "bloqué…".
inline std::string dansUnEnfant(const std::function<std::string()>& action, unsigned secondes = 0,
                                uid_t uid = 0, const std::vector<gid_t>& groupes = {}) {
    int tube[2];
    if (::pipe(tube) != 0) {
        return "tube impossible";
    }
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::close(tube[0]);
        ::alarm(secondes);
        std::string texte;
        if (!groupes.empty() && ::geteuid() == 0 &&
            (::setgroups(groupes.size(), groupes.data()) != 0 || ::setgid(groupes.front()) != 0 ||
             ::setuid(uid) != 0)) {
            texte = "changement d'utilisateur impossible";
        } else {
            texte = action();
        }
        ::_exit(::write(tube[1], texte.data(), texte.size()) < 0 ? 1 : 0);
    }
    ::close(tube[1]);
    std::string texte;
    char tampon[512];
    for (ssize_t lus; (lus = ::read(tube[0], tampon, sizeof tampon)) > 0;) {
        texte.append(tampon, static_cast<size_t>(lus));
    }
    ::close(tube[0]);
    int etat = 0;
    ::waitpid(enfant, &etat, 0);
    if (WIFSIGNALED(etat)) {
        return "bloqué : fin par le signal " + std::to_string(WTERMSIG(etat));
    }
    return texte;
}

} // namespace brivanto::banc
