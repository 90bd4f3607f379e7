#pragma once
// The game's command line, once the windowing options are taken out: `brivanto [--editeur]
// [--langue fr|en] [FICHIER]`, a level set to open (its name as the system's bytes), in the
// editor straight away with `--editeur`, in the language given for this run only; or `--aide`.

#include "core/Langue.h"
#include "core/Phrase.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brivanto {

struct ArgumentsJeu {
    std::optional<std::filesystem::path> fichier;
    bool editeur = false;
    bool aide = false;
    std::optional<Langue> langue; // none: the one the settings hold
    Phrase erreur;                // none when the line is understood
};

ArgumentsJeu analyserArguments(const std::vector<std::string>& arguments);

// What `--aide` prints.
Phrase usageJeu();

} // namespace brivanto
