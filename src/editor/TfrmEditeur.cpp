#include "editor/TfrmEditeur.h"

#include "game/ProgrammeBrivanto.h"

namespace brivanto {

TfrmEditeur::TfrmEditeur(ProgrammeBrivanto& programme)
    : TFeuilleJeu(programme), programme_(programme) {
    setObjectName(QStringLiteral("frmEditeur"));
    setWindowTitle(QStringLiteral("Editeur de Niveau"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

} // namespace brivanto
