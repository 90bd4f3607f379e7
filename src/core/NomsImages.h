#pragma once
// Names of the piece pictures, relative to the program's folder, with '/' and their exact case.

#include <string>

namespace brivanto {

// Explosion frame shown by the countdown tick while `compteur` steps remain (20 to 1):
// "images/expl02.bmp" to "images/expl21.bmp".
std::string nomImageExplosion(int compteur);

// "images/Obs1.bmp" for kind 0 (destructible), "images/Obs2.bmp" for kind 1...
std::string nomImageObstacle(int sorte);

// "images/Laser1.bmp" (right) to "images/Laser4.bmp" (down).
std::string nomImageLaser(int angle);

// "images/cible1.bmp" for kind 0...
std::string nomImageCible(int sorte);

} // namespace brivanto
