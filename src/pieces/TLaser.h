#pragma once
// The laser emitter: the piece the beam starts from. In play a click switches it on or off and
// it spends its own time while on; in the editor it is dragged, erased and set by a dialog.

#include "pieces/PieceJeu.h"

#include <cstdint>

namespace brivanto {

class Minuterie;

class TLaser : public PieceJeu {
    Q_OBJECT
public:
    explicit TLaser(TFeuilleJeu* plateau);

    // The emitter's own clock: runs exactly while the emitter is on.
    Minuterie* tmrTpsLaser = nullptr;

    int Angle() const;     // 0, 90, 180 or 270
    uint8_t Temps() const; // seconds of beam left, 255 = no limit
    bool Actif() const;    // switched on

    void ChangeActif(bool v);
    void CompteTps();
    void UserClick();
    void UserDblClick();
    void UserMouseMove(EtatsSouris etats, int X, int Y);

    void actualiserImage() override;
    void mouvementSouris(EtatsSouris etats, int x, int y) override { UserMouseMove(etats, x, y); }

protected:
    void clic() override { UserClick(); }
    void doubleClic() override { UserDblClick(); }

private:
    int angleAffiche_ = -1;
};

} // namespace brivanto
