#include "editor/TfrmConfNiv.h"

#include "core/Niveau.h"
#include "core/TempsSaisi.h"
#include "editor/ChampFiltre.h"
#include "editor/NoteTemps.h"
#include "editor/TfrmEditeur.h"
#include "platform/Protection.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

namespace brivanto {

namespace {
// The room the note on the time field takes: the buttons move down by as much.
constexpr int HauteurNote = 14;
} // namespace

TfrmConfNiv::TfrmConfNiv(TfrmEditeur& editeur, QWidget* parent)
    : QDialog(parent), editeur_(editeur) {
    setObjectName(QStringLiteral("frmConfNiv"));
    setWindowTitle(tr("Propriétés du niveau"));
    setFixedSize(404, 153);

    lblTitre = new QLabel(tr("Titre : "), this);
    lblTitre->setGeometry(16, 12, 153, 17);
    edtTitre = new QLineEdit(this);
    edtTitre->setObjectName(QStringLiteral("edtTitre"));
    edtTitre->setGeometry(192, 8, 201, 21);
    edtTitre->setMaxLength(LongueurTitre);

    lblPasse = new QLabel(tr("Mot de passe :"), this);
    lblPasse->setGeometry(16, 44, 97, 25);
    lblPasse->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    edtPasse = new ChampFiltre(this);
    edtPasse->setObjectName(QStringLiteral("edtPasse"));
    edtPasse->setGeometry(192, 40, 201, 21);
    edtPasse->setMaxLength(LongueurMotDePasse);
    edtPasse->setFiltre(
        [](const std::string&, bool, char32_t c, std::size_t) { return filtreMotDePasse(c); });

    Label1 = new QLabel(tr("Temps en secondes (255 = infini) :"), this);
    Label1->setGeometry(16, 76, 169, 20);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    edtTpsNiv = new ChampFiltre(this);
    edtTpsNiv->setObjectName(QStringLiteral("edtTpsNiv"));
    edtTpsNiv->setGeometry(192, 72, 201, 21);
    edtTpsNiv->setFiltre(filtreTempsNiveau);
    lblNoteTemps = noteTemps(this);
    edtTpsNiv->setToolTip(lblNoteTemps->text());

    btnOk = new QPushButton(tr("Ok"), this);
    btnOk->setGeometry(96, 112 + HauteurNote, 89, 33);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, [this] { proteger([this] { btnOkClick(); }); });
    btnAnnuler = new QPushButton(tr("Annuler"), this);
    btnAnnuler->setGeometry(224, 112 + HauteurNote, 97, 33);
    btnAnnuler->setAutoDefault(false);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    // The labels' texts are whole on one line in any font: the fields move right, the dialog
    // grows, as much as the widest label needs.
    int largeur = 0;
    for (QLabel* l : {lblTitre, lblPasse, Label1}) {
        largeur = std::max(largeur, l->fontMetrics().horizontalAdvance(l->text()) + 4);
        l->resize(std::max(l->width(), largeur), l->height());
    }
    const int champs = std::max(192, 16 + largeur + 8);
    for (QLineEdit* e :
         {edtTitre, static_cast<QLineEdit*>(edtPasse), static_cast<QLineEdit*>(edtTpsNiv)})
        e->move(champs, e->y());
    setFixedSize(champs + 201 + 11, 153 + HauteurNote);
    lblNoteTemps->setGeometry(16, 97, width() - 16 - 11, HauteurNote);

    setTabOrder(edtTitre, edtPasse);
    setTabOrder(edtPasse, edtTpsNiv);
    setTabOrder(edtTpsNiv, btnOk);
    setTabOrder(btnOk, btnAnnuler);
}

// The dialog is only ever shown modally above the editor, so it becomes the active window
// exactly when it is shown: refilling there also covers platforms that never activate it.
void TfrmConfNiv::showEvent(QShowEvent* ev) {
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window. Refilling then would wipe out what the designer has typed.
    QDialog::showEvent(ev);
    if (!ev->spontaneous())
        proteger([this] { FormActivate(); });
}

void TfrmConfNiv::FormActivate() {
    // These are the editor's current values, including changes not yet saved to the file.
    edtTpsNiv->setText(QString::number(editeur_.TpsNiveau()));
    edtPasse->setText(editeur_.MotDePasse());
    edtTitre->setText(editeur_.Titre());
    edtTitre->setFocus();
}

void TfrmConfNiv::btnOkClick() {
    if (edtTpsNiv->text().isEmpty())
        edtTpsNiv->setText(QStringLiteral("0"));
    const uint8_t temps = tempsSaisi(edtTpsNiv->text().toStdString());
    editeur_.setProprietes(edtTitre->text(), edtPasse->text(), temps);
    accept();
}

} // namespace brivanto
