#include "editor/TfrmPalette.h"

#include <QToolButton>

namespace brivanto {

TfrmPalette::TfrmPalette(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmPalette"));
    setWindowTitle(QStringLiteral("Palette d'outils"));
    auto bouton = [this] {
        auto* b = new QToolButton(this);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        return b;
    };
    tbtFleche = bouton();
    tbtMiroir = bouton();
    tbtEmetteur = bouton();
    tbtCible = bouton();
    tbtObsDestruct = bouton();
    tbtObsIndes = bouton();
    btnGomme = bouton();
    tbtFleche->setChecked(true);
}

} // namespace brivanto
