/*
 * Builds the program's windows and shared services, then passes control between them. The
 * constructor creates the windows in order and links the end of a try on the play window back to
 * the editor. After that, demarrer runs any splash it was given and shows the play window, while
 * montrerEditeur and essayerNiveau bring the editor or the play window forward. The destructor
 * takes the windows down in the reverse of their creation order.
 */
#include "game/ProgrammeBrivanto.h"

#include "editor/TfrmChoixLaser.h"
#include "editor/TfrmConfNiv.h"
#include "editor/TfrmEditeur.h"
#include "editor/TfrmPalette.h"
#include "game/TfrmBrivanto.h"
#include "game/TfrmNiveau.h"
#include "game/TfrmNouvPart.h"
#include "game/TfrmPresent.h"
#include "platform/SuiviActivation.h"
#include "platform/SystemeSon.h"

#include <QAction>
#include <QIcon>
#include <QLineEdit>

namespace brivanto {

namespace {
QIcon iconeProgramme() {
    QIcon icone;
    for (int taille : {16, 32, 48, 256})
        icone.addFile(QStringLiteral(":/icone/brivanto%1.png").arg(taille), QSize(taille, taille));
    return icone;
}
} // namespace

// The folder is kept with a closing slash, so "data" becomes "data/" and "data/" stays as it is;
// code such as RepertoireJeu() + "sons/miroir.wav" relies on it.
ProgrammeBrivanto::ProgrammeBrivanto(const QString& repertoire, const QString& fichierNiveaux,
                                     const QString& fichierPreferences, Dialogues& dialogues,
                                     Son son, std::unique_ptr<TfrmPresent> splash)
    : repertoire_(repertoire.endsWith(QLatin1Char('/')) ? repertoire
                                                        : repertoire + QLatin1Char('/')),
      fichierNiveaux_(fichierNiveaux), dialogues_(dialogues), preferences_(fichierPreferences),
      images_(repertoire_), activations_(std::make_unique<SuiviActivation>()),
      son_(son == Son::Muet ? std::make_unique<SystemeSon>(SystemeSon::SansPeripherique{})
                            : std::make_unique<SystemeSon>()),
      splash_(std::move(splash)) {
    const QIcon icone = iconeProgramme();
    frmBrivanto_ = std::make_unique<TfrmBrivanto>(*this);
    frmBrivanto_->setWindowIcon(icone);
    frmEditeur_ = std::make_unique<TfrmEditeur>(*this);
    frmEditeur_->setWindowIcon(icone);
    frmPalette_ = std::make_unique<TfrmPalette>(*this);
    frmChoixLaser_ = std::make_unique<TfrmChoixLaser>();
    // Takes a reference to the editor, which must therefore exist first and be destroyed after it.
    frmConfNiv_ = std::make_unique<TfrmConfNiv>(*frmEditeur_);
    frmNouvPart_ = std::make_unique<TfrmNouvPart>(*this, preferences_, nullptr);
    frmNiveau_ = std::make_unique<TfrmNiveau>(nullptr);
    // With the editor as context object, Qt drops this connection when the editor is destroyed.
    QObject::connect(frmBrivanto_.get(), &TfrmBrivanto::essaiFini, frmEditeur_.get(),
                     [this] { frmEditeur_->revenirDEssai(); });
}

// The windows go before the services they use.
ProgrammeBrivanto::~ProgrammeBrivanto() {
    frmNiveau_.reset();
    frmNouvPart_.reset();
    frmConfNiv_.reset();
    frmChoixLaser_.reset();
    frmPalette_.reset();
    frmEditeur_.reset();
    frmBrivanto_.reset();
}

void ProgrammeBrivanto::demarrer() {
    if (splash_) {
        // Already up: the play window appears once it closes, and keeps it for "A propos".
        splash_->exec();
        // The flags are passed again because setParent without them would turn the splash into a
        // plain child inside the play window. The new parent owns it, hence the release below.
        splash_->setParent(frmBrivanto_.get(), splash_->windowFlags());
        frmBrivanto_->frmPresent = splash_.release();
    }
    frmBrivanto_->montrerAgrandie();
}

void ProgrammeBrivanto::montrerEditeur() {
    frmEditeur_->montrerAgrandie();
    frmEditeur_->raise();
    frmEditeur_->activateWindow();
}

void ProgrammeBrivanto::essayerNiveau(const Niveau& niveau, const TaillesPieces& tailles) {
    frmEditeur_->hide();
    frmPalette_->hide();
    frmBrivanto_->commencerEssai(niveau, tailles);
}

int ProgrammeBrivanto::choisirLaser(int bouton, QString& temps) {
    const int r = frmChoixLaser_->choisir(bouton, temps);
    // The text is read back from the box whatever the result, so temps changes even when r reports
    // no choice.
    temps = frmChoixLaser_->edtTpsLaser->text();
    return r;
}

} // namespace brivanto
