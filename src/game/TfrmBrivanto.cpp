#include "game/TfrmBrivanto.h"

#include "board/Environnement.h"
#include "board/ZonePlateau.h"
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
#include "platform/Jauge.h"
#include "platform/LecteurMedia.h"
#include "platform/Menus.h"
#include "platform/Preferences.h"
#include "platform/Protection.h"
#include "platform/TraductionQt.h"

#include <QAction>
#include <QActionGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>
#include <QVBoxLayout>

namespace brivanto {

TfrmBrivanto::TfrmBrivanto(Environnement& environnement, Preferences& preferences, SystemeSon& son,
                           Progression& progression)
    : TFeuilleJeu(environnement), preferences_(preferences),
      partie_(environnement.images(), progression, environnement.fichierNiveaux(),
              [] { return TfrmInedit::nouvelleGraine(); }) {
    setObjectName(QStringLiteral("frmBrivanto"));
    setWindowTitle(tr("Brivanto (par l'équipe Brivanto)"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(572, 329 + 20);
    setAcceptDrops(true);
    creerMenus();
    creerJauges();
    zone()->confierPointeur(this);

    PlayerMidi = new LecteurMedia(son, this);
    PlayerWav = new LecteurMedia(son, this);
    PlayerMiroir = new LecteurMedia(son, this);
    connect(PlayerMidi, &LecteurMedia::notification, this,
            [this] { proteger([this] { PlayerMidiNotify(); }); });
    // Opened once for the whole run, from the program's folder like every other sound; if it
    // cannot be opened the window cannot be created and the program ends.
    PlayerMiroir->setNomFichier(RepertoireJeu() / "sons/miroir.wav");
    PlayerMiroir->ouvrir();

    tmrDessine = new Cadence(this);
    connect(tmrDessine, &Cadence::battement, this,
            [this] { proteger([this] { tmrDessineTimer(); }); });
    tmrDessine->planifier([this] { return partie_.prochainChangement(); });

    FormCreate();
    suivreModele();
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
    mnuIndice = ajouterAction(mnuPartie, tr("&Indice"), QKeySequence(Qt::CTRL | Qt::Key_I), this,
                              [this] { mnuIndiceClick(); });
    mnuPause = ajouterAction(mnuPartie, tr("&Pause"), Qt::Key_P, this, [this] { mnuPauseClick(); });
    mnuPause->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    mnuPause->setCheckable(true);
    mnuPartie->addSeparator();
    mnuInedit = ajouterAction(mnuPartie, tr("Ni&veau inédit…"), QKeySequence(Qt::CTRL | Qt::Key_U),
                              this, [this] { mnuIneditClick(); });
    mnuGarderInedit = ajouterAction(mnuPartie, tr("Enregistrer dans &mes niveaux"), QKeySequence(),
                                    this, [this] { mnuGarderIneditClick(); });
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

// --- Talking to the mid-end ----------------------------------------------------------------

Instant TfrmBrivanto::maintenant() const {
    return tmrDessine->maintenant();
}

void TfrmBrivanto::suivre(const Evenements& e) {
    actualiser();
    try {
        for (Son son : e.sons)
            jouer(son);
    } catch (...) {
        // The sequence that wanted the sound stops there: nothing it would have asked is asked.
        if (partie_.requete())
            suivre(partie_.abandonner(maintenant()));
        throw;
    }
    if (e.essaiFini) {
        hide();
        emit essaiFini();
    }
    if (e.editeur >= 0) {
        emit editeurDemande(e.editeur);
        hide();
    }
    if (e.quitter)
        quitter_ = true;
    montrerRequetes();
}

void TfrmBrivanto::montrerRequetes() {
    if (enRequete_)
        return;
    enRequete_ = true;
    struct Fin {
        bool& drapeau;
        ~Fin() { drapeau = false; }
    } fin{enRequete_};
    while (const std::optional<Requete> r = partie_.requete())
        montrerRequete(*r);
}

template <class F> auto TfrmBrivanto::afficher(F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (...) {
        suivre(partie_.abandonner(maintenant()));
        throw;
    }
}

void TfrmBrivanto::montrerRequete(const Requete& r) {
    Dialogues& boites = environnement().dialogues();
    switch (r.dialogue) {
    case Dialogue::EcranNiveau:
        afficher([&] {
            frmNiveau_->lblTitre->setText(QString::fromStdString(r.titreNiveau));
            frmNiveau_->lblPasse->setText(QString::fromStdString(r.motDePasse));
            frmNiveau_->exec();
        });
        suivre(partie_.repondre(maintenant(), true));
        return;
    case Dialogue::NouvellePartie: {
        // The list is the set's, even over a proposed level.
        const int niveau = afficher([&] { return frmNouvPart_->choisir(partie_.joueur()); });
        suivre(partie_.choisirNiveau(maintenant(), niveau));
        return;
    }
    case Dialogue::NiveauInedit: {
        const std::optional<ReferenceProposition> choix =
            afficher([&] { return frmInedit_->choisir(); });
        // Up to about a second for the hardest levels.
        const CurseurAttente attente;
        suivre(partie_.choisirInedit(maintenant(), choix));
        return;
    }
    case Dialogue::OuvrirJeu: {
        const std::optional<std::filesystem::path> chemin = afficher([&] {
            return boites.fichier(
                this, Dialogues::SorteFichier::Ouvrir, tr("Ouvrir des niveaux"),
                tr("Niveaux de Brivanto (*.brivanto *.niv *.dat);;Tous les fichiers (*)"),
                fichierNiveaux().parent_path());
        });
        suivre(partie_.repondre(maintenant(), chemin.has_value()));
        if (chemin)
            ouvrirEtProposer(*chemin);
        return;
    }
    case Dialogue::Aide:
        afficher([&] {
            TfrmAide aide(images(), this);
            aide.exec();
        });
        suivre(partie_.repondre(maintenant(), true));
        return;
    case Dialogue::APropos:
        afficher([&] {
            if (!frmPresent)
                frmPresent = new TfrmPresent(this);
            frmPresent->montrerAPropos();
        });
        suivre(partie_.repondre(maintenant(), true));
        return;
    case Dialogue::SonAttendu:
        afficher([&] { jouer(r.son); });
        suivre(partie_.repondre(maintenant(), true));
        return;
    default:
        break;
    }
    const QString texte = traduire(r.texte);
    const QString titre = traduire(r.titre);
    bool oui = true;
    afficher([&] {
        switch (r.genre) {
        case Requete::Genre::Question:
            oui = boites.question(this, texte, titre, r.ouiParDefaut);
            break;
        case Requete::Genre::Erreur:
            boites.erreur(this, texte, titre);
            break;
        case Requete::Genre::Information:
        case Requete::Genre::Aucun:
            boites.information(this, texte, titre);
            break;
        }
    });
    // Another proposed level is made for a Yes: up to about a second.
    std::optional<CurseurAttente> attente;
    if (r.dialogue == Dialogue::AutreInedit && oui)
        attente.emplace();
    suivre(partie_.repondre(maintenant(), oui));
}

// --- Start-up and the window's life ---------------------------------------------------------

void TfrmBrivanto::FormCreate() {
    // The options as the player last left them.
    mnuMusique->setChecked(preferences_.musique());
    mnuBruitages->setChecked(preferences_.bruitages());
    partie_.setBruitages(mnuBruitages->isChecked());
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
    suivre(partie_.montrer(maintenant(), true));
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

void TfrmBrivanto::changeEvent(QEvent* ev) {
    // A game left minimised waits for the player: every clock stands.
    if (ev->type() == QEvent::WindowStateChange && isMinimized() && !partie_.enPause() &&
        partie_.disponible(Commande::Pause) && !partie_.requete())
        proteger([this] { suivre(partie_.commande(maintenant(), Commande::Pause)); });
    TFeuilleJeu::changeEvent(ev);
}

void TfrmBrivanto::FormHide() {
    // No beam is traced while the window is hidden; the emitter and the obstacles go on.
    suivre(partie_.montrer(maintenant(), false));
}

void TfrmBrivanto::FormActivate() {
    suivre(partie_.retourFenetre(maintenant()));
}

bool TfrmBrivanto::FormCloseQuery() {
    if (avantDeQuitter && !avantDeQuitter())
        return false;
    quitter_ = false;
    suivre(partie_.commande(maintenant(), Commande::Quitter));
    return quitter_;
}

void TfrmBrivanto::FormClose() {
    emit fin();
}

void TfrmBrivanto::mnuQuitterClick() {
    close();
}

void TfrmBrivanto::mnuEditeurClick() {
    suivre(partie_.commande(maintenant(), Commande::Editeur));
}

void TfrmBrivanto::revenirDeLEditeur() {
    show();
    FormActivate();
}

void TfrmBrivanto::mnuAideClick() {
    suivre(partie_.commande(maintenant(), Commande::Aide));
}

void TfrmBrivanto::mnuAProposClick() {
    suivre(partie_.commande(maintenant(), Commande::APropos));
}

// --- The board's model ---------------------------------------------------------------------

QString TfrmBrivanto::Titre() const {
    return QString::fromStdString(modele().titre());
}

QString TfrmBrivanto::MotDePasse() const {
    return QString::fromStdString(modele().motDePasse());
}

void TfrmBrivanto::EffaceRayon() {
    session().modele().effacerRayon();
    actualiser();
}

void TfrmBrivanto::pointeurSurPiece(RefPiece piece, EtatsPointeur etats, int x, int y) {
    suivre(partie_.survoler(maintenant(), piece, etats, x, y));
}

void TfrmBrivanto::clicPiece(RefPiece piece) {
    suivre(partie_.cliquer(maintenant(), piece));
}

void TfrmBrivanto::tournerMiroir(int indice, int angle) {
    suivre(partie_.tournerMiroir(maintenant(), indice, angle));
}

void TfrmBrivanto::changerActif(bool actif) {
    suivre(partie_.changerActif(maintenant(), actif));
}

void TfrmBrivanto::appui(Bouton bouton, std::optional<RefPiece> sous) {
    suivre(partie_.appuyer(maintenant(), bouton, sous));
}

void TfrmBrivanto::mouvement(EtatsPointeur etats, QPoint p, std::optional<RefPiece> sous) {
    suivre(partie_.deplacer(maintenant(), etats, p.x(), p.y(), sous));
}

void TfrmBrivanto::relachement(Bouton bouton, QPoint p, bool resteTenu) {
    suivre(partie_.relacher(maintenant(), bouton, p.x(), p.y(), resteTenu));
}

void TfrmBrivanto::doubleClic(Bouton bouton, std::optional<RefPiece> sous) {
    suivre(partie_.doubleCliquer(maintenant(), bouton, sous));
}

void TfrmBrivanto::lacher() {
    suivre(partie_.lacher(maintenant()));
}

void TfrmBrivanto::suivreModele() {
    const ModeleJeu& m = modele();
    // The mirrors of the play board show the turning cursor.
    for (PieceJeu* miroir : Miroirs)
        if (miroir)
            miroir->setCurseur(curtrnMir);
    // The bars show with the level's pieces: not before a level, nor during the next one's
    // password screen, nor once all are won.
    const bool jauges = m.charge() && m.plateau().emetteur.visible;
    gauTpsLaser->setMaxValue(m.niveau().emetteur.temps);
    gauTpsLaser->setProgress(m.tempsEmetteur());
    gauTpsNiveau->setMaxValue(m.tempsNiveau());
    gauTpsNiveau->setProgress(m.tempsNiveauRestant());
    gauTpsLaser->setVisible(jauges);
    gauTpsNiveau->setVisible(jauges);
    gauTpsNiveau->setToolTip(traduire(partie_.bulleTempsNiveau()));
    gauTpsLaser->setToolTip(traduire(partie_.bulleTempsEmetteur()));
    if (jauges)
        lblStatut->setText(traduire(partie_.ligneEtat()));
    else
        lblStatut->clear();
    // The menus say what the mid-end takes now.
    const auto suivreCommande = [this](QAction* action, Commande c) {
        action->setEnabled(partie_.disponible(c));
    };
    suivreCommande(mnuNouvelle, Commande::NouvellePartie);
    suivreCommande(mnuRecom, Commande::Recommencer);
    suivreCommande(mnuIndice, Commande::Indice);
    suivreCommande(mnuPause, Commande::Pause);
    mnuPause->setChecked(partie_.enPause());
    suivreCommande(mnuInedit, Commande::NiveauInedit);
    suivreCommande(mnuGarderInedit, Commande::GarderInedit);
    suivreCommande(mnuOuvrir, Commande::OuvrirJeu);
    suivreCommande(mnuEditeur, Commande::Editeur);
    mnuRecents->setEnabled(partie_.disponible(Commande::OuvrirJeu) && !mnuRecents->isEmpty());
}

// --- The game -------------------------------------------------------------------------------

void TfrmBrivanto::tmrDessineTimer() {
    suivre(partie_.avancer(maintenant()));
}

void TfrmBrivanto::avancer(int ms) {
    tmrDessine->passer(ms);
    suivre(partie_.avancer(maintenant()));
}

void TfrmBrivanto::ChargeNiveau(int N) {
    lacherPointeur();
    suivre(partie_.chargerNiveau(maintenant(), N));
}

void TfrmBrivanto::Gagne() {
    suivre(partie_.gagner(maintenant()));
}

void TfrmBrivanto::Perdu(CausePerte cause) {
    suivre(partie_.perdre(maintenant(), cause));
}

void TfrmBrivanto::mnuNouvelleClick() {
    suivre(partie_.commande(maintenant(), Commande::NouvellePartie));
}

void TfrmBrivanto::mnuRecomClick() {
    suivre(partie_.commande(maintenant(), Commande::Recommencer));
}

void TfrmBrivanto::mnuIndiceClick() {
    const CurseurAttente attente;
    suivre(partie_.commande(maintenant(), Commande::Indice));
}

void TfrmBrivanto::mnuPauseClick() {
    suivre(partie_.commande(maintenant(), Commande::Pause));
}

void TfrmBrivanto::mnuIneditClick() {
    suivre(partie_.commande(maintenant(), Commande::NiveauInedit));
}

void TfrmBrivanto::commencerInedit(ReferenceProposition reference) {
    const CurseurAttente attente;
    suivre(partie_.commencerInedit(maintenant(), reference));
}

void TfrmBrivanto::mnuGarderIneditClick() {
    suivre(partie_.commande(maintenant(), Commande::GarderInedit));
}

void TfrmBrivanto::commencerEssai(const Niveau& niveau, const TaillesPieces& tailles) {
    montrerAgrandie();
    raise();
    activateWindow();
    lacherPointeur();
    suivre(partie_.commencerEssai(maintenant(), niveau, tailles));
}

// --- Level sets -----------------------------------------------------------------------------

void TfrmBrivanto::mnuOuvrirClick() {
    suivre(partie_.commande(maintenant(), Commande::OuvrirJeu));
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
    suivre(partie_.changerDeJeu(maintenant(), fichierNiveaux()));
    actualiserRecents();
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

// --- Keys and wheel ------------------------------------------------------------------------

QString TfrmBrivanto::texteAccueil() const {
    if (partie_.enPause())
        return tr("Pause");
    return partie_.plateauVide() ? tr("F2 : nouvelle partie") : QString();
}

bool TfrmBrivanto::FormKeyDown(int touche, Qt::KeyboardModifiers modificateurs) {
    Touche t;
    switch (touche) {
    case Qt::Key_Tab:
        t = Touche::Suivant;
        break;
    case Qt::Key_Backtab:
        t = Touche::Precedent;
        break;
    case Qt::Key_Left:
        t = Touche::Gauche;
        break;
    case Qt::Key_Right:
        t = Touche::Droite;
        break;
    case Qt::Key_Space:
        t = Touche::Espace;
        break;
    case Qt::Key_Escape:
        t = Touche::Echap;
        break;
    default:
        return false;
    }
    const Evenements e = partie_.touche(maintenant(), t, modificateurs.testFlag(Qt::ShiftModifier));
    suivre(e);
    return e.refus == Refus::Aucun;
}

void TfrmBrivanto::roueSurMiroir(int indice, int crans) {
    suivre(partie_.roue(maintenant(), indice, crans));
}

// --- Sound ----------------------------------------------------------------------------------

void TfrmBrivanto::jouer(Son son) {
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
    case Son::Debut:
        jouerEffet(QStringLiteral("sons/Debut.wav"), true);
        break;
    case Son::Cheer:
        jouerEffet(QStringLiteral("sons/cheer.wav"), false);
        break;
    case Son::Perdu:
        jouerEffet(QStringLiteral("sons/perdu.wav"), false);
        break;
    }
}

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
    partie_.setBruitages(mnuBruitages->isChecked());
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
}

void TfrmBrivanto::jouerMiroir() {
    if (mnuBruitages->isChecked())
        PlayerMiroir->jouer();
}

} // namespace brivanto
