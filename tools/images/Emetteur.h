#pragma once

#include <QImage>
#include <QPainter>

namespace brivanto::images {

// Paints the emitter pointing along +x around the origin, where the beam leaves it; one
// unit is one pixel of the 40 x 40 piece, and the drawing stays within 19.5 units.
void peintEmetteur(QPainter& peintre);

// The emitter on black, square, its beam leaving from pixel (20, 20): quart 0 points
// right, 1 up, 2 left, 3 down.
QImage dessineEmetteur(int cote, int quart);

} // namespace brivanto::images
