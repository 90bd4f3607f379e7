#pragma once
// The level file stores its texts in Windows-1252; the rest of the program speaks UTF-8.

#include <string>

namespace brivanto {

std::string cp1252VersUtf8(const std::string& octets);

// Characters that Windows-1252 cannot hold become '?'; `perte` (if given) tells whether any did.
std::string utf8VersCp1252(const std::string& texte, bool* perte = nullptr);

// Whether `texte` is well-formed UTF-8: no overlong form, surrogate or point beyond Unicode.
bool utf8Valide(const std::string& texte);

} // namespace brivanto
