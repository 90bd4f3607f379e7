#include "core/disque/AttributsEtendus.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <set>
#include <string>
#include <sys/xattr.h>

namespace brivanto::disque {

namespace fs = std::filesystem;

namespace {

// Reads a value of the extended attribute calls: its size first, then the value, once more if
// it grew in between. Nothing on any failure (errno tells which).
template <class Lire> std::optional<std::string> lireAttribut(Lire lire) {
    for (int essai = 0; essai < 4; ++essai) {
        const ssize_t taille = lire(nullptr, 0);
        if (taille < 0) {
            return std::nullopt;
        }
        std::string valeur(static_cast<size_t>(taille), '\0');
        const ssize_t lus = lire(valeur.data(), valeur.size());
        if (lus >= 0 && lus <= taille) {
            valeur.resize(static_cast<size_t>(lus));
            return valeur;
        }
        if (lus < 0 && errno != ERANGE) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The names of a list from listxattr; a file system without extended attributes has none.
std::optional<std::set<std::string>> nomsAttributs(std::optional<std::string> liste) {
    if (!liste) {
        if (errno == ENOTSUP) {
            return std::set<std::string>{};
        }
        return std::nullopt;
    }
    std::set<std::string> noms;
    for (size_t debut = 0; debut < liste->size();) {
        const size_t fin = std::min(liste->find('\0', debut), liste->size());
        if (fin > debut) {
            noms.insert(liste->substr(debut, fin - debut));
        }
        debut = fin + 1;
    }
    return noms;
}

} // namespace

// ACLs are the system.posix_acl_* attributes, so they come along; a folder's default ACL may
// have given the new file one the old file has not, which goes.
bool copierAttributs(const fs::path& ancien, int fd) {
    const auto source = nomsAttributs(lireAttribut(
        [&](char* tampon, size_t taille) { return ::listxattr(ancien.c_str(), tampon, taille); }));
    const auto nouveau = nomsAttributs(lireAttribut(
        [&](char* tampon, size_t taille) { return ::flistxattr(fd, tampon, taille); }));
    if (!source || !nouveau) {
        return false;
    }
    for (const std::string& nom : *nouveau) {
        if (source->count(nom) == 0 && ::fremovexattr(fd, nom.c_str()) != 0) {
            return false;
        }
    }
    for (const std::string& nom : *source) {
        const auto valeur = lireAttribut([&](char* tampon, size_t taille) {
            return ::getxattr(ancien.c_str(), nom.c_str(), tampon, taille);
        });
        if (!valeur) {
            return false;
        }
        // A value the new file already has (a security label, an inherited ACL) is not set
        // again: setting it may need a right that keeping it does not.
        const auto actuelle = lireAttribut([&](char* tampon, size_t taille) {
            return ::fgetxattr(fd, nom.c_str(), tampon, taille);
        });
        if (actuelle != valeur &&
            ::fsetxattr(fd, nom.c_str(), valeur->data(), valeur->size(), 0) != 0) {
            return false;
        }
    }
    return true;
}

bool reserverPlace(int fd, off_t taille) {
    return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, taille) == 0 || errno == EOPNOTSUPP ||
           errno == ENOSYS;
}

} // namespace brivanto::disque
