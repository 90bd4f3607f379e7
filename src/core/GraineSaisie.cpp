#include "core/GraineSaisie.h"

#include <limits>

namespace brivanto {

std::optional<uint32_t> graineSaisie(const std::string& texte) {
    const std::size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t fin = texte.find_last_not_of(' ');
    uint64_t valeur = 0;
    for (std::size_t i = debut; i <= fin; ++i) {
        const char c = texte[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        valeur = valeur * 10 + static_cast<uint64_t>(c - '0');
        // Checked at each digit, so that no length of text can overflow the sum.
        if (valeur > std::numeric_limits<uint32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<uint32_t>(valeur);
}

} // namespace brivanto
