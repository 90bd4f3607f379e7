#include "pieces/TMiroir.h"

#include "core/Miroir.h"
#include "pieces/PlateauPieces.h"
#include "platform/Curseurs.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace brivanto {

TMiroir::TMiroir(PlateauPieces& plateau, int indice)
    : PieceJeu(plateau, {SortePiece::Miroir, indice}) {
    QImage noir(TailleMiroir, TailleMiroir, QImage::Format_RGB32);
    noir.fill(Qt::black);
    setImage(noir);
}

int TMiroir::Angle() const {
    return plateau().pieces().miroirs[static_cast<std::size_t>(ref().indice)].angle;
}

void TMiroir::MAJAngle(int nouveau) {
    plateau().tournerMiroir(ref().indice, nouveau);
}

void TMiroir::actualiserImage() {
    // Visibility comes first, so no angle is looked up for an index beyond the level's mirrors.
    if (isVisible() && Angle() != angleDessine_)
        Dessine();
}

QImage TMiroir::dessin(int angle, qreal echelle) {
    const int W = TailleMiroir, H = TailleMiroir;
    const int cx = W / 2, cy = H / 2;
    const TraitsMiroir t = traitsMiroir(angle);
    const int cote = std::max(1, qRound(W * echelle));
    QImage image(cote, cote, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    const bool pixels = echelle == 1.0;
    p.setRenderHint(QPainter::Antialiasing, !pixels);
    if (!pixels) {
        // Pixel centres, as the 1:1 drawing has them.
        p.scale(echelle, echelle);
        p.translate(0.5, 0.5);
    }
    p.setPen(QPen(QColor(199, 106, 37), 1));
    p.setBrush(Qt::black);
    p.drawEllipse(QRect(0, 0, W - 1, H - 1));
    p.setPen(QPen(QColor(153, 93, 49), 1));
    p.setBrush(QColor(153, 93, 49));
    p.drawEllipse(QRect(cx - 4, cy - 4, 7, 7));
    p.setPen(QPen(QColor(75, 44, 154), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(t.barreDe.x, t.barreDe.y, t.barreA.x, t.barreA.y);
    if (echelle <= 1.0) {
        // Shrunk, the face is still one whole screen pixel of pure white: scaled and smoothed,
        // a hairline would fade into the bar. At 1:1 this is the picture as always.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::white, pixels ? 1 : 0));
        p.drawLine(t.bordDe.x, t.bordDe.y, t.bordA.x, t.bordA.y);
        return image;
    }
    // Enlarged, the reflecting face keeps a width that reads at a glance: a white band of two
    // level pixels along the bar's edge on that side, half over the bar, instead of a hairline.
    const QLineF barre(t.barreDe.x, t.barreDe.y, t.barreA.x, t.barreA.y);
    const QLineF bord(t.bordDe.x, t.bordDe.y, t.bordA.x, t.bordA.y);
    QPointF face = bord.center() - barre.center();
    const qreal longueur = std::hypot(face.x(), face.y());
    if (longueur > 0)
        face /= longueur;
    const QPointF decalage = face * 1.25;
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QLineF(barre.p1() + decalage, barre.p2() + decalage));
    return image;
}

void TMiroir::Dessine() {
    // Remembered for imageAEchelle as well, which redraws this same angle at other scales.
    angleDessine_ = Angle();
    setImage(dessin(angleDessine_, 1.0));
}

QImage TMiroir::imageAEchelle(qreal echelle) const {
    // Below 0 nothing has been drawn yet, so the black square is returned. Otherwise the shapes
    // are drawn afresh at the wanted size, which keeps lines sharper than enlarging the bitmap.
    return angleDessine_ < 0 || echelle == 1.0 ? image() : dessin(angleDessine_, echelle);
}

void TMiroir::UMouseMove(EtatsPointeur etats, int X, int Y) {
    if (Edition) {
        const bool ctrl = etats == ToucheCtrl || etats == (ToucheCtrl | BoutonGauche);
        setCurseur(ctrl ? curtrnMir : crDefaut);
    }
    PieceJeu::mouvementSouris(etats, X, Y);
}

} // namespace brivanto
