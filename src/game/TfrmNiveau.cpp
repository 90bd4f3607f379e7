/*
 * Builds the fixed-size dialog that shows a level's title in blue and its password in red. Both
 * labels start empty and are public, so their texts are set from outside the constructor. Ok
 * accepts the dialog.
 */
#include "game/TfrmNiveau.h"

#include <QLabel>
#include <QPushButton>

namespace brivanto {

namespace {
// Font and palette are copied, changed and set back, so the label keeps its other attributes, such
// as its family.
void police(QLabel* l, int pixels, QColor couleur) {
    QFont f = l->font();
    f.setPixelSize(pixels);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, couleur);
    l->setPalette(p);
}
} // namespace

TfrmNiveau::TfrmNiveau(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmNiveau"));
    setWindowTitle(QStringLiteral("Brivanto"));
    setFixedSize(466, 229);

    lblTitre = new QLabel(this);
    lblTitre->setGeometry(8, 16, 449, 65);
    lblTitre->setAlignment(Qt::AlignCenter);
    lblTitre->setWordWrap(true);
    police(lblTitre, 32, QColor(0, 0, 255));

    Label1 = new QLabel(tr("Mot de passe"), this);
    Label1->setGeometry(8, 92, 449, 20);
    Label1->setAlignment(Qt::AlignCenter);
    // The dialog's own text colour is passed in, so only the size changes here.
    police(Label1, 16, palette().color(QPalette::WindowText));

    lblPasse = new QLabel(this);
    lblPasse->setGeometry(40, 118, 385, 41);
    lblPasse->setAlignment(Qt::AlignCenter);
    police(lblPasse, 32, QColor(255, 0, 0));

    btnOk = new QPushButton(tr("Ok"), this);
    btnOk->setGeometry(188, 180, 89, 33);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace brivanto
