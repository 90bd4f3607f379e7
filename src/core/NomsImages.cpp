/*
 * Builds relative picture paths by joining a fixed prefix, a number worked out from the argument,
 * and ".bmp".
 */
#include "core/NomsImages.h"

namespace brivanto {

std::string nomImageExplosion(int compteur) {
    // A count of 20 gives 2, so "expl02"; 12 gives 10, which needs no padding zero.
    const int n = 22 - compteur;
    return (n < 10 ? "images/expl0" : "images/expl") + std::to_string(n) + ".bmp";
}

std::string nomImageObstacle(int sorte) {
    return "images/Obs" + std::to_string(sorte + 1) + ".bmp";
}

std::string nomImageLaser(int angle) {
    // Integer division: 270 / 90 + 1 gives Laser4.
    return "images/Laser" + std::to_string(angle / 90 + 1) + ".bmp";
}

std::string nomImageCible(int sorte) {
    return "images/cible" + std::to_string(sorte + 1) + ".bmp";
}

} // namespace brivanto
