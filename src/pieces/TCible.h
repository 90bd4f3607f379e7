#pragma once
// The target: the piece the beam must reach. It only shows its picture in play; in the editor
// it is dragged and erased.

#include "pieces/PieceJeu.h"

#include <cstdint>

namespace brivanto {

class TCible : public PieceJeu {
    Q_OBJECT
public:
    explicit TCible(TFeuilleJeu* plateau);

    uint8_t Sorte = 0; // chooses the picture; written through ChangeSorte

    void ChangeSorte(uint8_t sorte);
    void UserClick();
    void UserMouseMove(EtatsSouris etats, int X, int Y);

protected:
    void clic() override { UserClick(); }
    void mouvementSouris(EtatsSouris etats, int x, int y) override { UserMouseMove(etats, x, y); }
};

} // namespace brivanto
