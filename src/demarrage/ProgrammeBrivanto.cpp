#include "demarrage/ProgrammeBrivanto.h"

#include "editor/TfrmChoixLaser.h"
#include "editor/TfrmConfNiv.h"
#include "editor/TfrmEditeur.h"
#include "editor/TfrmPalette.h"
#include "game/TfrmBrivanto.h"
#include "game/TfrmNiveau.h"
#include "game/TfrmNouvPart.h"
#include "game/TfrmPresent.h"
#include "platform/Dialogues.h"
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

ProgrammeBrivanto::ProgrammeBrivanto(const std::filesystem::path& repertoire,
                                     const std::filesystem::path& fichierNiveaux,
                                     const EmplacementPreferences& preferences,
                                     Dialogues& dialogues, SortieSon sortie,
                                     std::unique_ptr<TfrmPresent> splash)
    : repertoire_(repertoire), fichierNiveaux_(fichierNiveaux), dialogues_(dialogues),
      preferences_(preferences.fichier, preferences.variable),
      progression_(preferences_, fichierNiveaux_), images_(repertoire_),
      activations_(std::make_unique<SuiviActivation>()),
      son_(sortie == SortieSon::Muet ? std::make_unique<SystemeSon>(SystemeSon::SansPeripherique{})
                                     : std::make_unique<SystemeSon>()),
      splash_(std::move(splash)) {
    const QIcon icone = iconeProgramme();
    frmBrivanto_ = std::make_unique<TfrmBrivanto>(*this, preferences_, *son_, progression_);
    frmBrivanto_->setWindowIcon(icone);
    frmEditeur_ = std::make_unique<TfrmEditeur>(*this);
    frmEditeur_->setWindowIcon(icone);
    frmPalette_ = std::make_unique<TfrmPalette>(*frmEditeur_, curseurs_);
    frmChoixLaser_ = std::make_unique<TfrmChoixLaser>();
    frmConfNiv_ = std::make_unique<TfrmConfNiv>(*frmEditeur_);
    frmNouvPart_ = std::make_unique<TfrmNouvPart>(*this, nullptr);
    frmNiveau_ = std::make_unique<TfrmNiveau>(nullptr);

    frmBrivanto_->brancher(*frmNouvPart_, *frmNiveau_);
    // Settings that cannot be kept are told once, after whatever wrote them has finished.
    QObject::connect(
        &preferences_, &Preferences::ecritureImpossible, frmBrivanto_.get(),
        [this](const QString& message) {
            dialogues_.erreur(frmBrivanto_.get(), message, QStringLiteral("Préférences"));
        },
        Qt::QueuedConnection);
    frmEditeur_->brancher(*frmPalette_, *frmChoixLaser_, *frmConfNiv_);
    // The play window hands over to the editor on its level, and the editor hands back.
    QObject::connect(frmBrivanto_.get(), &TfrmBrivanto::editeurDemande, frmEditeur_.get(),
                     [this](int numNiveau) { frmEditeur_->ouvrir(numNiveau); });
    QObject::connect(frmEditeur_.get(), &TfrmEditeur::ferme, frmBrivanto_.get(),
                     [this] { frmBrivanto_->revenirDeLEditeur(); });
    // A try plays the editor's level on the play window; the editor comes back as it was.
    QObject::connect(frmEditeur_.get(), &TfrmEditeur::essaiDemande, frmBrivanto_.get(),
                     [this](const Niveau& niveau, const TaillesPieces& tailles) {
                         frmEditeur_->hide();
                         frmPalette_->hide();
                         frmBrivanto_->commencerEssai(niveau, tailles);
                     });
    QObject::connect(frmBrivanto_.get(), &TfrmBrivanto::essaiFini, frmEditeur_.get(),
                     [this] { frmEditeur_->revenirDEssai(); });
    // Quitting during a try would drop the editor's work: it is asked about first.
    frmBrivanto_->avantDeQuitter = [this] { return frmEditeur_->laisserLeNiveau(); };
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
        splash_->setParent(frmBrivanto_.get(), splash_->windowFlags());
        frmBrivanto_->frmPresent = splash_.release();
    }
    frmBrivanto_->montrerAgrandie();
}

} // namespace brivanto
