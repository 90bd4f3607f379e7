/*
 * Shows the picture for the target's kind in the board's model, and hands editor drags and
 * erasures to the board.
 */
#include "pieces/TCible.h"

#include "board/TFeuilleJeu.h"
#include "core/Explosion.h"
#include "core/NiveauEdite.h"

namespace brivanto {

TCible::TCible(TFeuilleJeu* plateau) : PieceJeu(plateau, {SortePiece::Cible, 0}) {}

uint8_t TCible::Sorte() const {
    return plateau().pieces().sorteCible;
}

void TCible::actualiserImage() {
    // Loads only on a change; the initial -1 equals no uint8_t, so the first call loads.
    if (Sorte() != sorteAffichee_) {
        chargerImage(nomImageCible(Sorte()));
        sorteAffichee_ = Sorte();
    }
}

void TCible::UserClick() {
    if (Edition && plateau().Outil == OutilGomme) {
        plateau().effacerPiece(ref());
        plateau().actualiser();
    }
}

void TCible::UserMouseMove(EtatsSouris etats, int X, int Y) {
    deplacerEnEdition(etats, X, Y);
}

} // namespace brivanto
