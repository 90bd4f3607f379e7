#pragma once
// What a piece asks of the board it stands on: the level on show, as the board's model holds
// it, the pictures, and where the piece's events go. The board answers them through its
// model; the piece only shows and forwards.

#include "core/Plateau.h"
#include "core/Pointeur.h"

#include <cstdint>

namespace brivanto {

class BanqueImages;

class PlateauPieces {
public:
    virtual ~PlateauPieces() = default;

    virtual const Plateau& pieces() const = 0;
    // Whether the pieces behave as in the editor.
    virtual bool enEdition() const = 0;
    virtual BanqueImages& images() = 0;
    // The play window's emitter and obstacles (on the editor's board they never run).
    virtual bool emetteurActif() const = 0;
    virtual int compteurObstacle(int indice) const = 0;

    // The piece's events: the pointer moved over it (x, y relative to its top-left corner),
    // a click, a double click.
    virtual void pointeurSurPiece(RefPiece piece, EtatsPointeur etats, int x, int y) = 0;
    virtual void clicPiece(RefPiece piece) = 0;
    virtual void doubleClicPiece(RefPiece piece) = 0;
    // A mirror's turning operation, and the emitter switched on or off.
    virtual void tournerMiroir(int indice, int angle) = 0;
    virtual void changerActif(bool actif) = 0;
};

} // namespace brivanto
