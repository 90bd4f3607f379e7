/*
 * Pairs the palette's button names with painting functions and turns an entry into a finished
 * picture. dessineBouton creates a transparent square, calls the entry's function through its
 * peint pointer and adds a halo; dessineBoutonInactif greys that result. Most painters work in the
 * 20-unit space set up by ouvre, but the two block painters use real pixels, through zoneBloc.
 */
#include "Palette.h"

#include "Cible.h"
#include "Couleurs.h"
#include "Gomme.h"
#include "Miroir.h"
#include "Obstacles.h"
#include "Toile.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace brivanto::images {

namespace {

// A painter whose units are twentieths of the picture's side.
void ouvre(QPainter& peintre, QImage& motif) {
    peintre.begin(&motif);
    preparePeintre(peintre);
    // Pen widths scale too: on a 16-pixel picture the factor is 0.8, so a 1.0 pen is 0.8 pixel
    // wide. The painter stays open until the caller's local variable is destroyed.
    peintre.scale(motif.width() / 20.0, motif.height() / 20.0);
}

void fleche(QImage& motif) {
    QPainter peintre;
    ouvre(peintre, motif);
    QPainterPath trace;
    trace.moveTo(5, 2.5);
    trace.lineTo(5, 15.5);
    trace.lineTo(8, 12.5);
    trace.lineTo(10.3, 17.3);
    trace.lineTo(12.5, 16.3);
    trace.lineTo(10.2, 11.6);
    trace.lineTo(14.3, 11.6);
    trace.closeSubpath();
    // Miter joins keep the arrow's corners pointed, where Qt's default bevel join would cut them.
    peintre.setPen(QPen(contourSombre, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    peintre.setBrush(QColor(255, 255, 255));
    peintre.drawPath(trace);
}

void miroir(QImage& motif) {
    QPainter peintre;
    ouvre(peintre, motif);
    // Radius 9 around (10, 10) leaves one unit free on the sides, room for the halo added later.
    peintMiroir(peintre, QPointF(10, 10), 9.0, 40.0);
}

void emetteur(QImage& motif) {
    QPainter peintre;
    ouvre(peintre, motif);
    QPainterPath triangle;
    triangle.moveTo(2.5, 2.5);
    triangle.lineTo(18.0, 10.0);
    triangle.lineTo(2.5, 17.5);
    triangle.closeSubpath();
    QLinearGradient rouge(0, 2.5, 0, 17.5);
    rouge.setColorAt(0.0, QColor(255, 120, 110));
    rouge.setColorAt(0.5, rougeCible);
    rouge.setColorAt(1.0, QColor(130, 10, 20));
    peintre.setPen(QPen(contourSombre, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    peintre.setBrush(rouge);
    peintre.drawPath(triangle);
    // The gradient's centre lies 0.7 up and left of the lamp's own, so the highlight looks lit
    // from that side.
    QRadialGradient voyant(QPointF(6.3, 9.3), 3.0);
    voyant.setColorAt(0.0, QColor(220, 255, 220));
    voyant.setColorAt(0.5, vertVoyant);
    voyant.setColorAt(1.0, QColor(20, 110, 35));
    peintre.setPen(QPen(contourSombre, 0.7));
    peintre.setBrush(voyant);
    peintre.drawEllipse(QPointF(7.0, 10.0), 2.4, 2.4);
}

void cible(QImage& motif) {
    QPainter peintre;
    ouvre(peintre, motif);
    peintCibleRonde(peintre, QPointF(10, 10), 9.0);
}

// Pixel-exact bricks need the real pixel grid, not the 20-unit design.
QRect zoneBloc(const QImage& motif) {
    const double u = motif.width() / 20.0;
    // At 16 pixels u is 0.8 and the block becomes x 2, y 2, 13 wide and 11 high.
    return QRect(static_cast<int>(std::lround(2 * u)), static_cast<int>(std::lround(3 * u)),
                 static_cast<int>(std::lround(16 * u)), static_cast<int>(std::lround(14 * u)));
}

void obstacleDestructible(QImage& motif) {
    const bool petit = motif.width() < 18;
    // The course heights suit the block's height: 14 rows at size 20 make 5 + 5 + 4, and 11 rows
    // at size 16 make 4 + 4 + 3. The last course thus ends on its shaded brick row, without a
    // joint.
    peintBriques(motif, zoneBloc(motif), petit ? 4 : 5, petit ? 8 : 9, 5);
}

void obstacleIndestructible(QImage& motif) {
    // ouvre is not used here, since zoneBloc already returns real pixels and its scale would apply
    // a second time.
    QPainter peintre(&motif);
    preparePeintre(peintre);
    const bool petit = motif.width() < 18;
    peintAcier(peintre, QRectF(zoneBloc(motif)), petit ? 1.5 : 2.0, petit ? 0.9 : 1.1);
}

void gomme(QImage& motif) {
    QPainter peintre;
    ouvre(peintre, motif);
    // Translating first makes (3.5, 14.5) the pivot of the rotation; the negative angle then tilts
    // the x axis up to the right.
    peintre.translate(3.5, 14.5);
    peintre.rotate(-35);
    peintGomme(peintre, 16.5, 8.0);
}

} // namespace

const std::vector<BoutonPalette>& boutonsPalette() {
    static const std::vector<BoutonPalette> liste{
        {"fleche", fleche},
        {"miroir", miroir},
        {"emetteur", emetteur},
        {"cible", cible},
        {"obsdestruct", obstacleDestructible},
        {"obsindes", obstacleIndestructible},
        {"gomme", gomme},
    };
    return liste;
}

QImage dessineBouton(const BoutonPalette& bouton, int cote) {
    QImage motif = toileTransparente(cote, cote);
    bouton.peint(motif);
    return avecContour(
        motif, QColor(contourSombre.red(), contourSombre.green(), contourSombre.blue(), 150));
}

QImage dessineBoutonInactif(const BoutonPalette& bouton, int cote) {
    // Greying comes last, so the halo is greyed and faded along with the drawing.
    return enGris(dessineBouton(bouton, cote));
}

} // namespace brivanto::images
