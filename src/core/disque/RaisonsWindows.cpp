/*
 * Gives a Windows error the words of its nearest errno value, or the system's own when it has
 * none. raisonDe asks errnoDe first and calls motsDuSysteme only when the answer is 0.
 */
#include "core/disque/RaisonsWindows.h"

#include "core/CheminUtf8.h"
#include "core/disque/Raisons.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace brivanto::disque {

namespace {

// The system's own words for an error, without the line end it puts after them.
std::string motsDuSysteme(DWORD erreur) {
    wchar_t* texte = nullptr;
    // The system allocates the text and stores its address in texte, hence the cast and the
    // LocalFree. Inserts are ignored because no arguments are passed for them.
    const DWORD longueur = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, erreur, 0, reinterpret_cast<wchar_t*>(&texte), 0, nullptr);
    // On failure texte is still null and the length 0, which gives empty words.
    std::wstring mots(texte != nullptr ? texte : L"", longueur);
    ::LocalFree(texte);
    // The period goes too, since raisonDuSysteme puts the words inside parentheses.
    while (!mots.empty() && (mots.back() == L'\r' || mots.back() == L'\n' || mots.back() == L' ' ||
                             mots.back() == L'.')) {
        mots.pop_back();
    }
    return texteDuChemin(std::filesystem::path(mots));
}

} // namespace

int errnoDe(unsigned long erreur) {
    switch (erreur) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return ENOENT;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    // A file held by another program thus also reads as a refused permission.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
        return EIO;
    default:
        return 0;
    }
}

// ERROR_DISK_FULL becomes ENOSPC, then "plus de place sur le disque".
Phrase raisonDe(unsigned long erreur) {
    const int posix = errnoDe(erreur);
    return posix != 0 ? raison(posix)
                      : raisonDuSysteme(static_cast<long>(erreur), motsDuSysteme(erreur));
}

} // namespace brivanto::disque
