#pragma once
// What a level is, as a short key: the same record (pieces, clocks, title and password) gives
// the same key, whatever its place in its file. The player's progress is kept by these keys, so
// that a level replaced in the editor is a new level, and one moved keeps what was won.

#include "core/FichierNiveaux.h"

#include <string>
#include <vector>

namespace brivanto {

// 16 hexadecimal digits: FNV-1a (64 bits) of the level's record as the file stores it.
std::string cleNiveau(const Niveau& niveau);

// The keys of levels 1 to the count of a sound file, in order. Throws the error of
// verifierFichier for a damaged one.
std::vector<std::string> clesDesNiveaux(const Octets& fichier);

// The first level of a sound file whose record is this level's, or 0.
int numeroDuNiveau(const Octets& fichier, const Niveau& niveau);

} // namespace brivanto
