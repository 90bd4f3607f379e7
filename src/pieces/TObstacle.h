#pragma once
// An obstacle: a destructible one (kind 0) explodes after two seconds of beam in all, showing
// twenty frames, then vanishes; any other kind only stops the beam.

#include "pieces/PieceJeu.h"

#include <cstdint>

class QTimer;

namespace brivanto {

class TObstacle : public PieceJeu {
    Q_OBJECT
public:
    explicit TObstacle(TFeuilleJeu* plateau);
    ~TObstacle() override;

    uint8_t Sorte = 0;     // written through ChangeSorte
    uint8_t Compteur = 20; // explosion steps still to show; 0 once destroyed
    QTimer* tmrDecompte = nullptr;

    void ChangeSorte(uint8_t sorte);
    void Destruction(bool demarrer);
    void Decompte();
    void UserClick();
    void UserMouseMove(EtatsSouris etats, int X, int Y);

protected:
    void clic() override { UserClick(); }
    void mouvementSouris(EtatsSouris etats, int x, int y) override { UserMouseMove(etats, x, y); }
};

} // namespace brivanto
