/*
 * Holds what the pieces have in common. Position and visibility are read from the board's model at
 * each call, so no copy here needs updating. Mouse events set two flags that decide when the
 * virtual clic and doubleClic run, both inside proteger.
 */
#include "pieces/PieceJeu.h"

#include "board/Environnement.h"
#include "board/TFeuilleJeu.h"
#include "platform/BanqueImages.h"
#include "platform/Protection.h"

#include <algorithm>
#include <cmath>

namespace brivanto {

// The board is kept by reference: it must not be null and must outlive the piece.
PieceJeu::PieceJeu(TFeuilleJeu* plateau, RefPiece ref) : plateau_(*plateau), ref_(ref) {}

Environnement& PieceJeu::environnement() const {
    return plateau_.environnement();
}

const Boite& PieceJeu::boite() const {
    return plateau_.pieces().boite(ref_);
}

// The index is checked before the box: with three mirrors in the level, index 3 is hidden whatever
// its box says.
bool PieceJeu::isVisible() const {
    const Plateau& p = plateau_.pieces();
    switch (ref_.sorte) {
    case SortePiece::Miroir:
        if (ref_.indice >= p.nbMiroirs)
            return false;
        break;
    case SortePiece::Obstacle:
        if (ref_.indice >= p.nbObstacles)
            return false;
        break;
    default:
        break;
    }
    return boite().visible;
}

QImage PieceJeu::imageAEchelle(qreal echelle) const {
    if (echelle == 1.0 || image_.isNull())
        return image_;
    const QSize cible(std::max(1, qRound(image_.width() * echelle)),
                      std::max(1, qRound(image_.height() * echelle)));
    if (echelle < 1.0)
        return image_.scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A 24-pixel picture at scale 1.5 is first doubled to 48 in blocks, then smoothed down to 36.
    // At scale 2 the blocks already fit and are returned as they are.
    const int entier = static_cast<int>(std::ceil(echelle));
    const QImage blocs =
        image_.scaled(image_.size() * entier, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return blocs.size() == cible
               ? blocs
               : blocs.scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PieceJeu::appui(Qt::MouseButton bouton) {
    if (bouton == Qt::LeftButton) {
        gaucheEnfonce_ = true;
        apresDoubleClic_ = false;
    }
}

void PieceJeu::relachement(Qt::MouseButton bouton, bool surLaPiece) {
    if (bouton != Qt::LeftButton || !gaucheEnfonce_)
        return;
    // Cleared even when the pointer has left the piece, so a press released elsewhere gives no
    // click later.
    gaucheEnfonce_ = false;
    // The release that ends a double click gives no second click.
    if (apresDoubleClic_) {
        apresDoubleClic_ = false;
        return;
    }
    if (surLaPiece)
        proteger([this] { clic(); });
}

void PieceJeu::doubleClicRecu(Qt::MouseButton bouton) {
    if (bouton != Qt::LeftButton)
        return;
    // Both flags are set before the handler, which may open a dialog, as TLaser's does.
    gaucheEnfonce_ = true;
    apresDoubleClic_ = true;
    proteger([this] { doubleClic(); });
}

void PieceJeu::chargerImage(const std::string& nom) {
    setImage(environnement().images().image(QString::fromStdString(nom)));
}

void PieceJeu::deplacerEnEdition(EtatsSouris etats, int x, int y) {
    // An exact match: left with Ctrl held does not drag.
    if (Edition && etats == EtatsSouris(Touche::Gauche)) {
        plateau_.glisserPiece(ref_, x, y);
        plateau_.actualiser();
    }
}

} // namespace brivanto
