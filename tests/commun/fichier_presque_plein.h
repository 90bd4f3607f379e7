#pragma once
// A level file with no room left at its end, for the tests of a full file.

#include "core/FichierNiveaux.h"

namespace brivanto::banc {

// `fichier` (two levels) with its level 2 moved near the end of the 16-bit positions: a record
// of level 1 that grows can go nowhere, nor can a new level.
inline Octets deuxiemeNiveauAuBout(Octets fichier) {
    const Octets deux = encoderNiveau(lireNiveau(fichier, 2));
    const size_t position = 65500;
    fichier.resize(position, 0);
    fichier.insert(fichier.end(), deux.begin(), deux.end());
    fichier[3] = static_cast<uint8_t>(position / 256);
    fichier[4] = static_cast<uint8_t>(position % 256);
    return fichier;
}

} // namespace brivanto::banc
