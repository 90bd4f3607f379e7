// Level lost: the sad trombone. Four notes falling by half steps, each opened and closed by a
// wah filter; the last one wobbles as it dies away.

#include "Effets.h"
#include "Enveloppes.h"
#include "Filtres.h"
#include "Oscillateurs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brivanto::sons {

Signal effetPerdu() {
    constexpr double Longueur = 1.8;
    struct Note {
        double debut;
        double fin;
        int hauteur;
    };
    constexpr Note Notes[] = {
        {0.0, 0.34, 62}, {0.38, 0.72, 61}, {0.76, 1.10, 60}, {1.14, Longueur, 59}};

    Signal s(echantillons(Longueur));
    Phase osc, sous, vibrato;
    FiltreEtatVariable filtre;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Frequence;
        const Note* n = &Notes[0];
        for (const Note& suivante : Notes)
            if (t >= suivante.debut)
                n = &suivante;
        const double u = t - n->debut; // time into the note
        const double longueur = n->fin - n->debut;
        const bool derniere = n == &Notes[3];

        const double profondeur = derniere ? 0.012 * std::min(1.0, u / 0.3) : 0.0;
        const double f =
            frequenceNote(n->hauteur) * (1.0 + profondeur * sinus(vibrato.avancer(5.5)));
        const double brut =
            scie(osc.avancer(f), osc.pas()) + 0.4 * carre(sous.avancer(f / 2.0), sous.pas());

        double ouverture; // the wah: filter cut-off as a multiple of the note's pitch
        if (derniere)
            ouverture = 2.0 + 5.0 * std::exp(-u / 0.5) *
                                  (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * 3.0 * u));
        else
            ouverture = Enveloppe{{0.0, 1.5}, {0.4 * longueur, 7.0}, {longueur, 2.0}}(u);

        const double ampli =
            derniere
                ? Enveloppe{{0.0, 0.0}, {0.03, 1.0}, {0.25, 0.9}, {Longueur - n->debut, 0.0}}(u)
                : adsr(u, 0.03, 0.1, 0.8, 0.04, longueur - 0.04);
        s[i] = ampli * filtre.passeBas(brut, f * ouverture, 2.0);
    }
    retirerContinu(s);
    normaliser(s, CreteEffets);
    fondus(s, 0.002, 0.05);
    return s;
}

} // namespace brivanto::sons
