/*
 * Asks for a difficulty and a seed in a modal dialog and turns them into the reference of a level.
 * choisir() clears the answer, draws a fresh seed and runs the dialog; the handlers then leave
 * their outcome in resultat_, which choisir() returns once exec() ends. OK fills it only when the
 * seed text is accepted, while Annuler, Escape and the close box all empty it.
 */
#include "game/TfrmInedit.h"

#include "board/Environnement.h"
#include "core/GraineSaisie.h"
#include "core/TextesPartie.h"
#include "platform/Dialogues.h"
#include "platform/Protection.h"
#include "platform/TraductionQt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>

namespace brivanto {

TfrmInedit::TfrmInedit(Environnement& environnement, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), env_(environnement) {
    setObjectName(QStringLiteral("frmInedit"));
    setWindowTitle(tr("Niveau inédit"));
    setFixedSize(340, 190);

    lblDifficulte = new QLabel(tr("&Difficulté :"), this);
    lblDifficulte->setGeometry(16, 16, 90, 24);
    cmbDifficulte = new QComboBox(this);
    cmbDifficulte->setObjectName(QStringLiteral("cmbDifficulte"));
    cmbDifficulte->setGeometry(110, 14, 120, 27);
    // Items go in by rising degree, so an item's index is also its DegreDifficulte value;
    // btnOkClick() casts the index straight back and relies on this order.
    for (int d = 0; d < NombreDegres; ++d)
        cmbDifficulte->addItem(traduire(textes::nomDifficulte(static_cast<DegreDifficulte>(d))));
    lblDifficulte->setBuddy(cmbDifficulte);

    lblGraine = new QLabel(tr("&Graine :"), this);
    lblGraine->setGeometry(16, 54, 90, 24);
    edtGraine = new QLineEdit(this);
    edtGraine->setObjectName(QStringLiteral("edtGraine"));
    edtGraine->setGeometry(110, 52, 120, 27);
    lblGraine->setBuddy(edtGraine);
    btnHasard = new QPushButton(tr("Au &hasard"), this);
    btnHasard->setGeometry(240, 52, 86, 27);
    // Without this, the button would become the default one when focused, and Enter would draw
    // another seed instead of confirming.
    btnHasard->setAutoDefault(false);

    lblExplication =
        new QLabel(tr("La même difficulté et la même graine donnent toujours le même niveau : "
                      "notez la graine pour le rejouer ou le partager."),
                   this);
    lblExplication->setGeometry(16, 88, 310, 48);
    lblExplication->setWordWrap(true);

    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setGeometry(150, 148, 81, 27);
    btnOk->setDefault(true);
    btnAnnul = new QPushButton(tr("Annuler"), this);
    btnAnnul->setGeometry(245, 148, 81, 27);
    btnAnnul->setAutoDefault(false);

    connect(btnOk, &QPushButton::clicked, this, [this] { proteger([this] { btnOkClick(); }); });
    connect(btnAnnul, &QPushButton::clicked, this, &TfrmInedit::btnAnnulClick);
    connect(btnHasard, &QPushButton::clicked, this, &TfrmInedit::btnHasardClick);
}

uint32_t TfrmInedit::nouvelleGraine() {
    return QRandomGenerator::global()->generate();
}

std::optional<ReferenceProposition> TfrmInedit::choisir() {
    resultat_.reset();
    btnHasardClick();
    cmbDifficulte->setFocus();
    exec();
    return resultat_;
}

void TfrmInedit::btnHasardClick() {
    edtGraine->setText(QString::number(nouvelleGraine()));
}

void TfrmInedit::btnOkClick() {
    const std::optional<uint32_t> graine = graineSaisie(edtGraine->text().toStdString());
    // A refused text leaves the dialog open and resultat_ empty, with the text selected so that
    // typing replaces it. The range is that of uint32_t: 4294967295 is accepted at most.
    if (!graine) {
        env_.dialogues().erreur(this,
                                tr("« %1 » n'est pas une graine.\nTapez un nombre "
                                   "entier de 0 à 4294967295, sans signe.")
                                    .arg(edtGraine->text()),
                                tr("Graine incorrecte"));
        edtGraine->setFocus();
        edtGraine->selectAll();
        return;
    }
    resultat_ =
        ReferenceProposition{static_cast<DegreDifficulte>(cmbDifficulte->currentIndex()), *graine};
    accept();
}

void TfrmInedit::btnAnnulClick() {
    resultat_.reset();
    // The base class is named because reject() is overridden to call this method: a plain reject()
    // would recurse without end.
    QDialog::reject();
}

void TfrmInedit::reject() {
    btnAnnulClick();
}

} // namespace brivanto
