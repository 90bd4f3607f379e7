// The editor's side of building a level with the mouse: a release on the free board places a
// piece with the current tool (the level model decides where and in which slot).

#include "editor/TfrmEditeur.h"
#include "editor/TfrmPalette.h"
#include "platform/BanqueImages.h"

#include <QAction>

namespace brivanto {

void TfrmEditeur::FormMouseUp(Qt::MouseButton bouton, int X, int Y) {
    uint8_t outil = Outil;
    historique_.modifier(niveau_, [&] {
        outil = niveau_.relacher(Outil, bouton == Qt::LeftButton, X, Y, mnuGrille->isChecked(),
                                 images());
    });
    // The emitter and the target hand back the arrow, its button pressed, its cursor shown.
    if (outil != Outil)
        palette_->choisirOutil(outil);
    actualiser();
}

} // namespace brivanto
