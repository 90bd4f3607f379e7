#pragma once
// The laser emitter: the piece the beam starts from. In play a click switches it on or off and
// it spends its own time while on; in the editor it is dragged, erased and set by a dialog.

#include "pieces/PieceJeu.h"

#include <cstdint>

class QTimer;

namespace brivanto {

class TLaser : public PieceJeu {
    Q_OBJECT
public:
    explicit TLaser(TFeuilleJeu* plateau);
    ~TLaser() override;

    QTimer* tmrTpsLaser = nullptr;
    int Angle = 0;      // 0, 90, 180 or 270; written through ChangeAngle
    uint8_t Temps = 1;  // seconds of beam left, 255 = no limit
    bool Actif = false; // written through ChangeActif

    void ChangeAngle(int v);
    void ChangeActif(bool v);
    void CompteTps();
    void UserClick();
    void UserDblClick();
    void UserMouseMove(EtatsSouris etats, int X, int Y);

protected:
    void clic() override { UserClick(); }
    void doubleClic() override { UserDblClick(); }
    void mouvementSouris(EtatsSouris etats, int x, int y) override { UserMouseMove(etats, x, y); }
};

} // namespace brivanto
