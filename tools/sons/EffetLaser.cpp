// Emitter switched on: a downward FM "zap" that settles into the low hum of a running beam.

#include "Effets.h"
#include "Enveloppes.h"
#include "Filtres.h"
#include "Oscillateurs.h"

#include <cmath>
#include <numbers>

namespace brivanto::sons {

namespace {

// Frequency modulation: a sine at 1.5 times the carrier's frequency shifts the carrier's phase,
// and both glide down together.
Signal zap() {
    Signal s(echantillons(0.2));
    Phase porteuse, modulante;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Frequence;
        // Starts at 2780 Hz, is near 1136 Hz after 30 ms and ends close to 180 Hz.
        const double f = 180.0 + 2600.0 * std::exp(-t / 0.03);
        // The modulation depth fades too, so the bright attack ends as a nearly plain sine.
        const double m = 2.5 * std::exp(-t / 0.06) * sinus(modulante.avancer(f * 1.5));
        s[i] =
            percussion(t, 0.001, 0.06) * std::sin(2.0 * std::numbers::pi * porteuse.avancer(f) + m);
    }
    return s;
}

// `duree` must exceed 0.15 s, the envelope's last fixed point.
Signal bourdon(double duree) {
    Signal s(echantillons(duree));
    Phase fondamentale, octave, tremolo;
    FiltreEtatVariable filtre;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Frequence;
        // 220.5 Hz instead of 220 makes the square drift slowly against the sawtooth's second
        // harmonic.
        const double brut = scie(fondamentale.avancer(110.0), fondamentale.pas()) +
                            0.5 * carre(octave.avancer(220.5), octave.pas());
        // Swings the level between 0.75 and 1.
        const double tremble = 1.0 - 0.25 * (0.5 + 0.5 * sinus(tremolo.avancer(28.0)));
        const double ampli = Enveloppe{{0.0, 0.0}, {0.04, 1.0}, {0.15, 0.8}, {duree, 0.0}}(t);
        s[i] = ampli * tremble * filtre.passeBas(brut, 1100.0, 1.2);
    }
    return s;
}

} // namespace

Signal effetLaser() {
    constexpr double Longueur = 0.5;
    Signal s(echantillons(Longueur));
    ajouter(s, zap(), 0.0, 1.0);
    // Starts at 0.03 s and lasts 0.47 s, ending exactly with the effect.
    ajouter(s, bourdon(Longueur - 0.03), 0.03, 0.3);
    retirerContinu(s);
    normaliser(s, CreteEffets);
    fondus(s, 0.001, 0.08);
    return s;
}

} // namespace brivanto::sons
