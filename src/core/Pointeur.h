#pragma once
// The pointer on a board: the keys and buttons held during its events, and what holds the
// pointer from a press to its release.

#include "core/Plateau.h"

#include <cstdint>
#include <optional>

namespace brivanto {

// The modifier keys and mouse buttons held during a pointer event, as bits ("Shift" state).
using EtatsPointeur = uint8_t;
inline constexpr EtatsPointeur ToucheShift = 1u << 0;
inline constexpr EtatsPointeur ToucheAlt = 1u << 1;
inline constexpr EtatsPointeur ToucheCtrl = 1u << 2;
inline constexpr EtatsPointeur BoutonGauche = 1u << 3;
inline constexpr EtatsPointeur BoutonDroit = 1u << 4;
inline constexpr EtatsPointeur BoutonMilieu = 1u << 5;

enum class Bouton : uint8_t { Gauche, Droit, Milieu, Autre };

// What holds the pointer. A press gives it to what lies under it, a piece or the free board,
// until the last button held is released: moves go to the piece held (none when the free board
// holds it, so a sweep from the free board moves and turns nothing), and the release goes to
// what holds it. A box or a dialog opening, the window losing the focus, or a level load ends
// the hold as a release away from the piece would: no click, nothing placed.
//
// A press and a release of the left button over the piece is a click; a double click gives one
// click, then one double click, and the release that ends it gives no second click.
class Pointeur {
public:
    // A press of `bouton` with the pointer over `sous` (none: the free board). A press while
    // the pointer is held adds a button to the hold.
    void appuyer(Bouton bouton, std::optional<RefPiece> sous);
    // The second press of a double click. True when the piece that now holds the pointer gets
    // its double click (the left button, over a piece).
    bool doubleCliquer(Bouton bouton, std::optional<RefPiece> sous);

    struct Relachement {
        bool clic = false;       // a click on the piece held
        bool surPlateau = false; // a release for the free board, which held the pointer
        bool fin = false;        // the hold is over
    };
    // The release of `bouton`: `surLaPiece`, the pointer is over the piece held; `resteTenu`,
    // other buttons are still down. A release that follows no press here does nothing.
    Relachement relacher(Bouton bouton, bool surLaPiece, bool resteTenu);
    // The hold ends with no release: true when something held the pointer.
    bool lacher();

    bool tenu() const { return tenu_; }
    // The piece that holds the pointer; none when nothing does or the free board does.
    std::optional<RefPiece> piece() const { return tenu_ ? piece_ : std::nullopt; }

private:
    bool tenu_ = false;
    std::optional<RefPiece> piece_;
    bool gaucheEnfonce_ = false;   // the left button went down on the piece held
    bool apresDoubleClic_ = false; // its next left release ends a double click
};

} // namespace brivanto
