#pragma once
// What a fuzz target asserts: a property that fails stops the run, as a crash, with its reason.

#include <cstdio>
#include <cstdlib>

namespace brivanto::fuzz {

inline void exiger(bool vrai, const char* propriete) {
    if (!vrai) {
        std::fprintf(stderr, "Propriété violée : %s\n", propriete);
        std::abort();
    }
}

} // namespace brivanto::fuzz
