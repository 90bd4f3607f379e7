#include "core/CheminUtf8.h"
#include "core/disque/CheminWindows.h"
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
