#pragma once
// The level on the editor board as niveaux.dat stores it, and what keeps it from being saved.

#include "core/Niveau.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace brivanto {

class TFeuilleJeu;

// Why a level cannot be saved: the caption and the two-line text of the error box.
struct Manque {
    QString titre;
    QString texte;
};

// The first thing the level lacks, in the order the designer is told: title, password, level
// time, emitter, target; then a character of the title or password that the file's
// Windows-1252 cannot hold. Nothing when the level can be saved.
std::optional<Manque> premierManque(const TFeuilleJeu& plateau);

// The visible pieces in slot order (mirror angle / 5, emitter angle / 90), the texts in
// Windows-1252. The level must have its emitter and its target (see premierManque).
Niveau niveauDuPlateau(const TFeuilleJeu& plateau);

} // namespace brivanto
