#pragma once
// What the player has done with the levels of one level file, kept from one run to the next:
// the levels reached and those won, by number from 1. The game keeps it in the player's
// settings; a try from the editor keeps nothing.

#include <set>

namespace brivanto {

class Progression {
public:
    virtual ~Progression() = default;
    virtual std::set<int> atteints() const = 0;
    virtual std::set<int> gagnes() const = 0;
    virtual void noterAtteint(int niveau) = 0;
    virtual void noterGagne(int niveau) = 0;
};

} // namespace brivanto
