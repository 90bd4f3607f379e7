#pragma once
// Levels for the core's tests, built piece by piece at the sizes of the shipped pictures
// (TaillesPieces{}: emitter and target 40 x 40, obstacles 30 x 30).

#include "core/Niveau.h"

namespace brivanto {

constexpr uint8_t Destructible = SorteDestructible;
constexpr uint8_t Indestructible = SorteIndestructible;

// A level by its pieces, at the sizes of the shipped pictures (TaillesPieces{}).
struct Fabrique {
    Niveau n;

    Fabrique(int laserGauche, int laserHaut, int angleLaser, int cibleGauche, int cibleHaut) {
        n.motDePasse = "ESSAI";
        n.titre = "Essai";
        n.tpsNiveau = TempsIllimite;
        n.emetteur = {static_cast<uint16_t>(laserGauche), static_cast<uint16_t>(laserHaut),
                      static_cast<uint8_t>(angleLaser / 90), TempsIllimite};
        n.cible = {static_cast<uint16_t>(cibleGauche), static_cast<uint16_t>(cibleHaut), 0};
    }
    Fabrique& miroir(int gauche, int haut, int angle = 0) {
        n.miroirs.push_back({static_cast<uint16_t>(gauche), static_cast<uint16_t>(haut),
                             static_cast<uint8_t>(angle / 5)});
        return *this;
    }
    Fabrique& obstacle(int gauche, int haut, uint8_t sorte) {
        n.obstacles.push_back({static_cast<uint16_t>(gauche), static_cast<uint16_t>(haut), sorte});
        return *this;
    }
    Fabrique& temps(uint8_t niveau, uint8_t emetteur) {
        n.tpsNiveau = niveau;
        n.emetteur.temps = emetteur;
        return *this;
    }
    operator Niveau() const { return n; }
};

} // namespace brivanto
