/*
 * Reads the emitter's state from the board and passes switching back to it, storing only the angle
 * last drawn. That angle starts at -1, so the first actualiserImage() loads a picture and later
 * ones only after a turn.
 */
#include "pieces/TLaser.h"

#include "core/NomsImages.h"
#include "pieces/PlateauPieces.h"

namespace brivanto {

TLaser::TLaser(PlateauPieces& plateau) : PieceJeu(plateau, {SortePiece::Emetteur, 0}) {}

int TLaser::Angle() const {
    return plateau().pieces().angleEmetteur;
}

uint8_t TLaser::Temps() const {
    return plateau().pieces().tempsEmetteur;
}

bool TLaser::Actif() const {
    return plateau().emetteurActif();
}

void TLaser::actualiserImage() {
    if (Angle() != angleAffiche_) {
        chargerImage(nomImageLaser(Angle()));
        angleAffiche_ = Angle();
    }
}

void TLaser::ChangeActif(bool v) {
    plateau().changerActif(v);
}

} // namespace brivanto
