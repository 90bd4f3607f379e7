#pragma once
// Angles in whole degrees, counter-clockwise from screen right.

namespace brivanto {

// `a` brought into 0 to 359, whatever its sign.
constexpr int normaliserAngle(int a) {
    return ((a % 360) + 360) % 360;
}

} // namespace brivanto
