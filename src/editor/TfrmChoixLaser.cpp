/*
 * Lets the designer pick one of four emitter directions and type a time. choisir presets the
 * controls, runs the dialog modally and returns resultat_, which btnOkClick sets to the checked
 * button's number and reject sets to -1. The time is not part of the result: the caller reads it
 * from edtTpsLaser once choisir has returned.
 */
#include "editor/TfrmChoixLaser.h"

#include "editor/ChampFiltre.h"
#include "editor/NoteTemps.h"
#include "platform/Protection.h"

#include <QBitmap>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace brivanto {

namespace {
// The room the note on the time field takes: the buttons move down by as much.
constexpr int HauteurNote = 14;
} // namespace

TfrmChoixLaser::TfrmChoixLaser(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmChoixLaser"));
    setWindowTitle(tr("Choix de l'orientation du laser"));
    setFixedSize(300, 142);

    QToolButton** boutons[] = {&btnLaser1, &btnLaser2, &btnLaser3, &btnLaser4};
    const int gauches[] = {32, 88, 144, 200};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("btnLaser%1").arg(i + 1));
        b->setGeometry(gauches[i], 8, 57, 57);
        b->setCheckable(true);
        // Checking one button releases its siblings, which is what lets boutonEnfonce stop at the
        // first checked one.
        b->setAutoExclusive(true);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(41, 41));
        *boutons[i] = b;
    }
    btnLaser1->setChecked(true);

    Label1 = new QLabel(tr("Temps en secondes (255 = infini) :"), this);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // One line, whole in any font: the field moves right and the dialog grows if need be.
    const int largeur = std::max(169, Label1->fontMetrics().horizontalAdvance(Label1->text()) + 4);
    Label1->setGeometry(32, 76, largeur, 17);
    const int champ = std::max(208, 32 + largeur + 7);
    // At the minimum label width of 169 the field stays at 208 and the dialog at 300. A label of
    // 200 puts the field at 32 + 200 + 7 = 239 and widens the dialog to 239 + 49 + 32 = 320.
    setFixedSize(std::max(300, champ + 49 + 32), 142 + HauteurNote);

    edtTpsLaser = new ChampFiltre(this);
    edtTpsLaser->setObjectName(QStringLiteral("edtTpsLaser"));
    edtTpsLaser->setGeometry(champ, 72, 49, 21);
    edtTpsLaser->setText(QStringLiteral("0"));
    edtTpsLaser->setFiltre(filtreTempsLaser);
    lblNoteTemps = noteTemps(this);
    // Uses width(), so it must follow the final setFixedSize above.
    lblNoteTemps->setGeometry(32, 96, width() - 32 - 8, HauteurNote);
    edtTpsLaser->setToolTip(lblNoteTemps->text());

    btnOk = new QPushButton(tr("Ok"), this);
    btnOk->setGeometry(56, 104 + HauteurNote, 81, 33);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, [this] { proteger([this] { btnOkClick(); }); });
    btnAnnuler = new QPushButton(tr("Annuler"), this);
    btnAnnuler->setGeometry(152, 104 + HauteurNote, 81, 33);
    btnAnnuler->setAutoDefault(false);
    connect(btnAnnuler, &QPushButton::clicked, this,
            [this] { proteger([this] { btnAnnulerClick(); }); });

    setTabOrder(btnOk, btnAnnuler);
    setTabOrder(btnAnnuler, edtTpsLaser);

    FormCreate();
}

void TfrmChoixLaser::FormCreate() {
    // Black is the transparent colour of the four pictures.
    for (int n = 1; n <= 4; ++n) {
        QPixmap image(QStringLiteral(":/choixlaser/laser%1.png").arg(n));
        // A picture that does not load leaves its button without an icon, but still usable.
        if (image.isNull())
            continue;
        image.setMask(image.createMaskFromColor(Qt::black));
        bouton(n)->setIcon(QIcon(image));
    }
}

QToolButton* TfrmChoixLaser::bouton(int numero) const {
    switch (numero) {
    case 1:
        return btnLaser1;
    case 2:
        return btnLaser2;
    case 3:
        return btnLaser3;
    // Numbers outside 1 to 3 give the fourth button, so the result is never null once the dialog
    // is built.
    default:
        return btnLaser4;
    }
}

int TfrmChoixLaser::boutonEnfonce() const {
    for (int n = 1; n <= 4; ++n)
        if (bouton(n)->isChecked())
            return n;
    return 1;
}

int TfrmChoixLaser::choisir(int numero, const QString& temps) {
    bouton(numero)->setChecked(true);
    edtTpsLaser->setText(temps);
    // Forgets the choice of an earlier call before the dialog opens again.
    resultat_ = -1;
    btnOk->setFocus();
    exec();
    return resultat_;
}

void TfrmChoixLaser::btnOkClick() {
    // Stored before done() closes the dialog, because choisir returns resultat_ and not the value
    // of exec().
    resultat_ = boutonEnfonce();
    done(resultat_);
}

void TfrmChoixLaser::btnAnnulerClick() {
    reject();
}

void TfrmChoixLaser::reject() {
    resultat_ = -1;
    QDialog::reject();
}

} // namespace brivanto
