#include "pieces/TObstacle.h"

#include "core/NomsImages.h"
#include "core/Regles.h"
#include "pieces/PlateauPieces.h"

namespace brivanto {

TObstacle::TObstacle(PlateauPieces& plateau, int indice)
    : PieceJeu(plateau, {SortePiece::Obstacle, indice}) {}

uint8_t TObstacle::Sorte() const {
    return plateau().pieces().sortesObstacles[static_cast<std::size_t>(ref().indice)];
}

uint8_t TObstacle::Compteur() const {
    return static_cast<uint8_t>(plateau().compteurObstacle(ref().indice));
}

void TObstacle::actualiserImage() {
    if (ref().indice >= plateau().pieces().nbObstacles)
        return;
    const int sorte = Sorte();
    const int compteur = Compteur();
    if (sorte == sorteAffichee_ && compteur == compteurAffiche_)
        return;
    // The still picture also goes in when the kind changes in mid-countdown, so that a missing
    // frame leaves the right kind on show.
    if (compteur == PasExplosion || sorte != sorteAffichee_) {
        chargerImage(nomImageObstacle(sorte));
    }
    if (compteur < PasExplosion) {
        // The frame the last countdown tick showed. A missing frame keeps the picture on show:
        // the explosion still ends on time, and no error box comes up ten times a second.
        try {
            // Frames run backwards: a counter at PasExplosion - 1 loads frame PasExplosion, a
            // counter at 0 loads frame 1.
            chargerImage(nomImageExplosion(compteur + 1));
        } catch (const std::exception&) {
        }
    }
    // Noted even after a missing frame, which is then not tried again until the state changes.
    sorteAffichee_ = sorte;
    compteurAffiche_ = compteur;
}

} // namespace brivanto
