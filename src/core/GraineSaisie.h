#pragma once
// The seed a player types to replay or share a proposed level.

#include <cstdint>
#include <optional>
#include <string>

namespace brivanto {

// The number written in `texte`: decimal digits only, spaces around them allowed, from 0 to
// 4294967295. Nothing for anything else (an empty text, a sign, a letter, a larger number).
std::optional<uint32_t> graineSaisie(const std::string& texte);

} // namespace brivanto
