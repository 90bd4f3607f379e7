#pragma once
// The seconds typed into the editor's time fields (the level's, the emitter's).

#include <cstdint>
#include <string>

namespace brivanto {

// The whole number written in `texte` (UTF-8), spaces around it allowed, kept in one byte (its
// lowest 8 bits: 300 gives 44). Anything else, the empty text included, throws ErreurPhrase
// with the message the player sees ("« abc » n'est pas une valeur entière correcte.").
uint8_t tempsSaisi(const std::string& texte);

} // namespace brivanto
