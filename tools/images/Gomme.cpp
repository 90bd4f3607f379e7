/*
 * Paints an eraser from three overlapping shapes, the rubber, the sleeve and its white band, and
 * gives the painter back as it was.
 */
#include "Gomme.h"

#include "Couleurs.h"

#include <QLinearGradient>

namespace brivanto::images {

void peintGomme(QPainter& peintre, qreal longueur, qreal largeur) {
    peintre.save();
    const qreal demi = largeur / 2;
    const qreal caoutchouc = longueur * 0.4;
    // Narrow erasers get a thinner outline.
    const qreal trait = largeur >= 8 ? 1.0 : 0.7;

    QLinearGradient rose(0, -demi, 0, demi);
    rose.setColorAt(0.0, QColor(255, 196, 206));
    rose.setColorAt(0.5, QColor(246, 140, 160));
    rose.setColorAt(1.0, QColor(196, 84, 110));
    peintre.setPen(QPen(contourSombre, trait));
    peintre.setBrush(rose);
    // Two units longer than its share, so that the sleeve painted next hides the rounded far
    // corners.
    peintre.drawRoundedRect(QRectF(0, -demi, caoutchouc + 2, largeur), 1.5, 1.5);

    QLinearGradient bleu(0, -demi, 0, demi);
    bleu.setColorAt(0.0, QColor(120, 170, 255));
    bleu.setColorAt(0.5, QColor(46, 100, 220));
    bleu.setColorAt(1.0, QColor(24, 54, 140));
    peintre.setBrush(bleu);
    peintre.drawRoundedRect(QRectF(caoutchouc, -demi, longueur - caoutchouc, largeur), 1.0, 1.0);
    // A white band printed on the sleeve.
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(235, 240, 250));
    // Inset by the outline's width to leave the sleeve's edges dark. At 18 x 9 the sleeve starts
    // at 7.2 and the band at about 12.1.
    peintre.drawRect(QRectF(caoutchouc + (longueur - caoutchouc) * 0.45, -demi + trait,
                            (longueur - caoutchouc) * 0.18, largeur - 2 * trait));
    peintre.restore();
}

} // namespace brivanto::images
