/*
 * Renders one note per call, sample by sample, into a new signal. Oscillator phases and filter
 * state are local, so two calls share nothing.
 */
#include "Voix.h"

#include "Enveloppes.h"
#include "Filtres.h"
#include "Oscillateurs.h"

#include <cmath>
#include <numbers>

namespace brivanto::sons {

Signal cloche(double frequence, double duree, double ratio, double indice, double tau) {
    Signal s(echantillons(duree));
    Phase porteuse, modulante;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Frequence;
        // The modulation fades with 0.4 * tau, faster than the `tau` passed for the loudness, so
        // the tone grows purer as it rings.
        const double m =
            indice * std::exp(-t / (0.4 * tau)) * sinus(modulante.avancer(frequence * ratio));
        const double p = porteuse.avancer(frequence);
        s[i] = percussion(t, 0.002, tau) * std::sin(2.0 * std::numbers::pi * p + m);
    }
    return s;
}

Signal cuivre(double frequence, double duree, double relache, double vibrato) {
    Signal s(echantillons(duree + relache));
    Phase osc, osc2, lfo;
    FiltreEtatVariable filtre;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Frequence;
        // Vibrato depth grows from nothing to its full value over 0.4 seconds.
        const double profondeur = vibrato * std::min(1.0, t / 0.4);
        const double f = frequence * (1.0 + profondeur * sinus(lfo.avancer(5.5)));
        // The second saw is 0.4 % sharp, so the pair beats slowly: about 1.8 times a second at 440
        // Hz.
        const double brut =
            scie(osc.avancer(f), osc.pas()) + 0.6 * scie(osc2.avancer(f * 1.004), osc2.pas());
        // This value multiplies the note's own frequency, so the cutoff follows the pitch.
        const double ouverture = Enveloppe{{0.0, 1.5}, {0.05, 7.0}, {0.25, 4.0}}(t);
        const double ampli = adsr(t, 0.03, 0.15, 0.75, relache, duree);
        s[i] = ampli * filtre.passeBas(brut, frequence * ouverture, 0.9);
    }
    return s;
}

} // namespace brivanto::sons
