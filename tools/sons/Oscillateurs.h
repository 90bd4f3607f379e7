#pragma once
// Oscillators driven sample by sample, so that pitch can glide freely: a phase accumulator and
// the waveforms read from it. Saw and square are band-limited (polyBLEP) to keep high notes
// free of aliasing; the noise is seeded, so every build makes the same files.

#include <cstdint>

namespace brivanto::sons {

class Phase {
public:
    // Moves on by one sample at `frequence` Hz; returns the phase before the step, in [0, 1).
    double avancer(double frequence);
    // Phase increment of the last step: the width of the band-limiting correction.
    double pas() const { return pas_; }

private:
    double phase_ = 0.0;
    double pas_ = 0.0;
};

double sinus(double phase);
double triangle(double phase);
double scie(double phase, double pas);                        // rising, -1 to 1
double carre(double phase, double pas, double largeur = 0.5); // pulse of the given duty cycle

double frequenceNote(double noteMidi); // 69 = A4 = 440 Hz

class Bruit {
public:
    explicit Bruit(uint32_t graine = 0x9E3779B9u) : etat_(graine ? graine : 1u) {}
    double blanc();    // uniform in [-1, 1)
    double uniforme(); // uniform in [0, 1)

private:
    uint32_t etat_;
};

} // namespace brivanto::sons
