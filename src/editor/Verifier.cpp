/*
 * Gets the level's piece sizes first, then verifies it while the wait cursor object is alive.
 */
#include "editor/Verifier.h"

#include "platform/CurseurAttente.h"

namespace brivanto {

Verification verifierAvecAttente(const Niveau& niveau, SourceTailles& images) {
    const TaillesPieces tailles = taillesDuNiveau(images, niveau);
    const CurseurAttente attente;
    return verifierNiveau(niveau, tailles);
}

} // namespace brivanto
