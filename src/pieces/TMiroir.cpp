#include "pieces/TMiroir.h"

#include "board/Environnement.h"
#include "board/TFeuilleJeu.h"
#include "core/Miroir.h"
#include "pieces/TLaser.h"
#include "platform/Curseurs.h"

#include <QPainter>

namespace brivanto {

TMiroir::TMiroir(TFeuilleJeu* plateau) : PieceJeu(plateau) {
    setAutoTaille(false);
    QImage noir(TailleMiroir, TailleMiroir, QImage::Format_RGB32);
    noir.fill(Qt::black);
    setImage(noir);
    resize(TailleMiroir, TailleMiroir);
}

void TMiroir::MAJAngle(int nouveau) {
    const int choisi = angleMiroirChoisi(Angle, nouveau);
    if (choisi < 0)
        return;
    TFeuilleJeu& p = plateau();
    p.Retracer = false;
    // The path erased is the one drawn with the old angle.
    if (p.Laser && p.Cible)
        p.TraceDepuisLaser(false);
    Angle = choisi;
    Dessine();
    p.Retracer = true;
}

void TMiroir::Dessine() {
    const int W = Width(), H = Height();
    const int cx = W / 2, cy = H / 2;
    const TraitsMiroir t = traitsMiroir(Angle);
    {
        QPainter p(&image());
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(199, 106, 37), 1));
        p.setBrush(Qt::black);
        p.drawEllipse(QRect(0, 0, W - 1, H - 1));
        p.setPen(QPen(QColor(153, 93, 49), 1));
        p.setBrush(QColor(153, 93, 49));
        p.drawEllipse(QRect(cx - 4, cy - 4, 7, 7));
        p.setPen(QPen(QColor(75, 44, 154), 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(t.barreDe.x, t.barreDe.y, t.barreA.x, t.barreA.y);
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(t.bordDe.x, t.bordDe.y, t.bordA.x, t.bordA.y);
    }
    update();
    Environnement& env = environnement();
    if (&plateau() == env.frmBrivanto() && env.bruitages())
        env.jouerMiroir();
}

void TMiroir::tournerVers(int X, int Y) {
    MAJAngle(angleVersCurseur(X, Y, Width(), Height()));
}

void TMiroir::UMouseMove(EtatsSouris etats, int X, int Y) {
    TFeuilleJeu& p = plateau();
    p.Retracer = false;
    const EtatsSouris ctrl = Touche::Ctrl;
    const EtatsSouris ctrlGauche = Touche::Ctrl | Touche::Gauche;
    const EtatsSouris gauche = Touche::Gauche;
    if (Edition) {
        setCurseur(etats == ctrl || etats == ctrlGauche ? curtrnMir : crDefaut);
        if (etats == ctrlGauche) {
            tournerVers(X, Y);
        } else {
            aligner(X, Y);
            if (etats == gauche)
                glisserVers(X, Y);
        }
    } else if (etats == gauche) {
        tournerVers(X, Y);
    }
    p.Retracer = true;
}

void TMiroir::UserClick() {
    if (Edition && plateau().Outil == 6)
        hide();
}

} // namespace brivanto
