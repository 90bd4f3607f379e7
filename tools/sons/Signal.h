#pragma once
// A mono sound as floating-point samples in [-1, 1], and the helpers every effect shares:
// placing one sound inside another, levels, fades, echo.

#include <cstddef>
#include <vector>

namespace brivanto::sons {

inline constexpr int Frequence = 44100; // samples per second of every effect

using Signal = std::vector<double>;

inline std::size_t echantillons(double secondes) {
    return secondes <= 0 ? 0 : static_cast<std::size_t>(secondes * Frequence + 0.5);
}

inline double duree(const Signal& s) {
    return static_cast<double>(s.size()) / Frequence;
}

// Adds `source` times `gain` into `cible` from `debut` seconds on; `cible` grows if needed.
void ajouter(Signal& cible, const Signal& source, double debut, double gain = 1.0);

double crete(const Signal& s);

// Scales so that the highest sample sits at `dbfs` decibels below full scale.
void normaliser(Signal& s, double dbfs);

// Raised-cosine fades at both ends, so that the sound starts and stops without a click.
void fondus(Signal& s, double entree, double sortie);

// Feedback echo inside the sound's own length: each repeat `retard` seconds later, `retour`
// times quieter, lightly dulled.
void echo(Signal& s, double retard, double retour);

// Removes the constant part and the rumble below about 20 Hz.
void retirerContinu(Signal& s);

} // namespace brivanto::sons
