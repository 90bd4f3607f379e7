#pragma once
// The languages the game speaks: French, the texts of the code itself, and English, from its
// translation. A language is named by its ISO 639-1 code, on the command line and in the
// settings.

#include <optional>
#include <string_view>

namespace brivanto {

enum class Langue { Francais, Anglais };

constexpr std::string_view codeLangue(Langue langue) {
    return langue == Langue::Anglais ? "en" : "fr";
}

// "fr" or "en"; anything else is no language of the game.
constexpr std::optional<Langue> langueDuCode(std::string_view code) {
    if (code == "fr")
        return Langue::Francais;
    if (code == "en")
        return Langue::Anglais;
    return std::nullopt;
}

} // namespace brivanto
