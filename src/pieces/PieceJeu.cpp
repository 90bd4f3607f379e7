/*
 * Implements what the pieces share: each holds only its board and its reference, and reads its box
 * from the board's model at every call, so it keeps no position that could go stale. Pointer
 * events go back to the board with that reference, and nouvellePiece() picks the class from its
 * kind.
 */
#include "pieces/PieceJeu.h"

#include "pieces/PlateauPieces.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"
#include "platform/BanqueImages.h"

#include <algorithm>
#include <cmath>

namespace brivanto {

PieceJeu::PieceJeu(PlateauPieces& plateau, RefPiece ref) : plateau_(plateau), ref_(ref) {}

const Boite& PieceJeu::boite() const {
    return plateau_.pieces().boite(ref_);
}

bool PieceJeu::isVisible() const {
    const Plateau& p = plateau_.pieces();
    switch (ref_.sorte) {
    case SortePiece::Miroir:
        // A view can outlast its mirror or obstacle in the model; an index past the count is
        // answered here, before boite() is asked for it.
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
    // At least one pixel each way, so a strong reduction never gives an empty image.
    const QSize cible(std::max(1, qRound(image_.width() * echelle)),
                      std::max(1, qRound(image_.height() * echelle)));
    if (echelle < 1.0)
        return image_.scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A picture 20 pixels wide at 1.5 has a target of 30: it grows by whole blocks to 40, then is
    // smoothed down to 30. At 2.0 the blocks already match and are returned untouched.
    const int entier = static_cast<int>(std::ceil(echelle));
    const QImage blocs =
        image_.scaled(image_.size() * entier, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return blocs.size() == cible
               ? blocs
               : blocs.scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PieceJeu::mouvementSouris(EtatsPointeur etats, int x, int y) {
    plateau_.pointeurSurPiece(ref_, etats, x, y);
}

void PieceJeu::clic() {
    plateau_.clicPiece(ref_);
}

void PieceJeu::doubleClic() {
    plateau_.doubleClicPiece(ref_);
}

void PieceJeu::chargerImage(const std::string& nom) {
    setImage(plateau_.images().image(QString::fromStdString(nom)));
}

std::unique_ptr<PieceJeu> nouvellePiece(PlateauPieces& plateau, RefPiece ref) {
    switch (ref.sorte) {
    case SortePiece::Miroir:
        return std::make_unique<TMiroir>(plateau, ref.indice);
    case SortePiece::Obstacle:
        return std::make_unique<TObstacle>(plateau, ref.indice);
    case SortePiece::Emetteur:
        return std::make_unique<TLaser>(plateau);
    case SortePiece::Cible:
        break;
    }
    return std::make_unique<TCible>(plateau);
}

} // namespace brivanto
