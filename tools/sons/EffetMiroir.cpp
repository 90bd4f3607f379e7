// A mirror turns one 5-degree step: a soft ratchet tick, heard on every step of a drag, so
// short and unobtrusive.

#include "Effets.h"
#include "Enveloppes.h"
#include "Filtres.h"
#include "Oscillateurs.h"

namespace brivanto::sons {

namespace {

// One tooth of the ratchet: a breath of filtered noise and two small resonances.
Signal dent(double aigu, uint32_t graine) {
    Signal s(echantillons(0.05));
    Bruit hasard(graine);
    Phase resonance, corps;
    FiltreEtatVariable filtre;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Frequence;
        const double souffle =
            filtre.passeBande(hasard.blanc() * percussion(t, 0.0003, 0.0008), 3500.0, 1.5);
        s[i] = 2.0 * souffle + 0.5 * percussion(t, 0.0005, 0.005) * sinus(resonance.avancer(aigu)) +
               0.35 * percussion(t, 0.001, 0.01) * sinus(corps.avancer(aigu * 0.36));
    }
    return s;
}

} // namespace

Signal effetMiroir() {
    constexpr double Longueur = 0.09;
    Signal s(echantillons(Longueur));
    ajouter(s, dent(1800.0, 11), 0.0, 1.0);
    ajouter(s, dent(2100.0, 29), 0.032, 0.45);
    s.resize(echantillons(Longueur));
    retirerContinu(s);
    normaliser(s, CreteEffets);
    fondus(s, 0.0005, 0.015);
    return s;
}

} // namespace brivanto::sons
