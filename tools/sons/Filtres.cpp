/*
 * Filters one sample per call and keeps the past in the object, so each signal needs its own
 * filter, fed once per sample and in order.
 */
#include "Filtres.h"

#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brivanto::sons {

FiltreEtatVariable::Sorties FiltreEtatVariable::traiter(double entree, double coupure,
                                                        double resonance) {
    // Stays below half the sampling rate, where the tangent below would blow up.
    coupure = std::clamp(coupure, 10.0, 0.45 * Frequence);
    const double g = std::tan(std::numbers::pi * coupure / Frequence);
    // Damping is the inverse of resonance, at most 2.
    const double k = 1.0 / std::max(resonance, 0.5);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = entree - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, entree - k * v1 - v2};
}

double PasseBasUnPole::traiter(double entree, double coupure) {
    // The fraction of the gap to the input closed at each sample; higher cut-offs bring it nearer
    // 1.
    const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * coupure / Frequence);
    etat_ += a * (entree - etat_);
    return etat_;
}

} // namespace brivanto::sons
