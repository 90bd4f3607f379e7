/*
 * Draws the program icon at a requested size: an emitter whose beam bounces off a mirror into a
 * target. Positions are fixed on a 256-unit square and the painter is scaled to the picture. The
 * mirror's angle is worked out from the three positions, so the reflection stays true if one of
 * them moves. Small sizes drop the emitter, enlarge the other pieces and hold line widths to a
 * minimum in real pixels.
 */
#include "Icone.h"

#include "Cible.h"
#include "Couleurs.h"
#include "Emetteur.h"
#include "Miroir.h"
#include "Toile.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace brivanto::images {

namespace {

// The scene is laid out on a 256-unit square.
const QPointF source(58, 64);
const QPointF miroir(116, 184);
const QPointF cible(188, 90);
constexpr qreal echelleEmetteur = 2.3;

// The vector must not be null; the three scene points therefore have to stay distinct.
QPointF unitaire(QPointF v) {
    return v / std::hypot(v.x(), v.y());
}

// Counterclockwise angle as seen on screen: y is negated, so straight up gives 90.
double degres(QPointF direction) {
    return std::atan2(-direction.y(), direction.x()) * 180.0 / std::numbers::pi;
}

// The mirror's line bisects the turn of the beam; its reflecting edge faces the source.
double angleDuMiroir() {
    const QPointF arrivee = unitaire(miroir - source);
    const QPointF depart = unitaire(cible - miroir);
    // Outgoing minus incoming direction is perpendicular to the mirror. With the present points
    // the bar lies at about 174 degrees and already faces the source, so the half turn below is
    // not needed.
    const QPointF normale = depart - arrivee;
    double angle = degres(QPointF(normale.y(), -normale.x()));
    const double a = angle * std::numbers::pi / 180.0;
    const QPointF face(std::sin(a), std::cos(a));
    const QPointF versSource = source - miroir;
    if (face.x() * versSource.x() + face.y() * versSource.y() < 0)
        angle += 180.0;
    return angle;
}

void peintFond(QPainter& peintre, qreal unite) {
    QLinearGradient degrade(0, 8, 0, 248);
    degrade.setColorAt(0.0, QColor(40, 48, 68));
    degrade.setColorAt(1.0, QColor(8, 10, 16));
    // Width is 5 units but at least one real pixel: at 16 pixels, where a unit is 1/16 pixel, the
    // pen becomes 16 units wide.
    peintre.setPen(QPen(QColor(84, 98, 130), std::max(1.0, 5.0 * unite) / unite));
    peintre.setBrush(degrade);
    peintre.drawRoundedRect(QRectF(8, 8, 240, 240), 46, 46);
}

QPointF sortieDuRayon(bool avecEmetteur) {
    if (!avecEmetteur)
        return source;
    // 19 is the front of the emitter's lens in its own units; scaled, the beam starts 43.7 units
    // from source.
    return source + unitaire(miroir - source) * 19.0 * echelleEmetteur;
}

void peintRayon(QPainter& peintre, qreal unite, QPointF depart) {
    // The beam stays on the reflecting side of the mirror: no cap pokes through the bar.
    const double a = angleDuMiroir() * std::numbers::pi / 180.0;
    const QPointF le_long(std::cos(a), -std::sin(a));
    const QPointF face(std::sin(a), std::cos(a));
    peintre.save();
    QPainterPath cote;
    // Half-plane in front of the bar, its 1000-unit reach going far beyond the 256-unit scene.
    cote.addPolygon(
        QPolygonF({miroir - le_long * 1000, miroir + le_long * 1000,
                   miroir + le_long * 1000 + face * 1000, miroir - le_long * 1000 + face * 1000}));
    peintre.setClipPath(cote);
    const auto trait = [&](qreal largeur, qreal minimum, const QColor& couleur) {
        peintre.setPen(QPen(couleur, std::max(largeur * unite, minimum) / unite, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        peintre.drawPolyline(QPolygonF({depart, miroir, cible}));
    };
    // Widest first, so that each narrower stroke leaves a rim of the one before. At 16 pixels the
    // middle stroke would be 0.75 pixel and is raised to 1.6.
    trait(28, 3.0, QColor(255, 220, 40, 60));
    trait(12, 1.6, jauneRayon);
    trait(4, 0.0, QColor(255, 255, 220));

    QRadialGradient eclat(miroir, 30);
    eclat.setColorAt(0.0, QColor(255, 255, 230, 230));
    eclat.setColorAt(1.0, QColor(255, 230, 60, 0));
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(eclat);
    peintre.drawEllipse(miroir, 30, 30);
    peintre.restore();
}

} // namespace

QImage dessineIcone(int cote) {
    QImage image = toileTransparente(cote, cote);
    QPainter peintre(&image);
    preparePeintre(peintre);
    const qreal unite = cote / 256.0;
    peintre.scale(unite, unite);
    const bool minuscule = cote < 24;

    peintFond(peintre, unite);
    peintCibleRonde(peintre, cible, minuscule ? 62 : 50);
    const qreal rayonMiroir = minuscule ? 58 : 46;
    peintAnneauMiroir(peintre, miroir, rayonMiroir);
    if (!minuscule) {
        peintre.save();
        peintre.translate(source);
        peintre.scale(echelleEmetteur, echelleEmetteur);
        // rotate turns clockwise while degres counts counterclockwise, hence the minus.
        peintre.rotate(-degres(miroir - source));
        peintEmetteur(peintre);
        peintre.restore();
    }
    // Comes between the mirror's ring and its bar: the beam crosses the ring, and the bar covers
    // the point where it bends.
    peintRayon(peintre, unite, sortieDuRayon(!minuscule));
    peintBarreMiroir(peintre, miroir, rayonMiroir, angleDuMiroir());
    return image;
}

} // namespace brivanto::images
