/*
 * Computes one frame of the explosion at a time, from a table giving the strength of wall, heat,
 * fire and smoke. The brick wall and its cracks are drawn first; a pixel loop then reads them back
 * and blends heat, smoke and fire over them, in that order. Debris and embers are painted last, on
 * top. No state passes from frame to frame: cracks, debris and embers work out their shape from
 * the frame number, and their motion holds together because hasard is asked with the same
 * arguments each time.
 */
#include "Explosion.h"

#include "Bruit.h"
#include "Obstacles.h"
#include "Toile.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace brivanto::images {

namespace {

constexpr int cote = 30;
// Half of cote; the two have to change together.
constexpr double centre = 15.0;

// Apart from the two radii, the values run from 0 to 1. A zero in chaleur, fumee or rayonFeu
// switches that layer off, and a zero in mur skips the bricks and cracks.
struct Etape {
    double mur;      // how much of the wall still shows
    double chaleur;  // glow of the heated wall
    double rayonFeu; // radius of the fireball, in pixels
    double feu;      // heat of the fireball, 1 white-hot
    double fumee;    // density of the smoke
    // Distance in pixels at which the smoke has thinned to nothing; it is at full strength up to
    // 0.45 of this, so 18 means full up to 8.1.
    double rayonFumee;
};

// One row per frame, 2 to 21.
constexpr std::array<Etape, 20> etapes{{
    {1.00, 0.25, 0.0, 0.00, 0.00, 0.0},   {1.00, 0.42, 0.0, 0.00, 0.00, 0.0},
    {1.00, 0.60, 0.0, 0.00, 0.00, 0.0},   {1.00, 0.78, 0.0, 0.00, 0.00, 0.0},
    {1.00, 0.92, 3.5, 0.95, 0.00, 0.0},   {0.70, 1.00, 7.5, 1.00, 0.00, 0.0},
    {0.35, 0.60, 12.5, 1.00, 0.15, 10.0}, {0.12, 0.20, 15.0, 1.00, 0.30, 12.0},
    {0.00, 0.00, 16.0, 0.95, 0.45, 14.0}, {0.00, 0.00, 17.0, 0.85, 0.60, 15.0},
    {0.00, 0.00, 17.0, 0.72, 0.72, 16.0}, {0.00, 0.00, 16.0, 0.58, 0.80, 17.0},
    {0.00, 0.00, 14.5, 0.45, 0.82, 18.0}, {0.00, 0.00, 12.5, 0.33, 0.80, 19.0},
    {0.00, 0.00, 10.5, 0.22, 0.72, 20.0}, {0.00, 0.00, 8.5, 0.13, 0.60, 21.0},
    {0.00, 0.00, 6.0, 0.07, 0.46, 22.0},  {0.00, 0.00, 0.0, 0.00, 0.32, 23.0},
    {0.00, 0.00, 0.0, 0.00, 0.18, 24.0},  {0.00, 0.00, 0.0, 0.00, 0.07, 25.0},
}};
// Channels on the 0 to 255 scale, kept as doubles so that stacked blends are rounded just once,
// when the pixel is written.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

// Turns a heat of 0 to 1 into a colour by linear interpolation between stops. For t = 0.45,
// halfway from 0.35 to 0.55, it gives (217.5, 80, 5). The stops must rise strictly, since their
// difference is a divisor.
Rgb rampeFeu(double t) {
    struct Palier {
        double t;
        Rgb c;
    };
    static constexpr std::array<Palier, 7> paliers{{{0.00, {0, 0, 0}},
                                                    {0.15, {80, 8, 0}},
                                                    {0.35, {190, 40, 0}},
                                                    {0.55, {245, 120, 10}},
                                                    {0.75, {255, 200, 50}},
                                                    {0.90, {255, 245, 170}},
                                                    {1.00, {255, 255, 240}}}};
    t = std::clamp(t, 0.0, 1.0);
    for (std::size_t i = 1; i < paliers.size(); ++i) {
        if (t <= paliers[i].t) {
            const double u = (t - paliers[i - 1].t) / (paliers[i].t - paliers[i - 1].t);
            const Rgb& a = paliers[i - 1].c;
            const Rgb& b = paliers[i].c;
            return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u};
        }
    }
    // After the clamp the last stop catches any number, so only a NaN gets here.
    return paliers.back().c;
}

// Smooth step: 0 up to a, 1 from b on, with a level slope at both ends; halfway it gives 0.5. a
// and b must differ.
double lisse(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Cracks spread from the centre as the wall heats up; their glowing cores come out later
// with the fire.
void peintFissures(QPainter& peintre, int numero, double chaleur) {
    if (numero < 3)
        return;
    // Length in pixels: 3 in frame 3, 6 in frame 4, 9 in frame 5. The loop below adds whole steps
    // of 2.5, so a length of 3 makes two steps and 6 makes three.
    const double longueur = 3.0 + (numero - 3) * 3.0;
    for (int i = 0; i < 5; ++i) {
        double angle = 2.0 * std::numbers::pi * (i + hasard(i, 1, 31)) / 5.0;
        QPainterPath trace;
        QPointF point(centre, centre);
        trace.moveTo(point);
        for (double fait = 0.0; fait < longueur; fait += 2.5) {
            // The step's distance times ten (0, 25, 50...) is the key for its bend, so a longer
            // crack retraces the shorter one of the frame before and goes on from its end.
            angle += (hasard(i, static_cast<int>(fait * 10), 32) - 0.5) * 1.2;
            point += QPointF(std::cos(angle) * 2.5, std::sin(angle) * 2.5);
            trace.lineTo(point);
        }
        // The wide dark stroke goes down first; the thinner bright one leaves 0.45 pixel of it
        // showing on each side. Green peaks at 240 when chaleur is 1.
        peintre.setPen(QPen(QColor(25, 6, 4), 1.8));
        peintre.drawPath(trace);
        peintre.setPen(QPen(QColor(255, 140 + static_cast<int>(100 * chaleur), 40), 0.9));
        peintre.drawPath(trace);
    }
}

void peintDebris(QPainter& peintre, int numero) {
    if (numero < 8 || numero > 12)
        return;
    // Runs from 1 in frame 8 to 5 in frame 12. The fall, 0.12 times its square, grows from 0.12 to
    // 3 pixels.
    const double temps = numero - 7.0;
    for (int i = 0; i < 12; ++i) {
        // The second argument of hasard picks the property (angle, speed, rotation, size, colour)
        // and the third keeps debris apart from cracks and embers. Changing either reshuffles the
        // pieces.
        const double angle = 2.0 * std::numbers::pi * hasard(i, 0, 41);
        const double vitesse = 1.6 + 1.6 * hasard(i, 1, 41);
        // Thrown out of the fireball's edge.
        const double distance = 8.0 + vitesse * temps;
        const QPointF position(centre + std::cos(angle) * distance,
                               centre + std::sin(angle) * distance + 0.12 * temps * temps);
        // Without save and restore, one piece's translation and rotation would carry over to the
        // next.
        peintre.save();
        peintre.translate(position);
        peintre.rotate(hasard(i, 2, 41) * 360.0 + temps * 70.0);
        const double taille = 1.4 + 1.4 * hasard(i, 3, 41);
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(QColor(120 + static_cast<int>(60 * hasard(i, 4, 41)), 45, 28));
        peintre.drawRect(QRectF(-taille / 2, -taille / 3, taille, taille * 0.66));
        peintre.restore();
    }
}

void peintBraises(QPainter& peintre, int numero) {
    if (numero < 8)
        return;
    // Age counts in frames. An ember with naissance 2 and vie 10 first shows in frame 10, at age
    // 0.5, and last in frame 19, at age 9.5.
    const double temps = numero - 7.5;
    for (int i = 0; i < 26; ++i) {
        const double naissance = 8.0 * hasard(i, 5, 53);
        const double age = temps - naissance;
        const double vie = 6.0 + 8.0 * hasard(i, 6, 53);
        // Also keeps eclat from going negative below, which would spoil the colour and the
        // opacity.
        if (age < 0.0 || age > vie)
            continue;
        const double angle = 2.0 * std::numbers::pi * hasard(i, 0, 53);
        const double vitesse = 0.35 + 1.0 * hasard(i, 1, 53);
        const double depart = 3.0 + 6.0 * hasard(i, 2, 53);
        const QPointF position(centre + std::cos(angle) * (depart + vitesse * age),
                               centre + std::sin(angle) * (depart + vitesse * age) +
                                   0.05 * age * age);
        const double eclat = (1.0 - age / vie) * (0.6 + 0.4 * hasard(i, 3, 53));
        // Green and blue follow the square of eclat, so embers redden before they vanish. Opacity
        // stays full down to an eclat of about 0.71; at 0.5 the colour is (255, 107, 10) with
        // alpha 178.
        QColor braise(255, static_cast<int>(70 + 150 * eclat * eclat),
                      static_cast<int>(40 * eclat * eclat),
                      static_cast<int>(255 * std::min(1.0, eclat * 1.4)));
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(braise);
        peintre.drawEllipse(position, 0.6, 0.6);
    }
}

} // namespace

QImage dessineExplosion(int numero) {
    // Frame 2 is row 0 and frame 21 is row 19; the clamp keeps other numbers inside the table.
    const Etape& etape = etapes[static_cast<std::size_t>(std::clamp(numero, 2, 21) - 2)];
    QImage image = toileNoire(cote, cote);

    if (etape.mur > 0.0) {
        // The same wall as Obs1.bmp, so that the first frame follows on from the piece.
        peintBriques(image, image.rect(), 6, 15, 1);
        // This painter has to end with the block, because the loop below reads and writes the same
        // image directly.
        QPainter peintre(&image);
        preparePeintre(peintre);
        peintFissures(peintre, numero, etape.chaleur);
    }

    // Heat, fire and smoke, sampled 3 x 3 per pixel.
    constexpr int sous = 3;
    const double temps = numero * 0.35;
    for (int y = 0; y < cote; ++y) {
        for (int x = 0; x < cote; ++x) {
            // Read before the samples are taken, as setPixel overwrites this pixel at the end of
            // its turn.
            const QColor fond = QColor::fromRgb(image.pixel(x, y));
            Rgb somme;
            for (int sy = 0; sy < sous; ++sy) {
                for (int sx = 0; sx < sous; ++sx) {
                    const double px = x + (sx + 0.5) / sous;
                    const double py = y + (sy + 0.5) / sous;
                    const double r = std::hypot(px - centre, py - centre);
                    Rgb c{fond.redF() * 255.0 * etape.mur, fond.greenF() * 255.0 * etape.mur,
                          fond.blueF() * 255.0 * etape.mur};

                    if (etape.chaleur > 0.0) {
                        // Reach of the glow: 12 pixels at full heat, where it has dropped to 1/e
                        // of its centre value.
                        const double etendue = 3.0 + 9.0 * etape.chaleur;
                        const double g = etape.chaleur * std::exp(-(r * r) / (etendue * etendue)) *
                                         (0.75 + 0.5 * bruitFractal(px * 0.3, py * 0.3, 7, 3));
                        // The ramp is entered at 0.25 so that faint heat tints the bricks dark red
                        // and not black. From g = 0.6 on, the glow hides the wall completely.
                        const Rgb lueur = rampeFeu(0.25 + 0.75 * g);
                        const double poids = lisse(0.0, 0.6, g);
                        c = {c.r + (lueur.r - c.r) * poids, c.g + (lueur.g - c.g) * poids,
                             c.b + (lueur.b - c.b) * poids};
                    }

                    if (etape.fumee > 0.0) {
                        // Adding temps shifts the noise up the screen, by about 2.2 pixels a frame
                        // (0.35 / 0.16), so the smoke rises.
                        const double n = bruitFractal(px * 0.16, py * 0.16 + temps, 11, 4);
                        const double d =
                            etape.fumee *
                            (1.0 - lisse(etape.rayonFumee * 0.45, etape.rayonFumee, r)) *
                            lisse(0.25, 0.75, n);
                        const Rgb gris{110, 102, 96};
                        c = {c.r + (gris.r - c.r) * d, c.g + (gris.g - c.g) * d,
                             c.b + (gris.b - c.b) * d};
                    }

                    // The test also protects the division by rayonFeu below.
                    if (etape.rayonFeu > 0.0) {
                        const double n = bruitFractal(px * 0.22, py * 0.22 - temps * 1.3, 23, 4);
                        // A cooling fire breaks up into separate tongues.
                        const double relief = 1.1 + (1.0 - etape.feu) * 1.4;
                        // With neutral noise (n = 0.5) this is 1 at the centre and 0 at rayonFeu.
                        // In frame 10, radius 16, a sample 8 pixels out gets 1 - 0.33 = 0.67,
                        // which feu = 0.95 brings to about 0.64.
                        const double forme =
                            1.0 - std::pow(r / etape.rayonFeu, 1.6) + (n - 0.5) * relief;
                        const double t = std::clamp(forme, 0.0, 1.0) * etape.feu;
                        const double opacite = lisse(0.02, 0.2, t);
                        const Rgb flamme = rampeFeu(t);
                        // Fire gives light: it may brighten what lies under it, never darken it.
                        const auto eclaire = [opacite](double dessous, double feu) {
                            return std::max(dessous, dessous + (feu - dessous) * opacite);
                        };
                        c = {eclaire(c.r, flamme.r), eclaire(c.g, flamme.g),
                             eclaire(c.b, flamme.b)};
                    }
                    somme.r += c.r;
                    somme.g += c.g;
                    somme.b += c.b;
                }
            }
            constexpr double n = sous * sous;
            // Adding 0.5 rounds to nearest. Blend weights stay within 0 to 1, so the mean cannot
            // pass 255; qRgb keeps only the low eight bits, and a larger value would wrap round.
            image.setPixel(x, y,
                           qRgb(static_cast<int>(somme.r / n + 0.5),
                                static_cast<int>(somme.g / n + 0.5),
                                static_cast<int>(somme.b / n + 0.5)));
        }
    }

    QPainter peintre(&image);
    preparePeintre(peintre);
    peintDebris(peintre, numero);
    peintBraises(peintre, numero);
    return image;
}

} // namespace brivanto::images
