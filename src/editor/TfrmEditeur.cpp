/*
 * Runs the level editor's window: its menus, its undo history and the loading, checking, trying
 * and copying of levels. The level being edited lives in niveau_, and the handlers change that
 * model, then have the board refreshed from it. Changes made through modifier(), or between
 * debutGeste() and finGeste(), are compared with a snapshot and become one undo step. A timer
 * redraws the beam when asked and keeps the laser menu item in step with the pieces. Showing the
 * window normally loads a level afresh, except on return from a try.
 */
#include "editor/TfrmEditeur.h"

#include "core/TexteUnNiveau.h"
#include "editor/Manques.h"
#include "editor/TfrmConfNiv.h"
#include "editor/TfrmPalette.h"
#include "editor/Verifier.h"
#include "game/ProgrammeBrivanto.h"
#include "game/TfrmBrivanto.h"
#include "platform/BanqueImages.h"
#include "platform/Dialogues.h"
#include "platform/Menus.h"
#include "platform/Minuterie.h"
#include "platform/Protection.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QWindowStateChangeEvent>

namespace brivanto {

TfrmEditeur::TfrmEditeur(ProgrammeBrivanto& programme)
    : TFeuilleJeu(programme), programme_(programme) {
    setObjectName(QStringLiteral("frmEditeur"));
    setWindowTitle(QStringLiteral("Editeur de Niveau"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(572, 329 + 20);
    creerMenus();
    creerIndicateur();

    // Created running: while the editor is hidden it only keeps "Afficher le &Laser" off.
    tmrDessine = new Minuterie(IntervalleDessinMs, this);
    connect(tmrDessine, &QTimer::timeout, this,
            [this] { proteger([this] { tmrDessineTimer(); }); });
    tmrDessine->setEnabled(true);

    // Must follow creerMenus(), because it reads the state of the grid item.
    FormCreate();
}

TfrmEditeur::~TfrmEditeur() {
    FormDestroy();
}

void TfrmEditeur::creerMenus() {
    mnuEditeur = menuBar()->addMenu(QStringLiteral("&Editeur"));
    mnuAnnuler =
        ajouterAction(mnuEditeur, QStringLiteral("&Annuler"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                      this, [this] { mnuAnnulerClick(); });
    mnuRetablir =
        ajouterAction(mnuEditeur, QStringLiteral("&Rétablir"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                      this, [this] { mnuRetablirClick(); });
    // Replaces the single shortcut given above, which is why Ctrl+Y is listed again beside
    // Ctrl+Shift+Z.
    mnuRetablir->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // There is nothing to undo or redo yet; suivreModele() sets both items from the history.
    mnuAnnuler->setEnabled(false);
    mnuRetablir->setEnabled(false);
    mnuEditeur->addSeparator();
    mnuPalette =
        ajouterAction(mnuEditeur, QStringLiteral("&Palette"), QKeySequence(Qt::CTRL | Qt::Key_P),
                      this, [this] { mnuPaletteClick(); });
    mnuPalette->setCheckable(true);
    mnuPalette->setChecked(true);
    mnuGrille =
        ajouterAction(mnuEditeur, QStringLiteral("&Aligner sur la grille"),
                      QKeySequence(Qt::CTRL | Qt::Key_G), this, [this] { mnuGrilleClick(); });
    mnuGrille->setCheckable(true);
    mnuGrille->setChecked(true);
    mnuAffLaser =
        ajouterAction(mnuEditeur, QStringLiteral("Afficher le &Laser"),
                      QKeySequence(Qt::CTRL | Qt::Key_L), this, [this] { mnuAffLaserClick(); });
    mnuAffLaser->setCheckable(true);
    mnuAffLaser->setChecked(false);
    // Unavailable until a level is shown; from then on the redraw tick decides.
    mnuAffLaser->setEnabled(false);
    N2 = mnuEditeur->addSeparator();
    mnuQuitter =
        ajouterAction(mnuEditeur, QStringLiteral("&Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                      this, [this] { mnuQuitterClick(); });

    mnuNiveau = menuBar()->addMenu(QStringLiteral("&Niveau"));
    mnuPrec = ajouterAction(mnuNiveau, QStringLiteral("&Précédent"), Qt::Key_F3, this,
                            [this] { mnuPrecClick(); });
    mnuSuivant = ajouterAction(mnuNiveau, QStringLiteral("&Suivant"), Qt::Key_F4, this,
                               [this] { mnuSuivantClick(); });
    mnuPropri = ajouterAction(mnuNiveau, QStringLiteral("P&ropriétés"), Qt::Key_F5, this,
                              [this] { mnuPropriClick(); });
    N1 = mnuNiveau->addSeparator();
    mnuSauve = ajouterAction(mnuNiveau, QStringLiteral("&Sauvegarder"),
                             QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { mnuSauveClick(); });
    mnuAjout = ajouterAction(mnuNiveau, QStringLiteral("&Ajouter"),
                             QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] { mnuAjoutClick(); });
    mnuNiveau->addSeparator();
    mnuVerifier = ajouterAction(mnuNiveau, QStringLiteral("&Vérifier"), Qt::Key_F7, this,
                                [this] { mnuVerifierClick(); });
    mnuEssayer = ajouterAction(mnuNiveau, QStringLiteral("&Essayer"), Qt::Key_F9, this,
                               [this] { mnuEssayerClick(); });
    mnuNiveau->addSeparator();
    mnuCopier =
        ajouterAction(mnuNiveau, QStringLiteral("&Copier le niveau"),
                      QKeySequence(Qt::CTRL | Qt::Key_C), this, [this] { mnuCopierClick(); });
    mnuColler =
        ajouterAction(mnuNiveau, QStringLiteral("Co&ller un niveau"),
                      QKeySequence(Qt::CTRL | Qt::Key_V), this, [this] { mnuCollerClick(); });
}

void TfrmEditeur::creerIndicateur() {
    auto* ligne = new QHBoxLayout(Panel1());
    ligne->setContentsMargins(6, 0, 0, 0);
    ligne->setSpacing(0);
    lblEtat = new QLabel(Panel1());
    lblEtat->setObjectName(QStringLiteral("lblEtat"));
    QPalette blanc = lblEtat->palette();
    blanc.setColor(QPalette::WindowText, Qt::white);
    lblEtat->setPalette(blanc);
    ligne->addWidget(lblEtat);
    finEtat_ = new QTimer(this);
    finEtat_->setSingleShot(true);
    finEtat_->setInterval(2000);
    connect(finEtat_, &QTimer::timeout, lblEtat, &QLabel::clear);
    // The stretch takes the spare width, which keeps messages at the left edge and the level
    // counter at the right.
    ligne->addStretch(1);
    lblIndNiv = new QLabel(QStringLiteral("0 / 0"), Panel1());
    lblIndNiv->setObjectName(QStringLiteral("lblIndNiv"));
    lblIndNiv->setFixedWidth(64);
    lblIndNiv->setAlignment(Qt::AlignCenter);
    lblIndNiv->setAutoFillBackground(true);
    QPalette p = lblIndNiv->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    lblIndNiv->setPalette(p);
    QFont police = lblIndNiv->font();
    police.setPixelSize(20);
    lblIndNiv->setFont(police);
    ligne->addWidget(lblIndNiv);
}

// --- The window's life ----------------------------------------------------------------------

void TfrmEditeur::FormCreate() {
    niveau_.fermer();
    Grille = mnuGrille->isChecked();
}

void TfrmEditeur::showEvent(QShowEvent* ev) {
    // Only a show made by the program loads a level. Restoring a minimised window is a spontaneous
    // show, and reloading then would throw away unsaved edits.
    if (!ev->spontaneous())
        proteger([this] { FormShow(); });
    TFeuilleJeu::showEvent(ev);
}

void TfrmEditeur::montrerEtat(const QString& texte) {
    lblEtat->setText(texte);
    // Starting a running timer begins its two seconds again, so a new message is not cut short by
    // the end of the previous one.
    finEtat_->start();
}

void TfrmEditeur::revenirDEssai() {
    // Set before the window is shown, since FormShow() reads it during the show to know that it
    // must not reload.
    retourEssai_ = true;
    montrerAgrandie();
    raise();
    activateWindow();
}

void TfrmEditeur::FormShow() {
    if (retourEssai_) {
        // Back from a try: the level on show, edits and history are as they were.
        retourEssai_ = false;
        tmrDessine->setEnabled(true);
        setRetracer(true);
        actualiser();
        return;
    }
    historique_.vider();
    // The game's level number may be 0, when no level is in play there; the editor then opens on
    // level 1.
    const int demande = programme_.jeu().NumNiveau == 0 ? 1 : programme_.jeu().NumNiveau;
    // Whatever an earlier opening left here is not a level of this file.
    NumNiveau = 0;
    ajoutEnAttente_ = false;
    // A file that cannot be read is reported, and the editor still opens, on an empty board.
    try {
        ChargeNiveau(demande);
    } catch (const std::exception& e) {
        signalerErreur(e);
    }
    // NumNiveau was put to 0 before the load, so finding it still 0 means that no level was
    // installed, whether or not an error was reported.
    if (NumNiveau == 0)
        preparerPlateauVide();
    else
        preparerNiveau();
    // Enabled without looking at the pieces: the next tick disables it again if the emitter or the
    // target is missing.
    mnuAffLaser->setEnabled(true);
    tmrDessine->setEnabled(true);
}

void TfrmEditeur::niveauCharge() {
    ajoutEnAttente_ = false;
    ecrireIndicateur();
}

void TfrmEditeur::ecrireIndicateur() {
    lblIndNiv->setText(QStringLiteral("%1/ %2").arg(NumNiveau).arg(NbNiveaux));
}

// Call it only after a load has succeeded, as it trusts both numbers. On level 1 of 5 it enables
// "Suivant" and disables "Précédent"; on level 5 the reverse.
void TfrmEditeur::preparerNiveau() {
    // The load has just read the count from the file: an added level not yet saved is gone,
    // and the two items follow the file as it is.
    mnuSuivant->setEnabled(NumNiveau < NbNiveaux);
    mnuPrec->setEnabled(NumNiveau > 1);
}

void TfrmEditeur::preparerPlateauVide() {
    niveau_.vider();
    actualiser();
    // With no level on show there is no neighbour to go to, so both directions are closed.
    mnuSuivant->setEnabled(false);
    mnuPrec->setEnabled(false);
    ecrireIndicateur();
}

// Activating the editor brings the palette back even if the designer had hidden it, and the menu
// item is ticked to match.
void TfrmEditeur::FormActivate() {
    TfrmPalette& palette = programme_.palette();
    if (!palette.isVisible())
        palette.show();
    mnuPalette->setChecked(true);
}

void TfrmEditeur::changeEvent(QEvent* ev) {
    if (ev->type() == QEvent::WindowStateChange) {
        const auto* changement = static_cast<QWindowStateChangeEvent*>(ev);
        const bool etaitMinimise = changement->oldState() & Qt::WindowMinimized;
        const bool minimise = windowState() & Qt::WindowMinimized;
        // Other state changes, such as maximising, arrive here too. Comparing the old and new
        // minimised bits lets only a real change reach the palette.
        if (minimise != etaitMinimise)
            proteger([this, minimise] { FormResize(minimise); });
    }
    TFeuilleJeu::changeEvent(ev);
}

void TfrmEditeur::FormResize(bool minimise) {
    TfrmPalette& palette = programme_.palette();
    // The menu item keeps its tick while the palette is hidden this way, and that tick tells the
    // restore whether to show it again.
    if (minimise)
        palette.hide();
    else if (mnuPalette->isChecked() && isVisible())
        palette.show();
}

bool TfrmEditeur::FormCloseQuery() {
    return programme_.dialogues().question(
        this, QStringLiteral("Êtes-vous sûr(e) de vouloir quitter l'éditeur ?"),
        QStringLiteral("Quitter l'éditeur"), true);
}

void TfrmEditeur::FormClose() {
    tmrDessine->setEnabled(false);
    // No piece and no slot in use: both tools of the palette are free again.
    niveau_.fermer();
    actualiser();
    ajoutEnAttente_ = false;
    programme_.jeu().show();
    programme_.palette().close();
}

void TfrmEditeur::FormDestroy() {
    // The pieces' objects go with the board.
    tmrDessine->setEnabled(false);
}

// --- Menus ----------------------------------------------------------------------------------

void TfrmEditeur::mnuPaletteClick() {
    if (mnuPalette->isChecked())
        programme_.palette().show();
    else
        programme_.palette().hide();
}

void TfrmEditeur::mnuGrilleClick() {
    Grille = mnuGrille->isChecked();
}

void TfrmEditeur::mnuAffLaserClick() {
    // Ticking only asks for a beam, which the next timer tick traces; unticking erases it at once.
    if (mnuAffLaser->isChecked())
        setRetracer(true);
    else
        EffaceRayon();
}

void TfrmEditeur::mnuQuitterClick() {
    close();
}

// --- The board's model ---------------------------------------------------------------------

void TfrmEditeur::masquerAncien() {
    niveau_.plateau().masquerPieces();
}

void TfrmEditeur::installerNiveau(const Niveau& niveau, const TaillesPieces& tailles) {
    niveau_.charger(niveau, tailles);
    // Another level on show: its own history begins.
    historique_.vider();
}

void TfrmEditeur::suivreModele() {
    mnuAnnuler->setEnabled(historique_.peutAnnuler());
    mnuRetablir->setEnabled(historique_.peutRetablir());
    // The palette's emitter and target tools are free while the level lacks the piece.
    TfrmPalette& palette = programme_.palette();
    // A level holds one emitter and one target, so each tool is disabled while its piece is on the
    // board.
    palette.tbtEmetteur->setEnabled(!niveau_.emetteurPresent());
    palette.tbtCible->setEnabled(!niveau_.ciblePresente());
}

void TfrmEditeur::EffaceRayon() {
    niveau_.plateau().effacerRayon();
    actualiser();
}

void TfrmEditeur::tournerMiroir(int indice, int angle) {
    niveau_.plateau().tournerMiroir(indice, angle);
}

void TfrmEditeur::glisserPiece(RefPiece piece, int x, int y) {
    // Grille is the copy of the menu tick kept by mnuGrilleClick(), so toggling the item takes
    // effect from the next move on.
    niveau_.plateau().glisser(piece, x, y, Grille);
}

void TfrmEditeur::effacerPiece(RefPiece piece) {
    niveau_.plateau().effacer(piece);
}

void TfrmEditeur::orienterEmetteur(int angle, uint8_t temps) {
    niveau_.orienterEmetteur(angle, temps, programme_.images());
}

// Changes the model only and notes no undo step itself. The step comes from the gesture that
// mnuPropriClick() holds open around the dialog.
void TfrmEditeur::setProprietes(const QString& titre, const QString& motDePasse, uint8_t temps) {
    niveau_.titre = titre.toStdString();
    niveau_.motDePasse = motDePasse.toStdString();
    niveau_.tpsNiveau = temps;
}

// --- History of changes --------------------------------------------------------------------

template <class F> void TfrmEditeur::modifier(F f) {
    // A change made inside an open gesture joins it. Opening another would end the first and split
    // one action into two undo steps.
    if (gesteOuvert_) {
        f();
        return;
    }
    debutGeste();
    try {
        f();
    } catch (...) {
        // Closing the gesture before passing the exception on records whatever was already
        // changed, so a half-made change can still be undone.
        finGeste();
        throw;
    }
    finGeste();
}

void TfrmEditeur::debutGeste() {
    // A gesture left open (a dialog took the release) ends here.
    if (gesteOuvert_)
        finGeste();
    // A full copy of the level as it was, which finGeste() both compares with and hands to the
    // history.
    avantGeste_ = niveau_;
    gesteOuvert_ = true;
}

void TfrmEditeur::finGeste() {
    // Safe to call twice: a release that arrives after the gesture was already closed does
    // nothing.
    if (!gesteOuvert_)
        return;
    gesteOuvert_ = false;
    // A gesture that ends where it began, such as a click without a move or a cancelled dialog,
    // leaves no step in the history.
    if (!niveau_.memeContenu(avantGeste_)) {
        historique_.noter(avantGeste_);
        actualiser();
    }
}

void TfrmEditeur::mnuAnnulerClick() {
    // A gesture whose release a dialog took is a step of its own.
    finGeste();
    if (historique_.annuler(niveau_))
        actualiser();
}

void TfrmEditeur::mnuRetablirClick() {
    // Ends an open gesture first, so that its change is noted before the history moves.
    finGeste();
    if (historique_.retablir(niveau_))
        actualiser();
}

// --- Trying and checking the level ----------------------------------------------------------

bool TfrmEditeur::jouable(const QString& action) {
    // `action` completes the message, as in "Impossible d'essayer." The box is shown here, so
    // callers only have to return on false.
    if (const auto m = pieceManquante(niveau_, action)) {
        programme_.dialogues().erreur(this, m->texte, m->titre);
        return false;
    }
    return true;
}

void TfrmEditeur::mnuVerifierClick() {
    if (!jouable(QStringLiteral("de vérifier")))
        return;
    // One copy serves both the check and its wording, so the text speaks of exactly the level that
    // was checked.
    const Niveau niveau = niveau_.versNiveau();
    const QString texte = QString::fromStdString(
        texteVerification(verifierAvecAttente(niveau, programme_.images()), niveau));
    programme_.dialogues().information(this, texte.trimmed(), QStringLiteral("Vérification"));
}

void TfrmEditeur::mnuEssayerClick() {
    if (!jouable(QStringLiteral("d'essayer")))
        return;
    // The try uses the level as it stands on the board, with its unsaved edits, and does not touch
    // the file.
    const Niveau niveau = niveau_.versNiveau();
    programme_.essayerNiveau(niveau, taillesDuNiveau(programme_.images(), niveau));
}

// --- Levels as text ------------------------------------------------------------------------

void TfrmEditeur::mnuCopierClick() {
    if (!jouable(QStringLiteral("de copier")))
        return;
    QApplication::clipboard()->setText(
        QString::fromStdString(texteDUnNiveau(niveau_.versNiveau())));
}

void TfrmEditeur::mnuCollerClick() {
    Niveau niveau;
    try {
        // Parsed into a local level, so a clipboard that holds something else leaves the board and
        // the history as they were.
        niveau = niveauDuTexte(QApplication::clipboard()->text().toStdString());
    } catch (const std::exception& e) {
        // A text that is no level, or a level the file could not hold.
        programme_.dialogues().erreur(
            this,
            QStringLiteral("Le presse-papiers ne contient pas un niveau.\n") +
                QString::fromUtf8(e.what()),
            QStringLiteral("Coller un niveau"));
        return;
    }
    // Its pictures first: a level that cannot be shown changes nothing.
    const TaillesPieces tailles = taillesDuNiveau(programme_.images(), niveau);
    // Going through modifier() makes the paste one undoable step, unlike installerNiveau(), which
    // empties the history. NumNiveau is left alone: the pasted content takes the place of the
    // level on show.
    modifier([&] { niveau_.charger(niveau, tailles); });
    actualiser();
}

// --- Menus (levels) -------------------------------------------------------------------------

void TfrmEditeur::mnuSuivantClick() {
    // Tested here as well as through the menu item, so the request never goes past the last level.
    if (NumNiveau >= NbNiveaux)
        return;
    ChargeNiveau(NumNiveau + 1);
    preparerNiveau();
}

void TfrmEditeur::mnuPrecClick() {
    // Levels count from 1, so neither level 1 nor an empty board, numbered 0, has a predecessor.
    if (NumNiveau <= 1)
        return;
    ChargeNiveau(NumNiveau - 1);
    preparerNiveau();
}

void TfrmEditeur::mnuPropriClick() {
    // The gesture spans the whole modal dialog, so new title, password and time are undone
    // together.
    modifier([this] { programme_.frmConfNiv().exec(); });
}

void TfrmEditeur::FormDblClick() {
    mnuPropriClick();
}

// --- Redraw tick ----------------------------------------------------------------------------

void TfrmEditeur::tmrDessineTimer() {
    const bool niveauComplet = niveau_.emetteurPresent() && niveau_.ciblePresente();
    // Three conditions must hold: a redraw was asked for, the designer wants the beam, and there
    // is both an emitter to start it and a target.
    if (Retracer() && mnuAffLaser->isChecked() && niveauComplet) {
        dernierTir_ = niveau_.plateau().tracer();
        // Clears the request, so the beam is traced once per request and not at every tick.
        niveau_.plateau().retracer = false;
        actualiser();
    }
    if (!niveauComplet) {
        mnuAffLaser->setEnabled(false);
        // Removing the emitter or the target also unticks the item. Putting the piece back enables
        // it again but leaves it unticked, so the designer must ask for the beam anew.
        mnuAffLaser->setChecked(false);
    } else {
        mnuAffLaser->setEnabled(true);
    }
}

} // namespace brivanto
