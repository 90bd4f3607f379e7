#include "game/TfrmNouvPart.h"

#include "board/Environnement.h"
#include "core/CleNiveau.h"
#include "core/Cp1252.h"
#include "core/FichierNiveaux.h"
#include "core/JeuNiveaux.h"
#include "core/Majuscules.h"
#include "core/SessionJeu.h"
#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/Protection.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace brivanto {

namespace {

// Focus gives the list a current line without selecting it, and a key that leaves the current
// line where it is (Home on the first line) selects nothing in Qt, so "Ok" would start the last
// level under a line that looks chosen. Here every moving key selects the line it lands on, as a
// list box does on the desktop the game comes from.
class ListeTitres : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* ev) override {
        QListWidget::keyPressEvent(ev);
        switch (ev->key()) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (selectedItems().isEmpty() && currentItem() != nullptr)
                currentItem()->setSelected(true);
            break;
        default:
            break;
        }
    }
};

constexpr int HauteurLigneJeu = 20;

} // namespace

TfrmNouvPart::TfrmNouvPart(Environnement& environnement, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), env_(environnement) {
    setObjectName(QStringLiteral("frmNouvPart"));
    setWindowTitle(tr("Nouvelle Partie"));
    // Under the Part's 230 pixels, one line names the level set the list comes from.
    setFixedSize(300, 230 + HauteurLigneJeu);

    lblDem = new QLabel(tr("Démarrer au niveau :"), this);
    lblDem->setGeometry(16, 8, 177, 16);
    lsbTitres = new ListeTitres(this);
    lsbTitres->setGeometry(16, 28, 177, 193);
    lsbTitres->setSelectionMode(QAbstractItemView::SingleSelection);
    lsbTitres->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lsbTitres->setTextElideMode(Qt::ElideRight);
    btnOk = new QPushButton(tr("Ok"), this);
    btnOk->setGeometry(208, 28, 81, 27);
    btnOk->setDefault(true);
    btnAnnul = new QPushButton(tr("Annuler"), this);
    btnAnnul->setGeometry(208, 64, 81, 27);
    lblJeu = new QLabel(this);
    lblJeu->setObjectName(QStringLiteral("lblJeu"));
    lblJeu->setGeometry(16, 226, 273, HauteurLigneJeu);

    connect(btnOk, &QPushButton::clicked, this, [this] { proteger([this] { btnOkClick(); }); });
    connect(btnAnnul, &QPushButton::clicked, this, &TfrmNouvPart::btnAnnulClick);
    lsbTitres->viewport()->installEventFilter(this);
}

int TfrmNouvPart::choisir(SessionJeu& session) {
    session_ = &session;
    resultat_ = -1;
    exec();
    session_ = nullptr;
    return resultat_;
}

void TfrmNouvPart::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    proteger([this] { FormShow(); });
}

bool TfrmNouvPart::eventFilter(QObject* objet, QEvent* ev) {
    if (objet == lsbTitres->viewport() && ev->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton) {
        proteger([this] { btnOkClick(); });
        return true;
    }
    return QDialog::eventFilter(objet, ev);
}

void TfrmNouvPart::FormShow() {
    lsbTitres->clear();
    motsDePasse_.clear();
    const std::filesystem::path jeu = env_.fichierNiveaux();
    const QString nom = tr("Jeu de niveaux : %1").arg(cheminLisible(jeu.filename()));
    lblJeu->setText(lblJeu->fontMetrics().elidedText(nom, Qt::ElideMiddle, lblJeu->width()));
    lblJeu->setToolTip(cheminLisible(jeu));
    // A set that cannot be read lists nothing: its error goes to the box.
    const Octets octets = lireJeu(jeu).octets;
    std::vector<EnTeteNiveau> entetes;
    lireEnTetes(octets, entetes);
    if (session_)
        session_->connaitreNiveaux(clesDesNiveaux(octets));
    const std::set<int> gagnes = session_ ? session_->gagnes() : std::set<int>{};
    for (const EnTeteNiveau& n : entetes) {
        motsDePasse_.append(QString::fromStdString(cp1252VersUtf8(n.motDePasse)));
        const int numero = static_cast<int>(motsDePasse_.size());
        QString ligne = QStringLiteral("%1. %2").arg(numero).arg(
            QString::fromStdString(cp1252VersUtf8(n.titre)));
        if (gagnes.count(numero) > 0)
            ligne += QStringLiteral(" ✓");
        auto* element = new QListWidgetItem(ligne, lsbTitres);
        // A long line is cut short on screen; the whole of it shows under the pointer.
        element->setToolTip(ligne);
    }
    // The next level to play is chosen already: F2 then Enter plays it.
    if (lsbTitres->count() > 0) {
        const int propose = session_ ? session_->niveauPropose() : 1;
        lsbTitres->setCurrentRow(std::clamp(propose, 1, lsbTitres->count()) - 1);
        lsbTitres->scrollToItem(lsbTitres->currentItem(), QAbstractItemView::PositionAtCenter);
    }
    btnOk->setFocus();
}

void TfrmNouvPart::btnOkClick() {
    const int n = lsbTitres->count();
    int i = 0;
    while (i < n - 1 && !lsbTitres->item(i)->isSelected())
        ++i;
    if (n == 0)
        return;
    const bool demande = session_ ? session_->motDePasseDemande(i + 1) : i > 0;
    if (!demande) {
        resultat_ = i + 1;
        done(resultat_);
        return;
    }
    QString saisie;
    if (!env_.dialogues().saisie(this, tr("Mot de passe"),
                                 tr("Entrez le mot de passe pour ce niveau"), saisie))
        return;
    if (memeMotDePasse(saisie.toStdString(), motsDePasse_.value(i).toStdString())) {
        resultat_ = i + 1;
        done(resultat_);
    } else {
        env_.dialogues().erreur(this, tr("Ce n'est pas le bon mot de passe"),
                                tr("Erreur de mot de passe"));
    }
}

void TfrmNouvPart::btnAnnulClick() {
    resultat_ = -1;
    done(resultat_);
}

void TfrmNouvPart::reject() {
    btnAnnulClick();
}

} // namespace brivanto
