#pragma once
// A mirror: a 41 x 41 ring with a bar at its angle and a white edge on its reflecting face.

#include "pieces/PieceJeu.h"

namespace brivanto {

class TMiroir : public PieceJeu {
    Q_OBJECT
public:
    explicit TMiroir(TFeuilleJeu* plateau);

    int Angle = 1; // written through MAJAngle only

    void MAJAngle(int nouveau);
    void Dessine();
    void UserClick();
    void UMouseMove(EtatsSouris etats, int X, int Y);

protected:
    void clic() override { UserClick(); }
    void mouvementSouris(EtatsSouris etats, int x, int y) override { UMouseMove(etats, x, y); }

private:
    void tournerVers(int X, int Y);
};

} // namespace brivanto
