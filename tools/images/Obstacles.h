#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdint>

namespace brivanto::images {

// Courses of bricks over the rectangle, set pixel by pixel so that the joints stay
// sharp at any size. A course is hauteurRang pixels high and a brick longueurBrique
// pixels long, joints included.
void peintBriques(QImage& image, const QRect& zone, int hauteurRang, int longueurBrique,
                  std::uint32_t graine);

// A blue-green steel block with bevelled edges and a rivet in each corner.
void peintAcier(QPainter& peintre, const QRectF& zone, qreal biseau, qreal rayonRivet);

// The obstacle pieces, 30 x 30: sorte 0 the brick wall, 1 the steel block.
QImage dessineObstacle(int sorte);

} // namespace brivanto::images
