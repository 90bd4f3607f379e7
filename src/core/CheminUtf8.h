#pragma once
// Paths to and from the UTF-8 the program's texts are in. On POSIX a path's bytes are taken as
// they are; on Windows a narrow path would go through the ANSI code page, which loses what it
// cannot spell, so paths cross over as UTF-8.

#include <filesystem>
#include <string>

namespace brivanto {

inline std::filesystem::path cheminDuTexte(const std::string& texte) {
    return std::filesystem::path(std::u8string(texte.begin(), texte.end()));
}

inline std::string texteDuChemin(const std::filesystem::path& chemin) {
    const std::u8string texte = chemin.u8string();
    return std::string(texte.begin(), texte.end());
}

} // namespace brivanto
