// Level won: "da-da-da-dum, da-daaa" in C major over a crowd that cheers up and fades.

#include "Effets.h"
#include "Enveloppes.h"
#include "Filtres.h"
#include "Oscillateurs.h"
#include "Voix.h"

#include <array>
#include <cmath>

namespace brivanto::sons {

namespace {

// Many voices shouting "yay": noise through two vowel formants per voice, each voice with its
// own slow wobble.
Signal foule(double duree) {
    Signal s(echantillons(duree));
    constexpr int NbVoix = 8;
    Bruit hasard(2024);
    std::array<FiltreEtatVariable, NbVoix> f1, f2;
    std::array<Phase, NbVoix> lfo;
    std::array<double, NbVoix> rythme, base;
    for (int v = 0; v < NbVoix; ++v) {
        rythme[v] = 2.0 + 3.0 * hasard.uniforme();
        base[v] = 0.85 + 0.3 * hasard.uniforme();
    }
    const Enveloppe houle{{0.0, 0.0}, {0.35, 0.15}, {0.9, 1.0}, {1.3, 0.8}, {duree, 0.0}};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Frequence;
        double somme = 0.0;
        for (int v = 0; v < NbVoix; ++v) {
            const double w = base[v] * (1.0 + 0.12 * sinus(lfo[v].avancer(rythme[v])));
            const double b = hasard.blanc();
            somme +=
                f1[v].passeBande(b, 750.0 * w, 6.0) + 0.7 * f2[v].passeBande(b, 1900.0 * w, 7.0);
        }
        s[i] = houle(t) * somme / NbVoix;
    }
    return s;
}

} // namespace

Signal effetCheer() {
    constexpr double Longueur = 2.0;
    Signal s(echantillons(Longueur));

    struct Note {
        double debut;
        int hauteur;
    };
    constexpr Note Fanfare[] = {{0.00, 79}, {0.11, 84}, {0.22, 88}, {0.33, 91}, {0.52, 88}};
    for (const Note& n : Fanfare)
        ajouter(s, cloche(frequenceNote(n.hauteur), 0.45, 2.0, 2.0, 0.12), n.debut, 0.4);

    // The held final chord, C major with the melody's G6 on top.
    constexpr double Tenue = 0.64;
    for (int note : {72, 76, 79, 84, 91})
        ajouter(s, cuivre(frequenceNote(note), 0.85, 0.45, 0.008), Tenue, 0.14);
    ajouter(s, cloche(frequenceNote(91), 1.0, 2.0, 2.0, 0.3), Tenue, 0.4);
    ajouter(s, cloche(frequenceNote(48), 1.2, 1.0, 1.2, 0.4), Tenue, 0.4);
    for (int i = 0; i < 4; ++i) // a twinkle rising over the chord
        ajouter(s, cloche(frequenceNote(96 + std::array{0, 4, 7, 12}[i]), 0.5, 3.0, 1.0, 0.15),
                Tenue + 0.12 + 0.08 * i, 0.12);

    ajouter(s, foule(Longueur), 0.0, 0.55);

    s.resize(echantillons(Longueur));
    retirerContinu(s);
    normaliser(s, CreteEffets);
    fondus(s, 0.002, 0.25);
    return s;
}

} // namespace brivanto::sons
