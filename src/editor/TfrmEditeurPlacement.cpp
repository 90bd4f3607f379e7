// The editor's side of building a level with the mouse: what a release on the free board does
// with the current tool, and which slot a new mirror or obstacle takes.

#include "core/Miroir.h"
#include "editor/TfrmEditeur.h"
#include "editor/TfrmPalette.h"
#include "game/ProgrammeBrivanto.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"

#include <QAction>
#include <QToolButton>

namespace brivanto {

namespace {

// Half a size, rounded to nearest with halves to even: a 41-pixel mirror is centred with 20.
int demi(int taille) {
    return arrondiPair(taille * 0.5);
}

void centrerSur(PieceJeu& piece, int X, int Y) {
    piece.move(X - demi(piece.Width()), Y - demi(piece.Height()));
}

bool efface(const QWidget* piece) {
    return piece->isHidden();
}

// The lowest erased piece below the count, else the slot at the count (created if empty, the
// count then grows). Erasing never lowers the count, so erased slots are refilled first.
template <class Piece, size_t N>
Piece* choisirSlot(std::array<Piece*, N>& table, uint8_t& nombre, TFeuilleJeu* plateau) {
    for (int i = 0; i < nombre; ++i)
        if (efface(table[i]))
            return table[i];
    Piece*& slot = table[nombre];
    if (!slot)
        slot = new Piece(plateau);
    ++nombre;
    return slot;
}

} // namespace

TMiroir* TfrmEditeur::slotMiroir() {
    return choisirSlot(Miroirs, NbMiroirs, this);
}

TObstacle* TfrmEditeur::slotObstacle() {
    return choisirSlot(Obstacles, NbObstacles, this);
}

void TfrmEditeur::FormMouseUp(Qt::MouseButton bouton, int X, int Y) {
    if (mnuGrille->isChecked()) {
        // Integer division truncates toward zero, as the original's div does.
        X = (X / 10) * 10;
        Y = (Y / 10) * 10;
    }
    if (bouton == Qt::LeftButton) {
        TfrmPalette& palette = programme_.palette();
        switch (Outil) {
        case 1:
            if (NbMiroirs < MaxMiroirs) {
                EffaceRayon();
                TMiroir* m = slotMiroir();
                m->show();
                centrerSur(*m, X, Y);
                m->MAJAngle(0);
                m->Edition = true;
            }
            break;
        case 4:
        case 5:
            // One slot short of the table, as the original editor always was.
            if (NbObstacles < MaxObstacles - 1) {
                EffaceRayon();
                TObstacle* o = slotObstacle();
                o->show();
                o->ChangeSorte(static_cast<uint8_t>(Outil - 4));
                centrerSur(*o, X, Y);
                o->Edition = true;
            }
            break;
        case 2:
            programme_.setTbtEmetteurActif(false);
            palette.tbtFleche->setChecked(true);
            Outil = 0;
            if (!Laser)
                Laser = new TLaser(this);
            Laser->show();
            Laser->ChangeAngle(0);
            centrerSur(*Laser, X, Y);
            Laser->Edition = true;
            zone()->unsetCursor();
            break;
        case 3:
            programme_.setTbtCibleActif(false);
            palette.tbtFleche->setChecked(true);
            Outil = 0;
            if (!Cible)
                Cible = new TCible(this);
            Cible->show();
            Cible->ChangeSorte(0);
            centrerSur(*Cible, X, Y);
            Cible->Edition = true;
            zone()->unsetCursor();
            break;
        default:
            break;
        }
    }
    Retracer = true;
}

} // namespace brivanto
