// The disk on Windows: wide paths, long ones through \\?\; a save written whole beside the file
// and put in its place by ReplaceFileW, which keeps what the user set on the old file (its
// attributes, its security, its other streams), or written over the file's own bytes where a
// new file would lose one of its names.

#include "core/CheminUtf8.h"
#include "core/Disque.h"
#include "core/disque/CheminWindows.h"
#include "core/disque/LectureBornee.h"
#include "core/disque/Raisons.h"
#include "core/disque/RaisonsWindows.h"
#include "core/disque/Verrouillage.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

namespace brivanto {

namespace fs = std::filesystem;
using disque::cheminEtRaison;
using disque::cheminLong;
using disque::errnoDe;
using disque::raisonDe;

namespace {

// Closes the handle whichever way the call ends.
struct Poignee {
    explicit Poignee(HANDLE h) : valeur(h) {}
    ~Poignee() {
        if (ouverte()) {
            ::CloseHandle(valeur);
        }
    }
    Poignee(const Poignee&) = delete;
    Poignee& operator=(const Poignee&) = delete;
    bool ouverte() const { return valeur != INVALID_HANDLE_VALUE; }
    HANDLE valeur;
};

[[noreturn]] void echecEcriture(DWORD erreur, const fs::path& chemin) {
    disque::echecEcriture(raisonDe(erreur), errnoDe(erreur) == EACCES, chemin);
}

// Errors by which a folder, not the file, refuses this process: the file may still be written
// in place.
bool refusDuDossier(DWORD erreur) {
    return errnoDe(erreur) == EACCES;
}

IdentiteFichier identiteDe(const BY_HANDLE_FILE_INFORMATION& info) {
    return {info.dwVolumeSerialNumber,
            (std::uint64_t{info.nFileIndexHigh} << 32) | std::uint64_t{info.nFileIndexLow}};
}

// What the system says of the file `nom` leads to, through any links; false when there is
// none.
bool informations(const std::wstring& nom, BY_HANDLE_FILE_INFORMATION& info) {
    const Poignee fichier(::CreateFileW(
        nom.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return fichier.ouverte() && ::GetFileInformationByHandle(fichier.valeur, &info);
}

// The file `chemin` names in the end: a symbolic link (a reparse point) is followed to its final
// target, so that the save writes the target and the link stays. A link to nothing is taken as
// it is.
fs::path suivreLiens(const fs::path& chemin) {
    const std::wstring nom = cheminLong(chemin);
    const DWORD attributs = ::GetFileAttributesW(nom.c_str());
    if (attributs == INVALID_FILE_ATTRIBUTES || (attributs & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return chemin;
    }
    const Poignee fichier(::CreateFileW(
        nom.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!fichier.ouverte()) {
        return chemin;
    }
    std::wstring cible(MAX_PATH, L'\0');
    for (int essai = 0; essai < 2; ++essai) {
        const DWORD longueur = ::GetFinalPathNameByHandleW(
            fichier.valeur, cible.data(), static_cast<DWORD>(cible.size()), FILE_NAME_NORMALIZED);
        if (longueur == 0) {
            return chemin;
        }
        if (longueur < cible.size()) {
            cible.resize(longueur);
            return fs::path(cible);
        }
        cible.resize(longueur);
    }
    return chemin;
}

// Writes all of `contenu` from the current position; false with GetLastError set on a failure.
bool ecrireTout(HANDLE fichier, const Octets& contenu) {
    size_t ecrits = 0;
    while (ecrits < contenu.size()) {
        const DWORD voulus =
            static_cast<DWORD>(std::min<size_t>(contenu.size() - ecrits, 1u << 30));
        DWORD n = 0;
        if (!::WriteFile(fichier, contenu.data() + ecrits, voulus, &n, nullptr)) {
            return false;
        }
        ecrits += n;
    }
    return true;
}

// Writes the new content over the old file's own bytes: the file, and so its names, attributes
// and security, stay. A failure while writing leaves a damaged file, the price of this way.
void ecrireSurPlace(const fs::path& chemin, const std::wstring& cible,
                    const IdentiteFichier& ancien, const Octets& contenu) {
    const Poignee fichier(::CreateFileW(cible.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!fichier.ouverte()) {
        echecEcriture(::GetLastError(), chemin);
    }
    BY_HANDLE_FILE_INFORMATION ouvert{};
    if (!::GetFileInformationByHandle(fichier.valeur, &ouvert)) {
        echecEcriture(::GetLastError(), chemin);
    }
    if (identiteDe(ouvert) != ancien) {
        throw disque::fichierRemplacePendantLEcriture(chemin);
    }
    if (!ecrireTout(fichier.valeur, contenu) || !::SetEndOfFile(fichier.valeur) ||
        !::FlushFileBuffers(fichier.valeur)) {
        echecEcriture(::GetLastError(), chemin);
    }
}

// The new file until it takes the old one's place: closed and removed on every other way out.
struct Temporaire {
    HANDLE fichier = INVALID_HANDLE_VALUE;
    std::wstring nom;
    ~Temporaire() { abandonner(); }
    void fermer() {
        if (fichier != INVALID_HANDLE_VALUE) {
            ::CloseHandle(fichier);
            fichier = INVALID_HANDLE_VALUE;
        }
    }
    void abandonner() {
        fermer();
        if (!nom.empty()) {
            ::DeleteFileW(nom.c_str());
            nom.clear();
        }
    }
};

// A new file of a short fixed-length name in `dossier`, made only where none is, so that no other
// file is ever reused. False with GetLastError set when none can be made.
bool creerTemporaire(const fs::path& dossier, Temporaire& temporaire) {
    std::random_device alea;
    for (int essai = 0; essai < 100; ++essai) {
        char nom[32];
        std::snprintf(nom, sizeof nom, ".brivanto-%08x", static_cast<unsigned>(alea()));
        temporaire.nom = cheminLong(dossier / nom);
        temporaire.fichier = ::CreateFileW(temporaire.nom.c_str(), GENERIC_WRITE, 0, nullptr,
                                           CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (temporaire.fichier != INVALID_HANDLE_VALUE) {
            return true;
        }
        const DWORD erreur = ::GetLastError();
        temporaire.nom.clear();
        if (erreur != ERROR_FILE_EXISTS && erreur != ERROR_ALREADY_EXISTS) {
            ::SetLastError(erreur);
            return false;
        }
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return false;
}

// The whole file; `ordinaire`: only a file on a disk, a pipe or a device refused before anything
// is read from it, which could wait for ever.
Octets lire(const fs::path& chemin, size_t tailleMax, std::optional<IdentiteFichier>* lu,
            bool ordinaire) {
    const std::wstring nom = cheminLong(chemin);
    const DWORD attributs = ::GetFileAttributesW(nom.c_str());
    if (attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::Introuvable, cheminEtRaison(chemin, EISDIR));
    }
    const Poignee fichier(::CreateFileW(nom.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!fichier.ouverte()) {
        const DWORD erreur = ::GetLastError();
        const int posix = errnoDe(erreur);
        if (posix == ENOENT || posix == ENOTDIR) {
            throw ErreurNiveaux(ErreurNiveaux::Sorte::Introuvable, texteDuChemin(chemin));
        }
        throw ErreurNiveaux(ErreurNiveaux::Sorte::AccesRefuse,
                            cheminEtRaison(chemin, raisonDe(erreur)));
    }
    const DWORD type = ::GetFileType(fichier.valeur);
    if (ordinaire && type != FILE_TYPE_DISK) {
        throw disque::fichierSpecial(chemin, type == FILE_TYPE_PIPE ? disque::SorteSpeciale::Tube
                                             : type == FILE_TYPE_CHAR
                                                 ? disque::SorteSpeciale::Peripherique
                                                 : disque::SorteSpeciale::Autre);
    }
    disque::LectureBornee lecture(chemin, tailleMax);
    BY_HANDLE_FILE_INFORMATION info{};
    // A pipe or a console is no file that anything could be written over.
    const bool regulier =
        type == FILE_TYPE_DISK && ::GetFileInformationByHandle(fichier.valeur, &info);
    if (regulier) {
        lecture.annoncer((std::uint64_t{info.nFileSizeHigh} << 32) |
                         std::uint64_t{info.nFileSizeLow});
    }
    if (lu != nullptr) {
        *lu = regulier ? std::optional(identiteDe(info)) : std::nullopt;
    }
    uint8_t tampon[8192];
    for (;;) {
        DWORD lus = 0;
        if (!::ReadFile(fichier.valeur, tampon, static_cast<DWORD>(lecture.voulus(sizeof tampon)),
                        &lus, nullptr)) {
            const DWORD erreur = ::GetLastError();
            if (erreur == ERROR_BROKEN_PIPE) {
                break; // the writing end of a pipe closed: its end
            }
            throw ErreurNiveaux(ErreurNiveaux::Sorte::AccesRefuse,
                                cheminEtRaison(chemin, raisonDe(erreur)));
        }
        if (lus == 0) {
            break;
        }
        lecture.ajouter(tampon, lus);
    }
    return std::move(lecture).contenu();
}

} // namespace

fs::path disque::fichierVise(const fs::path& chemin) {
    return suivreLiens(chemin);
}

std::optional<IdentiteFichier> identiteFichier(const fs::path& chemin) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!informations(cheminLong(chemin), info)) {
        return std::nullopt;
    }
    return identiteDe(info);
}

Octets lireFichier(const fs::path& chemin, size_t tailleMax, std::optional<IdentiteFichier>* lu) {
    return lire(chemin, tailleMax, lu, false);
}

Octets lireFichierOrdinaire(const fs::path& chemin, size_t tailleMax,
                            std::optional<IdentiteFichier>* lu) {
    return lire(chemin, tailleMax, lu, true);
}

bool fichierEcrivable(const fs::path& chemin) {
    const std::wstring cible = cheminLong(suivreLiens(chemin));
    const DWORD attributs = ::GetFileAttributesW(cible.c_str());
    if (attributs == INVALID_FILE_ATTRIBUTES ||
        (attributs & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        return false;
    }
    const Poignee fichier(::CreateFileW(cible.c_str(), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return fichier.ouverte();
}

void ecrireFichierAtomique(const fs::path& chemin, const Octets& contenu) {
    const fs::path cible = suivreLiens(chemin);
    const std::wstring nomCible = cheminLong(cible);
    const DWORD attributs = ::GetFileAttributesW(nomCible.c_str());
    const bool existe = attributs != INVALID_FILE_ATTRIBUTES;
    if (existe && (attributs & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        disque::echecEcriture(EISDIR, chemin);
    }
    // The read-only attribute is Windows' say that the file is not to be written.
    if (existe && (attributs & FILE_ATTRIBUTE_READONLY) != 0) {
        throw disque::fichierNonOuvertEnEcriture(chemin);
    }
    std::optional<IdentiteFichier> ancien;
    if (existe) {
        BY_HANDLE_FILE_INFORMATION info{};
        if (!informations(nomCible, info)) {
            echecEcriture(::GetLastError(), chemin);
        }
        ancien = identiteDe(info);
        // A new file would part the names of a file with several.
        if (info.nNumberOfLinks != 1) {
            ecrireSurPlace(chemin, nomCible, *ancien, contenu);
            return;
        }
    }

    const fs::path dossier = cible.has_parent_path() ? cible.parent_path() : fs::path(".");
    Temporaire temporaire;
    if (!creerTemporaire(dossier, temporaire)) {
        const DWORD erreur = ::GetLastError();
        if (ancien && refusDuDossier(erreur)) {
            ecrireSurPlace(chemin, nomCible, *ancien, contenu);
            return;
        }
        echecEcriture(erreur, chemin);
    }
    if (!ecrireTout(temporaire.fichier, contenu) || !::FlushFileBuffers(temporaire.fichier)) {
        echecEcriture(::GetLastError(), chemin);
    }
    // Closed before it takes the old file's place, as ReplaceFileW must open it alone: the
    // sweep of what killed saves left (balayerAbandonnes) could take it in that instant, and the
    // save would fail with the old file intact.
    temporaire.fermer();
    // ReplaceFileW keeps the old file's attributes on Windows, not under Wine: the new file is
    // given them first, as on POSIX.
    constexpr DWORD Gardes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                             FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (ancien && (attributs & Gardes) != 0) {
        (void)::SetFileAttributesW(temporaire.nom.c_str(), attributs & Gardes);
    }
    const bool place =
        ancien
            ? ::ReplaceFileW(nomCible.c_str(), temporaire.nom.c_str(), nullptr,
                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
            : ::MoveFileExW(temporaire.nom.c_str(), nomCible.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    if (!place) {
        const DWORD erreur = ::GetLastError();
        temporaire.abandonner();
        if (ancien && refusDuDossier(erreur)) {
            ecrireSurPlace(chemin, nomCible, *ancien, contenu);
            return;
        }
        echecEcriture(erreur, chemin);
    }
    temporaire.nom.clear();
}

} // namespace brivanto
