#pragma once
// Where a board's pointer goes when a mid-end holds it: the pointer's events in level pixels,
// with the piece the board shows under the pointer, and what the mid-end says back.

#include "core/Plateau.h"
#include "core/Pointeur.h"

#include <QPoint>
#include <optional>

namespace brivanto {

class EntreesPlateau {
public:
    virtual ~EntreesPlateau() = default;
    virtual void appui(Bouton bouton, std::optional<RefPiece> sous) = 0;
    virtual void mouvement(EtatsPointeur etats, QPoint p, std::optional<RefPiece> sous) = 0;
    virtual void relachement(Bouton bouton, QPoint p, bool resteTenu) = 0;
    // The second press of a double click.
    virtual void doubleClic(Bouton bouton, std::optional<RefPiece> sous) = 0;
    // Whatever holds the pointer lets it go, with no click.
    virtual void lacher() = 0;
    virtual std::optional<RefPiece> tenue() const = 0;
    // The mirror whose angle shows beside it, or -1.
    virtual int angleEnVue() const = 0;
};

} // namespace brivanto
