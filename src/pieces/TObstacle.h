#pragma once
// An obstacle: a destructible one (kind 0) explodes after two seconds of beam in all, showing
// twenty frames, then vanishes; any other kind only stops the beam. The play window's model
// counts it down; the obstacle shows the frame its count has reached.

#include "pieces/PieceJeu.h"

#include <cstdint>

namespace brivanto {

class TObstacle : public PieceJeu {
    Q_OBJECT
public:
    TObstacle(PlateauPieces& plateau, int indice);

    uint8_t Sorte() const;
    uint8_t Compteur() const; // explosion steps still to show; 0 once destroyed

    void UserClick() { clic(); }
    void UserMouseMove(EtatsPointeur etats, int X, int Y) { mouvementSouris(etats, X, Y); }

    void actualiserImage() override;

private:
    int sorteAffichee_ = -1;
    int compteurAffiche_ = -1;
};

} // namespace brivanto
