#include "core/Miroir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace brivanto {
namespace {

constexpr int Inchange = -1;

TEST(AngleMiroirChoisi, Table) {
    struct Cas {
        int courant, nouveau, attendu;
    };
    const Cas cas[] = {
        // From 0.
        {0, 45, 45},
        {0, 315, 315},
        {0, 90, 270},
        {0, 270, 90},
        {0, 135, 315},
        {0, 180, Inchange},
        {0, 0, Inchange},
        {0, 360, Inchange},
        // From 90 and 270, the one exception at exactly a quarter turn: 270 keeps 180.
        {90, 0, 180},
        {90, 180, 0},
        {270, 0, 180},
        {270, 180, 180},
        {270, 90, Inchange},
        // A new mirror (angle 1) keeps 0 to 90 and 275 to 355, turns the others.
        {1, 0, 0},
        {1, 45, 45},
        {1, 90, 90},
        {1, 95, 275},
        {1, 135, 315},
        {1, 180, 0},
        {1, 225, 45},
        {1, 270, 90},
        {1, 275, 275},
        {1, 355, 355},
        // Just inside and at a quarter turn, on each row of the rule.
        {45, 130, 130},
        {45, 135, 315},
        {45, 320, 320},
        {45, 315, 135},
        {180, 265, 265},
        {180, 270, 90},
        {180, 95, 95},
        {180, 90, 270},
        {300, 25, 25},
        {300, 30, 210},
        {300, 215, 215},
        {300, 210, 30},
        // Beyond 359: always turned, then reduced.
        {0, 400, 220},
        {10, 375, 195},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(angleMiroirChoisi(c.courant, c.nouveau), c.attendu)
            << "de " << c.courant << " vers " << c.nouveau;
    }
}

int ecartCirculaire(int a, int b) {
    const int e = std::abs(a - b) % 360;
    return e > 180 ? 360 - e : e;
}

// Over every pair of game angles: the same line changes nothing; otherwise the mirror takes the
// asked angle or its opposite, whichever lies within a quarter turn of where it stands.
TEST(AngleMiroirChoisi, GardeLaFaceSurTousLesAngles) {
    for (int c = 0; c < 360; c += 5) {
        for (int n = 0; n < 360; n += 5) {
            const int r = angleMiroirChoisi(c, n);
            if (ecartCirculaire(c, n) % 180 == 0) {
                EXPECT_EQ(r, Inchange) << c << " " << n;
                continue;
            }
            ASSERT_TRUE(r == n || r == (n + 180) % 360) << c << " " << n;
            const int e = ecartCirculaire(c, r);
            if (ecartCirculaire(c, n) == 90) {
                const int attendu = c == 270 && n == 180 ? 180 : (n + 180) % 360;
                EXPECT_EQ(r, attendu) << c << " " << n;
            } else {
                EXPECT_LT(e, 90) << c << " " << n;
            }
        }
    }
}

TEST(AngleVersCurseur, Directions) {
    struct Cas {
        int x, y, attendu;
    };
    const Cas cas[] = {
        {40, 20, 0},    // right
        {20, 0, 90},    // above
        {0, 20, 180},   // left
        {20, 40, 270},  // below
        {40, 1, 45},    //
        {40, 3, 40},    // 41.9 degrees
        {40, 2, 45},    // 43.5 degrees
        {31, 21, 355},  // 357.3 degrees
        {40, 21, 0},    // 358.5 degrees
        {121, 21, 0},   // 359.7 degrees, outside the piece (the mouse is captured)
        {-10, 20, 180}, // negative coordinates
        {20, -30, 90},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(angleVersCurseur(c.x, c.y), c.attendu) << c.x << ", " << c.y;
    }
}

TEST(AngleVersCurseur, AutreTaille) {
    // Centre of a 40 x 40 piece: (20, 20) exactly; straight below it is 270.
    EXPECT_EQ(angleVersCurseur(20, 39, 40, 40), 270);
    EXPECT_EQ(angleVersCurseur(39, 20, 40, 40), 0);
}

TEST(ArrondiPair, MoitiesVersLePair) {
    struct Cas {
        double v;
        int attendu;
    };
    const Cas cas[] = {{0.5, 0},   {1.5, 2},  {2.5, 2},  {20.5, 20},  {-0.5, 0},  {-1.5, -2},
                       {-2.5, -2}, {0.49, 0}, {0.51, 1}, {-0.51, -1}, {-0.49, 0}, {17.999, 18}};
    for (const Cas& c : cas) {
        EXPECT_EQ(arrondiPair(c.v), c.attendu) << c.v;
    }
}

TEST(TraitsMiroir, AnglesDesAxesEtDiagonale) {
    struct Cas {
        int angle;
        TraitsMiroir attendu;
    };
    const Cas cas[] = {
        {0, {{2, 20}, {38, 20}, {2, 21}, {38, 21}}},
        {90, {{19, 38}, {20, 2}, {21, 38}, {21, 2}}},
        {180, {{38, 21}, {2, 20}, {38, 19}, {2, 19}}},
        {270, {{20, 2}, {21, 38}, {19, 2}, {19, 38}}},
        {45, {{7, 32}, {32, 7}, {8, 33}, {33, 8}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.angle);
        const TraitsMiroir t = traitsMiroir(c.angle);
        EXPECT_EQ(t.barreDe, c.attendu.barreDe);
        EXPECT_EQ(t.barreA, c.attendu.barreA);
        EXPECT_EQ(t.bordDe, c.attendu.bordDe);
        EXPECT_EQ(t.bordA, c.attendu.bordA);
    }
}

// At every game angle the bar runs along the angle, 36 pixels long, inside the picture, and
// the white edge lies on the reflecting face, the side at angle - 90.
TEST(TraitsMiroir, BordBlancDuCoteReflechissant) {
    for (int angle = 0; angle < 360; angle += 5) {
        SCOPED_TRACE(angle);
        const TraitsMiroir t = traitsMiroir(angle);
        const double r = angle * std::numbers::pi / 180.0;
        const double ux = std::cos(r), uy = -std::sin(r); // along the angle, screen y down
        const double bx = t.barreA.x - t.barreDe.x, by = t.barreA.y - t.barreDe.y;
        EXPECT_NEAR(std::hypot(bx, by), 36.0, 1.5);
        EXPECT_GT(bx * ux + by * uy, 34.0);
        for (const Point p : {t.barreDe, t.barreA, t.bordDe, t.bordA}) {
            EXPECT_TRUE(p.x >= 0 && p.x < TailleMiroir && p.y >= 0 && p.y < TailleMiroir);
        }
        // Side at angle - 90, in screen coordinates: (sin, cos).
        const double fx = std::sin(r), fy = std::cos(r);
        const double mx = (t.bordDe.x + t.bordA.x - t.barreDe.x - t.barreA.x) / 2.0;
        const double my = (t.bordDe.y + t.bordA.y - t.barreDe.y - t.barreA.y) / 2.0;
        EXPECT_GT(mx * fx + my * fy, 0.0);
    }
}

} // namespace
} // namespace brivanto
