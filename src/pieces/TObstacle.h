#pragma once
// An obstacle: a destructible one (kind 0) explodes after two seconds of beam in all, showing
// twenty frames, then vanishes; any other kind only stops the beam.

#include "pieces/PieceJeu.h"

#include <cstdint>

namespace brivanto {

class Minuterie;

class TObstacle : public PieceJeu {
    Q_OBJECT
public:
    TObstacle(TFeuilleJeu* plateau, int indice);

    // The countdown clock: runs exactly while the model counts this obstacle down.
    Minuterie* tmrDecompte = nullptr;

    uint8_t Sorte() const;
    uint8_t Compteur() const; // explosion steps still to show; 0 once destroyed

    void Destruction(bool demarrer);
    void Decompte();
    void UserClick();
    void UserMouseMove(EtatsSouris etats, int X, int Y);

    void actualiserImage() override;
    void mouvementSouris(EtatsSouris etats, int x, int y) override { UserMouseMove(etats, x, y); }

protected:
    void clic() override { UserClick(); }

private:
    int sorteAffichee_ = -1;
    int compteurAffiche_ = -1;
};

} // namespace brivanto
