/*
 * Supplies the canvases, colour arithmetic and finishing passes that the picture painters share.
 * melange and nuance compute new colours channel by channel, and peintRivet builds its shading
 * from nuance. avecContour and enGris work pixel by pixel on non-premultiplied ARGB32 and return a
 * new image, leaving their argument untouched.
 */
#include "Toile.h"

#include <QRadialGradient>
#include <algorithm>

namespace brivanto::images {

QImage toileNoire(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill is required.
    image.fill(Qt::black);
    return image;
}

QImage toileTransparente(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void preparePeintre(QPainter& peintre) {
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    // A fresh QPainter has a black pen, which would outline shapes that are only meant to be
    // filled.
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(Qt::NoBrush);
}

QColor melange(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Adding 0.5 before truncating rounds to nearest: from 140 to 58 at t 0.35 gives 111.3, hence
    // 111.
    const auto canal = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue()),
                  canal(a.alpha(), b.alpha()));
}

QColor nuance(const QColor& couleur, int delta) {
    // Clamping makes large deltas saturate: 226 + 110 stops at 255.
    const auto canal = [delta](int x) { return std::clamp(x + delta, 0, 255); };
    return QColor(canal(couleur.red()), canal(couleur.green()), canal(couleur.blue()),
                  couleur.alpha());
}

void peintRivet(QPainter& peintre, QPointF centre, qreal rayon, const QColor& teinte) {
    peintre.save();
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(nuance(teinte, -70));
    // The shadow goes first, shifted down and right, so that only a crescent shows beyond the
    // dome.
    peintre.drawEllipse(centre + QPointF(rayon * 0.25, rayon * 0.25), rayon, rayon);
    QRadialGradient dome(centre - QPointF(rayon * 0.35, rayon * 0.35), rayon * 1.3);
    dome.setColorAt(0.0, nuance(teinte, 110));
    dome.setColorAt(0.45, teinte);
    dome.setColorAt(1.0, nuance(teinte, -55));
    peintre.setBrush(dome);
    peintre.drawEllipse(centre, rayon, rayon);
    peintre.restore();
}

QImage avecContour(const QImage& motif, const QColor& contour) {
    const QImage source = motif.convertToFormat(QImage::Format_ARGB32);
    // Results go to a second image because halo pixels written into the source would count as
    // neighbours and spread the halo further.
    QImage resultat(source.size(), QImage::Format_ARGB32);
    const int largeur = source.width();
    const int hauteur = source.height();
    const auto alpha = [&](int x, int y) {
        // Outside pixels count as transparent, which lets the 3 x 3 scan run over the borders. The
        // halo cannot grow past the image, so the drawing needs a one-pixel margin.
        if (x < 0 || y < 0 || x >= largeur || y >= hauteur)
            return 0;
        return qAlpha(source.pixel(x, y));
    };
    for (int y = 0; y < hauteur; ++y) {
        for (int x = 0; x < largeur; ++x) {
            int voisin = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    voisin = std::max(voisin, alpha(x + dx, y + dy));
            const QColor dessus = QColor::fromRgba(source.pixel(x, y));
            QColor fond = contour;
            // The halo takes the strongest alpha among the pixel and its eight neighbours, so soft
            // edges get a soft halo.
            fond.setAlpha(voisin);
            // "dessus" composited over the halo.
            const double a = dessus.alphaF();
            // The halo fills only what the drawing leaves uncovered: an opaque pixel has a = 1 and
            // b = 0 and keeps its colour.
            const double b = fond.alphaF() * (1.0 - a);
            const double total = a + b;
            // Also prevents a division by zero in canal.
            if (total <= 0.0) {
                resultat.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            const auto canal = [&](int haut, int bas) {
                return static_cast<int>((haut * a + bas * b) / total + 0.5);
            };
            resultat.setPixel(
                x, y,
                qRgba(canal(dessus.red(), fond.red()), canal(dessus.green(), fond.green()),
                      canal(dessus.blue(), fond.blue()), static_cast<int>(total * 255.0 + 0.5)));
        }
    }
    return resultat;
}

QImage enGris(const QImage& image) {
    QImage resultat = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < resultat.height(); ++y) {
        for (int x = 0; x < resultat.width(); ++x) {
            const QRgb p = resultat.pixel(x, y);
            const int luminance = qGray(p);
            // Squeeze the tones into a light band: shapes stay legible, nothing stands out.
            const int gris = 72 + luminance * 150 / 255;
            // Alpha 255 drops to 223, and transparent pixels stay transparent.
            resultat.setPixel(x, y, qRgba(gris, gris, gris, qAlpha(p) * 7 / 8));
        }
    }
    return resultat;
}

} // namespace brivanto::images
