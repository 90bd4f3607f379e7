#pragma once

#include <QPainter>

namespace brivanto::images {

// An eraser lying along +x: its rubbing end is centred on the origin, its blue sleeve
// runs to x = longueur.
void peintGomme(QPainter& peintre, qreal longueur, qreal largeur);

} // namespace brivanto::images
