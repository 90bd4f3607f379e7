/*
 * Paints two kinds of block, brick and steel. The bricks are computed one pixel at a time and
 * written straight into a QImage, while the steel goes through a QPainter and accepts fractional
 * sizes. Both derive their shades from a few base colours through nuance and melange.
 * dessineObstacle puts one or the other on a 30 x 30 black canvas.
 */
#include "Obstacles.h"

#include "Bruit.h"
#include "Toile.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <algorithm>

namespace brivanto::images {

namespace {

const QColor briqueMoyenne(166, 64, 40);
const QColor joint(120, 112, 100);
const QColor acierClair(140, 226, 216);
const QColor acier(58, 160, 160);
const QColor acierSombre(18, 84, 92);

QRgb grain(const QColor& couleur, int x, int y, std::uint32_t graine, int amplitude) {
    // Centres the noise on zero: a hasard value of 0.75 with amplitude 12 gives a delta of 6.
    const int delta = static_cast<int>((hasard(x, y, graine) - 0.5) * 2.0 * amplitude);
    return nuance(couleur, delta).rgb();
}

} // namespace

// hauteurRang and longueurBrique are divisors, so neither may be zero, and zone must lie inside
// the image because setPixel does not accept outside coordinates.
void peintBriques(QImage& image, const QRect& zone, int hauteurRang, int longueurBrique,
                  std::uint32_t graine) {
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        const int ly = y - zone.top();
        const int rang = ly / hauteurRang;
        const int dansRang = ly % hauteurRang;
        for (int x = zone.left(); x <= zone.right(); ++x) {
            // Odd courses are shifted by half a brick so that vertical joints do not line up. With
            // longueurBrique 15 the shift is 7: joints fall at offsets 13 and 28 in even courses,
            // 6 and 21 in odd ones.
            const int lx = x - zone.left() + (rang % 2) * (longueurBrique / 2) + 1;
            const int brique = lx / longueurBrique;
            const int dansBrique = lx % longueurBrique;
            // The joint takes the last row and column of the brick's cell, which is why the shaded
            // edges below test for the size minus 2.
            if (dansRang == hauteurRang - 1 || dansBrique == longueurBrique - 1) {
                image.setPixel(x, y, grain(joint, x, y, graine + 7, 14));
                continue;
            }
            // Each brick has its own fired colour.
            const double teinte = hasard(brique, rang, graine);
            // teinte depends on the brick and course, not on the pixel, so it is uniform across a
            // brick. A value of 0.9 lightens by 20 and, being above 0.8, is then blended halfway
            // towards orange.
            QColor couleur = nuance(briqueMoyenne, static_cast<int>((teinte - 0.5) * 50.0));
            if (teinte > 0.8)
                couleur = melange(couleur, QColor(190, 95, 50), 0.5);
            if (dansRang == 0)
                couleur = nuance(couleur, 38);
            else if (dansRang == hauteurRang - 2)
                couleur = nuance(couleur, -42);
            // Row and column shading add up: a brick's top left pixel gains 38, then 18.
            if (dansBrique == 0)
                couleur = nuance(couleur, 18);
            else if (dansBrique == longueurBrique - 2)
                couleur = nuance(couleur, -24);
            image.setPixel(x, y, grain(couleur, x, y, graine, 12));
        }
    }
}

void peintAcier(QPainter& peintre, const QRectF& zone, qreal biseau, qreal rayonRivet) {
    peintre.save();
    // The bevel is the frame between zone and face, filled by four trapezoids, light at the top
    // and left and dark opposite. biseau must stay under half the shorter side, or face turns
    // inside out.
    const QRectF face = zone.adjusted(biseau, biseau, -biseau, -biseau);
    const auto pan = [&](const QPolygonF& forme, const QColor& couleur) {
        peintre.setBrush(couleur);
        peintre.drawPolygon(forme);
    };
    peintre.setPen(Qt::NoPen);
    pan({zone.topLeft(), zone.topRight(), face.topRight(), face.topLeft()}, acierClair);
    pan({zone.topLeft(), face.topLeft(), face.bottomLeft(), zone.bottomLeft()},
        melange(acierClair, acier, 0.35));
    pan({zone.bottomLeft(), face.bottomLeft(), face.bottomRight(), zone.bottomRight()},
        acierSombre);
    pan({zone.topRight(), zone.bottomRight(), face.bottomRight(), face.topRight()},
        melange(acierSombre, acier, 0.3));

    QLinearGradient degrade(face.topLeft(), face.bottomRight());
    degrade.setColorAt(0.0, nuance(acier, 30));
    degrade.setColorAt(0.45, acier);
    degrade.setColorAt(0.55, nuance(acier, 18));
    degrade.setColorAt(1.0, nuance(acier, -40));
    peintre.setBrush(degrade);
    peintre.drawRect(face);

    // Brushed metal: faint streaks along the face.
    for (int i = 0; i < 6; ++i) {
        const qreal y = face.top() + face.height() * (i + 0.5) / 6.0;
        // Opacity alternates between 18 and 28, and the right ends stop 1, 3 or 5 units short, so
        // the streaks do not look ruled.
        peintre.setPen(QPen(QColor(255, 255, 255, 18 + 10 * (i % 2)), 0.8));
        peintre.drawLine(QPointF(face.left() + 1, y), QPointF(face.right() - 1 - 2.0 * (i % 3), y));
    }

    peintre.setPen(QPen(QColor(6, 40, 44), 1.0));
    peintre.setBrush(Qt::NoBrush);
    // The half-unit inset keeps the one-unit outline inside zone.
    peintre.drawRect(zone.adjusted(0.5, 0.5, -0.5, -0.5));

    // Leaves one unit between bevel and rivet: with 3.0 and 1.8 the centre sits 5.8 from the
    // sides.
    const qreal marge = biseau + rayonRivet + 1.0;
    for (const QPointF coin : {QPointF(zone.left() + marge, zone.top() + marge),
                               QPointF(zone.right() - marge, zone.top() + marge),
                               QPointF(zone.left() + marge, zone.bottom() - marge),
                               QPointF(zone.right() - marge, zone.bottom() - marge)})
        peintRivet(peintre, coin, rayonRivet, QColor(150, 205, 200));
    peintre.restore();
}

QImage dessineObstacle(int sorte) {
    QImage image = toileNoire(30, 30);
    // Any sorte other than 0 falls through to the steel block.
    if (sorte == 0) {
        peintBriques(image, image.rect(), 6, 15, 1);
        return image;
    }
    QPainter peintre(&image);
    preparePeintre(peintre);
    peintAcier(peintre, QRectF(0, 0, 30, 30), 3.0, 1.8);
    return image;
}

} // namespace brivanto::images
