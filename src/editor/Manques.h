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

// What the designer asked for, which the lack keeps from being done.
enum class ActionEmpechee { Enregistrer, Verifier, Essayer, Copier };

// What the level lacks, told as the box says it: the lack, then that `action` cannot be done,
// in the language the program speaks.
TexteManque texteManque(const ManqueNiveau& manque, ActionEmpechee action);

} // namespace brivanto
