#pragma once
// Code points in and out of UTF-8, for the core's texts (level titles and passwords).

#include <cstddef>
#include <string>

namespace brivanto {

// Appends the UTF-8 bytes of `c`.
void ajouterUtf8(std::string& sortie, char32_t c);

// Decodes the code point starting at `i` and moves `i` past it; returns false (and skips one
// byte) on a malformed sequence: an overlong form, a surrogate, a point beyond Unicode.
bool lireUtf8(const std::string& texte, std::size_t& i, char32_t& c);

} // namespace brivanto
