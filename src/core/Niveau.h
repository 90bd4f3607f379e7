#pragma once
// One level as it is stored in niveaux.dat: texts as raw Windows-1252 bytes, positions and
// angles as the file holds them (mirror angle / 5, emitter angle / 90).

#include "core/Regles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brivanto {

inline constexpr int MaxMiroirs = 10;
inline constexpr int MaxObstacles = 100;
inline constexpr int MaxNiveaux = 255;
inline constexpr int LongueurMotDePasse = 8;
inline constexpr int LongueurTitre = 20;

// A mirror, an obstacle or the target: Left, Top and one byte (mirror angle / 5, or kind).
struct PieceStockee {
    uint16_t gauche = 0;
    uint16_t haut = 0;
    uint8_t valeur = 0;
    bool operator==(const PieceStockee&) const = default;
};

struct EmetteurStocke {
    uint16_t gauche = 0;
    uint16_t haut = 0;
    uint8_t orientation = 0; // angle / 90: 0 right, 1 up, 2 left, 3 down
    uint8_t temps = 0;       // seconds of beam, 255 = unlimited
    bool operator==(const EmetteurStocke&) const = default;
};

struct Niveau {
    std::string motDePasse; // at most 8 bytes, Windows-1252, no zero byte
    std::string titre;      // at most 20 bytes, Windows-1252, no zero byte
    uint8_t tpsNiveau = 0;  // seconds, 255 = unlimited
    std::vector<PieceStockee> miroirs;
    std::vector<PieceStockee> obstacles;
    EmetteurStocke emetteur;
    PieceStockee cible;

    // 42 + 5 per mirror + 5 per obstacle.
    int longueurEnregistrement() const {
        return 42 + 5 * static_cast<int>(miroirs.size()) + 5 * static_cast<int>(obstacles.size());
    }
    bool operator==(const Niveau&) const = default;
};

// What the new-game dialog reads of every level.
struct EnTeteNiveau {
    std::string motDePasse;
    std::string titre;
    bool operator==(const EnTeteNiveau&) const = default;
};

} // namespace brivanto
