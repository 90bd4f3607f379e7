#pragma once
// Envelopes: how a level (amplitude, filter cut-off, pitch) moves along a sound.

#include <initializer_list>
#include <vector>

namespace brivanto::sons {

// Straight lines through (time in seconds, value) points; flat before the first and after
// the last.
class Enveloppe {
public:
    struct Point {
        double t;
        double v;
    };
    Enveloppe(std::initializer_list<Point> points) : points_(points) {}
    double operator()(double t) const;

private:
    std::vector<Point> points_;
};

// Attack, decay to a sustain level, held until `duree`, then released; 0 after the release.
double adsr(double t, double attaque, double declin, double maintien, double relache, double duree);

// Rises over `attaque` seconds, then dies away exponentially with time constant `tau`.
double percussion(double t, double attaque, double tau);

} // namespace brivanto::sons
