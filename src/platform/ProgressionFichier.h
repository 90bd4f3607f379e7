#pragma once
// The player's progress on one level file, kept in the player's settings by the levels' keys.
// Progress an earlier version kept by level number is read once into keys, from the file as it
// is then.

#include "core/Progression.h"

#include <filesystem>

namespace brivanto {

class Preferences;

class ProgressionFichier : public Progression {
public:
    ProgressionFichier(Preferences& preferences, std::filesystem::path fichierNiveaux)
        : preferences_(preferences), fichier_(std::move(fichierNiveaux)) {}

    // Another level set is on show: its own progress from now on.
    void changerFichier(std::filesystem::path fichierNiveaux) {
        fichier_ = std::move(fichierNiveaux);
        repris_ = false;
    }
    const std::filesystem::path& fichier() const { return fichier_; }

    std::set<std::string> atteints() const override;
    std::set<std::string> gagnes() const override;
    void noterAtteint(const std::string& cle) override;
    void noterGagne(const std::string& cle) override;

private:
    // Earlier numbers into keys, once.
    void reprendreAnciens() const;

    Preferences& preferences_;
    std::filesystem::path fichier_;
    mutable bool repris_ = false;
};

} // namespace brivanto
