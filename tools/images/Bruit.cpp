/*
 * Makes repeatable noise in three layers: a hash gives each grid point a fixed value,
 * interpolation fills the space between points, and a weighted sum of finer and finer grids adds
 * detail.
 */
#include "Bruit.h"

#include <cmath>

namespace brivanto::images {

double hasard(std::int32_t x, std::int32_t y, std::uint32_t graine) {
    std::uint32_t h = graine * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    // The rotation between the two coordinates keeps x and y from being interchangeable.
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // Dividing by 2^32 gives 0 up to, but not including, 1.
    return static_cast<double>(h) / 4294967296.0;
}

double bruitLisse(double x, double y, std::uint32_t graine) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    // Flat at 0 and 1, so neighbouring cells join without a crease; 0.25 becomes 0.15625.
    const auto adoucit = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double tx = adoucit(x - fx);
    const double ty = adoucit(y - fy);
    const double a = hasard(ix, iy, graine);
    const double b = hasard(ix + 1, iy, graine);
    const double c = hasard(ix, iy + 1, graine);
    const double d = hasard(ix + 1, iy + 1, graine);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double bruitFractal(double x, double y, std::uint32_t graine, int octaves) {
    double somme = 0.0;
    double poids = 0.5;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        somme += poids * bruitLisse(x, y, graine + static_cast<std::uint32_t>(i) * 101u);
        total += poids;
        x *= 2.0;
        y *= 2.0;
        poids *= 0.5;
    }
    // Brings the sum back to 0 to 1: three octaves weigh 0.875. `octaves` must be at least 1, or
    // this is 0 / 0.
    return somme / total;
}

} // namespace brivanto::images
