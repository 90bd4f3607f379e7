/*
 * Draws the target in three styles, chosen by number. Each starts from a black 40 by 40 canvas and
 * stacks shaded discs from the largest to the smallest, so that the visible rim of each becomes a
 * ring. The round target is also open to other callers, at the centre and radius they choose.
 */
#include "Cible.h"

#include "Couleurs.h"
#include "Toile.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

namespace brivanto::images {

namespace {

// The half puts the centre in the middle of pixel 20, so outlines one pixel wide fall on whole
// pixels. The plate and its rivets are laid out evenly around the same point.
constexpr QPointF centrePiece{20.5, 20.5};

// A disc that looks slightly domed: lighter towards the top left.
void disque(QPainter& peintre, QPointF centre, qreal rayon, const QColor& couleur) {
    // Only the brush is set, so the caller's pen decides whether the disc gets an outline. The
    // light sits 0.3 of the radius up and left, and 1.4 radii from there reach nearly to the
    // opposite rim, where the shade is darkest.
    QRadialGradient degrade(centre - QPointF(rayon * 0.3, rayon * 0.3), rayon * 1.4);
    degrade.setColorAt(0.0, nuance(couleur, 45));
    degrade.setColorAt(0.6, couleur);
    degrade.setColorAt(1.0, nuance(couleur, -60));
    peintre.setBrush(degrade);
    peintre.drawEllipse(centre, rayon, rayon);
}

// Fades from nearly opaque white to nothing. It leaves the painter without a pen, so it comes last
// in a drawing.
void reflet(QPainter& peintre, QPointF centre, qreal rayon) {
    QRadialGradient lumiere(centre, rayon);
    lumiere.setColorAt(0.0, QColor(255, 255, 255, 200));
    lumiere.setColorAt(1.0, QColor(255, 255, 255, 0));
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(lumiere);
    peintre.drawEllipse(centre, rayon, rayon);
}

QImage cibleRonde() {
    QImage image = toileNoire(40, 40);
    QPainter peintre(&image);
    preparePeintre(peintre);
    peintCibleRonde(peintre, centrePiece, 18.5);
    return image;
}

QImage cibleSurPlaque() {
    QImage image = toileNoire(40, 40);
    QPainter peintre(&image);
    preparePeintre(peintre);
    QLinearGradient plaque(0, 0, 40, 40);
    plaque.setColorAt(0.0, nuance(anneauMiroir, 50));
    plaque.setColorAt(0.5, anneauMiroir);
    plaque.setColorAt(1.0, nuance(anneauMiroir, -80));
    peintre.setPen(QPen(contourSombre, 1.0));
    peintre.setBrush(plaque);
    peintre.drawRoundedRect(QRectF(1.5, 1.5, 38, 38), 4, 4);
    for (const QPointF coin :
         {QPointF(5.5, 5.5), QPointF(35.5, 5.5), QPointF(5.5, 35.5), QPointF(35.5, 35.5)})
        peintRivet(peintre, coin, 2.0, QColor(200, 190, 175));
    peintre.setPen(Qt::NoPen);
    peintCibleRonde(peintre, centrePiece, 15.5);
    return image;
}

QImage viseurOr() {
    QImage image = toileNoire(40, 40);
    QPainter peintre(&image);
    preparePeintre(peintre);
    const std::array<QColor, 5> anneaux{QColor(120, 70, 10), QColor(250, 200, 40),
                                        QColor(200, 90, 20), QColor(255, 230, 110), rougeCible};
    const std::array<qreal, 5> rayons{18.5, 16.5, 12.5, 8.5, 4.5};
    peintre.setPen(QPen(contourSombre, 1.0));
    for (std::size_t i = 0; i < anneaux.size(); ++i)
        disque(peintre, centrePiece, rayons[i], anneaux[i]);
    // Cross hairs, broken around the bull's eye.
    peintre.setPen(QPen(contourSombre, 1.0));
    // Each line stops 5 pixels from the centre, just outside the inner disc of radius 4.5.
    for (const auto& [de, a] : {std::pair{QPointF(20.5, 2.5), QPointF(20.5, 15.5)},
                                std::pair{QPointF(20.5, 25.5), QPointF(20.5, 38.5)},
                                std::pair{QPointF(2.5, 20.5), QPointF(15.5, 20.5)},
                                std::pair{QPointF(25.5, 20.5), QPointF(38.5, 20.5)}})
        peintre.drawLine(de, a);
    reflet(peintre, QPointF(18.0, 18.0), 3.0);
    return image;
}

} // namespace

void peintCibleRonde(QPainter& peintre, QPointF centre, qreal rayon) {
    // Pen and brush change below; saving them lets a caller go on with its own settings.
    peintre.save();
    // Fractions of the radius where each ring ends, from the outside in.
    const std::array<QColor, 6> anneaux{anneauMiroir, bleuCible,  blancCible,
                                        rougeCible,   blancCible, rougeCible};
    // With a radius of 18.5 the discs measure about 18.5, 16.3, 12.6, 9.3, 5.7 and 2.8. The order
    // must stay decreasing, or a larger disc would cover the smaller ones.
    const std::array<qreal, 6> bords{1.0, 0.88, 0.68, 0.50, 0.31, 0.15};
    // Small targets keep only their outer outline: inner lines would muddy the rings.
    const bool petite = rayon < 12;
    for (std::size_t i = 0; i < anneaux.size(); ++i) {
        if (i == 0 || !petite)
            peintre.setPen(QPen(contourSombre, 1.0));
        else
            peintre.setPen(Qt::NoPen);
        disque(peintre, centre, rayon * bords[i], anneaux[i]);
    }
    reflet(peintre, centre - QPointF(rayon * 0.38, rayon * 0.38), rayon * 0.22);
    peintre.restore();
}

QImage dessineCible(int sorte) {
    switch (sorte) {
    case 1:
        return cibleSurPlaque();
    case 2:
        return viseurOr();
    // Style 0 and any number without a case of its own give the plain round target.
    default:
        return cibleRonde();
    }
}

} // namespace brivanto::images
