#pragma once

#include <cstdint>

namespace brivanto::images {

// Deterministic noise: the same seed gives the same pixels on every machine, so the
// pictures do not change from one build to the next.
double hasard(std::int32_t x, std::int32_t y, std::uint32_t graine);
double bruitLisse(double x, double y, std::uint32_t graine);
double bruitFractal(double x, double y, std::uint32_t graine, int octaves);

} // namespace brivanto::images
