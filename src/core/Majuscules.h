#pragma once
// Passwords compared letter case aside, as a player types them: what the new-game list accepts
// for a level, and what the editor calls two levels with one password.

#include <string>

namespace brivanto {

// `texte` (UTF-8) in capitals, as Qt's QString::toUpper writes it, for every character of
// Windows-1252 (the texts a level holds): "ß" gives "SS", "ÿ" "Ÿ", "µ" the Greek capital mu.
// The few other characters whose capital is one of those (the Greek small mu, the dotless i,
// the long s, the ligatures "ﬀ" to "ﬆ") go the same way, so that what a player types is
// matched as before; every other character stays as it is, and so do malformed bytes.
std::string majuscules(const std::string& texte);

// Whether a player who types `saisi` opens the level of password `motDePasse`: the same text,
// letter case aside.
bool memeMotDePasse(const std::string& saisi, const std::string& motDePasse);

} // namespace brivanto
