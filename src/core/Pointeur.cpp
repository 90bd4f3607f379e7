/*
 * Tracks which piece, or the free board, holds the pointer from the first press until no button is
 * left down, and decides which releases count as clicks.
 */
#include "core/Pointeur.h"

namespace brivanto {

void Pointeur::appuyer(Bouton bouton, std::optional<RefPiece> sous) {
    // Only the first press chooses the holder; `sous` is ignored for buttons added later.
    if (!tenu_) {
        tenu_ = true;
        piece_ = sous;
        gaucheEnfonce_ = false;
        apresDoubleClic_ = false;
    }
    if (bouton == Bouton::Gauche && piece_) {
        gaucheEnfonce_ = true;
        apresDoubleClic_ = false;
    }
}

bool Pointeur::doubleCliquer(Bouton bouton, std::optional<RefPiece> sous) {
    appuyer(bouton, sous);
    if (bouton != Bouton::Gauche || !piece_) {
        return false;
    }
    // Set after appuyer, which clears it on a left press.
    apresDoubleClic_ = true;
    return true;
}

Pointeur::Relachement Pointeur::relacher(Bouton bouton, bool surLaPiece, bool resteTenu) {
    Relachement r;
    if (!tenu_) {
        return r;
    }
    if (!piece_) {
        r.surPlateau = true;
    } else if (bouton == Bouton::Gauche && gaucheEnfonce_) {
        gaucheEnfonce_ = false;
        r.clic = surLaPiece && !apresDoubleClic_;
        apresDoubleClic_ = false;
    }
    if (!resteTenu) {
        // Last, because lacher forgets the piece and flags read above.
        r.fin = lacher();
    }
    return r;
}

bool Pointeur::lacher() {
    const bool etait = tenu_;
    tenu_ = false;
    piece_.reset();
    gaucheEnfonce_ = false;
    apresDoubleClic_ = false;
    return etait;
}

} // namespace brivanto
