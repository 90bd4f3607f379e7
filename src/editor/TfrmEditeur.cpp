#include "editor/TfrmEditeur.h"

#include "editor/TfrmConfNiv.h"
#include "editor/TfrmPalette.h"
#include "game/ProgrammeBrivanto.h"
#include "game/TfrmBrivanto.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"
#include "platform/Dialogues.h"
#include "platform/Menus.h"
#include "platform/Protection.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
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
    tmrDessine = new QTimer(this);
    tmrDessine->setInterval(50);
    connect(tmrDessine, &QTimer::timeout, this,
            [this] { proteger([this] { tmrDessineTimer(); }); });
    tmrDessine->start();

    FormCreate();
}

TfrmEditeur::~TfrmEditeur() {
    FormDestroy();
}

void TfrmEditeur::creerMenus() {
    mnuEditeur = menuBar()->addMenu(QStringLiteral("&Editeur"));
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
}

void TfrmEditeur::creerIndicateur() {
    auto* ligne = new QHBoxLayout(Panel1());
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->setSpacing(0);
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
    NbObstacles = 0;
    NbMiroirs = 0;
    Grille = mnuGrille->isChecked();
}

void TfrmEditeur::showEvent(QShowEvent* ev) {
    if (!ev->spontaneous())
        proteger([this] { FormShow(); });
    TFeuilleJeu::showEvent(ev);
}

void TfrmEditeur::FormShow() {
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
    if (NumNiveau == 0)
        preparerPlateauVide();
    else
        preparerNiveau();
    mnuAffLaser->setEnabled(true);
    tmrDessine->start();
}

void TfrmEditeur::niveauCharge() {
    ajoutEnAttente_ = false;
    ecrireIndicateur();
}

void TfrmEditeur::ecrireIndicateur() {
    lblIndNiv->setText(QStringLiteral("%1/ %2").arg(NumNiveau).arg(NbNiveaux));
}

void TfrmEditeur::preparerNiveau() {
    for (int i = 0; i < NbMiroirs; ++i)
        Miroirs[i]->Edition = true;
    for (int i = 0; i < NbObstacles; ++i)
        Obstacles[i]->Edition = true;
    if (Laser)
        Laser->Edition = true;
    if (Cible)
        Cible->Edition = true;
    programme_.setTbtEmetteurActif(false);
    programme_.setTbtCibleActif(false);
    // The load has just read the count from the file: an added level not yet saved is gone,
    // and the two items follow the file as it is.
    mnuSuivant->setEnabled(NumNiveau < NbNiveaux);
    mnuPrec->setEnabled(NumNiveau > 1);
}

void TfrmEditeur::preparerPlateauVide() {
    masquerPieces();
    Titre.clear();
    MotDePasse.clear();
    TpsNiveau = 0;
    programme_.setTbtEmetteurActif(true);
    programme_.setTbtCibleActif(true);
    mnuSuivant->setEnabled(false);
    mnuPrec->setEnabled(false);
    ecrireIndicateur();
}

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
        if (minimise != etaitMinimise)
            proteger([this, minimise] { FormResize(minimise); });
    }
    TFeuilleJeu::changeEvent(ev);
}

void TfrmEditeur::FormResize(bool minimise) {
    TfrmPalette& palette = programme_.palette();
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
    // The beam drawn on the board would otherwise still be there at the next opening.
    EffaceRayon();
    programme_.setTbtCibleActif(true);
    programme_.setTbtEmetteurActif(true);
    tmrDessine->stop();
    masquerPieces();
    NbObstacles = 0;
    NbMiroirs = 0;
    ajoutEnAttente_ = false;
    programme_.jeu().show();
    programme_.palette().close();
}

void TfrmEditeur::FormDestroy() {
    tmrDessine->stop();
    for (TObstacle*& o : Obstacles) {
        delete o;
        o = nullptr;
    }
    for (TMiroir*& m : Miroirs) {
        delete m;
        m = nullptr;
    }
    delete Laser;
    Laser = nullptr;
    delete Cible;
    Cible = nullptr;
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
    if (mnuAffLaser->isChecked())
        Retracer = true;
    else
        EffaceRayon();
}

void TfrmEditeur::mnuQuitterClick() {
    close();
}

void TfrmEditeur::mnuSuivantClick() {
    if (NumNiveau >= NbNiveaux)
        return;
    ChargeNiveau(NumNiveau + 1);
    preparerNiveau();
}

void TfrmEditeur::mnuPrecClick() {
    if (NumNiveau <= 1)
        return;
    ChargeNiveau(NumNiveau - 1);
    preparerNiveau();
}

void TfrmEditeur::mnuPropriClick() {
    programme_.frmConfNiv().exec();
}

void TfrmEditeur::FormDblClick() {
    mnuPropriClick();
}

// --- Redraw tick ----------------------------------------------------------------------------

void TfrmEditeur::tmrDessineTimer() {
    const bool niveauComplet = !programme_.tbtEmetteurActif() && !programme_.tbtCibleActif();
    if (Retracer && mnuAffLaser->isChecked() && niveauComplet && Laser && Cible) {
        DernierTir = TraceDepuisLaser(true);
        Retracer = false;
    }
    if (!niveauComplet || !Laser || !Cible) {
        mnuAffLaser->setEnabled(false);
        mnuAffLaser->setChecked(false);
    } else {
        mnuAffLaser->setEnabled(true);
    }
}

} // namespace brivanto
