#include "game/TfrmBrivanto.h"

#include "board/Environnement.h"
#include "board/ZonePlateau.h"
#include "core/Angles.h"
#include "core/CleNiveau.h"
#include "core/Cp1252.h"
#include "core/FichierNiveaux.h"
#include "core/Indice.h"
#include "core/JeuNiveaux.h"
#include "core/Regles.h"
#include "game/TfrmAide.h"
#include "game/TfrmInedit.h"
#include "game/TfrmNiveau.h"
#include "game/TfrmNouvPart.h"
#include "game/TfrmPresent.h"
#include "pieces/PieceJeu.h"
#include "platform/BanqueImages.h"
#include "platform/Cadence.h"
#include "platform/Chemins.h"
#include "platform/CurseurAttente.h"
#include "platform/Curseurs.h"
#include "platform/Dialogues.h"
#include "platform/FichierPlein.h"
#include "platform/Jauge.h"
#include "platform/LecteurMedia.h"
#include "platform/Menus.h"
#include "platform/Preferences.h"
#include "platform/Protection.h"
#include "platform/TraductionQt.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace brivanto {

TfrmBrivanto::TfrmBrivanto(Environnement& environnement, Preferences& preferences, SystemeSon& son,
                           Progression& progression)
    : TFeuilleJeu(environnement), preferences_(preferences), progression_(progression),
      partie_(&progression) {
    setObjectName(QStringLiteral("frmBrivanto"));
    setWindowTitle(tr("Brivanto (par l'équipe Brivanto)"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(572, 329 + 20);
    setAcceptDrops(true);
    creerMenus();
    creerJauges();

    PlayerMidi = new LecteurMedia(son, this);
    PlayerWav = new LecteurMedia(son, this);
    PlayerMiroir = new LecteurMedia(son, this);
    connect(PlayerMidi, &LecteurMedia::notification, this,
            [this] { proteger([this] { PlayerMidiNotify(); }); });
    // Opened once for the whole run, from the program's folder like every other sound; if it
    // cannot be opened the window cannot be created and the program ends.
    PlayerMiroir->setNomFichier(RepertoireJeu() / "sons/miroir.wav");
    PlayerMiroir->ouvrir();

    tmrDessine = new Cadence(IntervalleDessinMs, this);
    connect(tmrDessine, &Cadence::battement, this,
            [this] { proteger([this] { tmrDessineTimer(); }); });
    tmrDessine->planifier([this] { return prochainChangement(); });

    FormCreate();
}

TfrmBrivanto::~TfrmBrivanto() = default;

void TfrmBrivanto::brancher(TfrmNouvPart& nouvellePartie, TfrmNiveau& ecranNiveau,
                            TfrmInedit& inedit) {
    frmNouvPart_ = &nouvellePartie;
    frmNiveau_ = &ecranNiveau;
    frmInedit_ = &inedit;
}

void TfrmBrivanto::creerMenus() {
    mnuPartie = menuBar()->addMenu(tr("&Partie"));
    mnuNouvelle = ajouterAction(mnuPartie, tr("&Nouvelle partie"), Qt::Key_F2, this,
                                [this] { mnuNouvelleClick(); });
    mnuRecom = ajouterAction(mnuPartie, tr("&Recommencer le niveau"),
                             QKeySequence(Qt::CTRL | Qt::Key_R), this, [this] { mnuRecomClick(); });
    mnuRecom->setEnabled(false);
    mnuIndice = ajouterAction(mnuPartie, tr("&Indice"), QKeySequence(Qt::CTRL | Qt::Key_I), this,
                              [this] { mnuIndiceClick(); });
    mnuIndice->setEnabled(false);
    mnuPartie->addSeparator();
    mnuInedit = ajouterAction(mnuPartie, tr("Ni&veau inédit…"), QKeySequence(Qt::CTRL | Qt::Key_U),
                              this, [this] { mnuIneditClick(); });
    mnuGarderInedit = ajouterAction(mnuPartie, tr("Enregistrer dans &mes niveaux"), QKeySequence(),
                                    this, [this] { mnuGarderIneditClick(); });
    mnuGarderInedit->setEnabled(false);
    mnuPartie->addSeparator();
    mnuOuvrir =
        ajouterAction(mnuPartie, tr("&Ouvrir des niveaux…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                      this, [this] { mnuOuvrirClick(); });
    mnuRecents = mnuPartie->addMenu(tr("Récemmen&t ouverts"));
    mnuRecents->setToolTipsVisible(true);
    actualiserRecents();
    mnuPartie->addSeparator();
    mnuQuitter = ajouterAction(mnuPartie, tr("&Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                               [this] { mnuQuitterClick(); });

    mnuOptions = menuBar()->addMenu(tr("&Options"));
    mnuSons = mnuOptions->addMenu(tr("&Son"));
    mnuMusique = ajouterAction(mnuSons, tr("&Musique"), QKeySequence(Qt::CTRL | Qt::Key_M), this,
                               [this] { mnuMusiqueClick(); });
    mnuMusique->setCheckable(true);
    mnuMusique->setChecked(true);
    mnuBruitages = ajouterAction(mnuSons, tr("&Bruitages"), QKeySequence(Qt::CTRL | Qt::Key_B),
                                 this, [this] { mnuBruitagesClick(); });
    mnuBruitages->setCheckable(true);
    mnuBruitages->setChecked(true);
    mnuOptions->addSeparator();
    mnuEditeur =
        ajouterAction(mnuOptions, tr("&Editeur de niveaux"), QKeySequence(Qt::CTRL | Qt::Key_E),
                      this, [this] { mnuEditeurClick(); });
    mnuOptions->addSeparator();
    // The languages' own names, which no translation changes.
    mnuLangue = mnuOptions->addMenu(tr("&Langue"));
    auto* langues = new QActionGroup(this);
    mnuFrancais = ajouterAction(mnuLangue, QStringLiteral("&Français"), QKeySequence(), this,
                                [this] { mnuLangueClick(Langue::Francais); });
    mnuAnglais = ajouterAction(mnuLangue, QStringLiteral("&English"), QKeySequence(), this,
                               [this] { mnuLangueClick(Langue::Anglais); });
    for (QAction* a : {mnuFrancais, mnuAnglais}) {
        a->setCheckable(true);
        langues->addAction(a);
    }
    mnuFrancais->setChecked(true);

    mnuAideMenu = menuBar()->addMenu(tr("Ai&de"));
    mnuAide = ajouterAction(mnuAideMenu, tr("&Pièces et touches"), Qt::Key_F1, this,
                            [this] { mnuAideClick(); });

    mnuAPropos = menuBar()->addAction(tr("&A Propos de..."));
    connect(mnuAPropos, &QAction::triggered, this,
            [this] { proteger([this] { mnuAProposClick(); }); });
}

void TfrmBrivanto::creerJauges() {
    auto* colonne = new QVBoxLayout(Panel1());
    colonne->setContentsMargins(0, 1, 0, 0);
    colonne->setSpacing(0);
    gauTpsLaser = new Jauge(QColor(255, 255, 0), false, Panel1());
    gauTpsLaser->setObjectName(QStringLiteral("gauTpsLaser"));
    gauTpsLaser->setFixedHeight(9);
    gauTpsLaser->setMaxValue(255);
    gauTpsLaser->setProgress(255);
    gauTpsNiveau = new Jauge(QColor(255, 0, 0), true, Panel1());
    gauTpsNiveau->setObjectName(QStringLiteral("gauTpsNiveau"));
    gauTpsNiveau->setFixedHeight(10);
    gauTpsNiveau->setMaxValue(15);
    gauTpsNiveau->setProgress(15);
    colonne->addWidget(gauTpsLaser);
    colonne->addWidget(gauTpsNiveau);
    // Kept in the layout while hidden, so the bars do not jump when they appear.
    for (Jauge* j : {gauTpsLaser, gauTpsNiveau}) {
        QSizePolicy p = j->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        j->setSizePolicy(p);
        j->hide();
    }
    lblStatut = new QLabel;
    lblStatut->setObjectName(QStringLiteral("lblStatut"));
    lblStatut->setFixedHeight(18);
    lblStatut->setContentsMargins(6, 0, 6, 0);
    QFont police = lblStatut->font();
    police.setPixelSize(12);
    lblStatut->setFont(police);
    ajouterSousPanel(lblStatut);
}

namespace {
QString secondes(int reste, uint8_t total) {
    return total == TempsIllimite ? TfrmBrivanto::tr("illimité")
                                  : QStringLiteral("%1 s").arg(reste);
}
} // namespace

void TfrmBrivanto::ecrireStatut(bool jauges) {
    const ModeleJeu& m = modele();
    const uint8_t tempsNiveau = m.tempsNiveau();
    const uint8_t tempsLaser = m.niveau().emetteur.temps;
    gauTpsNiveau->setToolTip(tempsNiveau == TempsIllimite
                                 ? tr("Temps du niveau : illimité")
                                 : tr("Temps du niveau : %1 s sur %2 ; à 0, le niveau est perdu.")
                                       .arg(m.tempsNiveauRestant())
                                       .arg(tempsNiveau));
    gauTpsLaser->setToolTip(tempsLaser == TempsIllimite
                                ? tr("Énergie de l'émetteur : illimitée")
                                : tr("Énergie de l'émetteur : %1 s sur %2, dépensée tant qu'il est "
                                     "allumé ; à 0, le niveau est perdu.")
                                      .arg(m.tempsEmetteur())
                                      .arg(tempsLaser));
    if (!jauges) {
        lblStatut->clear();
        return;
    }
    QString niveau = tr("Niveau %1").arg(session().numNiveau());
    if (session().estEssai())
        niveau = tr("Essai");
    else if (const auto& ref = session().reference())
        niveau = tr("Niveau inédit %1, graine %2")
                     .arg(TfrmInedit::nomAffiche(ref->degre))
                     .arg(ref->graine);
    lblStatut->setText(tr("%1 « %2 » — temps du niveau : %3 — émetteur : %4")
                           .arg(niveau, Titre(), secondes(m.tempsNiveauRestant(), tempsNiveau),
                                secondes(m.tempsEmetteur(), tempsLaser)));
}

// --- Start-up and the window's life ---------------------------------------------------------

void TfrmBrivanto::FormCreate() {
    // The options as the player last left them.
    mnuMusique->setChecked(preferences_.musique());
    mnuBruitages->setChecked(preferences_.bruitages());
    if (mnuMusique->isChecked()) {
        // Start-up goes on without music when the tune cannot be played.
        proteger([this] { demarrerMusique(); });
    }
}

// FormShow runs before the window appears: the first time, the splash is shown and closed
// before the play window becomes visible.
void TfrmBrivanto::setVisible(bool visible) {
    if (visible && !isVisible())
        proteger([this] { FormShow(); });
    TFeuilleJeu::setVisible(visible);
}

void TfrmBrivanto::FormShow() {
    montree_ = true;
    session().modele().setDessinEnMarche(true);
    suivreModele();
    if (!frmPresent) {
        frmPresent = new TfrmPresent(this);
        frmPresent->exec();
    }
}

void TfrmBrivanto::hideEvent(QHideEvent* ev) {
    if (!ev->spontaneous())
        FormHide();
    TFeuilleJeu::hideEvent(ev);
}

void TfrmBrivanto::FormHide() {
    // No beam is traced while the window is hidden; the emitter and the obstacles go on.
    montree_ = false;
    session().modele().setDessinEnMarche(false);
    suivreModele();
}

void TfrmBrivanto::FormActivate() {
    session().retourFenetre();
    suivreModele();
}

bool TfrmBrivanto::FormCloseQuery() {
    if (avantDeQuitter && !avantDeQuitter())
        return false;
    const bool emetteur = modele().charge();
    bool etaitActif = false;
    if (emetteur) {
        EffaceRayon();
        etaitActif = modele().actif();
        changerActif(false);
    }
    const bool oui = environnement().dialogues().question(
        this, tr("Êtes-vous sûr(e) de vouloir quitter ?"), tr("Quitter"), false);
    if (emetteur)
        changerActif(etaitActif);
    return oui;
}

void TfrmBrivanto::FormClose() {
    emit fin();
}

void TfrmBrivanto::mnuQuitterClick() {
    close();
}

void TfrmBrivanto::mnuEditeurClick() {
    // The level clock does not run while the editor is open; the emitter keeps its state.
    session().modele().arreterHorloge();
    // A proposed level is not in the set: the editor opens on the set's level last played.
    emit editeurDemande(partie_.numNiveau());
    hide();
}

void TfrmBrivanto::revenirDeLEditeur() {
    show();
    FormActivate();
}

void TfrmBrivanto::mnuAideClick() {
    const bool enMarche = session().suspendre();
    TfrmAide aide(images(), this);
    aide.exec();
    session().reprendre(enMarche);
    suivreModele();
}

void TfrmBrivanto::mnuAProposClick() {
    if (modele().charge())
        changerActif(false);
    if (!frmPresent)
        frmPresent = new TfrmPresent(this);
    frmPresent->montrerAPropos();
    FormActivate();
}

// --- The board's model ---------------------------------------------------------------------

QString TfrmBrivanto::Titre() const {
    return QString::fromStdString(modele().titre());
}

QString TfrmBrivanto::MotDePasse() const {
    return QString::fromStdString(modele().motDePasse());
}

void TfrmBrivanto::jouer(const Evenements& e) {
    for (Son son : e.sons) {
        switch (son) {
        case Son::Miroir:
            jouerMiroir();
            break;
        case Son::Laser:
            jouerEffet(QStringLiteral("sons/laser.wav"), false);
            break;
        case Son::LasCasse:
            jouerEffet(QStringLiteral("sons/LasCasse.wav"), true);
            break;
        }
    }
}

void TfrmBrivanto::EffaceRayon() {
    session().modele().effacerRayon();
    actualiser();
}

void TfrmBrivanto::pointeurSurPiece(RefPiece piece, EtatsPointeur etats, int x, int y) {
    // In play only a mirror answers the pointer.
    if (piece.sorte != SortePiece::Miroir)
        return;
    const Evenements e = session().modele().pointeurSurMiroir(piece.indice, etats, x, y);
    actualiser();
    jouer(e);
}

void TfrmBrivanto::clicPiece(RefPiece piece) {
    if (piece.sorte == SortePiece::Emetteur)
        changerActif(!modele().actif());
}

void TfrmBrivanto::tournerMiroir(int indice, int angle) {
    const Evenements e = session().modele().tournerMiroir(indice, angle);
    actualiser();
    jouer(e);
}

void TfrmBrivanto::changerActif(bool actif) {
    const Evenements e = session().modele().changerActif(actif);
    actualiser();
    jouer(e);
}

void TfrmBrivanto::suivreModele() {
    const ModeleJeu& m = modele();
    // The bars show with the level's pieces: not before a level, nor during the next one's
    // password screen, nor once all are won.
    const bool jauges = m.charge() && m.plateau().emetteur.visible;
    gauTpsLaser->setMaxValue(m.niveau().emetteur.temps);
    gauTpsLaser->setProgress(m.tempsEmetteurAffiche());
    gauTpsNiveau->setMaxValue(m.tempsNiveau());
    gauTpsNiveau->setProgress(m.tempsNiveauRestant());
    gauTpsLaser->setVisible(jauges);
    gauTpsNiveau->setVisible(jauges);
    ecrireStatut(jauges);
    mnuRecom->setEnabled(session().dejaJoue());
    mnuIndice->setEnabled(session().enJeu());
    // A try plays the editor's level: its set stays the one on show.
    mnuOuvrir->setEnabled(!enEssai());
    mnuInedit->setEnabled(!enEssai());
    mnuGarderInedit->setEnabled(!enEssai() && enInedit());
    mnuRecents->setEnabled(!enEssai() && !mnuRecents->isEmpty());
    // The one timer beats while any clock of the level on show runs.
    tmrDessine->setEnabled(m.enMouvement());
}

// --- Keys and wheel ------------------------------------------------------------------------

QString TfrmBrivanto::texteAccueil() const {
    const bool vide = !session().estEssai() && !session().enJeu();
    return vide ? tr("F2 : nouvelle partie") : QString();
}

bool TfrmBrivanto::FormKeyDown(int touche, Qt::KeyboardModifiers modificateurs) {
    if (touche == Qt::Key_Escape && enEssai()) {
        finirEssai();
        return true;
    }
    if (!session().enJeu())
        return false;
    switch (touche) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        session().choisirMiroir(touche == Qt::Key_Tab ? 1 : -1);
        zone()->update();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int choisi = session().miroirChoisi();
        if (choisi < 0)
            return false;
        const int pas = modificateurs & Qt::ShiftModifier ? 45 : 5;
        tournerAuClavier(choisi, touche == Qt::Key_Left ? pas : -pas);
        return true;
    }
    case Qt::Key_Space:
        if (modele().plateau().emetteur.visible)
            clicPiece({SortePiece::Emetteur, 0});
        return true;
    default:
        return false;
    }
}

void TfrmBrivanto::roueSurMiroir(int indice, int crans) {
    if (!session().enJeu())
        return;
    tournerAuClavier(indice, 5 * crans);
}

// A turn by key or wheel is a drag's turn: the mirror's turning operation with the angle
// `ecart` degrees away, then the beam marked for tracing, as every move over a mirror does.
void TfrmBrivanto::tournerAuClavier(int indice, int ecart) {
    const MiroirRayon& m = modele().plateau().miroirs[static_cast<std::size_t>(indice)];
    if (indice >= modele().plateau().nbMiroirs || !m.boite.visible)
        return;
    tournerMiroir(indice, normaliserAngle(m.angle + ecart));
    setRetracer(true);
    zone()->montrerAngle(indice);
}

// --- Level loading --------------------------------------------------------------------------

void TfrmBrivanto::masquerAncien() {
    // The level being left must not run out while its successor's password is on show: a loss
    // reported then would reload a level inside this load.
    session().quitterNiveau();
    zone()->oublierAngle();
    // A level of the set comes in: the proposed level on show is over.
    inedit_.reset();
}

void TfrmBrivanto::fichierLu(const Octets& octets) {
    if (!enEssai())
        partie_.connaitreNiveaux(clesDesNiveaux(octets));
}

void TfrmBrivanto::niveauLu(const Niveau& niveau) {
    frmNiveau_->lblTitre->setText(QString::fromStdString(cp1252VersUtf8(niveau.titre)));
    frmNiveau_->lblPasse->setText(QString::fromStdString(cp1252VersUtf8(niveau.motDePasse)));
    frmNiveau_->exec();
}

void TfrmBrivanto::installerNiveau(int N, int nombre, const Niveau& niveau,
                                   const TaillesPieces& tailles) {
    (void)nombre; // the session has counted the file's levels as it was read
    const Evenements e = session().charger(N, niveau, tailles);
    session().modele().setDessinEnMarche(montree_);
    jouer(e);
}

void TfrmBrivanto::niveauAbsent(int N, int nombre) {
    partie_.compterNiveaux(nombre);
    // The file changed under the game (another program, the editor of another run): the level
    // asked is no longer there. The board keeps what it shows.
    throw ErreurNiveaux(ErreurNiveaux::Sorte::FinDeFichier,
                        tr("%1 : le niveau %2 n'existe pas, le fichier en compte %3.")
                            .arg(cheminLisible(fichierNiveaux()))
                            .arg(N)
                            .arg(nombre)
                            .toStdString());
}

void TfrmBrivanto::niveauCharge() {
    lancerNiveau();
}

void TfrmBrivanto::lancerNiveau() {
    for (int i = 0; i < modele().plateau().nbMiroirs; ++i)
        Miroirs[static_cast<std::size_t>(i)]->setCurseur(curtrnMir);
    suivreModele();
    jouerEffet(QStringLiteral("sons/Debut.wav"), true);
}

void TfrmBrivanto::rechargerNiveau() {
    changerActif(false);
    if (enEssai())
        installerEssai();
    else if (enInedit())
        installerSeul(*inedit_, true);
    else
        ChargeNiveau(NumNiveau());
}

// --- The game -------------------------------------------------------------------------------

int TfrmBrivanto::prochainChangement() const {
    const int modele = this->modele().prochainChangement();
    const int angle = zone()->resteAngleMs();
    if (angle < 0 || modele < 0)
        return std::max(angle, modele);
    return std::min(angle, modele);
}

void TfrmBrivanto::tmrDessineTimer() {
    avancer(tmrDessine->prendreEcoule());
}

void TfrmBrivanto::avancer(int ms) {
    zone()->laisserPasser(ms);
    repondre(session().modele().avancer(ms));
}

void TfrmBrivanto::repondre(const Evenements& e) {
    if (e.affichage)
        actualiser();
    if (e.perdu(CausePerte::RayonRenvoye))
        zone()->repaint(); // the beam that broke the emitter shows before its sound holds all
    jouer(e);
    if (e.gagne) {
        Gagne();
        return;
    }
    // A second loss of the same instant is told after the first, if it still holds: a restart
    // answered to the first has put it right.
    const SessionJeu* s = &session();
    for (CausePerte cause : e.pertes) {
        if (&session() != s || !session().modele().perteTient(cause))
            break;
        Perdu(cause);
    }
}

void TfrmBrivanto::Gagne() {
    const SessionJeu::Suite suite = session().gagner();
    suivreModele();
    Dialogues& boites = environnement().dialogues();
    switch (suite) {
    case SessionJeu::Suite::FinEssai:
        changerActif(false);
        jouerEffet(QStringLiteral("sons/cheer.wav"), false);
        boites.information(this, tr("C'est gagné"), tr("Essai"));
        finirEssai();
        return;
    case SessionJeu::Suite::Question:
        jouerEffet(QStringLiteral("sons/cheer.wav"), false);
        if (boites.question(this, tr("C'est gagné\nVoulez-vous passer au niveau suivant ?"),
                            tr("Niveau suivant"), true)) {
            changerActif(false);
            ChargeNiveau(session().niveauSuivant());
        }
        break;
    case SessionJeu::Suite::TousGagnes:
        jouerEffet(QStringLiteral("sons/cheer.wav"), false);
        changerActif(false);
        boites.information(this, tr("BRAVO !!!!\nVous avez réussi tous les niveaux."),
                           QStringLiteral("Brivanto"));
        session().viderPlateau();
        break;
    case SessionJeu::Suite::Inedit:
        // The winning beam stays on show while the player answers, as after a level of the set.
        jouerEffet(QStringLiteral("sons/cheer.wav"), false);
        gagneInedit();
        break;
    }
    EffaceRayon();
}

void TfrmBrivanto::Perdu(CausePerte cause) {
    const SessionJeu::Suite suite = session().perdre();
    suivreModele();
    jouerEffet(QStringLiteral("sons/perdu.wav"), false);
    QString texte = tr("C'est perdu\nVoulez vous recommencer ce niveau ?");
    switch (cause) {
    case CausePerte::RayonRenvoye:
        texte += tr("\nLe rayon est revenu dans l'émetteur.");
        break;
    case CausePerte::EmetteurEpuise:
        texte += tr("\nL'émetteur n'a plus d'énergie.");
        break;
    case CausePerte::TempsEcoule:
        texte += tr("\nLe temps du niveau est écoulé.");
        break;
    }
    const bool recommencer = environnement().dialogues().question(this, texte, tr("Perdu"), true);
    EffaceRayon();
    // A try ends with its loss, whatever the answer.
    if (suite == SessionJeu::Suite::FinEssai)
        finirEssai();
    else if (recommencer)
        rechargerNiveau();
}

void TfrmBrivanto::mnuNouvelleClick() {
    const bool enMarche = session().suspendre();
    // The list is the set's, even over a proposed level.
    const int niveau = frmNouvPart_->choisir(partie_);
    session().reprendre(enMarche);
    if (niveau > 0) {
        // Every way into a level starts with the emitter off.
        if (modele().charge())
            changerActif(false);
        ChargeNiveau(niveau);
    }
    suivreModele();
}

// --- Level sets -----------------------------------------------------------------------------

void TfrmBrivanto::mnuOuvrirClick() {
    const bool enMarche = session().suspendre();
    const std::optional<std::filesystem::path> chemin = environnement().dialogues().fichier(
        this, Dialogues::SorteFichier::Ouvrir, tr("Ouvrir des niveaux"),
        tr("Niveaux de Brivanto (*.brivanto *.niv *.dat);;Tous les fichiers (*)"),
        fichierNiveaux().parent_path());
    session().reprendre(enMarche);
    if (chemin)
        ouvrirEtProposer(*chemin);
    suivreModele();
}

void TfrmBrivanto::ouvrirEtProposer(const std::filesystem::path& chemin) {
    if (enEssai() || !ouvrirJeu || !ouvrirJeu(chemin))
        return;
    // A set just opened offers its first level to play.
    mnuNouvelleClick();
}

void TfrmBrivanto::actualiserRecents() {
    mnuRecents->clear();
    int rang = 0;
    for (const std::filesystem::path& jeu : preferences_.jeuxRecents()) {
        ++rang;
        QAction* a = mnuRecents->addAction(
            QStringLiteral("&%1 %2").arg(rang).arg(cheminLisible(jeu.filename())));
        a->setToolTip(cheminLisible(jeu));
        connect(a, &QAction::triggered, this,
                [this, jeu] { proteger([this, jeu] { ouvrirEtProposer(jeu); }); });
    }
    mnuRecents->setEnabled(rang > 0 && !enEssai());
}

void TfrmBrivanto::changerDeJeu() {
    lacherPointeur();
    if (modele().charge())
        changerActif(false);
    session().quitterNiveau();
    inedit_.reset();
    partie_ = SessionJeu(&progression_);
    zone()->oublierAngle();
    EffaceRayon();
    actualiser();
    actualiserRecents();
    suivreModele();
    zone()->update();
}

void TfrmBrivanto::dragEnterEvent(QDragEnterEvent* ev) {
    const QList<QUrl> urls = ev->mimeData()->urls();
    if (!enEssai() && urls.size() == 1 && urls.front().isLocalFile())
        ev->acceptProposedAction();
}

void TfrmBrivanto::dropEvent(QDropEvent* ev) {
    const QList<QUrl> urls = ev->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return;
    ev->acceptProposedAction();
    const std::filesystem::path chemin = cheminDeQt(urls.front().toLocalFile());
    // The drop ends once the files manager is told; the set opens after.
    QMetaObject::invokeMethod(
        this, [this, chemin] { proteger([this, chemin] { ouvrirEtProposer(chemin); }); },
        Qt::QueuedConnection);
}

void TfrmBrivanto::mnuRecomClick() {
    const bool enMarche = session().suspendre();
    if (environnement().dialogues().question(
            this, tr("Êtes-vous sûr(e) de vouloir recommencer ce niveau ?"), tr("Nouvelle partie"),
            false)) {
        EffaceRayon();
        rechargerNiveau();
    } else {
        session().reprendre(enMarche);
    }
    suivreModele();
}

// --- The hint -------------------------------------------------------------------------------

void TfrmBrivanto::mnuIndiceClick() {
    if (!session().enJeu())
        return;
    Indice indice;
    {
        const CurseurAttente attente;
        indice = indiceDepuis(modele());
    }
    switch (indice.sorte) {
    case Indice::Sorte::Tourner: {
        const int i = indice.reglage.miroir;
        const Evenements e = session().modele().amenerMiroir(i, indice.reglage.angle);
        session().setMiroirChoisi(i);
        setRetracer(true);
        zone()->montrerAngle(i);
        actualiser();
        jouer(e);
        break;
    }
    case Indice::Sorte::Allumer:
        environnement().dialogues().information(
            this, tr("Tous les miroirs sont en place : allumez l'émetteur."), tr("Indice"));
        break;
    case Indice::Sorte::Impossible:
        environnement().dialogues().information(
            this,
            tr("Plus aucune solution ne tient dans le temps qui reste.\n"
               "Recommencez le niveau (Ctrl+R)."),
            tr("Indice"));
        break;
    }
}

// --- Trying the editor's level --------------------------------------------------------------

void TfrmBrivanto::commencerEssai(const Niveau& niveau, const TaillesPieces& tailles) {
    essai_.emplace(SessionJeu::essai(niveau, tailles));
    // The try plays one level: no other game begins meanwhile.
    mnuNouvelle->setEnabled(false);
    mnuEditeur->setEnabled(false);
    montrerAgrandie();
    raise();
    activateWindow();
    installerEssai();
}

void TfrmBrivanto::installerEssai() {
    installerSeul(*essai_, false);
}

void TfrmBrivanto::installerSeul(SessionJeu& seul, bool ecran) {
    lacherPointeur();
    zone()->oublierAngle();
    if (ecran) {
        // As a load from the set: the level left goes before the new one's password shows.
        seul.quitterNiveau();
        actualiser();
        niveauLu(*seul.niveauSeul());
    }
    const Evenements e = seul.rechargerSeul();
    seul.modele().setDessinEnMarche(montree_);
    actualiser();
    jouer(e);
    lancerNiveau();
}

void TfrmBrivanto::finirEssai() {
    lacherPointeur();
    zone()->oublierAngle();
    essai_.reset();
    mnuNouvelle->setEnabled(true);
    mnuEditeur->setEnabled(true);
    actualiser();
    hide();
    emit essaiFini();
}

// --- Proposed levels -----------------------------------------------------------------------

void TfrmBrivanto::mnuIneditClick() {
    const bool enMarche = session().suspendre();
    const std::optional<ReferenceProposition> choix = frmInedit_->choisir();
    session().reprendre(enMarche);
    if (choix)
        commencerInedit(*choix);
    suivreModele();
}

void TfrmBrivanto::commencerInedit(ReferenceProposition reference) {
    std::optional<Proposition> proposition;
    try {
        // Up to about a second for the hardest levels.
        const CurseurAttente attente;
        proposition = proposer(reference.degre, reference.graine);
    } catch (const ErreurProposition&) {
        environnement().dialogues().erreur(
            this,
            tr("Aucun niveau n'a pu être proposé pour la graine %1.\n"
               "Essayez-en une autre.")
                .arg(reference.graine),
            tr("Niveau inédit"));
        return;
    }
    // Everything that can fail is done before the level on show goes.
    const TaillesPieces tailles = taillesDuNiveau(images(), proposition->niveau);
    if (modele().charge())
        changerActif(false);
    session().quitterNiveau();
    inedit_.emplace(SessionJeu::inedit(reference, proposition->niveau, tailles));
    installerSeul(*inedit_, true);
}

void TfrmBrivanto::gagneInedit() {
    Dialogues& boites = environnement().dialogues();
    QString debut = tr("C'est gagné\n");
    // Keeping a level is a choice: Enter plays on without writing to the set.
    if (boites.question(this, tr("C'est gagné\nEnregistrer ce niveau dans vos niveaux ?"),
                        tr("Enregistrer dans mes niveaux"), false)) {
        const std::optional<Garde> garde = garderInedit();
        debut = garde ? texteGarde(*garde) + QLatin1Char('\n') : QString();
    }
    const DegreDifficulte degre = inedit_->reference()->degre;
    if (boites.question(this, debut + tr("Un autre niveau inédit de la même difficulté ?"),
                        tr("Niveau inédit"), true))
        commencerInedit({degre, TfrmInedit::nouvelleGraine()});
}

void TfrmBrivanto::mnuGarderIneditClick() {
    if (!enInedit() || enEssai())
        return;
    const bool enMarche = session().suspendre();
    if (const std::optional<Garde> garde = garderInedit())
        environnement().dialogues().information(this, texteGarde(*garde),
                                                tr("Enregistrer dans mes niveaux"));
    session().reprendre(enMarche);
    suivreModele();
}

std::optional<TfrmBrivanto::Garde> TfrmBrivanto::garderInedit() {
    Dialogues& boites = environnement().dialogues();
    const Niveau& niveau = *inedit_->niveauSeul();
    const std::filesystem::path chemin = fichierNiveaux();
    try {
        // The set as it is now, whoever wrote it last, written back whole in its own form.
        JeuNiveaux jeu = lireJeu(chemin);
        // The same level twice would only make its password lead to the first.
        if (const int deja = numeroDuNiveau(jeu.octets, niveau); deja > 0)
            return Garde{deja, true};
        int numero = 0;
        if (!siFichierPlein(boites, this, tr("Impossible d'ajouter un niveau."),
                            [&] { numero = ajouterNiveauALaFin(jeu.octets, niveau); }))
            return std::nullopt;
        ecrireJeu(chemin, jeu);
        return Garde{numero, false};
    } catch (const ErreurNiveaux& e) {
        boites.erreur(this,
                      tr("Le niveau n'a pas pu être enregistré dans « %1 ».\n%2")
                          .arg(cheminLisible(chemin), texteErreur(e)),
                      tr("Enregistrer dans mes niveaux"));
        return std::nullopt;
    }
}

QString TfrmBrivanto::texteGarde(const Garde& garde) const {
    const QString jeu = cheminLisible(fichierNiveaux().filename());
    const QString texte = garde.deja ? tr("Ce niveau est déjà le niveau %1 de « %2 ».")
                                     : tr("Niveau enregistré : c'est le niveau %1 de « %2 ».");
    return texte.arg(garde.numero).arg(jeu) + tr("\nSon mot de passe : %1").arg(MotDePasse());
}

// --- Sound ----------------------------------------------------------------------------------

void TfrmBrivanto::demarrerMusique() {
    PlayerMidi->setNomFichier(RepertoireJeu() / "sons/movra.mid");
    PlayerMidi->ouvrir();
    PlayerMidi->jouer();
}

void TfrmBrivanto::mnuMusiqueClick() {
    preferences_.setMusique(mnuMusique->isChecked());
    // The action has already turned its check mark over.
    if (mnuMusique->isChecked())
        demarrerMusique();
    else
        PlayerMidi->fermer();
}

void TfrmBrivanto::montrerLangue(Langue enUsage, const std::filesystem::path& dossierTraductions) {
    langue_ = enUsage;
    dossierTraductions_ = dossierTraductions;
    (enUsage == Langue::Anglais ? mnuAnglais : mnuFrancais)->setChecked(true);
}

void TfrmBrivanto::mnuLangueClick(Langue choisie) {
    preferences_.setLangue(choisie);
    if (choisie == langue_)
        return;
    // Said in the language chosen, which the player may read better than the one in use.
    static const char* const Titre = QT_TR_NOOP("Langue");
    static const char* const Texte[] = {
        QT_TR_NOOP("Brivanto parlera français à son prochain démarrage."),
        QT_TR_NOOP("Brivanto parlera anglais à son prochain démarrage.")};
    const char* texte = Texte[choisie == Langue::Anglais ? 1 : 0];
    const TraducteurFichier traduction(choisie, dossierTraductions_);
    const char* contexte = metaObject()->className();
    const QString titre = QString::fromStdString(traduction.traduire(contexte, Titre));
    const QString message = QString::fromStdString(traduction.traduire(contexte, texte));
    environnement().dialogues().information(this, message, titre);
}

void TfrmBrivanto::PlayerMidiNotify() {
    if (mnuMusique->isChecked())
        PlayerMidi->jouer();
    else
        PlayerMidi->fermer();
}

void TfrmBrivanto::mnuBruitagesClick() {
    preferences_.setBruitages(mnuBruitages->isChecked());
    if (!mnuBruitages->isChecked())
        PlayerWav->fermer();
}

void TfrmBrivanto::jouerEffet(const QString& nom, bool attendre) {
    if (!mnuBruitages->isChecked())
        return;
    PlayerWav->setNomFichier(RepertoireJeu() / nom.toStdString());
    PlayerWav->ouvrir();
    if (attendre)
        PlayerWav->setAttendre(true);
    PlayerWav->jouer();
    // Nothing ran while the sound held the thread: the clocks do not count that time.
    if (attendre)
        tmrDessine->oublierAttente();
}

void TfrmBrivanto::jouerMiroir() {
    if (mnuBruitages->isChecked())
        PlayerMiroir->jouer();
}

} // namespace brivanto
