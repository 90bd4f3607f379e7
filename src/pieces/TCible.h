#pragma once
// The target: the piece the beam must reach. It only shows its picture in play; in the editor
// it is dragged and erased.

#include "pieces/PieceJeu.h"

#include <cstdint>

namespace brivanto {

class TCible : public PieceJeu {
    Q_OBJECT
public:
    explicit TCible(PlateauPieces& plateau);

    uint8_t Sorte() const; // chooses the picture

    void UserClick() { clic(); }
    void UserMouseMove(EtatsPointeur etats, int X, int Y) { mouvementSouris(etats, X, Y); }

    void actualiserImage() override;

private:
    int sorteAffichee_ = -1;
};

} // namespace brivanto
