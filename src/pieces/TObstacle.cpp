/*
 * Shows one obstacle of the board and passes its events on. Kind and counter stay in the board's
 * model, read through the piece's index, while the object keeps its clock and the pair last drawn.
 * A tick calls the board's countdown, and actualiserImage turns the counter into a picture.
 */
#include "pieces/TObstacle.h"

#include "board/TFeuilleJeu.h"
#include "core/Explosion.h"
#include "core/NiveauEdite.h"
#include "core/Regles.h"
#include "platform/Minuterie.h"
#include "platform/Protection.h"

namespace brivanto {

TObstacle::TObstacle(TFeuilleJeu* plateau, int indice)
    : PieceJeu(plateau, {SortePiece::Obstacle, indice}) {
    tmrDecompte = new Minuterie(IntervalleDecompteMs, this);
    connect(tmrDecompte, &QTimer::timeout, this, [this] { proteger([this] { Decompte(); }); });
}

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

void TObstacle::Destruction(bool demarrer) {
    plateau().destruction(ref().indice, demarrer);
    plateau().actualiser();
}

void TObstacle::Decompte() {
    plateau().decompte(ref().indice);
}

void TObstacle::UserClick() {
    if (Edition && plateau().Outil == OutilGomme) {
        plateau().effacerPiece(ref());
        plateau().actualiser();
    }
}

void TObstacle::UserMouseMove(EtatsSouris etats, int X, int Y) {
    deplacerEnEdition(etats, X, Y);
}

} // namespace brivanto
