#pragma once
// The designer's check of a level, run under a busy cursor: the editor's "Vérifier" and its
// save both ask it.

#include "core/Verification.h"

#include <QString>

namespace brivanto {

Verification verifierAvecAttente(const NiveauEdite& niveau, SourceTailles& images);

// The verdict as the designer reads it; a clock left at 0 (a new level's) is named first, as
// it is the cause of most "cannot be won".
QString texteVerifie(const Verification& v, const Niveau& niveau);

} // namespace brivanto
