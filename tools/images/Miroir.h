#pragma once

#include <QPainter>
#include <QPointF>

namespace brivanto::images {

// A small likeness of the mirror piece: copper ring, pivot, purple bar at the given angle
// (degrees, counter-clockwise from the right) and its white reflecting edge.
void peintMiroir(QPainter& peintre, QPointF centre, qreal rayon, qreal angle);

// The same in two layers, for a picture that slips a beam in between.
void peintAnneauMiroir(QPainter& peintre, QPointF centre, qreal rayon);
void peintBarreMiroir(QPainter& peintre, QPointF centre, qreal rayon, qreal angle);

} // namespace brivanto::images
