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

    uint8_t Sorte() const; // chooses the picture

    void UserClick();
    void UserMouseMove(EtatsSouris etats, int X, int Y);

    void actualiserImage() override;
    void mouvementSouris(EtatsSouris etats, int x, int y) override { UserMouseMove(etats, x, y); }

protected:
    void clic() override { UserClick(); }

private:
    int sorteAffichee_ = -1;
};

} // namespace brivanto
