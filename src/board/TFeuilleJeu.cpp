/*
 * Lays out the board window and keeps the objects that show the pieces in step with the model a
 * derived window supplies through pieces(). ChargeNiveau reads a level, hands it to the model
 * through the derived window's steps and calls actualiser, which creates the objects still needed
 * and refreshes them all. Objects stay from one level to the next and are freed in the destructor.
 */
#include "board/TFeuilleJeu.h"

#include "board/Environnement.h"
#include "board/ZonePlateau.h"
#include "core/FichierNiveaux.h"
#include "core/Regles.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"
#include "platform/BanqueImages.h"
#include "platform/Protection.h"
#include "platform/SuiviActivation.h"

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace brivanto {

TFeuilleJeu::TFeuilleJeu(Environnement& environnement, QWidget* parent)
    : QMainWindow(parent), env_(environnement) {
    // The client area is black with white writing; the menu bar keeps the desktop's look.
    auto* centre = new QWidget(this);
    QPalette pal = centre->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    centre->setPalette(pal);
    centre->setAutoFillBackground(true);
    QFont police(QStringLiteral("Sans Serif"));
    police.setPointSize(8);
    centre->setFont(police);

    auto* colonne = new QVBoxLayout(centre);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    zone_ = new ZonePlateau(*this, centre);
    // Only the zone stretches: a central area 620 pixels high gives 20 to the panel and 600 to the
    // zone.
    colonne->addWidget(zone_, 1);
    panel_ = new QWidget(centre);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setFixedHeight(20);
    panel_->setAutoFillBackground(true);
    panel_->setPalette(pal);
    colonne->addWidget(panel_);
    setCentralWidget(centre);
    // The board takes the keys.
    zone_->setFocus();
}

TFeuilleJeu::~TFeuilleJeu() {
    // Every object made by nouvelleVue is in ordre_ once, so this frees each one once; Miroirs,
    // Obstacles, Laser and Cible only point to the same objects.
    for (PieceJeu* p : ordre_)
        delete p;
}

bool TFeuilleJeu::event(QEvent* ev) {
    if (ev->type() == QEvent::WindowActivate &&
        env_.activations().retourDepuisAutreFenetre(windowHandle()))
        proteger([this] { FormActivate(); });
    return QMainWindow::event(ev);
}

void TFeuilleJeu::closeEvent(QCloseEvent* ev) {
    // Starts as false, so the window stays open unless FormCloseQuery has run to its end and
    // answered true.
    bool fermer = false;
    proteger([&] { fermer = FormCloseQuery(); });
    if (!fermer) {
        ev->ignore();
        return;
    }
    ev->accept();
    proteger([this] { FormClose(); });
}

void TFeuilleJeu::montrerAgrandie() {
    if (QScreen* ecran = screen())
        setGeometry(ecran->availableGeometry());
    showMaximized();
}

QString TFeuilleJeu::RepertoireJeu() const {
    return env_.RepertoireJeu();
}

QString TFeuilleJeu::fichierNiveaux() const {
    return env_.fichierNiveaux();
}

int TFeuilleJeu::compteurObstacle(int) const {
    return PasExplosion;
}

void TFeuilleJeu::ChargeNiveau(int N) {
    const Octets octets = lireFichier(fichierNiveaux().toStdString());
    NbNiveaux = nombreNiveaux(octets);
    if (NbNiveaux < N)
        return;
    // Everything that can fail is done before the board changes: the record, and every
    // picture the level shows.
    const Niveau niveau = lireNiveau(octets, N);
    const TaillesPieces tailles = taillesDuNiveau(env_.images(), niveau);

    masquerAncien();
    // This first call makes the objects follow the model once the old pieces have left; the
    // second, after installerNiveau, creates and shows what the new level needs.
    actualiser();
    NumNiveau = static_cast<uint8_t>(N);
    niveauLu(niveau);
    installerNiveau(niveau, tailles);
    actualiser();
    niveauCharge();
}

void TFeuilleJeu::nouvelleVue(PieceJeu* piece) {
    piece->Edition = enEdition();
    ordre_.push_back(piece);
}

// A slot that has its object keeps it. After a level with 10 mirrors, one with 3 creates nothing
// here and the other 7 objects remain.
template <class Piece, std::size_t N>
void TFeuilleJeu::creerVues(std::array<Piece*, N>& table, int nombre) {
    for (int i = 0; i < nombre; ++i) {
        Piece*& vue = table[static_cast<std::size_t>(i)];
        if (!vue) {
            vue = new Piece(this, i);
            nouvelleVue(vue);
        }
    }
}

void TFeuilleJeu::actualiser() {
    const Plateau& p = pieces();
    creerVues(Miroirs, p.nbMiroirs);
    creerVues(Obstacles, p.nbObstacles);
    // The emitter and the target get their object the first time they are visible, so both
    // pointers can be null before that.
    if (!Laser && p.emetteur.visible) {
        Laser = new TLaser(this);
        nouvelleVue(Laser);
    }
    if (!Cible && p.cible.visible) {
        Cible = new TCible(this);
        nouvelleVue(Cible);
    }
    // Goes over all the objects, not just the slots the level uses, so that those left from a
    // larger level are refreshed too.
    for (PieceJeu* vue : ordre_)
        vue->actualiserImage();
    suivreModele();
    zone_->update();
}

} // namespace brivanto
