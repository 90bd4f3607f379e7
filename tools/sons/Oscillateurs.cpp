/*
 * Produces waveforms one sample at a time from a phase counted in cycles, from 0 up to 1. Phase
 * keeps the position and the last step; the waveform functions hold no state and compute a value
 * from what they are given. scie and carre also need the step, to know how wide a stretch around a
 * jump to smooth.
 */
#include "Oscillateurs.h"

#include "Signal.h"

#include <cmath>
#include <numbers>

namespace brivanto::sons {

double Phase::avancer(double frequence) {
    const double avant = phase_;
    pas_ = frequence / Frequence;
    phase_ += pas_;
    phase_ -= std::floor(phase_);
    return avant;
}

double sinus(double phase) {
    return std::sin(2.0 * std::numbers::pi * phase);
}

double triangle(double phase) {
    return 1.0 - 4.0 * std::abs(phase - 0.5);
}

namespace {

// Smooths the jump of a waveform that wraps at phase 0.
double polyBlep(double t, double dt) {
    if (dt <= 0.0)
        return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

double scie(double phase, double pas) {
    return 2.0 * phase - 1.0 - polyBlep(phase, pas);
}

double carre(double phase, double pas, double largeur) {
    double v = phase < largeur ? 1.0 : -1.0;
    v += polyBlep(phase, pas);
    // The falling edge sits at `largeur`, so the phase is shifted to make that edge the wrap
    // point.
    v -= polyBlep(std::fmod(phase + 1.0 - largeur, 1.0), pas);
    return v;
}

double frequenceNote(double noteMidi) {
    return 440.0 * std::pow(2.0, (noteMidi - 69.0) / 12.0);
}

double Bruit::uniforme() {
    // xorshift32: plenty for audio noise, and the same on every machine.
    etat_ ^= etat_ << 13;
    // A non-zero state never becomes zero here, which is why the constructor replaces a zero seed.
    etat_ ^= etat_ >> 17;
    etat_ ^= etat_ << 5;
    return static_cast<double>(etat_) / 4294967296.0;
}

double Bruit::blanc() {
    return 2.0 * uniforme() - 1.0;
}

} // namespace brivanto::sons
