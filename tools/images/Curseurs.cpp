/*
 * Draws the editing cursors. A fixed table ties a name and a hot-spot pixel to a painting
 * function; dessineCurseur hands that function a transparent 32 x 32 picture and then outlines the
 * result. The painting functions open their own QPainter and lay the motif out from the hot spot,
 * so moving a hot spot moves the motif with it. The green plus is the exception: it has a fixed
 * place in the corner, which the motifs have to leave room for.
 */
#include "Curseurs.h"

#include "Cible.h"
#include "Couleurs.h"
#include "Gomme.h"
#include "Miroir.h"
#include "Obstacles.h"
#include "Toile.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace brivanto::images {

namespace {

// Centre of the hot-spot pixel.
QPointF centreDe(QPoint pixel) {
    // Whole painter coordinates lie on pixel corners: pixel (16, 10) covers 16 to 17 and 10 to 11,
    // so its middle is (16.5, 10.5).
    return QPointF(pixel.x() + 0.5, pixel.y() + 0.5);
}

// A green "+" in the bottom-right corner: this cursor puts a new piece down.
void peintAjout(QPainter& peintre) {
    peintre.save();
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(60, 205, 80));
    // Two 8 x 2 bars crossing at (27, 26). These are picture coordinates, so call this while the
    // painter has no translation or rotation.
    peintre.drawRect(QRectF(26, 22, 2, 8));
    peintre.drawRect(QRectF(23, 25, 8, 2));
    peintre.restore();
}

// Eight points, 45 degrees apart, alternate between radius 3.2 and 1.1, which gives a four-pointed
// star. The painter's pen and brush stay changed afterwards.
void peintEtincelle(QPainter& peintre, QPointF centre) {
    QPainterPath etoile;
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4.0;
        const double r = i % 2 == 0 ? 3.2 : 1.1;
        const QPointF p = centre + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            etoile.moveTo(p);
        else
            etoile.lineTo(p);
    }
    etoile.closeSubpath();
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(255, 250, 200));
    peintre.drawPath(etoile);
}

// Angles are in degrees, counterclockwise from three o'clock, as Qt's arcs take them. arcTo wants
// a sweep and not an end angle, hence fin - debut; without arcMoveTo a straight line would join
// (0, 0) to the arc.
void flecheCourbe(QPainter& peintre, QPointF centre, qreal rayon, qreal debut, qreal fin,
                  const QColor& couleur) {
    const QRectF cadre(centre - QPointF(rayon, rayon), QSizeF(2 * rayon, 2 * rayon));
    QPainterPath arc;
    arc.arcMoveTo(cadre, debut);
    arc.arcTo(cadre, debut, fin - debut);
    peintre.setPen(QPen(couleur, 2.2, Qt::SolidLine, Qt::FlatCap));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawPath(arc);
    // Arrow heads at both ends, pointing on along the arc.
    for (const auto& [angle, sens] : {std::pair{debut, -1.0}, std::pair{fin, 1.0}}) {
        const double a = angle * std::numbers::pi / 180.0;
        const QPointF bout = centre + QPointF(std::cos(a) * rayon, -std::sin(a) * rayon);
        // Derivative of the point (cos a, -sin a), the minus coming from y growing downwards. It
        // points towards growing angles, so sens = -1 turns the head at debut the other way.
        const QPointF tangente = QPointF(-std::sin(a), -std::cos(a)) * sens;
        const QPointF normale(std::cos(a), -std::sin(a));
        QPainterPath tete;
        tete.moveTo(bout + tangente * 4.2);
        tete.lineTo(bout + normale * 3.6 - tangente * 0.5);
        tete.lineTo(bout - normale * 3.6 - tangente * 0.5);
        tete.closeSubpath();
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(couleur);
        peintre.drawPath(tete);
    }
}

// A block of 15 x 13 pixels centred on the hot spot.
QRect blocAutourDe(QPoint pointe) {
    // Seven pixels either side and six above and below: a hot spot at (16, 12) gives columns 9 to
    // 23 and rows 6 to 18.
    return QRect(pointe.x() - 7, pointe.y() - 6, 15, 13);
}

// Steel lit from above, for a vertical part between x and x + largeur.
QLinearGradient acierVertical(qreal x, qreal largeur) {
    QLinearGradient degrade(x, 0, x + largeur, 0);
    degrade.setColorAt(0.0, QColor(46, 50, 58));
    degrade.setColorAt(0.5, QColor(225, 230, 236));
    degrade.setColorAt(1.0, QColor(46, 50, 58));
    return degrade;
}

QLinearGradient cuivreVertical(qreal x, qreal largeur) {
    QLinearGradient degrade(x, 0, x + largeur, 0);
    degrade.setColorAt(0.0, nuance(anneauMiroir, -90));
    degrade.setColorAt(0.5, nuance(anneauMiroir, 60));
    degrade.setColorAt(1.0, nuance(anneauMiroir, -90));
    return degrade;
}

void curseurLaser(QImage& motif, QPoint pixel) {
    // An emitter pointing up, drawn on whole pixels (a scaled-down piece would blur), its
    // beam ending in a spark on the hot spot.
    QPainter peintre(&motif);
    preparePeintre(peintre);
    // With the hot spot at (16, 10), the lens starts at y = 13, the body spans x 11 to 22 and y 20
    // to 29, and its copper foot ends at 31. That leaves one row free below and one column before
    // the plus, which starts at 23.
    const qreal x = pixel.x();
    const qreal haut = pixel.y() + 3;
    peintre.fillRect(QRectF(x - 1, pixel.y() + 0.5, 3, haut - pixel.y() - 0.5), jauneRayon);
    peintre.fillRect(QRectF(x, pixel.y() + 0.5, 1, haut - pixel.y() - 0.5), QColor(255, 255, 220));

    QLinearGradient lentille(x - 4, 0, x + 5, 0);
    lentille.setColorAt(0.0, QColor(120, 0, 8));
    lentille.setColorAt(0.5, QColor(255, 150, 110));
    lentille.setColorAt(1.0, QColor(120, 0, 8));
    peintre.fillRect(QRectF(x - 4, haut, 9, 2), lentille);

    QPainterPath buse;
    buse.moveTo(x - 4, haut + 2);
    buse.lineTo(x + 5, haut + 2);
    buse.lineTo(x + 3, haut + 5);
    buse.lineTo(x - 2, haut + 5);
    buse.closeSubpath();
    peintre.fillPath(buse, acierVertical(x - 4, 9));
    peintre.fillRect(QRectF(x - 4, haut + 5, 9, 2), cuivreVertical(x - 4, 9));

    const QRectF corps(x - 5, haut + 7, 11, 9);
    peintre.fillRect(corps, acierVertical(corps.left(), corps.width()));
    // QRectF::bottom() is y + height, so the foot starts exactly where the body ends.
    peintre.fillRect(QRectF(corps.left(), corps.bottom(), corps.width(), 2),
                     cuivreVertical(corps.left(), corps.width()));
    QPainterPath fleche;
    fleche.moveTo(x + 0.5, haut + 8.5);
    fleche.lineTo(x + 3.5, haut + 12.5);
    fleche.lineTo(x - 2.5, haut + 12.5);
    fleche.closeSubpath();
    peintre.fillPath(fleche, rougeCible);
    peintre.setBrush(vertVoyant);
    peintre.drawEllipse(QPointF(x + 0.5, haut + 14.3), 1.1, 1.1);

    // Painted after the beam so that the star covers its end.
    peintEtincelle(peintre, centreDe(pixel));
    peintAjout(peintre);
}

void curseurTourne(QImage& motif, QPoint pixel) {
    QPainter peintre(&motif);
    preparePeintre(peintre);
    // The top of the arc is the hot spot.
    const qreal rayon = 8.0;
    // The centre lies one radius below the hot spot. The arc runs from -25 to 205 degrees and so
    // passes through 90, straight above the centre, while the gap stays at the bottom.
    const QPointF centre = centreDe(pixel) + QPointF(0, rayon);
    peintMiroir(peintre, centre, 5.0, 30.0);
    flecheCourbe(peintre, centre, rayon, -25.0, 205.0, QColor(255, 255, 255));
}

void curseurCible(QImage& motif, QPoint pixel) {
    QPainter peintre(&motif);
    preparePeintre(peintre);
    // From (17, 12), radius 9 reaches down to 21.5, just above the plus at 22.
    peintCibleRonde(peintre, centreDe(pixel), 9.0);
    peintAjout(peintre);
}

void curseurBriques(QImage& motif, QPoint pixel) {
    // Bricks are set pixel by pixel, before the painter opens the picture.
    peintBriques(motif, blocAutourDe(pixel), 4, 8, 3);
    QPainter peintre(&motif);
    preparePeintre(peintre);
    peintAjout(peintre);
}

void curseurAcier(QImage& motif, QPoint pixel) {
    QPainter peintre(&motif);
    preparePeintre(peintre);
    // Same block size as the brick cursor, so both obstacles have the same footprint.
    peintAcier(peintre, QRectF(blocAutourDe(pixel)), 2.0, 1.2);
    peintAjout(peintre);
}

void curseurGomme(QImage& motif, QPoint pixel) {
    QPainter peintre(&motif);
    preparePeintre(peintre);
    // The rubbing end sits on the hot spot; the eraser leans up to the right.
    peintre.translate(centreDe(pixel));
    // Positive angles turn clockwise on screen, so -45 sends +x up to the right. The translation
    // comes first to make the hot spot the pivot.
    peintre.rotate(-45);
    peintGomme(peintre, 18.0, 9.0);
}

void curseurMiroir(QImage& motif, QPoint pixel) {
    QPainter peintre(&motif);
    preparePeintre(peintre);
    peintMiroir(peintre, centreDe(pixel), 8.0, 30.0);
    peintAjout(peintre);
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. Position
// is meaning here: entry 0 is cursor 1, and inserting in the middle would renumber those after it.
const std::vector<Curseur>& curseurs() {
    static const std::vector<Curseur> liste{
        {"curlaser", {16, 10}, curseurLaser},  {"curtrnMir", {15, 10}, curseurTourne},
        {"curcible", {17, 12}, curseurCible},  {"curobs1", {16, 12}, curseurBriques},
        {"curobs2", {18, 12}, curseurAcier},   {"curgomme", {11, 16}, curseurGomme},
        {"curmiroir", {10, 9}, curseurMiroir},
    };
    return liste;
}

QImage dessineCurseur(const Curseur& curseur) {
    QImage motif = toileTransparente(32, 32);
    // The painting function's QPainter ends when it returns, so the picture is finished before the
    // outline is made; outlining last also takes in the plus.
    curseur.peint(motif, curseur.pointe);
    return avecContour(motif, contourSombre);
}

} // namespace brivanto::images
