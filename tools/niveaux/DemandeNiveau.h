#pragma once
// The arguments `tracer` and `resoudre` share: FICHIER [N] [--largeur W] [--hauteur H].

#include "Commandes.h"

#include <filesystem>
#include <optional>

namespace brivanto {

// The board window's outer size when no other is given.
inline constexpr int LargeurParDefaut = 800;
inline constexpr int HauteurParDefaut = 600;

struct DemandeNiveau {
    std::filesystem::path fichier;
    int niveau = 0; // 0: none given
    int largeur = LargeurParDefaut;
    int hauteur = HauteurParDefaut;
};

// Nothing when the arguments are wrong; the level number is required when `niveauObligatoire`.
std::optional<DemandeNiveau> lireDemandeNiveau(const Arguments& arguments, bool niveauObligatoire);

// False, after saying so in French, when the level asked is beyond the file's `nombre`.
bool niveauPresent(const DemandeNiveau& demande, int nombre);

} // namespace brivanto
