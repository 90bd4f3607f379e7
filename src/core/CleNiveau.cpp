/*
 * Hashes a level's encoded bytes into a fixed-width text key, and finds a level in a file by
 * comparing such keys in order.
 */
#include "core/CleNiveau.h"

#include <cstdint>
#include <cstdio>

namespace brivanto {

std::string cleNiveau(const Niveau& niveau) {
    uint64_t h = 14695981039346656037ull;
    for (uint8_t octet : encoderNiveau(niveau)) {
        h ^= octet;
        h *= 1099511628211ull;
    }
    // Sixteen digits and the closing null. The zero padding keeps all keys the same length: a hash
    // of 0x1F gives fourteen zeros, then 1f.
    char texte[17];
    std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(h));
    return texte;
}

std::vector<std::string> clesDesNiveaux(const Octets& fichier) {
    verifierFichier(fichier);
    std::vector<std::string> cles;
    const int nombre = nombreNiveaux(fichier);
    for (int k = 1; k <= nombre; ++k) {
        cles.push_back(cleNiveau(lireNiveau(fichier, k)));
    }
    return cles;
}

int numeroDuNiveau(const Octets& fichier, const Niveau& niveau) {
    const std::vector<std::string> cles = clesDesNiveaux(fichier);
    const std::string cle = cleNiveau(niveau);
    for (std::size_t i = 0; i < cles.size(); ++i) {
        if (cles[i] == cle) {
            return static_cast<int>(i) + 1;
        }
    }
    // Levels count from 1, which leaves 0 free for "not found".
    return 0;
}

} // namespace brivanto
