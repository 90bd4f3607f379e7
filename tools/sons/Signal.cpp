/*
 * Works in place on whole sounds held as vectors of samples. Times come in seconds and go through
 * echantillons, so a zero or negative time becomes zero samples.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brivanto::sons {

void ajouter(Signal& cible, const Signal& source, double debut, double gain) {
    const std::size_t depart = echantillons(debut);
    if (cible.size() < depart + source.size())
        cible.resize(depart + source.size(), 0.0);
    for (std::size_t i = 0; i < source.size(); ++i)
        cible[depart + i] += gain * source[i];
}

double crete(const Signal& s) {
    double c = 0.0;
    for (double v : s)
        c = std::max(c, std::abs(v));
    return c;
}

void normaliser(Signal& s, double dbfs) {
    const double c = crete(s);
    if (c <= 0.0)
        return;
    // `dbfs` is negative for a level below full scale: at -6 the target is about 0.5, so a peak of
    // 0.25 is scaled by about 2. Silence has returned already, as it would divide by zero.
    const double facteur = std::pow(10.0, dbfs / 20.0) / c;
    for (double& v : s)
        v *= facteur;
}

void fondus(Signal& s, double entree, double sortie) {
    const std::size_t ne = std::min(echantillons(entree), s.size());
    const std::size_t ns = std::min(echantillons(sortie), s.size());
    // The gain starts at exactly 0 and passes 0.5 halfway. Where the two fades overlap, both gains
    // apply.
    for (std::size_t i = 0; i < ne; ++i)
        s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / ne);
    for (std::size_t i = 0; i < ns; ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / ns);
}

void echo(Signal& s, double retard, double retour) {
    const std::size_t d = echantillons(retard);
    if (d == 0)
        return;
    double terne = 0.0; // a one-pole low-pass in the loop: each repeat a little duller
    for (std::size_t i = d; i < s.size(); ++i) {
        // s[i - d] already holds earlier echoes, so going forwards is what makes them repeat.
        // `retour` must stay below 1 for them to die away.
        terne += 0.45 * (s[i - d] - terne);
        s[i] += retour * terne;
    }
}

void retirerContinu(Signal& s) {
    // One-pole high-pass at about 20 Hz.
    const double r = std::exp(-2.0 * std::numbers::pi * 20.0 / Frequence);
    double entreePrec = 0.0, sortiePrec = 0.0;
    for (double& v : s) {
        // A constant input of 1 comes out as 1, 0.997, 0.994 and so on towards 0. The raw input is
        // saved before `v` is overwritten.
        const double sortie = v - entreePrec + r * sortiePrec;
        entreePrec = v;
        sortiePrec = sortie;
        v = sortie;
    }
}

} // namespace brivanto::sons
