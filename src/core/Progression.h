#pragma once
// What the player has done with the levels of one level file, kept from one run to the next:
// the levels reached and those won, each by its key (cleNiveau), so that a level replaced by
// another is not taken for it. The game keeps it in the player's settings; a try from the editor
// keeps nothing.

#include <set>
#include <string>

namespace brivanto {

class Progression {
public:
    virtual ~Progression() = default;
    virtual std::set<std::string> atteints() const = 0;
    virtual std::set<std::string> gagnes() const = 0;
    virtual void noterAtteint(const std::string& cle) = 0;
    virtual void noterGagne(const std::string& cle) = 0;
};

} // namespace brivanto
