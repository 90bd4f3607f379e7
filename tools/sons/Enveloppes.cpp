/*
 * Computes a level from a time in seconds, by straight lines between points, a four-stage note
 * shape or a rise with an exponential fall; nothing is kept between calls, so times may come in
 * any order.
 */
#include "Enveloppes.h"

#include <cmath>

namespace brivanto::sons {

double Enveloppe::operator()(double t) const {
    if (points_.empty())
        return 0.0;
    if (t <= points_.front().t)
        return points_.front().v;
    // Two points at the same time make a step: the first value holds at that instant, the second
    // just after.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Point& a = points_[i - 1];
        const Point& b = points_[i];
        if (t <= b.t)
            return b.t > a.t ? a.v + (b.v - a.v) * (t - a.t) / (b.t - a.t) : b.v;
    }
    return points_.back().v;
}

double adsr(double t, double attaque, double declin, double maintien, double relache,
            double duree) {
    if (t < 0.0)
        return 0.0;
    auto avantRelache = [&](double u) {
        if (u < attaque)
            return u / attaque;
        if (u < attaque + declin)
            return 1.0 - (1.0 - maintien) * (u - attaque) / declin;
        return maintien;
    };
    if (t < duree)
        return avantRelache(t);
    // The release starts from the level reached at `duree`, even in mid-attack: a 0.1 s attack cut
    // at 0.05 s fades from 0.5.
    if (t < duree + relache)
        return avantRelache(duree) * (1.0 - (t - duree) / relache);
    return 0.0;
}

double percussion(double t, double attaque, double tau) {
    if (t < 0.0)
        return 0.0;
    if (t < attaque)
        return t / attaque;
    return std::exp(-(t - attaque) / tau);
}

} // namespace brivanto::sons
