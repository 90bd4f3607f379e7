#include "core/Miroir.h"

#include "core/Angles.h"
#include "core/Regles.h"

#include <cmath>
#include <numbers>

namespace brivanto {

namespace {

// n kept as asked, or turned by 180 so that the reflecting face stays on the same side.
bool garderTelQuel(int c, int n) {
    if (0 <= c && c <= 89) {
        return (0 <= n && n < c + 90) || (c + 270 < n && n < 360);
    }
    if (90 <= c && c <= 270) {
        return (180 <= n && n < c + 90) || (c - 90 < n && n < 180);
    }
    if (271 <= c && c <= 359) {
        return (0 <= n && n < c - 270) || (c - 90 < n && n < 360);
    }
    return false;
}

} // namespace

int angleMiroirChoisi(int courant, int nouveau) {
    if ((courant - nouveau) % 180 == 0) {
        return -1;
    }
    const int choisi = garderTelQuel(courant, nouveau) ? nouveau : nouveau + 180;
    return normaliserAngle(choisi);
}

int angleMiroirCharge(uint8_t valeur) {
    const int choisi = angleMiroirChoisi(AngleMiroirNeuf, valeur * 5);
    return choisi < 0 ? AngleMiroirNeuf : choisi;
}

int angleVersCurseur(int x, int y, int largeur, int hauteur) {
    const double dx = x - largeur / 2.0;
    const double dy = y - hauteur / 2.0;
    double t = std::atan2(-dy, dx);
    if (t < 0) {
        t += 2 * std::numbers::pi;
    }
    const int d = static_cast<int>(t * 180.0 / std::numbers::pi);
    // 5 * trunc((d + 2.5) * 0.2), in integers: d is whole, so there is never a tie.
    const int a = 5 * ((2 * d + 5) / 10);
    return a == 360 ? 0 : a;
}

int arrondiPair(double v) {
    const double bas = std::floor(v);
    const double reste = v - bas;
    if (reste < 0.5) {
        return static_cast<int>(bas);
    }
    if (reste > 0.5) {
        return static_cast<int>(bas) + 1;
    }
    const int b = static_cast<int>(bas);
    return b % 2 == 0 ? b : b + 1;
}

TraitsMiroir traitsMiroir(int angle) {
    angle = normaliserAngle(angle);
    // At the axis angles the half-pixel offsets land on rounding ties. The mirror's picture is
    // drawn as if the angle were a hair below 90 and 180 degrees and a hair above 270, which
    // tips each tie one way; a tiny cosine or sine of the right sign does that exactly.
    constexpr double poil = 1e-9;
    double c = 0;
    double s = 0;
    switch (angle) {
    case 0:
        c = 1;
        s = 0;
        break;
    case 90:
        c = poil;
        s = 1;
        break;
    case 180:
        c = -1;
        s = poil;
        break;
    case 270:
        c = poil;
        s = -1;
        break;
    default: {
        const double r = angle * std::numbers::pi / 180.0;
        c = std::cos(r);
        s = std::sin(r);
        break;
    }
    }
    const int cx = TailleMiroir / 2;
    const int cy = TailleMiroir / 2;
    const auto R = arrondiPair;
    TraitsMiroir t;
    t.barreDe = {cx - R(18 * c + 0.5 * s), cy + R(18 * s - 0.5 * c)};
    t.barreA = {cx + R(18 * c - 0.5 * s), cy - R(18 * s + 0.5 * c)};
    t.bordDe = {cx - R(18 * c - s), cy + R(18 * s + c)};
    t.bordA = {cx + R(18 * c + s), cy - R(18 * s - c)};
    return t;
}

} // namespace brivanto
