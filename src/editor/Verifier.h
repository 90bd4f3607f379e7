#pragma once
// The designer's check of a level, run under a busy cursor: the editor's "Vérifier" and its
// save both ask it.

#include "core/Verification.h"

namespace brivanto {

Verification verifierAvecAttente(const Niveau& niveau, SourceTailles& images);

} // namespace brivanto
