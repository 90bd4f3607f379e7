#pragma once
// The designer's words for what keeps the level on show from being saved or played.

#include "core/NiveauEdite.h"

#include <QString>

namespace brivanto {

// The caption and the two-line text of the error box.
struct TexteManque {
    QString titre;
    QString texte;
};

// What the level lacks, told as the box says it: the lack, then that `action` ("d'enregistrer",
// "d'essayer") cannot be done.
TexteManque texteManque(const ManqueNiveau& manque, const QString& action);

} // namespace brivanto
