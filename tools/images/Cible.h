#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

namespace brivanto::images {

// Concentric blue, white and red rings with a red bull's eye, inside a copper bezel.
void peintCibleRonde(QPainter& peintre, QPointF centre, qreal rayon);

// The target pieces, 40 x 40 on black: sorte 0 is the round target, 1 the same rings
// on a riveted copper plate, 2 a gold sight with cross hairs.
QImage dessineCible(int sorte);

} // namespace brivanto::images
