#pragma once
// The game's command line, once the windowing options are taken out: `brivanto [--editeur]
// [FICHIER]`, a level set to open (its name as the system's bytes), in the editor straight away
// with `--editeur`; or `--aide`.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brivanto {

struct ArgumentsJeu {
    std::optional<std::filesystem::path> fichier;
    bool editeur = false;
    bool aide = false;
    std::string erreur; // in French, empty when the line is understood
};

ArgumentsJeu analyserArguments(const std::vector<std::string>& arguments);

// What `--aide` prints.
std::string usageJeu();

} // namespace brivanto
