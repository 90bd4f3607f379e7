#pragma once
// The laser emitter: the piece the beam starts from. In play a click switches it on or off and
// it spends its own time while on (the play window's model counts it); in the editor it is
// dragged, erased and set by a dialog.

#include "pieces/PieceJeu.h"

#include <cstdint>

namespace brivanto {

class TLaser : public PieceJeu {
    Q_OBJECT
public:
    explicit TLaser(PlateauPieces& plateau);

    int Angle() const;     // 0, 90, 180 or 270
    uint8_t Temps() const; // seconds of beam left, 255 = no limit
    bool Actif() const;    // switched on

    void ChangeActif(bool v);
    void UserClick() { clic(); }
    void UserDblClick() { doubleClic(); }
    void UserMouseMove(EtatsPointeur etats, int X, int Y) { mouvementSouris(etats, X, Y); }

    void actualiserImage() override;

private:
    int angleAffiche_ = -1;
};

} // namespace brivanto
