// Level start: a quick rising C major arpeggio of bells, capped by a held brass chord with a
// sparkle on top. Kept near 1.3 s: the level does not start until it has finished.

#include "Effets.h"
#include "Oscillateurs.h"
#include "Voix.h"

namespace brivanto::sons {

Signal effetDebut() {
    constexpr double Longueur = 1.3;
    Signal s(echantillons(Longueur));

    constexpr int Arpege[] = {72, 76, 79, 84}; // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i)
        ajouter(s, cloche(frequenceNote(Arpege[i]), 0.6, 2.0, 2.2, 0.16), 0.075 * i, 0.45);

    constexpr int Accord[] = {72, 76, 79, 84}; // C5 E5 G5 C6
    for (int note : Accord)
        ajouter(s, cuivre(frequenceNote(note), 0.55, 0.35, 0.006), 0.32, 0.22);
    ajouter(s, cloche(frequenceNote(96), 0.9, 3.0, 1.2, 0.25), 0.32, 0.25); // C7 sparkle
    ajouter(s, cloche(frequenceNote(48), 0.9, 1.0, 1.5, 0.35), 0.32, 0.35); // C3 underneath

    s.resize(echantillons(Longueur));
    echo(s, 0.11, 0.22);
    retirerContinu(s);
    normaliser(s, CreteEffets);
    fondus(s, 0.002, 0.15);
    return s;
}

} // namespace brivanto::sons
