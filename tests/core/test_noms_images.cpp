/*
 * Checks how a piece's number or angle becomes the path of its bitmap, comparing whole strings so
 * that folder, letter case and zero padding all count.
 */
#include "core/NomsImages.h"

#include <gtest/gtest.h>

namespace brivanto {
namespace {

// The file number is 22 minus the argument: 20 gives 02 and 1 gives 21. 13 and 12 sit on either
// side of the step from a padded 09 to 10.
TEST(NomImageExplosion, VingtImagesDe02A21) {
    EXPECT_EQ(nomImageExplosion(20), "images/expl02.bmp");
    EXPECT_EQ(nomImageExplosion(13), "images/expl09.bmp");
    EXPECT_EQ(nomImageExplosion(12), "images/expl10.bmp");
    EXPECT_EQ(nomImageExplosion(10), "images/expl12.bmp");
    EXPECT_EQ(nomImageExplosion(1), "images/expl21.bmp");
}

TEST(NomsImages, PiecesParSorteEtAngle) {
    EXPECT_EQ(nomImageObstacle(0), "images/Obs1.bmp");
    EXPECT_EQ(nomImageObstacle(1), "images/Obs2.bmp");
    EXPECT_EQ(nomImageLaser(0), "images/Laser1.bmp");
    EXPECT_EQ(nomImageLaser(90), "images/Laser2.bmp");
    EXPECT_EQ(nomImageLaser(180), "images/Laser3.bmp");
    EXPECT_EQ(nomImageLaser(270), "images/Laser4.bmp");
    EXPECT_EQ(nomImageCible(0), "images/cible1.bmp");
    EXPECT_EQ(nomImageCible(2), "images/cible3.bmp");
    EXPECT_EQ(nomImageCible(255), "images/cible256.bmp");
}

} // namespace
} // namespace brivanto
