#include "core/CheminUtf8.h"
#include "core/disque/CheminWindows.h"
#include "core/disque/RaisonsWindows.h"
#include "core/disque/Verrouillage.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace brivanto::disque {

CreationVerrou creerVerrou(const std::filesystem::path& chemin, const std::string& texte) {
    const std::wstring nom = cheminLong(chemin);
    // Hidden as a name that starts with a dot is elsewhere.
    const HANDLE fichier =
        ::CreateFileW(nom.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                      CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (fichier == INVALID_HANDLE_VALUE) {
        const DWORD erreur = ::GetLastError();
        return erreur == ERROR_FILE_EXISTS || erreur == ERROR_ALREADY_EXISTS
                   ? CreationVerrou::Existe
                   : CreationVerrou::Impossible;
    }
    DWORD ecrits = 0;
    const bool ecrit =
        ::WriteFile(fichier, texte.data(), static_cast<DWORD>(texte.size()), &ecrits, nullptr) &&
        ecrits == texte.size();
    ::CloseHandle(fichier);
    if (!ecrit) {
        // A lock that does not say who holds it would hold the file for no one.
        ::DeleteFileW(nom.c_str());
        return CreationVerrou::Impossible;
    }
    return CreationVerrou::Creee;
}

NatureVerrou natureVerrou(const std::filesystem::path& chemin) {
    const std::wstring nom = cheminLong(chemin);
    const DWORD attributs = ::GetFileAttributesW(nom.c_str());
    if (attributs == INVALID_FILE_ATTRIBUTES) {
        return {NatureVerrou::Sorte::Absent};
    }
    if ((attributs & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        // Followed, a link to nothing opens nothing.
        const HANDLE vise =
            ::CreateFileW(nom.c_str(), FILE_READ_ATTRIBUTES,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (vise == INVALID_HANDLE_VALUE) {
            const DWORD erreur = ::GetLastError();
            return {erreur == ERROR_FILE_NOT_FOUND || erreur == ERROR_PATH_NOT_FOUND
                        ? NatureVerrou::Sorte::LienMort
                        : NatureVerrou::Sorte::Lien};
        }
        ::CloseHandle(vise);
        return {NatureVerrou::Sorte::Lien};
    }
    if ((attributs & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return {NatureVerrou::Sorte::Dossier};
    }
    return {NatureVerrou::Sorte::Fichier};
}

std::optional<Phrase> retirerVerrou(const std::filesystem::path& chemin) {
    const std::wstring nom = cheminLong(chemin);
    // A link to a folder goes as a folder does.
    const DWORD attributs = ::GetFileAttributesW(nom.c_str());
    const bool dossier =
        attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if ((dossier ? ::RemoveDirectoryW(nom.c_str()) : ::DeleteFileW(nom.c_str())) != 0) {
        return std::nullopt;
    }
    const DWORD erreur = ::GetLastError();
    if (erreur == ERROR_FILE_NOT_FOUND || erreur == ERROR_PATH_NOT_FOUND) {
        return std::nullopt;
    }
    return raisonDe(erreur);
}

namespace {
// The byte the lock is taken on, far past the end of any set: reads and writes of the file's
// own bytes never meet it.
constexpr DWORD OctetVerrouBas = 0xFFFFFFFE;
constexpr DWORD OctetVerrouHaut = 0x7FFFFFFF;
} // namespace

VerrouSysteme::VerrouSysteme(const std::filesystem::path& fichier) {
    // Shared every way: the game reads the file, and its saves write it or put another in its
    // place, while the lock holds.
    const HANDLE h = ::CreateFileW(cheminLong(fichier).c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return;
    }
    if (::GetFileType(h) != FILE_TYPE_DISK) {
        ::CloseHandle(h);
        return;
    }
    OVERLAPPED ou{};
    ou.Offset = OctetVerrouBas;
    ou.OffsetHigh = OctetVerrouHaut;
    if (::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ou)) {
        poignee_ = reinterpret_cast<std::intptr_t>(h);
        etat_ = Etat::Pris;
        return;
    }
    etat_ = ::GetLastError() == ERROR_LOCK_VIOLATION ? Etat::Tenu : Etat::Impossible;
    ::CloseHandle(h);
}

VerrouSysteme::~VerrouSysteme() {
    if (etat_ == Etat::Pris) {
        const HANDLE h = reinterpret_cast<HANDLE>(poignee_);
        OVERLAPPED ou{};
        ou.Offset = OctetVerrouBas;
        ou.OffsetHigh = OctetVerrouHaut;
        ::UnlockFileEx(h, 0, 1, 0, &ou);
        ::CloseHandle(h);
    }
}

bool retirerSiAbandonne(const std::filesystem::path& fichier) {
    const std::wstring nom = cheminLong(fichier);
    const DWORD attributs = ::GetFileAttributesW(nom.c_str());
    if (attributs == INVALID_FILE_ATTRIBUTES ||
        (attributs & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        return false;
    }
    // Opened by nobody else, or the opening fails: its writer shares it with no one. Removed
    // when closed, so that nothing can open it in between.
    const HANDLE h =
        ::CreateFileW(nom.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                      FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(h);
    return true;
}

std::int64_t processusCourant() {
    return ::GetCurrentProcessId();
}

bool processusVivant(std::int64_t processus) {
    if (processus <= 0 || processus > 0xFFFFFFFF) {
        return false;
    }
    const HANDLE p =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processus));
    if (p == nullptr) {
        // Refused: it runs, as another user.
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    }
    DWORD code = 0;
    const bool vivant = ::GetExitCodeProcess(p, &code) && code == STILL_ACTIVE;
    ::CloseHandle(p);
    return vivant;
}

std::string nomMachine() {
    wchar_t nom[256] = {};
    DWORD longueur = sizeof nom / sizeof nom[0];
    if (!::GetComputerNameExW(ComputerNameDnsHostname, nom, &longueur)) {
        return {};
    }
    return texteDuChemin(std::filesystem::path(std::wstring(nom, longueur)));
}

} // namespace brivanto::disque
