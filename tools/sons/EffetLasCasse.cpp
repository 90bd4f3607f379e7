// The beam came back into the emitter and broke it: electric crackle and a sputtering mains
// buzz over a tone that falls away as the emitter dies. About 1.3 s, played to its end before
// the loss sequence.

#include "Effets.h"
#include "Enveloppes.h"
#include "Filtres.h"
#include "Oscillateurs.h"

#include <cmath>

namespace brivanto::sons {

namespace {

// Sparks: short noise bursts, dense at first, thinning out.
Signal crepitement(double duree) {
    Signal s(echantillons(duree));
    Bruit hasard(12345);
    FiltreEtatVariable filtre;
    PasseBasUnPole adoucir;
    double etincelle = 0.0, force = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Frequence;
        const double densite = 0.006 * std::pow(std::max(0.0, 1.0 - t / duree), 1.5);
        if (hasard.uniforme() < densite) {
            etincelle = 1.0;
            force = 0.3 + 0.7 * hasard.uniforme();
        }
        etincelle *= 0.994; // a spark dies in a few milliseconds
        const double grain = hasard.blanc() * etincelle * force;
        s[i] = 0.3 * adoucir.traiter(grain, 6000.0) + filtre.passeBande(grain, 2800.0, 0.8);
    }
    return s;
}

// Short circuit: a 60 Hz buzz switched on and off at random.
Signal courtCircuit(double duree) {
    Signal s(echantillons(duree));
    Bruit hasard(777);
    Phase osc;
    FiltreEtatVariable filtre;
    double allume = 1.0, cible = 1.0;
    std::size_t prochain = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Frequence;
        if (i >= prochain) {
            cible = hasard.uniforme() < 0.6 ? 1.0 : 0.0;
            prochain = i + echantillons(0.01 + 0.03 * hasard.uniforme());
        }
        allume += 0.02 * (cible - allume); // no hard switching clicks
        const double brut = scie(osc.avancer(60.0), osc.pas());
        const double ampli = std::max(0.0, 1.0 - t / duree);
        s[i] = ampli * allume * filtre.passeBas(brut, 1800.0, 1.5);
    }
    return s;
}

Signal chute(double duree) {
    Signal s(echantillons(duree));
    Phase osc, vibrato;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Frequence;
        const double f =
            900.0 * std::pow(70.0 / 900.0, t / duree) * (1.0 + 0.03 * sinus(vibrato.avancer(7.0)));
        const double p = osc.avancer(f);
        const double ampli =
            Enveloppe{{0.0, 0.0}, {0.01, 1.0}, {duree - 0.35, 0.8}, {duree, 0.0}}(t);
        s[i] = ampli * (0.75 * sinus(p) + 0.25 * triangle(p));
    }
    return s;
}

} // namespace

Signal effetLasCasse() {
    constexpr double Longueur = 1.3;
    Signal s(echantillons(Longueur));
    ajouter(s, crepitement(0.9), 0.0, 0.8);
    ajouter(s, courtCircuit(0.8), 0.0, 0.35);
    ajouter(s, chute(Longueur - 0.02), 0.02, 0.5);
    retirerContinu(s);
    normaliser(s, CreteEffets);
    fondus(s, 0.002, 0.1);
    return s;
}

} // namespace brivanto::sons
