#include "demarrage/ProgrammeBrivanto.h"

#include "core/Disque.h"
#include "core/JeuNiveaux.h"
#include "editor/TfrmChoixLaser.h"
#include "editor/TfrmConfNiv.h"
#include "editor/TfrmEditeur.h"
#include "editor/TfrmPalette.h"
#include "game/TfrmBrivanto.h"
#include "game/TfrmInedit.h"
#include "game/TfrmNiveau.h"
#include "game/TfrmNouvPart.h"
#include "game/TfrmPresent.h"
#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/SuiviActivation.h"
#include "platform/SystemeSon.h"
#include "platform/TraductionQt.h"

#include <QAction>
#include <QIcon>
#include <QLineEdit>
#include <set>

namespace brivanto {

namespace {
// The path made absolute and tidied, as the recent sets and the progress know it.
std::filesystem::path absolu(const std::filesystem::path& chemin) {
    std::error_code erreur;
    const std::filesystem::path complet = std::filesystem::absolute(chemin, erreur);
    return (erreur ? chemin : complet).lexically_normal();
}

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
                                     std::unique_ptr<TfrmPresent> splash,
                                     const std::filesystem::path& dossierRendus)
    : repertoire_(repertoire), fichierNiveaux_(fichierNiveaux), dialogues_(dialogues),
      preferences_(preferences.fichier, preferences.variable),
      progression_(preferences_, fichierNiveaux_), images_(repertoire_),
      activations_(std::make_unique<SuiviActivation>()),
      son_(sortie == SortieSon::Muet ? std::make_unique<SystemeSon>(SystemeSon::SansPeripherique{})
                                     : std::make_unique<SystemeSon>(std::string(), dossierRendus)),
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
    frmInedit_ = std::make_unique<TfrmInedit>(*this, nullptr);

    frmBrivanto_->brancher(*frmNouvPart_, *frmNiveau_, *frmInedit_);
    // Settings that cannot be kept are told once, after whatever wrote them has finished.
    QObject::connect(
        &preferences_, &Preferences::ecritureImpossible, frmBrivanto_.get(),
        [this](const QString& message) {
            dialogues_.erreur(frmBrivanto_.get(), message, tr("Préférences"));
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
    frmBrivanto_->ouvrirJeu = [this](const std::filesystem::path& chemin) {
        return ouvrirJeu(chemin);
    };
    // A set the editor has just written elsewhere ("Enregistrer sous", a new file) is the one
    // on show from then on.
    frmEditeur_->jeuEcrit = [this](const std::filesystem::path& chemin) {
        adopterJeu(absolu(chemin));
    };
}

// The windows go before the services they use.
ProgrammeBrivanto::~ProgrammeBrivanto() {
    frmInedit_.reset();
    frmNiveau_.reset();
    frmNouvPart_.reset();
    frmConfNiv_.reset();
    frmChoixLaser_.reset();
    frmPalette_.reset();
    frmEditeur_.reset();
    frmBrivanto_.reset();
}

void ProgrammeBrivanto::ouvrirAuDemarrage(const std::optional<std::filesystem::path>& argument,
                                          bool editeur) {
    balayerDossiersDesJeux(argument);
    if (argument) {
        ouvrirJeu(*argument);
    } else {
        const std::vector<std::filesystem::path> recents = preferences_.jeuxRecents();
        if (!recents.empty() && recents.front() != fichierNiveaux_)
            ouvrirJeu(recents.front());
    }
    if (editeur)
        frmBrivanto_->mnuEditeur->trigger();
}

void ProgrammeBrivanto::balayerDossiersDesJeux(
    const std::optional<std::filesystem::path>& argument) {
    std::vector<std::filesystem::path> jeux = preferences_.jeuxRecents();
    jeux.push_back(fichierNiveaux_);
    if (argument)
        jeux.push_back(absolu(*argument));
    std::set<std::filesystem::path> dossiers;
    for (const std::filesystem::path& jeu : jeux)
        if (dossiers.insert(jeu.parent_path()).second)
            balayerAbandonnes(jeu.parent_path(), nomDeSauvegardeEnCours);
}

bool ProgrammeBrivanto::ouvrirJeu(const std::filesystem::path& chemin) {
    const std::filesystem::path complet = absolu(chemin);
    try {
        lireJeu(complet);
    } catch (const ErreurNiveaux& e) {
        QString texte =
            tr("Le jeu de niveaux « %1 » ne peut pas être ouvert.\n").arg(cheminLisible(complet));
        switch (e.sorte()) {
        case ErreurNiveaux::Sorte::FinDeFichier:
        case ErreurNiveaux::Sorte::NiveauInvalide:
        case ErreurNiveaux::Sorte::TropGrand:
            texte += tr("Ce n'est pas un fichier de niveaux, ou il est abîmé.\n");
            break;
        case ErreurNiveaux::Sorte::Introuvable:
        case ErreurNiveaux::Sorte::FichierSpecial:
            // Gone from where it was, or never a file a set could be read from (a named pipe
            // would be refused again at every start): it leaves the recent sets.
            preferences_.oublierJeu(complet);
            frmBrivanto_->actualiserRecents();
            break;
        default:
            break;
        }
        dialogues_.erreur(frmBrivanto_.get(), texte + texteErreur(e), tr("Ouvrir des niveaux"));
        return false;
    }
    adopterJeu(complet);
    return true;
}

void ProgrammeBrivanto::adopterJeu(const std::filesystem::path& complet) {
    // The set left stays one click away.
    if (preferences_.jeuxRecents().empty())
        preferences_.noterJeuOuvert(fichierNiveaux_);
    fichierNiveaux_ = complet;
    progression_.changerFichier(complet);
    preferences_.noterJeuOuvert(complet);
    frmBrivanto_->changerDeJeu();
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
