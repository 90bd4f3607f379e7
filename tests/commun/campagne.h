#pragma once
// The shipped level set, read once from its readable text, for the tests and the benchmarks.

#include "core/FichierNiveaux.h"
#include "core/TexteNiveaux.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace brivanto {

inline std::filesystem::path texteCampagne() {
#ifdef BRIVANTO_SOURCES
    return std::filesystem::path(BRIVANTO_SOURCES) / "levels" / "niveaux.txt";
#else
    // This file lies in tests/commun/ of the source tree.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "levels" /
           "niveaux.txt";
#endif
}

inline const std::vector<Niveau>& campagne() {
    static const std::vector<Niveau> niveaux = [] {
        std::ifstream entree(texteCampagne(), std::ios::binary);
        if (!entree) {
            throw std::runtime_error("niveaux.txt introuvable : " + texteCampagne().string());
        }
        std::ostringstream texte;
        texte << entree.rdbuf();
        const Octets octets = importerTexte(texte.str());
        std::vector<Niveau> n;
        for (int k = 1; k <= nombreNiveaux(octets); ++k) {
            n.push_back(lireNiveau(octets, k));
        }
        return n;
    }();
    return niveaux;
}

// The last level with ten mirrors: the set ends on its hardest.
inline const Niveau* dernierADixMiroirs() {
    const std::vector<Niveau>& n = campagne();
    for (auto i = n.rbegin(); i != n.rend(); ++i) {
        if (i->miroirs.size() == MaxMiroirs) {
            return &*i;
        }
    }
    return nullptr;
}

} // namespace brivanto
