#include "platform/ProgressionFichier.h"

#include "platform/Preferences.h"

namespace brivanto {

namespace {
std::set<int> ensemble(const QSet<int>& niveaux) {
    return {niveaux.begin(), niveaux.end()};
}
} // namespace

std::set<int> ProgressionFichier::atteints() const {
    return ensemble(preferences_.niveauxAtteints(fichier_));
}

std::set<int> ProgressionFichier::gagnes() const {
    return ensemble(preferences_.niveauxGagnes(fichier_));
}

void ProgressionFichier::noterAtteint(int niveau) {
    preferences_.noterAtteint(fichier_, niveau);
}

void ProgressionFichier::noterGagne(int niveau) {
    preferences_.noterGagne(fichier_, niveau);
}

} // namespace brivanto
