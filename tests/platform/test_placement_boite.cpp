// Where a box goes to hide none of the places it talks about.

#include "platform/PlacementBoite.h"

#include <gtest/gtest.h>

namespace brivanto {
namespace {

const QRect Ecran(0, 0, 1280, 1024);
// A box of 300 x 200 at its usual place, the middle of the screen.
const QRect Centre(490, 412, 300, 200);

TEST(PlacementBoite, DeCoteQuandElleCouvriraitCeQuOnMontre) {
    const struct {
        const char* nom;
        QRect usuelle;
        std::vector<QRect> aEviter;
        QPoint attendu;
    } cas[] = {
        {"rien a eviter", Centre, {}, Centre.topLeft()},
        {"rien dessous", Centre, {{100, 100, 60, 60}}, Centre.topLeft()},
        // A piece in the middle: the box goes to its right.
        {"piece au milieu", Centre, {{600, 480, 60, 60}}, {600 + 60 + 8, 412}},
        // No room to its right: to its left.
        {"piece a droite", Centre, {{700, 480, 560, 60}}, {700 - 8 - 300, 412}},
        // No room beside them: below.
        {"bande en travers", Centre, {{0, 480, 1280, 60}}, {490, 480 + 60 + 8}},
        // Kept on the screen whatever its usual place.
        {"hors de l'ecran", QRect(1100, 900, 300, 200), {}, {980, 824}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QPoint coin = placementHors(c.usuelle, Ecran, c.aEviter);
        EXPECT_EQ(coin, c.attendu) << coin.x() << "," << coin.y();
        const QRect place(coin, c.usuelle.size());
        EXPECT_TRUE(Ecran.contains(place));
        for (const QRect& r : c.aEviter)
            EXPECT_FALSE(place.intersects(r));
    }
}

// Nowhere free: the place that hides the least. Two bands leave too little room between them;
// beside the piece in the gap, the box hides only the bands' edges.
TEST(PlacementBoite, PartoutCouverteLaMoinsGenante) {
    const QRect piece(540, 450, 200, 125);
    const std::vector<QRect> aEviter = {{0, 0, 1280, 450}, {0, 575, 1280, 449}, piece};
    const QRect place(placementHors(Centre, Ecran, aEviter), Centre.size());
    EXPECT_EQ(place.topLeft(), QPoint(980, 412));
    EXPECT_FALSE(place.intersects(piece));
}

} // namespace
} // namespace brivanto
