#pragma once
// What keeps the level on show in the editor from being saved.

#include <QString>
#include <optional>

namespace brivanto {

class NiveauEdite;

// Why a level cannot be saved: the caption and the two-line text of the error box.
struct Manque {
    QString titre;
    QString texte;
};

// The first thing the level lacks, in the order the designer is told: title, password, level
// time, emitter, target; then a character of the title or password that the file's
// Windows-1252 cannot hold. Nothing when the level can be saved.
std::optional<Manque> premierManque(const NiveauEdite& niveau);

// The emitter or the target missing from the board, which `action` cannot do without
// ("d'essayer"): the level cannot be played at all.
std::optional<Manque> pieceManquante(const NiveauEdite& niveau, const QString& action);

} // namespace brivanto
