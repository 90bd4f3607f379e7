// The disk on POSIX: the level files read and saved through the system's own calls, so that a
// save keeps what the user set up on the file (its links, owner, mode, attributes).

#include "core/CheminUtf8.h"
#include "core/Disque.h"
#include "core/disque/AttributsEtendus.h"
#include "core/disque/LectureBornee.h"
#include "core/disque/Raisons.h"
#include "core/disque/Verrouillage.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace brivanto {

namespace fs = std::filesystem;
using disque::cheminEtRaison;
using disque::copierAttributs;
using disque::echecEcriture;
using disque::reserverPlace;

namespace {

// Closes the file when the reading ends, whichever way it ends.
struct Descripteur {
    explicit Descripteur(int fd) : valeur(fd) {}
    ~Descripteur() {
        if (valeur >= 0) {
            ::close(valeur);
        }
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int valeur;
};

// The file `chemin` names in the end, through any chain of symbolic links (as many as the
// kernel follows); `chemin` itself when it is no link. A dangling link gives the file it would
// name.
fs::path suivreLiens(const fs::path& chemin) {
    constexpr int MaxLiens = 40;
    fs::path courant = chemin;
    for (int i = 0; i <= MaxLiens; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(courant, ec))) {
            return courant;
        }
        const fs::path lien = fs::read_symlink(courant, ec);
        if (ec) {
            echecEcriture(ec.value(), chemin);
        }
        courant = lien.is_absolute() ? lien : courant.parent_path() / lien;
    }
    echecEcriture(ELOOP, chemin);
}

bool membreDuGroupe(gid_t groupe) {
    if (::getegid() == groupe) {
        return true;
    }
    const int nombre = ::getgroups(0, nullptr);
    std::vector<gid_t> groupes(static_cast<size_t>(std::max(nombre, 0)));
    const int lus = ::getgroups(nombre, groupes.data());
    return lus > 0 &&
           std::find(groupes.begin(), groupes.begin() + lus, groupe) != groupes.begin() + lus;
}

// Whether the file's permission bits let this process's user write it, read as the kernel
// reads them for anyone but root: the owner's bits for the owner, else the group's for a
// member, else the others'.
bool ecriturePermise(const struct stat& etat) {
    if (::geteuid() == etat.st_uid) {
        return (etat.st_mode & S_IWUSR) != 0;
    }
    if (membreDuGroupe(etat.st_gid)) {
        return (etat.st_mode & S_IWGRP) != 0;
    }
    return (etat.st_mode & S_IWOTH) != 0;
}

// A new file of a short fixed-length name in `dossier`, so that the name fits beside a file whose
// own name is as long as a name can be. Created exclusively, so that no other file is ever
// reused, with the mode a new file gets from the umask (or the folder's default ACL): mkostemp's
// 0600 would lose it.
int creerTemporaire(const fs::path& dossier, fs::path& temporaire) {
    std::random_device alea;
    for (int essai = 0; essai < 100; ++essai) {
        char nom[32];
        std::snprintf(nom, sizeof nom, ".brivanto-%08x", static_cast<unsigned>(alea()));
        temporaire = dossier / nom;
        const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
        if (fd >= 0) {
            // Held until it is renamed or removed: the sweep of what killed saves left
            // (balayerAbandonnes) leaves it alone. A file system that takes no lock leaves the
            // sweep to the file's age.
            (void)::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// The temporary file until it is renamed: closed and removed on every other way out. `tenue`,
// a second descriptor of it, keeps its lock from the closing of the first to the rename.
struct Temporaire {
    int fd = -1;
    int tenue = -1;
    fs::path chemin;
    ~Temporaire() { abandonner(); }
    void abandonner() {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
        if (!chemin.empty()) {
            ::unlink(chemin.c_str());
            chemin.clear();
        }
        lacher();
    }
    void lacher() {
        if (tenue >= 0) {
            ::close(tenue);
            tenue = -1;
        }
    }
};

// Whether the new file `fd` now stands for the old one in all a rename would show: its owner
// and group, its extended attributes and ACLs, then its mode (last, as a change of owner clears
// the set-id bits). False when this process may not give it one of them; the mode is read back,
// as the kernel drops a set-group-id bit it does not allow without failing.
bool memesAttributs(int fd, const fs::path& cible, const struct stat& ancien) {
    struct stat nouveau {};
    if (::fstat(fd, &nouveau) != 0) {
        return false;
    }
    if ((nouveau.st_uid != ancien.st_uid || nouveau.st_gid != ancien.st_gid) &&
        ::fchown(fd, ancien.st_uid, ancien.st_gid) != 0) {
        return false;
    }
    if (!copierAttributs(cible, fd) || ::fchmod(fd, ancien.st_mode & 07777) != 0 ||
        ::fstat(fd, &nouveau) != 0) {
        return false;
    }
    return nouveau.st_uid == ancien.st_uid && nouveau.st_gid == ancien.st_gid &&
           nouveau.st_mode == ancien.st_mode;
}

// Writes all of `contenu` from the start of the file; false with errno set on a failure.
bool ecrireTout(int fd, const Octets& contenu) {
    size_t ecrits = 0;
    while (ecrits < contenu.size()) {
        const ssize_t n = ::pwrite(fd, contenu.data() + ecrits, contenu.size() - ecrits,
                                   static_cast<off_t>(ecrits));
        if (n < 0 && errno != EINTR) {
            return false;
        }
        ecrits += static_cast<size_t>(std::max<ssize_t>(n, 0));
    }
    return true;
}

// Writes the new content over the old file's own bytes: its inode, and so its owner, mode,
// links and attributes, stay. The room is reserved first, so that a full disk is met before any
// byte changes; a failure while writing leaves a damaged file, the price of this way.
void ecrireSurPlace(const fs::path& chemin, const fs::path& cible, const struct stat& ancien,
                    const Octets& contenu) {
    const Descripteur fd(::open(cible.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.valeur < 0) {
        echecEcriture(errno, chemin);
    }
    struct stat ouvert {};
    if (::fstat(fd.valeur, &ouvert) != 0) {
        echecEcriture(errno, chemin);
    }
    if (ouvert.st_dev != ancien.st_dev || ouvert.st_ino != ancien.st_ino) {
        throw disque::fichierRemplacePendantLEcriture(chemin);
    }
    const auto taille = static_cast<off_t>(contenu.size());
    if (taille > ouvert.st_size && !reserverPlace(fd.valeur, taille)) {
        echecEcriture(errno, chemin);
    }
    if (!ecrireTout(fd.valeur, contenu) || ::ftruncate(fd.valeur, taille) != 0 ||
        ::fsync(fd.valeur) != 0) {
        echecEcriture(errno, chemin);
    }
}

// Errors by which a folder, not the file, refuses this process: the file may still be written
// in place.
bool refusDuDossier(int erreur) {
    return erreur == EACCES || erreur == EPERM;
}

std::optional<IdentiteFichier> identiteDe(const struct stat& etat) {
    return IdentiteFichier{static_cast<std::uint64_t>(etat.st_dev),
                           static_cast<std::uint64_t>(etat.st_ino)};
}

// Refuses what is no file a set can be kept in; a folder is left to the reading, which names it.
void refuserSpecial(const fs::path& chemin, mode_t mode) {
    if (S_ISFIFO(mode)) {
        throw disque::fichierSpecial(chemin, disque::SorteSpeciale::Tube);
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        throw disque::fichierSpecial(chemin, disque::SorteSpeciale::Peripherique);
    }
    if (S_ISSOCK(mode)) {
        throw disque::fichierSpecial(chemin, disque::SorteSpeciale::Socket);
    }
    if (!S_ISREG(mode) && !S_ISDIR(mode)) {
        throw disque::fichierSpecial(chemin, disque::SorteSpeciale::Autre);
    }
}

// The whole file; `ordinaire`: only a regular file, opened so that a named pipe put in its place
// since it was looked at cannot make the opening wait for a writer.
Octets lire(const fs::path& chemin, size_t tailleMax, std::optional<IdentiteFichier>* lu,
            bool ordinaire) {
    const Descripteur fd(
        ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | (ordinaire ? O_NONBLOCK | O_NOCTTY : 0)));
    if (fd.valeur < 0) {
        const int erreur = errno;
        if (erreur == ENOENT || erreur == ENOTDIR) {
            throw ErreurNiveaux(ErreurNiveaux::Sorte::Introuvable, texteDuChemin(chemin));
        }
        throw ErreurNiveaux(ErreurNiveaux::Sorte::AccesRefuse, cheminEtRaison(chemin, erreur));
    }
    disque::LectureBornee lecture(chemin, tailleMax);
    struct stat etat {};
    const bool connu = ::fstat(fd.valeur, &etat) == 0;
    const bool regulier = connu && S_ISREG(etat.st_mode);
    if (ordinaire && connu) {
        refuserSpecial(chemin, etat.st_mode);
        // A regular file is read as any other.
        ::fcntl(fd.valeur, F_SETFL, ::fcntl(fd.valeur, F_GETFL) & ~O_NONBLOCK);
    }
    if (regulier) {
        lecture.annoncer(static_cast<std::uint64_t>(etat.st_size));
    }
    if (lu != nullptr) {
        // A pipe or a terminal is no file that anything could be written over.
        *lu = regulier ? identiteDe(etat) : std::nullopt;
    }
    uint8_t tampon[8192];
    for (;;) {
        const ssize_t lus = ::read(fd.valeur, tampon, lecture.voulus(sizeof tampon));
        if (lus < 0 && errno == EINTR) {
            continue;
        }
        if (lus < 0) {
            const int erreur = errno;
            if (erreur == EISDIR) {
                throw ErreurNiveaux(ErreurNiveaux::Sorte::Introuvable,
                                    cheminEtRaison(chemin, erreur));
            }
            throw ErreurNiveaux(ErreurNiveaux::Sorte::AccesRefuse, cheminEtRaison(chemin, erreur));
        }
        if (lus == 0) {
            break;
        }
        lecture.ajouter(tampon, static_cast<size_t>(lus));
    }
    return std::move(lecture).contenu();
}

} // namespace

fs::path disque::fichierVise(const fs::path& chemin) {
    fs::path vise = chemin;
    try {
        vise = suivreLiens(chemin);
    } catch (const ErreurNiveaux&) {
        return chemin;
    }
    // "dossier/lien/../jeu" as the system reads it: through the link.
    std::error_code erreur;
    const fs::path canonique = fs::weakly_canonical(vise, erreur);
    return erreur ? vise : canonique;
}

std::optional<IdentiteFichier> identiteFichier(const fs::path& chemin) {
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0) {
        return std::nullopt;
    }
    return identiteDe(etat);
}

Octets lireFichier(const fs::path& chemin, size_t tailleMax, std::optional<IdentiteFichier>* lu) {
    return lire(chemin, tailleMax, lu, false);
}

Octets lireFichierOrdinaire(const fs::path& chemin, size_t tailleMax,
                            std::optional<IdentiteFichier>* lu) {
    // Looked at before it is opened: a device is never opened, whatever opening it would do.
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) == 0) {
        refuserSpecial(chemin, etat.st_mode);
    }
    return lire(chemin, tailleMax, lu, true);
}

bool fichierEcrivable(const fs::path& chemin) {
    const fs::path cible = suivreLiens(chemin);
    struct stat etat {};
    return ::stat(cible.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) && ecriturePermise(etat) &&
           ::access(cible.c_str(), W_OK) == 0;
}

void ecrireFichierAtomique(const fs::path& chemin, const Octets& contenu) {
    const fs::path cible = suivreLiens(chemin);
    struct stat ancien {};
    const bool remplace = ::stat(cible.c_str(), &ancien) == 0 && S_ISREG(ancien.st_mode);
    if (remplace && !ecriturePermise(ancien)) {
        throw disque::fichierNonOuvertEnEcriture(chemin);
    }
    // A rename would part the names of a file with several.
    if (remplace && ancien.st_nlink != 1) {
        ecrireSurPlace(chemin, cible, ancien, contenu);
        return;
    }

    const fs::path dossier = cible.has_parent_path() ? cible.parent_path() : fs::path(".");
    Temporaire temporaire;
    temporaire.fd = creerTemporaire(dossier, temporaire.chemin);
    if (temporaire.fd < 0) {
        const int erreur = errno;
        temporaire.chemin.clear();
        if (remplace && refusDuDossier(erreur)) {
            ecrireSurPlace(chemin, cible, ancien, contenu);
            return;
        }
        echecEcriture(erreur, chemin);
    }
    if (remplace && !memesAttributs(temporaire.fd, cible, ancien)) {
        temporaire.abandonner();
        ecrireSurPlace(chemin, cible, ancien, contenu);
        return;
    }
    if (!ecrireTout(temporaire.fd, contenu) || ::fsync(temporaire.fd) != 0) {
        echecEcriture(errno, chemin);
    }
    temporaire.tenue = ::dup(temporaire.fd);
    const int fd = std::exchange(temporaire.fd, -1);
    if (::close(fd) != 0) {
        echecEcriture(errno, chemin);
    }
    if (::rename(temporaire.chemin.c_str(), cible.c_str()) != 0) {
        const int erreur = errno;
        temporaire.abandonner();
        // A sticky folder lets no one but its owner and the file's replace the file.
        if (remplace && refusDuDossier(erreur)) {
            ecrireSurPlace(chemin, cible, ancien, contenu);
            return;
        }
        echecEcriture(erreur, chemin);
    }
    temporaire.chemin.clear();
    temporaire.lacher();
    // Make the rename itself durable; the new content is already complete either way.
    const int fdDossier = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDossier >= 0) {
        (void)::fsync(fdDossier);
        ::close(fdDossier);
    }
}

} // namespace brivanto
