/*
 * Turns the play window's pointer, key, menu and timer events into calls on `partie_`, most of
 * them stamped with `maintenant()`. The events that come back go through `suivre`, which refreshes
 * the board, plays the sounds, hides the window or notes a quit, then shows the requests still
 * open. The answer to a request is itself passed to `partie_` and followed the same way, so
 * `suivre` is re-entered and `enRequete_` keeps the dialogs one at a time. Sound, language and
 * recent-file settings are handled beside this path, through `son_` and `preferences_`.
 */
#include "game/TfrmBrivanto.h"

#include "board/Environnement.h"
#include "board/ZonePlateau.h"
#include "game/AffichageRequetes.h"
#include "game/PanneauJeu.h"
#include "game/SonJeu.h"
#include "game/TfrmInedit.h"
#include "game/TfrmPresent.h"
#include "pieces/PieceJeu.h"
#include "platform/BanqueImages.h"
#include "platform/Cadence.h"
#include "platform/Chemins.h"
#include "platform/CurseurAttente.h"
#include "platform/Curseurs.h"
#include "platform/Dialogues.h"
#include "platform/LecteurMedia.h"
#include "platform/Menus.h"
#include "platform/Preferences.h"
#include "platform/Protection.h"
#include "platform/TraductionQt.h"

#include <QAction>
#include <QActionGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

namespace brivanto {

// The order of construction matters. The menus come first because the sound takes two of their
// actions by reference, the sound precedes the requests that use it, and `tmrDessine` must exist
// before anything calls `maintenant()`. `FormCreate` and `suivreModele` come last because they use
// all of these.
TfrmBrivanto::TfrmBrivanto(Environnement& environnement, Preferences& preferences, SystemeSon& son,
                           Progression& progression)
    : TFeuilleJeu(environnement), preferences_(preferences),
      partie_(environnement.images(), progression, environnement.fichierNiveaux(),
              [] { return TfrmInedit::nouvelleGraine(); }) {
    setObjectName(QStringLiteral("frmBrivanto"));
    setWindowTitle(tr("Brivanto (par l'équipe Brivanto)"));
    // Naming the hints one by one leaves the window without a maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(572, 329 + 20);
    setAcceptDrops(true);
    creerMenus();
    panneau_ = std::make_unique<PanneauJeu>(*this);
    gauTpsLaser = panneau_->gauTpsLaser;
    gauTpsNiveau = panneau_->gauTpsNiveau;
    lblStatut = panneau_->lblStatut;
    // From here the board's pointer events reach the private `EntreesPlateau` methods below.
    zone()->confierPointeur(this);

    son_ = std::make_unique<SonJeu>(son, RepertoireJeu(), *mnuMusique, *mnuBruitages, this);
    PlayerMidi = son_->midi;
    PlayerWav = son_->wav;
    PlayerMiroir = son_->miroir;
    connect(PlayerMidi, &LecteurMedia::notification, this,
            [this] { proteger([this] { PlayerMidiNotify(); }); });
    // The splash form is made on demand and kept in `frmPresent`, the same pointer `FormShow`
    // tests, so a single form serves both uses. The window owns it as its parent.
    requetes_ = std::make_unique<AffichageRequetes>(*this, *son_, [this]() -> TfrmPresent& {
        if (!frmPresent)
            frmPresent = new TfrmPresent(this);
        return *frmPresent;
    });

    tmrDessine = new Cadence(this);
    connect(tmrDessine, &Cadence::battement, this,
            [this] { proteger([this] { tmrDessineTimer(); }); });
    // The timer asks `partie_` when its next change is due, rather than beating at a rate fixed
    // here.
    tmrDessine->planifier([this] { return partie_.prochainChangement(); });

    FormCreate();
    suivreModele();
}

// Defaulted here and not in the header, since the `unique_ptr` members need the complete types of
// the panel, the sound and the requests to delete them.
TfrmBrivanto::~TfrmBrivanto() = default;

void TfrmBrivanto::brancher(TfrmNouvPart& nouvellePartie, TfrmNiveau& ecranNiveau,
                            TfrmInedit& inedit) {
    requetes_->brancher(nouvellePartie, ecranNiveau, inedit);
}

// Besides creating the actions, this fills the public `mnu…` members, which the constructor and
// `suivreModele` then dereference without a test.
void TfrmBrivanto::creerMenus() {
    mnuPartie = menuBar()->addMenu(tr("&Partie"));
    // The game's commands: each goes to the mid-end, which says when it is available.
    struct Item {
        // A reference to the window's own member, so that `ajouter` fills `mnuNouvelle` and the
        // others directly.
        QAction*& action;
        QString texte;
        QKeySequence raccourci;
        Commande commande;
    };
    // The command is copied into the handler because the list of items is gone once `ajouter`
    // returns.
    const auto ajouter = [this](std::initializer_list<Item> items) {
        for (const Item& i : items)
            i.action = ajouterAction(mnuPartie, i.texte, i.raccourci, this,
                                     [this, c = i.commande] { commande(c); });
    };
    ajouter({{mnuNouvelle, tr("&Nouvelle partie"), Qt::Key_F2, Commande::NouvellePartie},
             {mnuRecom, tr("&Recommencer le niveau"), Qt::CTRL | Qt::Key_R, Commande::Recommencer},
             {mnuIndice, tr("&Indice"), Qt::CTRL | Qt::Key_I, Commande::Indice},
             {mnuPause, tr("&Pause"), Qt::Key_P, Commande::Pause}});
    // `setShortcuts` replaces the whole list, so P must be named again beside the Pause key.
    mnuPause->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    // A click turns the tick over by itself; `suivreModele` then sets it from the real state of
    // the game.
    mnuPause->setCheckable(true);
    mnuPartie->addSeparator();
    ajouter({{mnuInedit, tr("Ni&veau inédit…"), Qt::CTRL | Qt::Key_U, Commande::NiveauInedit},
             {mnuGarderInedit, tr("Enregistrer dans &mes niveaux"), {}, Commande::GarderInedit}});
    mnuPartie->addSeparator();
    ajouter({{mnuOuvrir, tr("&Ouvrir des niveaux…"), Qt::CTRL | Qt::Key_O, Commande::OuvrirJeu}});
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
    mnuBruitages = ajouterAction(mnuSons, tr("&Bruitages"), QKeySequence(Qt::CTRL | Qt::Key_B),
                                 this, [this] { mnuBruitagesClick(); });
    for (QAction* a : {mnuMusique, mnuBruitages}) {
        a->setCheckable(true);
        // Only a starting value: `FormCreate` puts the saved preferences in its place.
        a->setChecked(true);
    }
    mnuOptions->addSeparator();
    mnuEditeur =
        ajouterAction(mnuOptions, tr("&Editeur de niveaux"), QKeySequence(Qt::CTRL | Qt::Key_E),
                      this, [this] { mnuEditeurClick(); });
    mnuOptions->addSeparator();
    // The languages' own names, which no translation changes.
    mnuLangue = mnuOptions->addMenu(tr("&Langue"));
    // An action group is exclusive by default, so ticking one language unticks the other.
    auto* langues = new QActionGroup(this);
    mnuFrancais = ajouterAction(mnuLangue, QStringLiteral("&Français"), QKeySequence(), this,
                                [this] { mnuLangueClick(Langue::Francais); });
    mnuAnglais = ajouterAction(mnuLangue, QStringLiteral("&English"), QKeySequence(), this,
                               [this] { mnuLangueClick(Langue::Anglais); });
    for (QAction* a : {mnuFrancais, mnuAnglais}) {
        a->setCheckable(true);
        langues->addAction(a);
    }
    // Agrees with the initial value of `langue_`; `montrerLangue` changes both together.
    mnuFrancais->setChecked(true);

    mnuAideMenu = menuBar()->addMenu(tr("Ai&de"));
    mnuAide = ajouterAction(mnuAideMenu, tr("&Pièces et touches"), Qt::Key_F1, this,
                            [this] { commande(Commande::Aide); });
    mnuAPropos = menuBar()->addAction(tr("&A Propos de..."));
    connect(mnuAPropos, &QAction::triggered, this,
            [this] { proteger([this] { mnuAProposClick(); }); });
}

// --- Talking to the mid-end ----------------------------------------------------------------

Instant TfrmBrivanto::maintenant() const {
    // Time is read from the timer object and not from the system, so that `avancer` can move the
    // game's time by hand.
    return tmrDessine->maintenant();
}

void TfrmBrivanto::commande(Commande c) {
    // Empty for the other commands. For a hint, the wait cursor lasts until this method returns.
    std::optional<CurseurAttente> attente;
    if (c == Commande::Indice)
        attente.emplace(); // the solver may think for a moment
    suivre(partie_.commande(maintenant(), c));
}

// The board is refreshed before the sounds, and the requests come last, so a dialog opens over a
// board already up to date. This may be re-entered: hiding the window, giving up a request or
// answering one each lead back here.
void TfrmBrivanto::suivre(const Evenements& e) {
    actualiser();
    try {
        for (Son son : e.sons)
            son_->jouer(son);
    } catch (...) {
        // The sequence that wanted the sound stops there: nothing it would have asked is asked.
        if (partie_.requete())
            suivre(partie_.abandonner(maintenant()));
        // The first error goes on to the caller, and the steps below are skipped for these events.
        throw;
    }
    if (e.essaiFini) {
        // Hiding runs `hideEvent` and `FormHide`, hence a nested `suivre`, before the signal is
        // sent.
        hide();
        emit essaiFini();
    }
    // Zero is a valid value, meaning that no level is on show yet; a negative one means that the
    // editor was not asked for.
    if (e.editeur >= 0) {
        emit editeurDemande(e.editeur);
        hide();
    }
    // Only ever set here; `FormCloseQuery` clears it before asking and reads it afterwards.
    if (e.quitter)
        quitter_ = true;
    montrerRequetes();
}

// Answering a request calls `suivre`, which comes back here. The flag makes that inner call return
// at once, and the loop of the outer call takes up the next request, so dialogs follow one another
// and never nest.
void TfrmBrivanto::montrerRequetes() {
    if (enRequete_)
        return;
    enRequete_ = true;
    // Lowers the flag when an exception leaves the loop too; otherwise no later request would be
    // shown.
    struct Fin {
        bool& drapeau;
        ~Fin() { drapeau = false; }
    } fin{enRequete_};
    // Asked again after each answer, since an answer may open another request. The loop ends when
    // none is open.
    while (const std::optional<Requete> r = partie_.requete())
        montrerRequete(*r);
}

// Returns what `f` returns. Giving the request up before rethrowing matters: left open, it would
// come back at the next `suivre`.
template <class F> auto TfrmBrivanto::afficher(F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (...) {
        suivre(partie_.abandonner(maintenant()));
        throw;
    }
}

// Shows one request and waits for its answer, then passes it to the `partie_` method that fits: a
// level number, the settings of a proposed level, or a plain yes or no for the other dialogs.
void TfrmBrivanto::montrerRequete(const Requete& r) {
    const ReponseRequete reponse =
        afficher([&] { return requetes_->montrer(r, partie_.joueur()); });
    // A proposed level is made for the answer: up to about a second for the hardest.
    std::optional<CurseurAttente> attente;
    // Built after the dialog has closed. For example, yes to `AutreInedit` shows the wait cursor,
    // while no leaves the pointer as it is.
    if (reponse.inedit || (r.dialogue == Dialogue::AutreInedit && reponse.oui))
        attente.emplace();
    if (r.dialogue == Dialogue::NouvellePartie)
        suivre(partie_.choisirNiveau(maintenant(), reponse.niveau));
    else if (r.dialogue == Dialogue::NiveauInedit)
        suivre(partie_.choisirInedit(maintenant(), reponse.inedit));
    else
        suivre(partie_.repondre(maintenant(), reponse.oui));
    // The file is opened once the request has its answer. The new-game request this leads to is
    // not shown from here, as `enRequete_` is still set, but by the next turn of the loop in
    // `montrerRequetes`.
    if (reponse.fichier)
        ouvrirEtProposer(*reponse.fichier);
}

void TfrmBrivanto::suivreModele() {
    panneau_->montrer(partie_);
    // The mirrors of the play board show the turning cursor.
    for (PieceJeu* miroir : Miroirs)
        if (miroir)
            miroir->setCurseur(curtrnMir);
    // The menus say what the mid-end takes now.
    const std::pair<QAction*, Commande> commandes[] = {
        {mnuNouvelle, Commande::NouvellePartie}, {mnuRecom, Commande::Recommencer},
        {mnuIndice, Commande::Indice},           {mnuPause, Commande::Pause},
        {mnuInedit, Commande::NiveauInedit},     {mnuGarderInedit, Commande::GarderInedit},
        {mnuOuvrir, Commande::OuvrirJeu},        {mnuEditeur, Commande::Editeur}};
    // A command added to the menus needs its line in the table above, or its item stays enabled
    // whatever the state of the game.
    for (const auto& [action, c] : commandes)
        action->setEnabled(partie_.disponible(c));
    mnuPause->setChecked(partie_.enPause());
    // Two conditions: opening a set must be allowed now, and the list must hold at least one item.
    mnuRecents->setEnabled(partie_.disponible(Commande::OuvrirJeu) && !mnuRecents->isEmpty());
}

// --- Start-up and the window's life ---------------------------------------------------------

void TfrmBrivanto::FormCreate() {
    // The options as the player last left them.
    mnuMusique->setChecked(preferences_.musique());
    mnuBruitages->setChecked(preferences_.bruitages());
    // The game keeps its own copy of this setting, so it is told here as well as in
    // `mnuBruitagesClick`.
    partie_.setBruitages(mnuBruitages->isChecked());
    // Start-up goes on without music when the tune cannot be played.
    if (mnuMusique->isChecked())
        proteger([this] { demarrerMusique(); });
}

// FormShow runs before the window appears: the first time, the splash is shown and closed
// before the play window becomes visible.
void TfrmBrivanto::setVisible(bool visible) {
    // Only the passage from hidden to visible counts; showing a window already visible does not
    // run `FormShow` again.
    if (visible && !isVisible())
        proteger([this] { FormShow(); });
    TFeuilleJeu::setVisible(visible);
}

void TfrmBrivanto::FormShow() {
    suivre(partie_.montrer(maintenant(), true));
    // Null only until the form is first made. `exec` returns when the splash is closed, which
    // holds back the showing of the play window until then.
    if (!frmPresent) {
        frmPresent = new TfrmPresent(this);
        frmPresent->exec();
    }
}

void TfrmBrivanto::hideEvent(QHideEvent* ev) {
    // A spontaneous hide comes from the window system, as when the window is minimised;
    // `changeEvent` deals with that case. Only a hide asked for by the program stops the beam.
    if (!ev->spontaneous())
        FormHide();
    TFeuilleJeu::hideEvent(ev);
}

void TfrmBrivanto::FormHide() {
    // No beam is traced while the window is hidden; the emitter and the obstacles go on.
    suivre(partie_.montrer(maintenant(), false));
}

// Restoring the window sends the same event with `isMinimized()` false, so the pause remains until
// the player ends it. Nothing is sent when the game is already paused or while a request is open.
void TfrmBrivanto::changeEvent(QEvent* ev) {
    // A game left minimised waits for the player: every clock stands.
    if (ev->type() == QEvent::WindowStateChange && isMinimized() && !partie_.enPause() &&
        partie_.disponible(Commande::Pause) && !partie_.requete())
        proteger([this] { commande(Commande::Pause); });
    TFeuilleJeu::changeEvent(ev);
}

void TfrmBrivanto::FormActivate() {
    suivre(partie_.retourFenetre(maintenant()));
}

// Returns true when the program may end. The `avantDeQuitter` check comes first, and its refusal
// skips the quit question; when it is not set, it counts as agreement.
bool TfrmBrivanto::FormCloseQuery() {
    if (avantDeQuitter && !avantDeQuitter())
        return false;
    // `suivre` never lowers this flag, so a yes left from an earlier attempt would otherwise still
    // count.
    quitter_ = false;
    // The question is asked and answered inside this call, through `suivre` and `montrerRequetes`,
    // so the flag is final when it returns.
    commande(Commande::Quitter);
    return quitter_;
}

void TfrmBrivanto::FormClose() {
    emit fin();
}

void TfrmBrivanto::mnuQuitterClick() {
    close();
}

void TfrmBrivanto::revenirDeLEditeur() {
    // Showing runs `FormShow` first, so `partie_` knows the window is visible before it is told of
    // the return.
    show();
    FormActivate();
}

// --- The board -----------------------------------------------------------------------------

QString TfrmBrivanto::Titre() const {
    return QString::fromStdString(modele().titre());
}

QString TfrmBrivanto::MotDePasse() const {
    return QString::fromStdString(modele().motDePasse());
}

// Changes the model without passing through `partie_`, so no events come back and the board has to
// be refreshed here.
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

// Pause goes before the empty-board message when both apply.
QString TfrmBrivanto::texteAccueil() const {
    if (partie_.enPause())
        return tr("Pause");
    return partie_.plateauVide() ? tr("F2 : nouvelle partie") : QString();
}

// Returns true when the game took the key. Keys absent from the table are refused without reaching
// `partie_`.
bool TfrmBrivanto::FormKeyDown(int touche, Qt::KeyboardModifiers modificateurs) {
    // Qt reports Shift+Tab as `Key_Backtab`, hence its own entry. For the arrows Shift is passed
    // apart: Shift+Left gives `Gauche` with true.
    static const std::pair<int, Touche> touches[] = {
        {Qt::Key_Tab, Touche::Suivant},  {Qt::Key_Backtab, Touche::Precedent},
        {Qt::Key_Left, Touche::Gauche},  {Qt::Key_Right, Touche::Droite},
        {Qt::Key_Space, Touche::Espace}, {Qt::Key_Escape, Touche::Echap}};
    for (const auto& [qt, t] : touches) {
        if (qt != touche)
            continue;
        const Evenements e =
            partie_.touche(maintenant(), t, modificateurs.testFlag(Qt::ShiftModifier));
        // Followed even when the key was refused, so the window still shows whatever the answer
        // holds.
        suivre(e);
        // A key the game did not take goes on to the window.
        return e.refus == Refus::Aucun;
    }
    return false;
}

void TfrmBrivanto::roueSurMiroir(int indice, int crans) {
    suivre(partie_.roue(maintenant(), indice, crans));
}

// --- The game -------------------------------------------------------------------------------

void TfrmBrivanto::tmrDessineTimer() {
    suivre(partie_.avancer(maintenant()));
}

void TfrmBrivanto::avancer(int ms) {
    // The clock moves first, so that the `maintenant()` below already includes the added time.
    tmrDessine->passer(ms);
    suivre(partie_.avancer(maintenant()));
}

void TfrmBrivanto::ChargeNiveau(int N) {
    // Ends any hold of the pointer before the board it refers to is replaced.
    lacherPointeur();
    suivre(partie_.chargerNiveau(maintenant(), N));
}

void TfrmBrivanto::Gagne() {
    suivre(partie_.gagner(maintenant()));
}

void TfrmBrivanto::Perdu(CausePerte cause) {
    suivre(partie_.perdre(maintenant(), cause));
}

// The window is brought forward and the pointer let go before the try begins. `maintenant()` is
// read last, so the time spent showing the window is not counted in the try. `suivre` hides it
// again and emits `essaiFini` at the end.
void TfrmBrivanto::commencerEssai(const Niveau& niveau, const TaillesPieces& tailles) {
    montrerAgrandie();
    raise();
    activateWindow();
    lacherPointeur();
    suivre(partie_.commencerEssai(maintenant(), niveau, tailles));
}

// --- Level sets -----------------------------------------------------------------------------

void TfrmBrivanto::ouvrirEtProposer(const std::filesystem::path& chemin) {
    // The order of the tests counts: during a try the file is not touched, and an unset
    // `ouvrirJeu` is never called, which would throw. A false answer needs no message here.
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
        // The rank serves as the keyboard mnemonic: the first item reads "&1" followed by the
        // file's name without its folder.
        QAction* a = mnuRecents->addAction(
            QStringLiteral("&%1 %2").arg(rang).arg(cheminLisible(jeu.filename())));
        // The full path tells apart two files of the same name in different folders.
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
    // Exactly one local file, and no try running; otherwise the drag is not accepted and the
    // window gets no drop from it.
    if (!enEssai() && urls.size() == 1 && urls.front().isLocalFile())
        ev->acceptProposedAction();
}

void TfrmBrivanto::dropEvent(QDropEvent* ev) {
    const QList<QUrl> urls = ev->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return;
    ev->acceptProposedAction();
    // The path is copied into the queued call because the event and its data do not outlive this
    // method. A try started meanwhile is still caught by `ouvrirEtProposer`.
    const std::filesystem::path chemin = cheminDeQt(urls.front().toLocalFile());
    // The drop ends once the files manager is told; the set opens after.
    QMetaObject::invokeMethod(
        this, [this, chemin] { proteger([this, chemin] { ouvrirEtProposer(chemin); }); },
        Qt::QueuedConnection);
}

// --- Sound and language ---------------------------------------------------------------------

void TfrmBrivanto::demarrerMusique() {
    son_->demarrerMusique();
}

void TfrmBrivanto::mnuMusiqueClick() {
    // The action has already turned its check mark over.
    preferences_.setMusique(mnuMusique->isChecked());
    son_->suivreMusique();
}

void TfrmBrivanto::mnuBruitagesClick() {
    preferences_.setBruitages(mnuBruitages->isChecked());
    // Three places follow the tick: the saved preferences, the game and the sound player.
    partie_.setBruitages(mnuBruitages->isChecked());
    son_->suivreBruitages();
}

void TfrmBrivanto::PlayerMidiNotify() {
    son_->finDeLAir();
}

void TfrmBrivanto::jouerEffet(const QString& nom, bool attendre) {
    son_->jouerEffet(nom, attendre);
}

void TfrmBrivanto::montrerLangue(Langue enUsage, const std::filesystem::path& dossierTraductions) {
    langue_ = enUsage;
    // Kept for `mnuLangueClick`, which reads the chosen language's translations from this folder.
    dossierTraductions_ = dossierTraductions;
    (enUsage == Langue::Anglais ? mnuAnglais : mnuFrancais)->setChecked(true);
}

// The choice is saved before the test, so going back to the language in use cancels an earlier
// choice without a box. Running in French, English shows the box; choosing French again only saves
// it.
void TfrmBrivanto::mnuLangueClick(Langue choisie) {
    preferences_.setLangue(choisie);
    if (choisie == langue_)
        return;
    // Said in the language chosen, which the player may read better than the one in use.
    static const char* const Titre = QT_TR_NOOP("Langue");
    // French at 0 and English at 1, the order the index below relies on. `QT_TR_NOOP` only marks
    // the texts for translation; they are translated further down.
    static const char* const Texte[] = {
        QT_TR_NOOP("Brivanto parlera français à son prochain démarrage."),
        QT_TR_NOOP("Brivanto parlera anglais à son prochain démarrage.")};
    const char* texte = Texte[choisie == Langue::Anglais ? 1 : 0];
    const TraducteurFichier traduction(choisie, dossierTraductions_);
    // The class name is the context under which Qt's tools file the texts marked in this class, so
    // the lookup must use the same one.
    const char* contexte = metaObject()->className();
    const QString titre = QString::fromStdString(traduction.traduire(contexte, Titre));
    const QString message = QString::fromStdString(traduction.traduire(contexte, texte));
    environnement().dialogues().information(this, message, titre);
}

} // namespace brivanto
