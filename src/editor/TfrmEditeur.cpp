/*
 * Runs the level editor window on top of the board inherited from TFeuilleJeu. Menu items, pointer
 * events and dialogs change niveau_; clicks, gestures, pastes and dialog edits pass through
 * historique_ so that they can be undone, and actualiser follows a change. enregistre_ is a copy
 * of the level taken when it is loaded, emptied or closed, and position_ holds the place in the
 * file. brancher must be called before the window is used, because the handlers reach the palette
 * and the two dialogs through the pointers it stores. Showing the window loads a level, except on
 * the way back from a try.
 */
#include "editor/TfrmEditeur.h"

#include "board/Environnement.h"
#include "board/ZonePlateau.h"
#include "core/TempsSaisi.h"
#include "core/TexteUnNiveau.h"
#include "editor/Manques.h"
#include "editor/TfrmChoixLaser.h"
#include "editor/TfrmConfNiv.h"
#include "editor/TfrmPalette.h"
#include "editor/Verifier.h"
#include "platform/BanqueImages.h"
#include "platform/Dialogues.h"
#include "platform/Menus.h"
#include "platform/Minuterie.h"
#include "platform/Protection.h"
#include "platform/SuiviActivation.h"
#include "platform/TraductionQt.h"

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
#include <algorithm>

namespace brivanto {

TfrmEditeur::TfrmEditeur(Environnement& environnement) : TFeuilleJeu(environnement) {
    setObjectName(QStringLiteral("frmEditeur"));
    setWindowTitle(tr("Editeur de Niveau"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(572, 329 + 20);
    // The menus come before FormCreate, which reads the initial state of the grid item.
    creerMenus();
    creerIndicateur();

    // Created enabled; it beats only while the editor shows (Minuterie).
    tmrDessine = new Minuterie(IntervalleDessinMs, this);
    connect(tmrDessine, &QTimer::timeout, this,
            [this] { proteger([this] { tmrDessineTimer(); }); });
    tmrDessine->setEnabled(true);

    FormCreate();
}

TfrmEditeur::~TfrmEditeur() {
    FormDestroy();
}

// Keeps only the addresses: the palette and the two dialogs stay owned elsewhere and must outlive
// their use by the editor.
void TfrmEditeur::brancher(TfrmPalette& palette, TfrmChoixLaser& choixLaser, TfrmConfNiv& confNiv) {
    palette_ = &palette;
    frmChoixLaser_ = &choixLaser;
    frmConfNiv_ = &confNiv;
    // The editor's keys work from its tool window too: a designer who has just clicked a tool
    // presses Ctrl+Z or F7 without clicking the board first.
    palette.addActions(mnuEditeur->actions());
    // addActions takes the list as it stands now, so an item added to a menu after this call would
    // not answer from the palette. The actions themselves are shared: enabling or checking one
    // counts in both windows.
    palette.addActions(mnuNiveau->actions());
}

void TfrmEditeur::creerMenus() {
    mnuEditeur = menuBar()->addMenu(tr("&Editeur"));
    mnuAnnuler = ajouterAction(mnuEditeur, tr("&Annuler"), QKeySequence(Qt::CTRL | Qt::Key_Z), this,
                               [this] { mnuAnnulerClick(); });
    mnuRetablir = ajouterAction(mnuEditeur, tr("&Rétablir"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                                this, [this] { mnuRetablirClick(); });
    // setShortcuts replaces the key given at creation, which is why Ctrl+Y is listed again beside
    // Ctrl+Shift+Z.
    mnuRetablir->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // A disabled action ignores its shortcut too, so Ctrl+Z and Ctrl+Y do nothing until
    // suivreModele enables them.
    mnuAnnuler->setEnabled(false);
    mnuRetablir->setEnabled(false);
    mnuEditeur->addSeparator();
    mnuPalette = ajouterAction(mnuEditeur, tr("&Palette"), QKeySequence(Qt::CTRL | Qt::Key_P), this,
                               [this] { mnuPaletteClick(); });
    mnuPalette->setCheckable(true);
    mnuPalette->setChecked(true);
    mnuGrille =
        ajouterAction(mnuEditeur, tr("Aligner sur la &grille"), QKeySequence(Qt::CTRL | Qt::Key_G),
                      this, [this] { mnuGrilleClick(); });
    mnuGrille->setCheckable(true);
    mnuGrille->setChecked(true);
    mnuAffLaser =
        ajouterAction(mnuEditeur, tr("Afficher le &Laser"), QKeySequence(Qt::CTRL | Qt::Key_L),
                      this, [this] { mnuAffLaserClick(); });
    mnuAffLaser->setCheckable(true);
    mnuAffLaser->setChecked(false);
    // FormShow enables the item, and each tick then keeps it in step with whether the level is
    // complete.
    mnuAffLaser->setEnabled(false);
    mnuEditeur->addSeparator();
    mnuNouveauFichier = ajouterAction(mnuEditeur, tr("&Nouveau fichier de niveaux…"),
                                      QKeySequence(), this, [this] { mnuNouveauFichierClick(); });
    mnuEditeur->addSeparator();
    mnuQuitter = ajouterAction(mnuEditeur, tr("&Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                               [this] { mnuQuitterClick(); });

    mnuNiveau = menuBar()->addMenu(tr("&Niveau"));
    mnuPrec =
        ajouterAction(mnuNiveau, tr("&Précédent"), Qt::Key_F3, this, [this] { mnuPrecClick(); });
    mnuSuivant =
        ajouterAction(mnuNiveau, tr("S&uivant"), Qt::Key_F4, this, [this] { mnuSuivantClick(); });
    mnuPropri =
        ajouterAction(mnuNiveau, tr("P&ropriétés"), Qt::Key_F5, this, [this] { mnuPropriClick(); });
    mnuNiveau->addSeparator();
    mnuSauve = ajouterAction(mnuNiveau, tr("&Sauvegarder"), QKeySequence(Qt::CTRL | Qt::Key_S),
                             this, [this] { mnuSauveClick(); });
    mnuEnregistrerSous = ajouterAction(mnuNiveau, tr("Enregistrer s&ous…"),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
                                       [this] { enregistrerSous(); });
    mnuAjout = ajouterAction(mnuNiveau, tr("&Ajouter"), QKeySequence(Qt::CTRL | Qt::Key_N), this,
                             [this] { mnuAjoutClick(); });
    mnuNiveau->addSeparator();
    mnuVerifier =
        ajouterAction(mnuNiveau, tr("&Vérifier"), Qt::Key_F7, this, [this] { mnuVerifierClick(); });
    mnuEssayer =
        ajouterAction(mnuNiveau, tr("&Essayer"), Qt::Key_F9, this, [this] { mnuEssayerClick(); });
    mnuNiveau->addSeparator();
    mnuCopier =
        ajouterAction(mnuNiveau, tr("&Copier le niveau"), QKeySequence(Qt::CTRL | Qt::Key_C), this,
                      [this] { mnuCopierClick(); });
    mnuColler =
        ajouterAction(mnuNiveau, tr("Co&ller un niveau"), QKeySequence(Qt::CTRL | Qt::Key_V), this,
                      [this] { mnuCollerClick(); });
}

// Lays out the panel with the passing message on the left and the level counter on the right.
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
    finEtat_->setObjectName(QStringLiteral("finEtat"));
    finEtat_->setSingleShot(true);
    finEtat_->setInterval(2000);
    // The timer is single-shot: two seconds after montrerEtat starts it, the message is cleared.
    connect(finEtat_, &QTimer::timeout, lblEtat, &QLabel::clear);
    // The stretch holds the counter against the right edge, whatever the length of the message.
    ligne->addStretch(1);
    lblIndNiv = new QLabel(QStringLiteral("0 / 0"), Panel1());
    lblIndNiv->setObjectName(QStringLiteral("lblIndNiv"));
    // 64 pixels at least, and as wide as the text needs: "255/ 255" fits whole.
    lblIndNiv->setMinimumWidth(64);
    lblIndNiv->setAlignment(Qt::AlignCenter);
    // Without this the black Window colour set below would not be painted behind the text.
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
    // The reference copy starts out equal to the closed level.
    enregistre_ = niveau_;
    Grille = mnuGrille->isChecked();
}

void TfrmEditeur::ouvrir(int numNiveau) {
    // Must be set before the window is shown, because showEvent runs FormShow, which reads it.
    // There, 0 stands for level 1.
    demande_ = numNiveau;
    montrerAgrandie();
    raise();
    activateWindow();
}

bool TfrmEditeur::event(QEvent* ev) {
    // An activation alone is not enough: the tracker must also agree, otherwise FormActivate would
    // show the palette again each time. The event goes on to the base class in both cases.
    if (ev->type() == QEvent::WindowActivate &&
        environnement().activations().retourDepuisAutreFenetre(windowHandle()))
        proteger([this] { FormActivate(); });
    return TFeuilleJeu::event(ev);
}

void TfrmEditeur::showEvent(QShowEvent* ev) {
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Running FormShow for them would reload the level and lose the edits in progress.
    if (!ev->spontaneous())
        proteger([this] { FormShow(); });
    TFeuilleJeu::showEvent(ev);
}

void TfrmEditeur::montrerEtat(const QString& texte) {
    lblEtat->setText(texte);
    // Starting a running timer restarts it, so a new message gets its full two seconds even if it
    // replaces another.
    finEtat_->start();
}

void TfrmEditeur::revenirDEssai() {
    // Set before the window is shown, so that FormShow takes its short path and does not load the
    // level again.
    retourEssai_ = true;
    montrerAgrandie();
    raise();
    activateWindow();
}

// Has two paths. After a try it only restarts the timer and the drawing; otherwise it drops what
// the last opening left, then loads the requested level or falls back to an empty board.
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
    // Whatever an earlier opening left here is not a level of this file.
    position_.aucun(0);
    lu_.reset();
    prendreLeJeu();
    // A file that cannot be read is reported, and the editor still opens, on an empty board.
    try {
        ChargeNiveau(demande_ == 0 ? 1 : demande_);
    } catch (const std::exception& e) {
        signalerErreur(e);
    }
    // The catch above does not return, so a failed load reaches this test as well.
    if (NumNiveau() == 0)
        preparerPlateauVide();
    else
        preparerNiveau();
    // Enabled without looking at the level: the next tick disables it again if the emitter or the
    // target is missing.
    mnuAffLaser->setEnabled(true);
    tmrDessine->setEnabled(true);
}

void TfrmEditeur::niveauCharge() {
    ecrireIndicateur();
}

void TfrmEditeur::ecrireIndicateur() {
    lblIndNiv->setText(QStringLiteral("%1/ %2").arg(NumNiveau()).arg(NbNiveaux()));
}

void TfrmEditeur::preparerNiveau() {
    // The load has just read the count from the file: an added level not yet saved is gone,
    // and the two items follow the file as it is.
    mnuSuivant->setEnabled(position_.suivantPossible());
    mnuPrec->setEnabled(position_.precedentPossible());
}

void TfrmEditeur::preparerPlateauVide() {
    niveau_.vider();
    // Copied after the level is emptied, so the blank board and its reference start equal.
    enregistre_ = niveau_;
    actualiser();
    preparerNiveau();
    ecrireIndicateur();
}

// Coming back to the editor shows the palette even if the designer had hidden it, and checks the
// menu item to match.
void TfrmEditeur::FormActivate() {
    if (!palette_->isVisible())
        palette_->show();
    mnuPalette->setChecked(true);
}

void TfrmEditeur::changeEvent(QEvent* ev) {
    if (ev->type() == QEvent::WindowStateChange) {
        const auto* changement = static_cast<QWindowStateChangeEvent*>(ev);
        const bool etaitMinimise = changement->oldState() & Qt::WindowMinimized;
        const bool minimise = windowState() & Qt::WindowMinimized;
        // Only a move into or out of the minimised state counts. Going from normal to maximised
        // gives false on both sides, so FormResize is not called.
        if (minimise != etaitMinimise)
            proteger([this, minimise] { FormResize(minimise); });
    }
    TFeuilleJeu::changeEvent(ev);
}

// Hiding the palette here leaves its menu item checked, and that is how restoring the window knows
// whether to bring it back.
void TfrmEditeur::FormResize(bool minimise) {
    if (minimise)
        palette_->hide();
    else if (mnuPalette->isChecked() && isVisible())
        palette_->show();
}

bool TfrmEditeur::FormCloseQuery() {
    // The level's own question comes first; a refusal there ends the matter without asking about
    // quitting. The editor closes only if both answers agree.
    if (!laisserLeNiveau())
        return false;
    return environnement().dialogues().question(
        this, tr("Êtes-vous sûr(e) de vouloir quitter l'éditeur ?"), tr("Quitter l'éditeur"), true);
}

// Puts the editor back in its closed state: the level, its reference copy, the history and the
// position are all reset, so nothing carries over to the next opening. FormShow starts the timer
// again.
void TfrmEditeur::FormClose() {
    tmrDessine->setEnabled(false);
    lacherLeJeu();
    // No piece and no slot in use: both tools of the palette are free again.
    niveau_.fermer();
    enregistre_ = niveau_;
    historique_.vider();
    actualiser();
    position_.aucun(0);
    // Emitted once the state is cleared, so a directly connected slot finds no level left in the
    // editor.
    emit ferme();
    palette_->close();
}

void TfrmEditeur::FormDestroy() {
    // The pieces' views go with the board.
    tmrDessine->setEnabled(false);
}

// --- Menus ----------------------------------------------------------------------------------

void TfrmEditeur::mnuPaletteClick() {
    // Qt flips a checkable action before reporting the click, so isChecked() already gives the
    // state the designer wants.
    if (mnuPalette->isChecked())
        palette_->show();
    else
        palette_->hide();
}

void TfrmEditeur::mnuGrilleClick() {
    Grille = mnuGrille->isChecked();
}

void TfrmEditeur::mnuAffLaserClick() {
    // Checking the item does not refresh here, while unchecking goes through EffaceRayon, which
    // clears the beam and refreshes at once.
    if (mnuAffLaser->isChecked())
        setRetracer(true);
    else
        EffaceRayon();
}

void TfrmEditeur::mnuQuitterClick() {
    // close() sends a close event, which can still be refused, so the window may stay open.
    close();
}

// --- The board's model ---------------------------------------------------------------------

void TfrmEditeur::masquerAncien() {
    niveau_.plateau().masquerPieces();
}

// Replaces everything that belongs to the level on show: pieces, reference copy, labels, position
// and history. Emptying the history keeps an undo from bringing the previous level's pieces into
// this one.
void TfrmEditeur::installerNiveau(int N, int nombre, const Niveau& niveau,
                                  const TaillesPieces& tailles) {
    niveau_.charger(niveau, tailles);
    // Has to follow charger: taken earlier, the copy would hold the level being replaced.
    enregistre_ = niveau_;
    etiquettes_.clear();
    position_.charge(N, nombre);
    // Another level on show: its own history begins.
    historique_.vider();
}

void TfrmEditeur::niveauAbsent(int, int nombre) {
    // Only the count is updated; the level on show, its history and its labels stay as they are.
    position_.compter(nombre);
}

// Brings the menus and the palette into line with the level. The undo items come first because
// they need no palette, which is null until brancher has run.
void TfrmEditeur::suivreModele() {
    mnuAnnuler->setEnabled(historique_.peutAnnuler());
    mnuRetablir->setEnabled(historique_.peutRetablir());
    if (!palette_)
        return;
    // The palette's emitter and target tools are free while the level lacks the piece; a tool
    // whose piece is on the board gives way to the arrow.
    palette_->tbtEmetteur->setEnabled(!niveau_.emetteurPresent());
    palette_->tbtCible->setEnabled(!niveau_.ciblePresente());
    if (niveau_.outilPossible(Outil) != Outil)
        palette_->choisirOutil(niveau_.outilPossible(Outil));
}

void TfrmEditeur::EffaceRayon() {
    niveau_.plateau().effacerRayon();
    actualiser();
}

void TfrmEditeur::pointeurSurPiece(RefPiece piece, EtatsPointeur etats, int x, int y) {
    // Refreshes only when the pointer changed something. No history step is made here: debutGeste
    // and finGeste enclose the whole gesture, so a drag made of many moves is undone at once.
    if (niveau_.pointeurSur(piece, etats, x, y, Grille))
        actualiser();
}

void TfrmEditeur::clicPiece(RefPiece piece) {
    // The change is passed as a function so that the history has the level in hand both before and
    // after it. What the click does depends on the current tool.
    historique_.modifier(niveau_, [&] { niveau_.cliquer(piece, Outil); });
    actualiser();
}

void TfrmEditeur::doubleClicPiece(RefPiece piece) {
    if (piece.sorte == SortePiece::Emetteur)
        UserDblClickEmetteur();
}

// Converts between angles and button numbers in both directions. An emitter at 180 opens the
// dialog on button 180 / 90 + 1 = 3, and choosing button 3 gives back 90 * (3 - 1) = 180.
void TfrmEditeur::UserDblClickEmetteur() {
    const Plateau& p = niveau_.plateau();
    const int r =
        frmChoixLaser_->choisir(p.angleEmetteur / 90 + 1, QString::number(p.tempsEmetteur));
    // A cancelled dialog returns -1, and the level is left alone.
    if (r < 1)
        return;
    // A field that is no number is reported, and nothing changes.
    const uint8_t temps = tempsSaisi(frmChoixLaser_->edtTpsLaser->text().toStdString());
    historique_.modifier(niveau_, [&] { niveau_.orienterEmetteur(90 * (r - 1), temps, images()); });
    actualiser();
}

void TfrmEditeur::tournerMiroir(int indice, int angle) {
    // Writes the angle straight to the board, without a history step of its own.
    niveau_.plateau().tournerMiroir(indice, angle);
    actualiser();
}

// Called by the properties dialog on "Ok", while mnuPropriClick has that dialog open inside
// historique_.modifier. The three fields therefore form one step, and the refresh is left to
// mnuPropriClick.
void TfrmEditeur::setProprietes(const QString& titre, const QString& motDePasse, uint8_t temps) {
    niveau_.titre = titre.toStdString();
    niveau_.motDePasse = motDePasse.toStdString();
    niveau_.tpsNiveau = temps;
}

// --- History of changes --------------------------------------------------------------------

void TfrmEditeur::debutGeste() {
    historique_.debutGeste(niveau_);
}

void TfrmEditeur::finGeste() {
    // The history tells whether the gesture calls for a refresh; otherwise nothing is redrawn.
    if (historique_.finGeste(niveau_))
        actualiser();
}

void TfrmEditeur::mnuAnnulerClick() {
    // A gesture whose release a dialog took is a step of its own.
    historique_.finGeste(niveau_);
    if (historique_.annuler(niveau_))
        actualiser();
}

void TfrmEditeur::mnuRetablirClick() {
    // As for undo, an open gesture is closed first, so the history is not walked in the middle of
    // one.
    historique_.finGeste(niveau_);
    if (historique_.retablir(niveau_))
        actualiser();
}

// --- Trying and checking the level ----------------------------------------------------------

bool TfrmEditeur::jouable(ActionEmpechee action) {
    // Shows the error box itself, so that a caller only has to return on false. The action serves
    // only to word the last line.
    if (const auto m = pieceManquante(niveau_)) {
        const TexteManque t = texteManque(*m, action);
        environnement().dialogues().erreur(this, t.texte, t.titre);
        return false;
    }
    return true;
}

// Checks the level, numbers on the board the pieces that the result names, then shows the text.
// The result counts pieces as the converted level does, while the board counts slots, so each
// piece is translated before it is labelled.
void TfrmEditeur::mnuVerifierClick() {
    if (!jouable(ActionEmpechee::Verifier))
        return;
    const Niveau niveau = niveau_.versNiveau();
    const Verification v = verifierAvecAttente(niveau_, images());
    const QString texte = texteVerifie(v, niveau);
    // The pieces the text names, numbered on the board while the box is open, and after.
    std::vector<RefPiece> nommes;
    for (const EtapeSolution& etape : v.solution.etapes) {
        for (const ReglageMiroir& r : etape.miroirs)
            nommes.push_back({SortePiece::Miroir, r.miroir});
        for (int o : etape.obstaclesDetruits)
            nommes.push_back({SortePiece::Obstacle, o});
    }
    // Pieces found off the board join those named in the solution's steps, so both kinds go
    // through the same filter.
    nommes.insert(nommes.end(), v.horsPlateau.begin(), v.horsPlateau.end());
    etiquettes_.clear();
    for (const RefPiece& r : nommes) {
        // Empty when the piece matches no slot, in which case it gets no label.
        const std::optional<RefPiece> slot = niveau_.slotDuNiveau(r);
        const bool numerotee = r.sorte == SortePiece::Miroir || r.sorte == SortePiece::Obstacle;
        // A piece may be named by several steps; comparing slots keeps it to a single label.
        const bool deja = std::any_of(etiquettes_.begin(), etiquettes_.end(),
                                      [&](const Etiquette& e) { return slot && e.piece == *slot; });
        // The label shows the level's number counted from 1, not the slot: a mirror of index 0
        // reads "1" even if it sits in slot 4.
        if (slot && numerotee && !deja)
            etiquettes_.push_back({*slot, QString::number(r.indice + 1)});
    }
    // etiquettes compares the level with this copy, so the labels disappear as soon as the content
    // differs.
    niveauVerifie_ = niveau_;
    actualiser();
    // The box keeps clear of the pieces it numbers, labels included, where the screen allows.
    std::vector<QRect> aEviter;
    for (const Etiquette& e : etiquettes_) {
        const Boite& b = pieces().boite(e.piece);
        // Leaves 4 units on the left, 20 above, 30 on the right and 4 below. A piece at (100, 50)
        // measuring 30 by 30 gives a rectangle at (96, 30) measuring 64 by 54.
        const QRect niveauEtiquette(b.gauche - 4, b.haut - 20, b.largeur + 34, b.hauteur + 24);
        const QRect ecran = zone()->versEcran().mapRect(niveauEtiquette);
        // Two conversions are needed: versEcran goes from board units to the zone's own pixels,
        // and mapToGlobal from there to the screen, where the box is placed.
        aEviter.emplace_back(zone()->mapToGlobal(ecran.topLeft()), ecran.size());
    }
    environnement().dialogues().information(this, texte, tr("Vérification"), std::move(aEviter));
}

std::vector<TFeuilleJeu::Etiquette> TfrmEditeur::etiquettes() const {
    // The labels are held back, not deleted, so undoing an edit until the content matches again
    // makes them reappear.
    return niveau_.memeContenu(niveauVerifie_) ? etiquettes_ : std::vector<Etiquette>{};
}

void TfrmEditeur::mnuEssayerClick() {
    if (!jouable(ActionEmpechee::Essayer))
        return;
    // The try receives a converted copy, so niveau_ keeps its edits and history until
    // revenirDEssai shows the editor again.
    const Niveau niveau = niveau_.versNiveau();
    const TaillesPieces tailles = taillesDuNiveau(images(), niveau);
    // The try's box and releases belong to the play window.
    lacherPointeur();
    emit essaiDemande(niveau, tailles);
}

// --- Levels as text ------------------------------------------------------------------------

void TfrmEditeur::mnuCopierClick() {
    if (!jouable(ActionEmpechee::Copier))
        return;
    QApplication::clipboard()->setText(
        QString::fromStdString(texteDUnNiveau(niveau_.versNiveau())));
}

// Reads the text, measures the pictures, asks about the current level, and only then changes it,
// so a failure or refusal at an earlier step leaves the board untouched.
void TfrmEditeur::mnuCollerClick() {
    Niveau niveau;
    try {
        niveau = niveauDuTexte(QApplication::clipboard()->text().toStdString());
    } catch (const std::exception& e) {
        // A text that is no level, or a level the file could not hold.
        environnement().dialogues().erreur(
            this, tr("Le presse-papiers ne contient pas un niveau.\n%1").arg(texteErreur(e)),
            tr("Coller un niveau"));
        return;
    }
    // Its pictures first: a level that cannot be shown changes nothing.
    const TaillesPieces tailles = taillesDuNiveau(images(), niveau);
    // Only a paste that will replace the level asks about the changes it would cover.
    if (!laisserLeNiveau())
        return;
    // Unlike installerNiveau, this leaves position_ and enregistre_ alone: the paste is an
    // undoable edit of the current level, which keeps its place in the file.
    historique_.modifier(niveau_, [&] { niveau_.charger(niveau, tailles); });
    actualiser();
}

// --- Menus (levels) -------------------------------------------------------------------------

void TfrmEditeur::mnuSuivantClick() {
    // The range is tested first, so at the last level the designer is not asked about changes for
    // a move that cannot happen.
    if (!position_.suivantPossible() || !laisserLeNiveau())
        return;
    ChargeNiveau(NumNiveau() + 1);
    // Runs after the load, because the load may have changed the count that decides which of the
    // two items are enabled.
    preparerNiveau();
}

void TfrmEditeur::mnuPrecClick() {
    if (!position_.precedentPossible() || !laisserLeNiveau())
        return;
    ChargeNiveau(NumNiveau() - 1);
    preparerNiveau();
}

void TfrmEditeur::mnuPropriClick() {
    // exec() blocks until the dialog closes, so the whole visit, including the call to
    // setProprietes, falls inside one history step.
    historique_.modifier(niveau_, [this] { frmConfNiv_->exec(); });
    actualiser();
}

void TfrmEditeur::FormDblClick() {
    mnuPropriClick();
}

// --- Redraw tick ----------------------------------------------------------------------------

void TfrmEditeur::tmrDessineTimer() {
    if (niveau_.tickDessin(mnuAffLaser->isChecked()))
        actualiser();
    // The beam can be shown only while the level has both its emitter and its target.
    mnuAffLaser->setEnabled(niveau_.complet());
    // Unchecks the item as well as disabling it, so the beam does not come back by itself once the
    // missing piece is placed.
    if (!niveau_.complet())
        mnuAffLaser->setChecked(false);
}

} // namespace brivanto
