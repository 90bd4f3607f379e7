#include "core/disque/Verrouillage.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <unistd.h>

namespace brivanto::disque {

CreationVerrou creerVerrou(const std::filesystem::path& chemin, const std::string& texte) {
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno == EEXIST ? CreationVerrou::Existe : CreationVerrou::Impossible;
    }
    size_t ecrits = 0;
    while (ecrits < texte.size()) {
        const ssize_t n = ::write(fd, texte.data() + ecrits, texte.size() - ecrits);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A lock that does not say who holds it would hold the file for no one.
            ::close(fd);
            ::unlink(chemin.c_str());
            return CreationVerrou::Impossible;
        }
        ecrits += static_cast<size_t>(n);
    }
    ::close(fd);
    return CreationVerrou::Creee;
}

std::int64_t processusCourant() {
    return ::getpid();
}

bool processusVivant(std::int64_t processus) {
    if (processus <= 0 || processus > std::numeric_limits<pid_t>::max()) {
        return false;
    }
#ifdef __EMSCRIPTEN__
    // The browser runs this program alone, under a number of its own: no other process holds
    // anything, and kill() cannot tell.
    return processus == ::getpid();
#endif
    // EPERM: it runs, as another user.
    return ::kill(static_cast<pid_t>(processus), 0) == 0 || errno == EPERM;
}

std::string nomMachine() {
    char nom[256] = {};
    if (::gethostname(nom, sizeof nom - 1) != 0) {
        return {};
    }
    return nom;
}

} // namespace brivanto::disque
