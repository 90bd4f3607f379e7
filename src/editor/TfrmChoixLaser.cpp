#include "editor/TfrmChoixLaser.h"

#include <QLineEdit>
#include <QToolButton>

namespace brivanto {

TfrmChoixLaser::TfrmChoixLaser(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmChoixLaser"));
    setWindowTitle(QStringLiteral("Choix de l'orientation du laser"));
    QToolButton** boutons[] = {&btnLaser1, &btnLaser2, &btnLaser3, &btnLaser4};
    for (QToolButton** b : boutons) {
        *b = new QToolButton(this);
        (*b)->setCheckable(true);
        (*b)->setAutoExclusive(true);
    }
    btnLaser1->setChecked(true);
    edtTpsLaser = new QLineEdit(QStringLiteral("0"), this);
}

QToolButton* TfrmChoixLaser::bouton(int numero) const {
    switch (numero) {
    case 1:
        return btnLaser1;
    case 2:
        return btnLaser2;
    case 3:
        return btnLaser3;
    default:
        return btnLaser4;
    }
}

int TfrmChoixLaser::choisir(int numero, const QString& temps) {
    bouton(numero)->setChecked(true);
    edtTpsLaser->setText(temps);
    resultat_ = -1;
    exec();
    return resultat_;
}

} // namespace brivanto
