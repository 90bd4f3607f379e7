/*
 * Shows the target's picture, reloading it only when the model's kind changes; sorteAffichee_
 * starts at -1, which no uint8_t equals, so the first call loads.
 */
#include "pieces/TCible.h"

#include "core/NomsImages.h"
#include "pieces/PlateauPieces.h"

namespace brivanto {

TCible::TCible(PlateauPieces& plateau) : PieceJeu(plateau, {SortePiece::Cible, 0}) {}

uint8_t TCible::Sorte() const {
    return plateau().pieces().sorteCible;
}

void TCible::actualiserImage() {
    if (Sorte() != sorteAffichee_) {
        chargerImage(nomImageCible(Sorte()));
        sorteAffichee_ = Sorte();
    }
}

} // namespace brivanto
