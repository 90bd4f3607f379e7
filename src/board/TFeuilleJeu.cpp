/*
 * Builds the board window and keeps its piece views in step with the model that a derived window
 * supplies through pieces(). A load reads and checks everything first, then runs the derived
 * window's hooks in a fixed order around two calls to actualiser(). That method creates the views
 * still lacking, refreshes them all, lets the derived window follow, and repaints the zone last.
 * Views are kept for the window's lifetime, so later levels reuse them slot by slot.
 */
#include "board/TFeuilleJeu.h"

#include "board/Environnement.h"
#include "board/ZonePlateau.h"
#include "core/FichierNiveaux.h"
#include "core/JeuNiveaux.h"
#include "core/Regles.h"
#include "pieces/PieceJeu.h"
#include "platform/BanqueImages.h"
#include "platform/Dialogues.h"
#include "platform/Protection.h"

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

    colonne_ = new QVBoxLayout(centre);
    colonne_->setContentsMargins(0, 0, 0, 0);
    colonne_->setSpacing(0);
    zone_ = new ZonePlateau(*this, centre);
    // The stretch of 1 gives the board all the height that the fixed 20-pixel panel and any lines
    // added under it leave.
    colonne_->addWidget(zone_, 1);
    panel_ = new QWidget(centre);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setFixedHeight(20);
    panel_->setAutoFillBackground(true);
    panel_->setPalette(pal);
    colonne_->addWidget(panel_);
    setCentralWidget(centre);
    // The board takes the keys.
    zone_->setFocus();
    // A box's release goes to the box: the pointer is let go as it opens.
    connect(&env_.dialogues(), &Dialogues::boiteOuverte, this, [this] { lacherPointeur(); });
}

// Defined here, where PieceJeu is a complete type: the header only declares it, and destroying the
// unique_ptrs in vues_ needs its full definition.
TFeuilleJeu::~TFeuilleJeu() = default;

bool TFeuilleJeu::event(QEvent* ev) {
    switch (ev->type()) {
    case QEvent::WindowBlocked:    // a modal dialog opens over the window
    case QEvent::WindowDeactivate: // another window has the focus
        lacherPointeur();
        break;
    default:
        break;
    }
    return QMainWindow::event(ev);
}

void TFeuilleJeu::closeEvent(QCloseEvent* ev) {
    // Stays false unless FormCloseQuery returns true, so a query that doesn't finish leaves the
    // window open.
    bool fermer = false;
    proteger([&] { fermer = FormCloseQuery(); });
    if (!fermer) {
        ev->ignore();
        return;
    }
    ev->accept();
    proteger([this] { FormClose(); });
}

QWidget* TFeuilleJeu::ajouterSousPanel(QWidget* ligne) {
    ligne->setParent(panel_->parentWidget());
    ligne->setAutoFillBackground(true);
    ligne->setPalette(panel_->palette());
    colonne_->addWidget(ligne);
    return ligne;
}

void TFeuilleJeu::montrerAgrandie() {
    if (QScreen* ecran = screen())
        setGeometry(ecran->availableGeometry());
    showMaximized();
}

std::filesystem::path TFeuilleJeu::RepertoireJeu() const {
    return env_.RepertoireJeu();
}

std::filesystem::path TFeuilleJeu::fichierNiveaux() const {
    return env_.fichierNiveaux();
}

BanqueImages& TFeuilleJeu::images() {
    return env_.images();
}

int TFeuilleJeu::compteurObstacle(int) const {
    return PasExplosion;
}

void TFeuilleJeu::lacherPointeur() {
    zone_->lacher();
}

void TFeuilleJeu::ChargeNiveau(int N) {
    const Octets octets = lireJeu(fichierNiveaux()).octets;
    fichierLu(octets);
    const int nombre = nombreNiveaux(octets);
    // With 12 levels in the file, asking for 13 calls niveauAbsent(13, 12) and leaves the pieces
    // on show as they are.
    if (nombre < N) {
        niveauAbsent(N, nombre);
        return;
    }
    // Everything that can fail is done before the board changes: the record, and every
    // picture the level shows.
    const Niveau niveau = lireNiveau(octets, N);
    const TaillesPieces tailles = taillesDuNiveau(env_.images(), niveau);

    lacherPointeur();
    masquerAncien();
    actualiser();
    niveauLu(niveau);
    installerNiveau(N, nombre, niveau, tailles);
    actualiser();
    niveauCharge();
}

// vues_ owns the view, while ordre_ and the slot tables hold plain pointers. These survive the
// growth of vues_, which moves the unique_ptrs but not the pieces they point to.
PieceJeu* TFeuilleJeu::nouvelleVue(RefPiece ref) {
    vues_.push_back(nouvellePiece(*this, ref));
    PieceJeu* vue = vues_.back().get();
    vue->Edition = enEdition();
    ordre_.push_back(vue);
    return vue;
}

template <std::size_t N>
void TFeuilleJeu::creerVues(std::array<PieceJeu*, N>& table, SortePiece sorte, int nombre) {
    // Only empty slots are filled: after a level with 10 mirrors, one with 4 creates nothing and
    // leaves the six extra views in the table.
    for (int i = 0; i < nombre; ++i) {
        PieceJeu*& vue = table[static_cast<std::size_t>(i)];
        if (!vue)
            vue = nouvelleVue({sorte, i});
    }
}

void TFeuilleJeu::actualiser() {
    const Plateau& p = pieces();
    creerVues(Miroirs, SortePiece::Miroir, p.nbMiroirs);
    creerVues(Obstacles, SortePiece::Obstacle, p.nbObstacles);
    if (!Laser && p.emetteur.visible)
        Laser = nouvelleVue({SortePiece::Emetteur, 0});
    if (!Cible && p.cible.visible)
        Cible = nouvelleVue({SortePiece::Cible, 0});
    // Goes through all views, including those beyond the model's current counts, so that leftovers
    // from a larger level are refreshed too.
    for (PieceJeu* vue : ordre_)
        vue->actualiserImage();
    suivreModele();
    zone_->actualiser();
}

} // namespace brivanto
