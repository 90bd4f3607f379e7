#include "Emetteur.h"

#include "Couleurs.h"
#include "Toile.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace brivanto::images {

namespace {

// Lit from straight above: bright along the axis, dark on both flanks. The same shading
// holds whichever way the emitter is turned.
QLinearGradient cylindre(qreal demiLargeur, const QColor& flanc, const QColor& milieu,
                         const QColor& reflet) {
    QLinearGradient degrade(0, -demiLargeur, 0, demiLargeur);
    degrade.setColorAt(0.0, flanc);
    degrade.setColorAt(0.22, melange(flanc, milieu, 0.75));
    degrade.setColorAt(0.42, milieu);
    degrade.setColorAt(0.5, reflet);
    degrade.setColorAt(0.58, milieu);
    degrade.setColorAt(0.78, melange(flanc, milieu, 0.75));
    degrade.setColorAt(1.0, flanc);
    return degrade;
}

void peintCorps(QPainter& peintre) {
    const QColor flanc(40, 44, 52);
    const QColor acier(150, 158, 170);
    const QColor reflet(236, 240, 245);

    peintre.setPen(QPen(contourSombre, 1.0));
    peintre.setBrush(cylindre(11.5, flanc, acier, reflet));
    peintre.drawRoundedRect(QRectF(-18, -11, 20, 22), 3.5, 3.5);

    // Cooling fins across the tube.
    for (const qreal x : {-14.0, -11.5, -9.0}) {
        peintre.setPen(QPen(QColor(30, 33, 40, 200), 1.0));
        peintre.drawLine(QPointF(x, -10.5), QPointF(x, 10.5));
        peintre.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
        peintre.drawLine(QPointF(x + 1, -9.5), QPointF(x + 1, 9.5));
    }

    // Copper end cap, in the mirrors' ring colour.
    peintre.setPen(QPen(contourSombre, 1.0));
    peintre.setBrush(
        cylindre(11.5, nuance(anneauMiroir, -95), anneauMiroir, nuance(anneauMiroir, 70)));
    QPainterPath culot;
    culot.addRoundedRect(QRectF(-18, -11, 3.5, 22), 1.5, 1.5);
    peintre.drawPath(culot);

    // The "ready" light.
    QRadialGradient voyant(QPointF(-5.0, -6.0), 2.6);
    voyant.setColorAt(0.0, QColor(230, 255, 230));
    voyant.setColorAt(0.45, vertVoyant);
    voyant.setColorAt(1.0, QColor(20, 90, 30));
    peintre.setPen(QPen(contourSombre, 0.8));
    peintre.setBrush(voyant);
    peintre.drawEllipse(QPointF(-5.0, -6.0), 2.0, 2.0);

    // An arrow on the tube, pointing the way the beam goes.
    QPainterPath fleche;
    fleche.moveTo(-6.5, 2.0);
    fleche.lineTo(-2.0, 6.0);
    fleche.lineTo(-6.5, 10.0);
    fleche.closeSubpath();
    peintre.setPen(QPen(QColor(90, 10, 14), 0.8));
    peintre.setBrush(rougeCible);
    peintre.drawPath(fleche);
}

void peintCanon(QPainter& peintre) {
    const QColor flanc(34, 38, 46);
    peintre.setPen(QPen(contourSombre, 1.0));
    peintre.setBrush(cylindre(4.5, flanc, QColor(120, 128, 140), QColor(215, 220, 228)));
    peintre.drawRect(QRectF(1.5, -4.5, 11, 9));

    // Copper collars where the barrel meets the tube.
    peintre.setBrush(
        cylindre(6.5, nuance(anneauMiroir, -95), anneauMiroir, nuance(anneauMiroir, 70)));
    peintre.drawRoundedRect(QRectF(1.5, -6.5, 3.5, 13), 1.0, 1.0);
    peintre.drawRoundedRect(QRectF(7.5, -5.5, 2.0, 11), 0.8, 0.8);

    // The nozzle widens towards the lens.
    QPainterPath buse;
    buse.moveTo(11.5, -4.5);
    buse.lineTo(16.0, -8.0);
    buse.lineTo(16.0, 8.0);
    buse.lineTo(11.5, 4.5);
    buse.closeSubpath();
    peintre.setBrush(cylindre(8.0, flanc, QColor(105, 112, 124), QColor(200, 206, 214)));
    peintre.drawPath(buse);
}

// A red lens, white-hot in its middle, with its light spilling onto the board.
void peintLentille(QPainter& peintre) {
    QRadialGradient halo(QPointF(18.0, 0), 9.0);
    halo.setColorAt(0.0, QColor(255, 60, 40, 150));
    halo.setColorAt(1.0, QColor(255, 30, 20, 0));
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(halo);
    peintre.drawRect(QRectF(16.0, -9.0, 3.5, 18.0));

    QLinearGradient verre(0, -7.0, 0, 7.0);
    verre.setColorAt(0.0, QColor(110, 0, 6));
    verre.setColorAt(0.3, QColor(235, 30, 30));
    verre.setColorAt(0.5, QColor(255, 120, 90));
    verre.setColorAt(0.7, QColor(235, 30, 30));
    verre.setColorAt(1.0, QColor(110, 0, 6));
    peintre.setPen(QPen(QColor(60, 0, 4), 1.0));
    peintre.setBrush(verre);
    peintre.drawRoundedRect(QRectF(16.0, -7.0, 3.0, 14.0), 1.5, 1.5);

    QRadialGradient feu(QPointF(17.8, 0), 4.0);
    feu.setColorAt(0.0, QColor(255, 255, 235));
    feu.setColorAt(0.4, QColor(255, 215, 120));
    feu.setColorAt(1.0, QColor(255, 80, 40, 0));
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(feu);
    peintre.drawEllipse(QPointF(17.8, 0), 2.0, 4.0);
}

} // namespace

void peintEmetteur(QPainter& peintre) {
    peintre.save();
    peintCorps(peintre);
    peintCanon(peintre);
    peintLentille(peintre);
    peintre.restore();
}

QImage dessineEmetteur(int cote, int quart) {
    QImage image = toileNoire(cote, cote);
    QPainter peintre(&image);
    preparePeintre(peintre);
    // Pixel (20, 20) has its centre at 20.5: whole units of the drawing fall on pixel
    // centres, so one-unit outlines come out sharp.
    peintre.translate(20.5, 20.5);
    peintre.rotate(-90.0 * quart);
    peintEmetteur(peintre);
    return image;
}

} // namespace brivanto::images
