/*
 * Paints a mirror as two layers sharing a centre and a radius: a dark disc with its ring and
 * pivot, then a bar turned to an angle. peintMiroir runs them in that order, so the bar crosses
 * over the pivot. Both layers save and restore the painter, leaving the caller's pen and brush as
 * they were.
 */
#include "Miroir.h"

#include "Couleurs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brivanto::images {

void peintAnneauMiroir(QPainter& peintre, QPointF centre, qreal rayon) {
    peintre.save();
    // A pen straddles its path, so the ellipse is inset by half the pen width to keep the ring
    // within rayon.
    const qreal anneau = std::max<qreal>(1.0, rayon * 0.12);
    peintre.setPen(QPen(anneauMiroir, anneau));
    peintre.setBrush(QColor(8, 8, 10));
    peintre.drawEllipse(centre, rayon - anneau / 2, rayon - anneau / 2);

    peintre.setPen(Qt::NoPen);
    peintre.setBrush(pivotMiroir);
    peintre.drawEllipse(centre, rayon * 0.22, rayon * 0.22);
    peintre.restore();
}

void peintBarreMiroir(QPainter& peintre, QPointF centre, qreal rayon, qreal angle) {
    peintre.save();
    const qreal a = angle * std::numbers::pi / 180.0;
    // Screen y grows downwards, hence the minus: at 90 degrees le_long is (0, -1), pointing up.
    const QPointF le_long(std::cos(a), -std::sin(a));
    // The reflecting face is on the side at angle - 90.
    const QPointF face(std::sin(a), std::cos(a));
    const qreal demi = rayon * 0.82;
    const qreal epaisseur = std::max<qreal>(2.0, rayon * 0.2);
    peintre.setPen(QPen(barreMiroir, epaisseur, Qt::SolidLine, Qt::FlatCap));
    peintre.drawLine(centre - le_long * demi, centre + le_long * demi);
    const qreal trait = std::max<qreal>(0.9, epaisseur / 3);
    // Aligns the outer edges of line and bar: for rayon 9 the widths are 0.9 and 1.8, so the shift
    // is 0.45.
    const QPointF bord = face * (epaisseur - trait) / 2;
    peintre.setPen(QPen(bordMiroir, trait, Qt::SolidLine, Qt::FlatCap));
    peintre.drawLine(centre - le_long * demi + bord, centre + le_long * demi + bord);
    peintre.restore();
}

void peintMiroir(QPainter& peintre, QPointF centre, qreal rayon, qreal angle) {
    peintAnneauMiroir(peintre, centre, rayon);
    peintBarreMiroir(peintre, centre, rayon, angle);
}

} // namespace brivanto::images
