#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>

namespace brivanto::images {

// Board pictures are opaque on black; resource pictures are transparent.
QImage toileNoire(int largeur, int hauteur);
QImage toileTransparente(int largeur, int hauteur);

// An antialiased painter with no pen and no brush yet.
void preparePeintre(QPainter& peintre);

QColor melange(const QColor& a, const QColor& b, double t);
QColor nuance(const QColor& couleur, int delta);

// A domed rivet head, lit from the top left.
void peintRivet(QPainter& peintre, QPointF centre, qreal rayon, const QColor& teinte);

// Surrounds every visible pixel with a one-pixel halo of the given colour, so that a
// cursor or a button picture reads on any background.
QImage avecContour(const QImage& motif, const QColor& contour);

// The washed-out grey look of a disabled button.
QImage enGris(const QImage& image);

} // namespace brivanto::images
