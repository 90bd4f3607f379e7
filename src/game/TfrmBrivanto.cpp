/*
 * Runs the play window: timer ticks, keys, wheel and menu choices become operations on modele_,
 * and the window then shows and sounds what the model answers. The drawing tick finds wins and
 * losses along the beam, the level clock finds the losses by time or energy, and both end in Gagne
 * or Perdu, which ask the player and then reload, move on or stop. A numbered level comes in
 * through ChargeNiveau and ends in lancerNiveau. An editor's level takes the shorter way through
 * installerEssai, while the window's own game waits in avantEssai_ until finirEssai puts it back.
 */
#include "game/TfrmBrivanto.h"

#include "board/ZonePlateau.h"
#include "core/Cp1252.h"
#include "core/Indice.h"
#include "core/Regles.h"
#include "game/ProgrammeBrivanto.h"
#include "game/TfrmNiveau.h"
#include "game/TfrmNouvPart.h"
#include "game/TfrmPresent.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"
#include "platform/CurseurAttente.h"
#include "platform/Curseurs.h"
#include "platform/Dialogues.h"
#include "platform/Jauge.h"
#include "platform/LecteurMedia.h"
#include "platform/Menus.h"
#include "platform/Minuterie.h"
#include "platform/Preferences.h"
#include "platform/Protection.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace brivanto {

TfrmBrivanto::TfrmBrivanto(ProgrammeBrivanto& programme)
    : TFeuilleJeu(programme), programme_(programme) {
    setObjectName(QStringLiteral("frmBrivanto"));
    setWindowTitle(QStringLiteral("Brivanto (par l'équipe Brivanto)"));
    // The flags leave out the maximise button: the title bar offers only minimise and close.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(572, 329 + 20);
    creerMenus();
    creerJauges();

    // Three players, so that music, effects and the mirror sound each keep a file of their own.
    // PlayerWav changes file with each effect; PlayerMiroir keeps the same one.
    PlayerMidi = new LecteurMedia(programme.son(), this);
    PlayerWav = new LecteurMedia(programme.son(), this);
    PlayerMiroir = new LecteurMedia(programme.son(), this);
    connect(PlayerMidi, &LecteurMedia::notification, this,
            [this] { proteger([this] { PlayerMidiNotify(); }); });
    // Opened once for the whole run, from the program's folder like every other sound; if it
    // cannot be opened the window cannot be created and the program ends.
    PlayerMiroir->setNomFichier(RepertoireJeu() + QStringLiteral("sons/miroir.wav"));
    PlayerMiroir->ouvrir();

    tmrDessine = new Minuterie(IntervalleDessinMs, this);
    connect(tmrDessine, &QTimer::timeout, this,
            [this] { proteger([this] { tmrDessineTimer(); }); });
    // The clock ticks once every SecondesParTopHorloge seconds, given here in milliseconds.
    tmrTpsNiveau = new Minuterie(1000 * SecondesParTopHorloge, this);
    connect(tmrTpsNiveau, &QTimer::timeout, this,
            [this] { proteger([this] { tmrTpsNiveauTimer(); }); });

    // Comes last because it sets the check marks, may start PlayerMidi and stops tmrTpsNiveau,
    // which must all exist by then.
    FormCreate();
}

TfrmBrivanto::~TfrmBrivanto() = default;

void TfrmBrivanto::creerMenus() {
    mnuPartie = menuBar()->addMenu(QStringLiteral("&Partie"));
    mnuNouvelle = ajouterAction(mnuPartie, QStringLiteral("&Nouvelle partie"), Qt::Key_F2, this,
                                [this] { mnuNouvelleClick(); });
    mnuRecom = ajouterAction(mnuPartie, QStringLiteral("&Recommencer le niveau"),
                             QKeySequence(Qt::CTRL | Qt::Key_R), this, [this] { mnuRecomClick(); });
    // Restart and hint make sense only with a level on the board; lancerNiveau enables both.
    mnuRecom->setEnabled(false);
    mnuIndice =
        ajouterAction(mnuPartie, QStringLiteral("&Indice"), QKeySequence(Qt::CTRL | Qt::Key_I),
                      this, [this] { mnuIndiceClick(); });
    mnuIndice->setEnabled(false);
    mnuPartie->addSeparator();
    mnuQuitter =
        ajouterAction(mnuPartie, QStringLiteral("&Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                      this, [this] { mnuQuitterClick(); });

    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuSons = mnuOptions->addMenu(QStringLiteral("&Son"));
    mnuMusique =
        ajouterAction(mnuSons, QStringLiteral("&Musique"), QKeySequence(Qt::CTRL | Qt::Key_M), this,
                      [this] { mnuMusiqueClick(); });
    mnuMusique->setCheckable(true);
    // Ticked only until FormCreate puts in the stored preference.
    mnuMusique->setChecked(true);
    mnuBruitages =
        ajouterAction(mnuSons, QStringLiteral("&Bruitages"), QKeySequence(Qt::CTRL | Qt::Key_B),
                      this, [this] { mnuBruitagesClick(); });
    mnuBruitages->setCheckable(true);
    mnuBruitages->setChecked(true);
    mnuOptions->addSeparator();
    mnuEditeur =
        ajouterAction(mnuOptions, QStringLiteral("&Editeur de niveaux"),
                      QKeySequence(Qt::CTRL | Qt::Key_E), this, [this] { mnuEditeurClick(); });

    mnuAPropos = menuBar()->addAction(QStringLiteral("&A Propos de..."));
    connect(mnuAPropos, &QAction::triggered, this,
            [this] { proteger([this] { mnuAProposClick(); }); });
}

void TfrmBrivanto::creerJauges() {
    auto* colonne = new QVBoxLayout(Panel1());
    // The top margin of 1 and the bars of 9 and 10 pixels make a strip 20 pixels high.
    colonne->setContentsMargins(0, 1, 0, 0);
    colonne->setSpacing(0);
    gauTpsLaser = new Jauge(QColor(255, 255, 0), false, Panel1());
    gauTpsLaser->setObjectName(QStringLiteral("gauTpsLaser"));
    gauTpsLaser->setFixedHeight(9);
    // Full bars as a starting state; lancerNiveau sets the real maxima of each level.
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
}

// --- Start-up and the window's life ---------------------------------------------------------

void TfrmBrivanto::FormCreate() {
    // The options as the player last left them.
    Preferences& preferences = programme_.preferences();
    mnuMusique->setChecked(preferences.musique());
    mnuBruitages->setChecked(preferences.bruitages());
    if (mnuMusique->isChecked()) {
        // Start-up goes on without music when the tune cannot be played.
        proteger([this] { demarrerMusique(); });
    }
    // Zero means that no numbered level has been chosen; FormActivate and texteAccueil test for
    // it.
    NumNiveau = 0;
    tmrTpsNiveau->setEnabled(false);
}

// FormShow runs before the window appears: the first time, the splash is shown and closed
// before the play window becomes visible.
void TfrmBrivanto::setVisible(bool visible) {
    // The test on isVisible keeps a second call on a window already showing from running FormShow
    // again.
    if (visible && !isVisible())
        proteger([this] { FormShow(); });
    TFeuilleJeu::setVisible(visible);
}

void TfrmBrivanto::FormShow() {
    tmrDessine->setEnabled(true);
    // Shown once per window: later showings find the pointer set, and so does the first one when
    // demarrer has handed over the start-up splash.
    if (!frmPresent) {
        frmPresent = new TfrmPresent(this);
        frmPresent->exec();
    }
}

void TfrmBrivanto::hideEvent(QHideEvent* ev) {
    // A spontaneous hide comes from the window system, as when the window is minimised. Only a
    // hide made by the program stops the drawing tick, which FormShow starts again.
    if (!ev->spontaneous())
        FormHide();
    TFeuilleJeu::hideEvent(ev);
}

void TfrmBrivanto::FormHide() {
    tmrDessine->setEnabled(false);
}

// Restarts a clock stopped by mnuEditeurClick or finirEssai once the player is back on the window.
// An empty board, before the first level or after the last win, keeps it stopped.
void TfrmBrivanto::FormActivate() {
    if (NumNiveau > 0 && !tousGagnes_)
        tmrTpsNiveau->setEnabled(true);
}

// With a level loaded, the beam is erased and the emitter switched off while the question is up,
// so no energy is spent waiting. The emitter then returns to its former state whatever the answer:
// on before, on again after.
bool TfrmBrivanto::FormCloseQuery() {
    const bool emetteur = modele_.charge();
    bool etaitActif = false;
    if (emetteur) {
        EffaceRayon();
        etaitActif = modele_.actif();
        changerActif(false);
    }
    const bool oui = programme_.dialogues().question(
        this, QStringLiteral("Êtes-vous sûr(e) de vouloir quitter ?"), QStringLiteral("Quitter"),
        false);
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
    // The clock stops while the player is in the editor, and the editor is shown before this
    // window hides, so one of the two stays on screen.
    tmrTpsNiveau->setEnabled(false);
    programme_.montrerEditeur();
    hide();
}

void TfrmBrivanto::mnuAProposClick() {
    // Unlike the quit question, this leaves the emitter off afterwards.
    if (modele_.charge())
        changerActif(false);
    if (!frmPresent)
        frmPresent = new TfrmPresent(this);
    frmPresent->exec();
}

// --- The board's model ---------------------------------------------------------------------

QString TfrmBrivanto::Titre() const {
    return QString::fromStdString(modele_.titre());
}

QString TfrmBrivanto::MotDePasse() const {
    return QString::fromStdString(modele_.motDePasse());
}

// Only the first nbSons entries of the array are valid, and they are played in order. The broken
// emitter's sound is the one played with waiting, so whatever must be seen has to be drawn before
// this call.
void TfrmBrivanto::jouer(const Evenements& e) {
    for (int i = 0; i < e.nbSons; ++i) {
        switch (e.sons[static_cast<std::size_t>(i)]) {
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
    modele_.effacerRayon();
    actualiser();
}

void TfrmBrivanto::tournerMiroir(int indice, int angle) {
    jouer(modele_.tournerMiroir(indice, angle));
}

void TfrmBrivanto::changerActif(bool actif) {
    // The board is refreshed before the sounds, because a sound played with waiting would keep the
    // new state off the screen until its end.
    const Evenements e = modele_.changerActif(actif);
    actualiser();
    jouer(e);
}

void TfrmBrivanto::decompte(int indice) {
    modele_.decompte(indice);
    actualiser();
}

void TfrmBrivanto::suivreModele() {
    // Goes through every slot, not just those in use, so that an obstacle left over from a larger
    // level has its timer stopped. With 3 obstacles, slots 3 and up are switched off without
    // asking the model about them.
    for (int i = 0; i < MaxObstacles; ++i)
        if (Obstacles[static_cast<std::size_t>(i)])
            Obstacles[static_cast<std::size_t>(i)]->tmrDecompte->setEnabled(
                i < modele_.plateau().nbObstacles && modele_.decompteEnMarche(i));
    if (Laser)
        Laser->tmrTpsLaser->setEnabled(modele_.actif());
}

// --- Keys and wheel ------------------------------------------------------------------------

QString TfrmBrivanto::texteAccueil() const {
    const bool vide = NumNiveau == 0 || tousGagnes_;
    return vide ? QStringLiteral("F2 : nouvelle partie") : QString();
}

bool TfrmBrivanto::FormKeyDown(int touche, Qt::KeyboardModifiers modificateurs) {
    // Tested before the checks on the level, so Escape can leave a try whatever state its board is
    // in.
    if (touche == Qt::Key_Escape && enEssai()) {
        finirEssai();
        return true;
    }
    if (!modele_.charge() || tousGagnes_)
        return false;
    switch (touche) {
    case Qt::Key_Tab:
        choisirMiroir(1);
        return true;
    case Qt::Key_Backtab:
        choisirMiroir(-1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (miroirChoisi_ < 0)
            return false;
        // Left adds to the angle and Right takes away from it, in steps of 5 degrees or 45 with
        // Shift.
        const int pas = modificateurs & Qt::ShiftModifier ? 45 : 5;
        tournerAuClavier(miroirChoisi_, touche == Qt::Key_Left ? pas : -pas);
        return true;
    }
    case Qt::Key_Space:
        // Same path as a mouse click on the emitter. The key counts as handled even when the
        // emitter is hidden.
        if (Laser && Laser->isVisible())
            Laser->UserClick();
        return true;
    default:
        return false;
    }
}

void TfrmBrivanto::roueSurMiroir(int indice, int crans) {
    if (!modele_.charge() || tousGagnes_)
        return;
    // Each notch is 5 degrees, its sign giving the direction. The mirror chosen with Tab stays
    // chosen.
    tournerAuClavier(indice, 5 * crans);
}

// The next mirror on the board in slot order (the previous one for -1), round the end.
void TfrmBrivanto::choisirMiroir(int sens) {
    const Plateau& p = modele_.plateau();
    const int n = p.nbMiroirs;
    // With none chosen yet, Tab starts from the first mirror and Shift+Tab from the last.
    const int depart = miroirChoisi_ >= 0 ? miroirChoisi_ : (sens > 0 ? -1 : n);
    // The double modulo keeps the index in 0..n-1 in both directions. With 4 mirrors, Tab from 3
    // gives 4 % 4 = 0, and Shift+Tab from 0 gives (-1 + 4) % 4 = 3. Hidden mirrors are passed
    // over; the last try comes back to the starting mirror, so a lone visible one stays chosen.
    // With no mirrors the loop never runs and nothing is divided by zero.
    for (int essai = 1; essai <= n; ++essai) {
        const int i = ((depart + sens * essai) % n + n) % n;
        if (p.miroirs[static_cast<std::size_t>(i)].boite.visible) {
            miroirChoisi_ = i;
            break;
        }
    }
    zone()->update();
}

// A turn by key or wheel is a drag's turn: the mirror's turning operation with the angle
// `ecart` degrees away, then the beam marked for tracing, as every move over a mirror does.
void TfrmBrivanto::tournerAuClavier(int indice, int ecart) {
    TMiroir* m = Miroirs[static_cast<std::size_t>(indice)];
    if (!m || !m->isVisible())
        return;
    // Brings the angle back into 0..359, also below zero: from 0 a step of -5 gives (-5 + 360) %
    // 360 = 355, and from 355 a step of 5 gives 0.
    m->MAJAngle(((m->Angle() + ecart) % 360 + 360) % 360);
    setRetracer(true);
    zone()->montrerAngle(indice);
}

// --- Level loading --------------------------------------------------------------------------

void TfrmBrivanto::masquerAncien() {
    modele_.masquer();
}

void TfrmBrivanto::niveauLu(const Niveau& niveau) {
    // The level being left must not run out while its successor's password is on show: a loss
    // reported then would reload a level inside this load.
    tmrTpsNiveau->setEnabled(false);
    TfrmNiveau& ecran = programme_.frmNiveau();
    // The level's texts are in Windows-1252, while QString::fromStdString expects UTF-8; without
    // the conversion accented letters would come out wrong.
    ecran.lblTitre->setText(QString::fromStdString(cp1252VersUtf8(niveau.titre)));
    ecran.lblPasse->setText(QString::fromStdString(cp1252VersUtf8(niveau.motDePasse)));
    ecran.exec();
}

void TfrmBrivanto::installerNiveau(const Niveau& niveau, const TaillesPieces& tailles) {
    jouer(modele_.charger(niveau, tailles));
}

void TfrmBrivanto::niveauCharge() {
    // Progress is noted here and not in lancerNiveau, which a try also goes through: an editor's
    // level must not count as reached.
    programme_.preferences().noterAtteint(fichierNiveaux(), NumNiveau);
    lancerNiveau();
}

void TfrmBrivanto::lancerNiveau() {
    tousGagnes_ = false;
    miroirChoisi_ = -1;
    // Every slot below nbMiroirs must already hold its widget, since the pointers are not tested
    // here.
    for (int i = 0; i < modele_.plateau().nbMiroirs; ++i)
        Miroirs[static_cast<std::size_t>(i)]->setCurseur(curtrnMir);
    // The emitter has spent nothing yet, so its remaining time also serves as the bar's maximum.
    gauTpsLaser->setMaxValue(modele_.tempsEmetteur());
    gauTpsLaser->setProgress(modele_.tempsEmetteur());
    gauTpsLaser->show();
    gauTpsNiveau->setMaxValue(modele_.tempsNiveau());
    gauTpsNiveau->setProgress(modele_.tempsNiveauRestant());
    gauTpsNiveau->show();
    tmrTpsNiveau->setEnabled(true);
    mnuRecom->setEnabled(true);
    mnuIndice->setEnabled(true);
    // Played last because it waits for its end: bars, clock and menus are already set when it
    // holds the window.
    jouerEffet(QStringLiteral("sons/Debut.wav"), true);
}

// Takes the pieces off the board, switches the emitter off and loads the level again, clock
// running.
void TfrmBrivanto::rechargerNiveau() {
    modele_.masquer();
    changerActif(false);
    ChargeNiveau(NumNiveau);
    tmrTpsNiveau->setEnabled(true);
}

// --- The game -------------------------------------------------------------------------------

void TfrmBrivanto::tmrDessineTimer() {
    // The model traces only when something calls for it, for example the mark set by setRetracer.
    // A tick without a trace changes nothing on screen and can neither win nor lose.
    const Evenements e = modele_.tickDessin();
    if (!e.trace)
        return;
    actualiser();
    if (e.perte == CausePerte::RayonRenvoye)
        zone()->repaint(); // the beam that broke the emitter shows before its sound holds all
    jouer(e);
    // A win is looked at first, so one trace leads to Gagne or Perdu, never to both.
    if (e.gagne)
        Gagne();
    else if (e.perte != CausePerte::Aucune)
        Perdu(e.perte);
}

void TfrmBrivanto::tmrTpsNiveauTimer() {
    const bool tempsEcoule = modele_.secondeNiveau();
    gauTpsNiveau->setProgress(modele_.tempsNiveauRestant());
    if (tempsEcoule)
        Perdu(CausePerte::TempsEcoule);
    // Perdu may have reloaded the level or put the window's own game back after a try, so the
    // model is asked afresh before its emitter is shown.
    if (!modele_.charge())
        return;
    // The emitter's energy is only shown and tested here; it is spent through secondeEmetteur.
    gauTpsLaser->setProgress(modele_.tempsEmetteur());
    if (modele_.emetteurEpuise())
        Perdu(CausePerte::EmetteurEpuise);
}

void TfrmBrivanto::Gagne() {
    // Stopped before any box opens, so the level cannot run out while the player reads it.
    tmrTpsNiveau->setEnabled(false);
    // A try leaves before noterGagne, so winning the editor's level does not count as progress.
    if (enEssai()) {
        changerActif(false);
        jouerEffet(QStringLiteral("sons/cheer.wav"), false);
        programme_.dialogues().information(this, QStringLiteral("C'est gagné"),
                                           QStringLiteral("Essai"));
        finirEssai();
        return;
    }
    // Noted before the question: answering No still keeps the win.
    programme_.preferences().noterGagne(fichierNiveaux(), NumNiveau);
    jouerEffet(QStringLiteral("sons/cheer.wav"), false);
    // With 10 levels, winning 1 to 9 offers the next one and winning 10 takes the other branch. On
    // No, the level stays on the board with its clock stopped and its beam erased.
    if (NumNiveau < NbNiveaux) {
        if (programme_.dialogues().question(
                this, QStringLiteral("C'est gagné\nVoulez-vous passer au niveau suivant ?"),
                QStringLiteral("Niveau suivant"), true)) {
            ++NumNiveau;
            changerActif(false);
            ChargeNiveau(NumNiveau);
        }
    } else {
        changerActif(false);
        programme_.dialogues().information(
            this, QStringLiteral("BRAVO !!!!\nVous avez réussi tous les niveaux."),
            QStringLiteral("Brivanto"));
        EffaceRayon();
        // Stopped a second time because FormActivate can start the clock again when the window
        // regains the focus after the box, tousGagnes_ being still false at that point.
        tmrTpsNiveau->setEnabled(false);
        modele_.masquer();
        gauTpsLaser->hide();
        gauTpsNiveau->hide();
        // Nothing may report a loss on the empty board: the hidden clock stays stopped.
        tousGagnes_ = true;
    }
    EffaceRayon();
}

void TfrmBrivanto::Perdu(CausePerte cause) {
    tmrTpsNiveau->setEnabled(false);
    jouerEffet(QStringLiteral("sons/perdu.wav"), false);
    QString texte = QStringLiteral("C'est perdu\nVoulez vous recommencer ce niveau ?");
    // Adds one line giving the cause; the default Aucune leaves the question as it is.
    switch (cause) {
    case CausePerte::RayonRenvoye:
        texte += QStringLiteral("\nLe rayon est revenu dans l'émetteur.");
        break;
    case CausePerte::EmetteurEpuise:
        texte += QStringLiteral("\nL'émetteur n'a plus d'énergie.");
        break;
    case CausePerte::TempsEcoule:
        texte += QStringLiteral("\nLe temps du niveau est écoulé.");
        break;
    case CausePerte::Aucune:
        break;
    }
    const bool recommencer =
        programme_.dialogues().question(this, texte, QStringLiteral("Perdu"), true);
    // A try ends with its loss, whatever the answer.
    if (enEssai()) {
        // The beam is erased on the try's model, before finirEssai replaces that model with the
        // window's own game.
        EffaceRayon();
        finirEssai();
        return;
    }
    if (recommencer) {
        EffaceRayon();
        // The window may have become active again after the question and restarted the clock, so
        // it is stopped before the reload.
        tmrTpsNiveau->setEnabled(false);
        rechargerNiveau();
    } else {
        EffaceRayon();
    }
}

void TfrmBrivanto::mnuNouvelleClick() {
    const bool enMarche = tmrTpsNiveau->Enabled();
    tmrTpsNiveau->setEnabled(false);
    const int niveau = programme_.frmNouvPart().choisir();
    // The clock goes back to its former state before the answer is looked at, so a choice of 0,
    // meaning no level, leaves the current game exactly as it was.
    tmrTpsNiveau->setEnabled(enMarche);
    if (niveau > 0) {
        // Every way into a level starts with the emitter off.
        if (modele_.charge())
            changerActif(false);
        ChargeNiveau(niveau);
        tmrTpsNiveau->setEnabled(true);
    }
}

void TfrmBrivanto::mnuRecomClick() {
    // The clock is paused while the question is up. Only No has to restore it, since both ways of
    // restarting set it going through lancerNiveau.
    const bool enMarche = tmrTpsNiveau->Enabled();
    tmrTpsNiveau->setEnabled(false);
    if (programme_.dialogues().question(
            this, QStringLiteral("Êtes-vous sûr(e) de vouloir recommencer ce niveau ?"),
            QStringLiteral("Nouvelle partie"), false)) {
        EffaceRayon();
        // A try starts again from the copy in essai_, without reading the level file or showing
        // the password screen.
        if (enEssai())
            installerEssai();
        else
            rechargerNiveau();
    } else {
        tmrTpsNiveau->setEnabled(enMarche);
    }
}

// --- The hint -------------------------------------------------------------------------------

void TfrmBrivanto::mnuIndiceClick() {
    if (!modele_.charge() || tousGagnes_)
        return;
    Indice indice;
    {
        // The inner block ends the busy cursor as soon as the search is over, before any box
        // opens.
        const CurseurAttente attente;
        indice = indiceDepuis(modele_);
    }
    switch (indice.sorte) {
    case Indice::Sorte::Tourner: {
        const int i = indice.reglage.miroir;
        // The model is turned directly, not through the mirror's widget, so the board is refreshed
        // below and the beam marked for tracing by the next tick.
        jouer(modele_.amenerMiroir(i, indice.reglage.angle));
        setRetracer(true);
        // The hinted mirror becomes the chosen one, so the arrow keys carry on from it.
        miroirChoisi_ = i;
        zone()->montrerAngle(i);
        actualiser();
        break;
    }
    case Indice::Sorte::Allumer:
        programme_.dialogues().information(
            this, QStringLiteral("Tous les miroirs sont en place : allumez l'émetteur."),
            QStringLiteral("Indice"));
        break;
    case Indice::Sorte::Impossible:
        programme_.dialogues().information(
            this,
            QStringLiteral("Plus aucune solution ne tient dans le temps qui reste.\n"
                           "Recommencez le niveau (Ctrl+R)."),
            QStringLiteral("Indice"));
        break;
    }
}

// --- Trying the editor's level --------------------------------------------------------------

void TfrmBrivanto::commencerEssai(const Niveau& niveau, const TaillesPieces& tailles) {
    // The whole state is copied before anything of the try is installed, because installerEssai
    // overwrites modele_ and lancerNiveau the bars, menus and flags. No try may be running
    // already, or its own state would replace the game put aside.
    PartieDeCote partie;
    partie.modele = modele_;
    partie.numNiveau = NumNiveau;
    partie.nbNiveaux = NbNiveaux;
    partie.tousGagnes = tousGagnes_;
    partie.miroirChoisi = miroirChoisi_;
    partie.recommencer = mnuRecom->isEnabled();
    partie.maxNiveau = gauTpsNiveau->MaxValue();
    partie.resteNiveau = gauTpsNiveau->Progress();
    partie.maxLaser = gauTpsLaser->MaxValue();
    partie.resteLaser = gauTpsLaser->Progress();
    // isHidden tells whether the bar itself was hidden. isVisible would also be false for a shown
    // bar whose window is hidden, as it is while the editor is in front.
    partie.jauges = !gauTpsNiveau->isHidden();
    // From here enEssai() is true, and wins, losses, Escape and restart take the try's branches.
    avantEssai_ = partie;
    essai_ = niveau;
    taillesEssai_ = tailles;
    // The try plays one level: no other game begins meanwhile.
    mnuNouvelle->setEnabled(false);
    mnuEditeur->setEnabled(false);
    montrerAgrandie();
    raise();
    activateWindow();
    installerEssai();
}

void TfrmBrivanto::installerEssai() {
    // Serves the first start and every restart of a try. The clock is stopped first, since showing
    // the window can have set it going, and the widgets are brought up to date before lancerNiveau
    // uses the mirrors.
    tmrTpsNiveau->setEnabled(false);
    modele_.masquer();
    jouer(modele_.charger(essai_, taillesEssai_));
    actualiser();
    lancerNiveau();
}

void TfrmBrivanto::finirEssai() {
    tmrTpsNiveau->setEnabled(false);
    // Copied out before the reset, which destroys the stored value. Callers must have checked
    // enEssai(), as an empty optional may not be read.
    const PartieDeCote partie = *avantEssai_;
    avantEssai_.reset();
    modele_ = partie.modele;
    NumNiveau = partie.numNiveau;
    NbNiveaux = partie.nbNiveaux;
    tousGagnes_ = partie.tousGagnes;
    miroirChoisi_ = partie.miroirChoisi;
    mnuRecom->setEnabled(partie.recommencer);
    // One saved flag serves both actions, because lancerNiveau enables them together.
    mnuIndice->setEnabled(partie.recommencer);
    gauTpsNiveau->setMaxValue(partie.maxNiveau);
    gauTpsNiveau->setProgress(partie.resteNiveau);
    gauTpsLaser->setMaxValue(partie.maxLaser);
    gauTpsLaser->setProgress(partie.resteLaser);
    gauTpsNiveau->setVisible(partie.jauges);
    gauTpsLaser->setVisible(partie.jauges);
    mnuNouvelle->setEnabled(true);
    mnuEditeur->setEnabled(true);
    actualiser();
    // The window goes before the signal, so the editor comes back once the board is out of the
    // way. The clock stays stopped until FormActivate.
    hide();
    emit essaiFini();
}

// --- Sound ----------------------------------------------------------------------------------

void TfrmBrivanto::demarrerMusique() {
    PlayerMidi->setNomFichier(RepertoireJeu() + QStringLiteral("sons/movra.mid"));
    PlayerMidi->ouvrir();
    PlayerMidi->jouer();
}

void TfrmBrivanto::mnuMusiqueClick() {
    programme_.preferences().setMusique(mnuMusique->isChecked());
    // The action has already turned its check mark over.
    if (mnuMusique->isChecked())
        demarrerMusique();
    else
        PlayerMidi->fermer();
}

void TfrmBrivanto::PlayerMidiNotify() {
    // Playing again at each notification keeps the tune going round for as long as the menu item
    // is ticked.
    if (mnuMusique->isChecked())
        PlayerMidi->jouer();
    else
        PlayerMidi->fermer();
}

void TfrmBrivanto::mnuBruitagesClick() {
    programme_.preferences().setBruitages(mnuBruitages->isChecked());
    // Unticking cuts off an effect still playing. The mirror's player stays open, ready for when
    // the item is ticked again.
    if (!mnuBruitages->isChecked())
        PlayerWav->fermer();
}

void TfrmBrivanto::jouerEffet(const QString& nom, bool attendre) {
    if (!mnuBruitages->isChecked())
        return;
    // All effects share this player, so a new one takes the place of the last. Those played
    // without waiting, such as cheer.wav, go on while the next box is already up.
    PlayerWav->setNomFichier(RepertoireJeu() + nom);
    PlayerWav->ouvrir();
    if (attendre)
        PlayerWav->setAttendre(true);
    PlayerWav->jouer();
}

void TfrmBrivanto::jouerMiroir() {
    // The constructor has opened the file for good, so a turning mirror need not open it each
    // time.
    if (mnuBruitages->isChecked())
        PlayerMiroir->jouer();
}

} // namespace brivanto
