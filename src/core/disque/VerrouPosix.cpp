#include "core/disque/Verrouillage.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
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

NatureVerrou natureVerrou(const std::filesystem::path& chemin) {
    struct stat etat {};
    if (::lstat(chemin.c_str(), &etat) != 0) {
        return {NatureVerrou::Sorte::Absent};
    }
    if (S_ISREG(etat.st_mode)) {
        return {NatureVerrou::Sorte::Fichier};
    }
    if (S_ISDIR(etat.st_mode)) {
        return {NatureVerrou::Sorte::Dossier};
    }
    if (S_ISLNK(etat.st_mode)) {
        struct stat vise {};
        const bool mort = ::stat(chemin.c_str(), &vise) != 0 && errno == ENOENT;
        return {mort ? NatureVerrou::Sorte::LienMort : NatureVerrou::Sorte::Lien};
    }
    if (S_ISFIFO(etat.st_mode)) {
        return {NatureVerrou::Sorte::Special, SorteSpeciale::Tube};
    }
    if (S_ISCHR(etat.st_mode) || S_ISBLK(etat.st_mode)) {
        return {NatureVerrou::Sorte::Special, SorteSpeciale::Peripherique};
    }
    if (S_ISSOCK(etat.st_mode)) {
        return {NatureVerrou::Sorte::Special, SorteSpeciale::Socket};
    }
    return {NatureVerrou::Sorte::Special, SorteSpeciale::Autre};
}

std::optional<Phrase> retirerVerrou(const std::filesystem::path& chemin) {
    if (::unlink(chemin.c_str()) == 0 || errno == ENOENT) {
        return std::nullopt;
    }
    return raison(errno);
}

VerrouSysteme::VerrouSysteme(const std::filesystem::path& fichier) {
    // Opened for writing where it may be: NFS takes an exclusive lock only on such a file.
    // O_NONBLOCK: a named pipe put there cannot hold the opening.
    constexpr int Drapeaux = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    struct stat etat {};
    if (::stat(fichier.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode)) {
        return; // a device or a pipe is not even opened
    }
    int fd = ::open(fichier.c_str(), O_RDWR | Drapeaux);
    if (fd < 0) {
        fd = ::open(fichier.c_str(), O_RDONLY | Drapeaux);
    }
    if (fd < 0) {
        return;
    }
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        return;
    }
    // flock, not fcntl's locks: those go as soon as this process closes any descriptor of the
    // file, as each reading of the set does.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        poignee_ = fd;
        etat_ = Etat::Pris;
        return;
    }
    etat_ = errno == EWOULDBLOCK ? Etat::Tenu : Etat::Impossible;
    ::close(fd);
}

VerrouSysteme::~VerrouSysteme() {
    if (poignee_ >= 0) {
        ::close(static_cast<int>(poignee_));
    }
}

bool retirerSiAbandonne(const std::filesystem::path& fichier) {
    struct stat nom {};
    if (::lstat(fichier.c_str(), &nom) != 0 || !S_ISREG(nom.st_mode)) {
        return false;
    }
    const int fd =
        ::open(fichier.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat ouvert {};
    bool retire = false;
    if (::fstat(fd, &ouvert) == 0 && ouvert.st_dev == nom.st_dev && ouvert.st_ino == nom.st_ino) {
        const bool libre = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        // A file system that takes no lock cannot say whether a writer is still at work.
        const bool vieux =
            !libre && errno != EWOULDBLOCK && std::time(nullptr) - ouvert.st_mtime > 3600;
        struct stat encore {};
        // Still the file of that name, now held by this process: no writer can take it back.
        if ((libre || vieux) && ::lstat(fichier.c_str(), &encore) == 0 &&
            encore.st_dev == nom.st_dev && encore.st_ino == nom.st_ino) {
            retire = ::unlink(fichier.c_str()) == 0;
        }
    }
    ::close(fd);
    return retire;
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
