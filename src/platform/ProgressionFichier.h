#pragma once
// The player's progress on one level file, kept in the player's settings.

#include "core/Progression.h"

#include <filesystem>

namespace brivanto {

class Preferences;

class ProgressionFichier : public Progression {
public:
    ProgressionFichier(Preferences& preferences, std::filesystem::path fichierNiveaux)
        : preferences_(preferences), fichier_(std::move(fichierNiveaux)) {}

    std::set<int> atteints() const override;
    std::set<int> gagnes() const override;
    void noterAtteint(int niveau) override;
    void noterGagne(int niveau) override;

private:
    Preferences& preferences_;
    std::filesystem::path fichier_;
};

} // namespace brivanto
