#include "pieces/TCible.h"

#include "board/Environnement.h"
#include "board/TFeuilleJeu.h"
#include "core/Explosion.h"

namespace brivanto {

TCible::TCible(TFeuilleJeu* plateau) : PieceJeu(plateau) {}

void TCible::ChangeSorte(uint8_t sorte) {
    Sorte = sorte;
    chargerImage(QString::fromStdString(nomImageCible(Sorte)));
}

void TCible::UserClick() {
    if (Edition && plateau().Outil == 6) {
        plateau().EffaceRayon();
        environnement().setTbtCibleActif(true);
        hide();
    }
}

void TCible::UserMouseMove(EtatsSouris etats, int X, int Y) {
    deplacerEnEdition(etats, X, Y);
}

} // namespace brivanto
