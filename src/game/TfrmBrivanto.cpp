#include "game/TfrmBrivanto.h"

#include "game/ProgrammeBrivanto.h"
#include "game/TfrmNiveau.h"
#include "game/TfrmNouvPart.h"
#include "game/TfrmPresent.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"
#include "platform/Dialogues.h"
#include "platform/Jauge.h"
#include "platform/LecteurMedia.h"
#include "platform/Menus.h"
#include "platform/Protection.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace brivanto {

TfrmBrivanto::TfrmBrivanto(ProgrammeBrivanto& programme)
    : TFeuilleJeu(programme), programme_(programme) {
    setObjectName(QStringLiteral("frmBrivanto"));
    setWindowTitle(QStringLiteral("Brivanto (par l'équipe Brivanto)"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(572, 329 + 20);
    creerMenus();
    creerJauges();

    PlayerMidi = new LecteurMedia(programme.son(), this);
    PlayerWav = new LecteurMedia(programme.son(), this);
    PlayerMiroir = new LecteurMedia(programme.son(), this);
    connect(PlayerMidi, &LecteurMedia::notification, this,
            [this] { proteger([this] { PlayerMidiNotify(); }); });
    // Opened once for the whole run, from the program's folder like every other sound; if it
    // cannot be opened the window cannot be created and the program ends.
    PlayerMiroir->setNomFichier(RepertoireJeu() + QStringLiteral("sons/miroir.wav"));
    PlayerMiroir->ouvrir();

    tmrDessine = new QTimer(this);
    tmrDessine->setInterval(50);
    connect(tmrDessine, &QTimer::timeout, this,
            [this] { proteger([this] { tmrDessineTimer(); }); });
    tmrTpsNiveau = new QTimer(this);
    tmrTpsNiveau->setInterval(1000);
    connect(tmrTpsNiveau, &QTimer::timeout, this,
            [this] { proteger([this] { tmrTpsNiveauTimer(); }); });

    FormCreate();
}

TfrmBrivanto::~TfrmBrivanto() = default;

void TfrmBrivanto::creerMenus() {
    mnuPartie = menuBar()->addMenu(QStringLiteral("&Partie"));
    mnuNouvelle = ajouterAction(mnuPartie, QStringLiteral("&Nouvelle partie"), Qt::Key_F2, this,
                                [this] { mnuNouvelleClick(); });
    mnuRecom = ajouterAction(mnuPartie, QStringLiteral("&Recommencer le niveau"),
                             QKeySequence(Qt::CTRL | Qt::Key_R), this, [this] { mnuRecomClick(); });
    mnuRecom->setEnabled(false);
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
}

// --- Start-up and the window's life ---------------------------------------------------------

void TfrmBrivanto::FormCreate() {
    if (mnuMusique->isChecked()) {
        // Start-up goes on without music when the tune cannot be played.
        proteger([this] { demarrerMusique(); });
    }
    Retracer = false;
    NumNiveau = 0;
    ObstacleTouche = -1;
    tmrTpsNiveau->stop();
}

// FormShow runs before the window appears: the first time, the splash is shown and closed
// before the play window becomes visible.
void TfrmBrivanto::setVisible(bool visible) {
    if (visible && !isVisible())
        proteger([this] { FormShow(); });
    TFeuilleJeu::setVisible(visible);
}

void TfrmBrivanto::FormShow() {
    tmrDessine->start();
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
    tmrDessine->stop();
}

void TfrmBrivanto::FormActivate() {
    if (NumNiveau > 0 && !tousGagnes_)
        tmrTpsNiveau->start();
}

bool TfrmBrivanto::FormCloseQuery() {
    bool etaitActif = false;
    if (Laser) {
        EffaceRayon();
        etaitActif = Laser->Actif;
        Laser->ChangeActif(false);
    }
    const bool oui = programme_.dialogues().question(
        this, QStringLiteral("Êtes-vous sûr(e) de vouloir quitter ?"), QStringLiteral("Quitter"),
        false);
    if (Laser)
        Laser->ChangeActif(etaitActif);
    return oui;
}

void TfrmBrivanto::FormClose() {
    emit fin();
}

void TfrmBrivanto::mnuQuitterClick() {
    close();
}

void TfrmBrivanto::mnuEditeurClick() {
    tmrTpsNiveau->stop();
    programme_.montrerEditeur();
    hide();
}

void TfrmBrivanto::mnuAProposClick() {
    if (Laser)
        Laser->ChangeActif(false);
    if (!frmPresent)
        frmPresent = new TfrmPresent(this);
    frmPresent->exec();
}

// --- Level loading --------------------------------------------------------------------------

void TfrmBrivanto::niveauLu() {
    // The level being left must not run out while its successor's password is on show: a loss
    // reported then would reload a level inside this load.
    tmrTpsNiveau->stop();
    TfrmNiveau& ecran = programme_.frmNiveau();
    ecran.lblTitre->setText(Titre);
    ecran.lblPasse->setText(MotDePasse);
    ecran.exec();
}

void TfrmBrivanto::niveauCharge() {
    tousGagnes_ = false;
    gauTpsLaser->setMaxValue(Laser->Temps);
    gauTpsLaser->setProgress(Laser->Temps);
    gauTpsLaser->show();
    gauTpsNiveau->setMaxValue(TpsNiveau);
    gauTpsNiveau->setProgress(TpsNiveau);
    gauTpsNiveau->show();
    tmrTpsNiveau->start();
    mnuRecom->setEnabled(true);
    jouerEffet(QStringLiteral("sons/Debut.wav"), true);
}

// Hides the pieces (their objects stay for the reload), switches the emitter off and loads the
// level again, clock running.
void TfrmBrivanto::rechargerNiveau() {
    masquerPieces();
    if (Laser)
        Laser->ChangeActif(false);
    ChargeNiveau(NumNiveau);
    tmrTpsNiveau->start();
}

// --- The game -------------------------------------------------------------------------------

void TfrmBrivanto::tmrDessineTimer() {
    if (!Retracer || !Laser || !Laser->Actif || !Cible)
        return;
    DernierTir = TraceDepuisLaser(true);
    Retracer = false;
    switch (DernierTir) {
    case rrLaser:
        Laser->Temps = 0;
        EffaceRayon();
        jouerEffet(QStringLiteral("sons/LasCasse.wav"), true);
        Perdu();
        break;
    case rrObstacle:
        Obstacles[ObstacleTouche]->Destruction(true);
        for (int i = 0; i < NbObstacles; ++i)
            if (i != ObstacleTouche)
                Obstacles[i]->Destruction(false);
        break;
    case rrCible:
        Gagne();
        break;
    default:
        if (ObstacleTouche >= 0 && Obstacles[ObstacleTouche])
            Obstacles[ObstacleTouche]->Destruction(false);
        break;
    }
}

void TfrmBrivanto::tmrTpsNiveauTimer() {
    if (gauTpsNiveau->MaxValue() != 255)
        gauTpsNiveau->AddProgress(-1);
    if (gauTpsNiveau->Progress() == 0)
        Perdu();
    if (!Laser)
        return;
    gauTpsLaser->setProgress(Laser->Temps);
    if (Laser->Temps == 0)
        Perdu();
}

void TfrmBrivanto::Gagne() {
    tmrTpsNiveau->stop();
    jouerEffet(QStringLiteral("sons/cheer.wav"), false);
    if (NumNiveau < NbNiveaux) {
        if (programme_.dialogues().question(
                this, QStringLiteral("C'est gagné\nVoulez-vous passer au niveau suivant ?"),
                QStringLiteral("Niveau suivant"), true)) {
            ++NumNiveau;
            Laser->ChangeActif(false);
            ChargeNiveau(NumNiveau);
        }
    } else {
        Laser->ChangeActif(false);
        programme_.dialogues().information(
            this, QStringLiteral("BRAVO !!!!\nVous avez réussi tous les niveaux."),
            QStringLiteral("Brivanto"));
        EffaceRayon();
        tmrTpsNiveau->stop();
        masquerPieces();
        gauTpsLaser->hide();
        gauTpsNiveau->hide();
        // Nothing may report a loss on the empty board: the hidden clock stays stopped.
        tousGagnes_ = true;
    }
    EffaceRayon();
}

void TfrmBrivanto::Perdu() {
    tmrTpsNiveau->stop();
    jouerEffet(QStringLiteral("sons/perdu.wav"), false);
    if (programme_.dialogues().question(
            this, QStringLiteral("C'est perdu\nVoulez vous recommencer ce niveau ?"),
            QStringLiteral("Perdu"), true)) {
        EffaceRayon();
        tmrTpsNiveau->stop();
        rechargerNiveau();
    } else {
        EffaceRayon();
    }
}

void TfrmBrivanto::mnuNouvelleClick() {
    const bool enMarche = tmrTpsNiveau->isActive();
    tmrTpsNiveau->stop();
    const int niveau = programme_.frmNouvPart().choisir();
    if (enMarche)
        tmrTpsNiveau->start();
    if (niveau > 0) {
        // Every way into a level starts with the emitter off.
        if (Laser)
            Laser->ChangeActif(false);
        ChargeNiveau(niveau);
        tmrTpsNiveau->start();
    }
}

void TfrmBrivanto::mnuRecomClick() {
    const bool enMarche = tmrTpsNiveau->isActive();
    tmrTpsNiveau->stop();
    if (programme_.dialogues().question(
            this, QStringLiteral("Êtes-vous sûr(e) de vouloir recommencer ce niveau ?"),
            QStringLiteral("Nouvelle partie"), false)) {
        EffaceRayon();
        rechargerNiveau();
    } else if (enMarche) {
        tmrTpsNiveau->start();
    }
}

// --- Sound ----------------------------------------------------------------------------------

void TfrmBrivanto::demarrerMusique() {
    PlayerMidi->setNomFichier(RepertoireJeu() + QStringLiteral("sons/movra.mid"));
    PlayerMidi->ouvrir();
    PlayerMidi->jouer();
}

void TfrmBrivanto::mnuMusiqueClick() {
    // The action has already turned its check mark over.
    if (mnuMusique->isChecked())
        demarrerMusique();
    else
        PlayerMidi->fermer();
}

void TfrmBrivanto::PlayerMidiNotify() {
    if (mnuMusique->isChecked())
        PlayerMidi->jouer();
    else
        PlayerMidi->fermer();
}

void TfrmBrivanto::mnuBruitagesClick() {
    if (!mnuBruitages->isChecked())
        PlayerWav->fermer();
}

void TfrmBrivanto::jouerEffet(const QString& nom, bool attendre) {
    if (!mnuBruitages->isChecked())
        return;
    PlayerWav->setNomFichier(RepertoireJeu() + nom);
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
