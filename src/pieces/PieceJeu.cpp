#include "pieces/PieceJeu.h"

#include "board/Environnement.h"
#include "board/TFeuilleJeu.h"
#include "core/Miroir.h"
#include "platform/BanqueImages.h"
#include "platform/Curseurs.h"

namespace brivanto {

PieceJeu::PieceJeu(TFeuilleJeu* plateau) : ControleImage(plateau->zone()), plateau_(*plateau) {
    plateau_.placerSousLeRayon(this);
}

Environnement& PieceJeu::environnement() const {
    return plateau_.environnement();
}

void PieceJeu::setCurseur(int numero) {
    curseur_ = numero;
    if (numero == 0)
        unsetCursor();
    else
        setCursor(environnement().curseurs().curseur(numero));
}

void PieceJeu::aligner(int& x, int& y) const {
    if (plateau_.Grille) {
        x = (x / 10) * 10;
        y = (y / 10) * 10;
    }
}

void PieceJeu::glisserVers(int x, int y) {
    plateau_.EffaceRayon();
    move(Left(), Top() + y - arrondiPair(Height() * 0.5));
    move(Left() + x - arrondiPair(Width() * 0.5), Top());
}

void PieceJeu::deplacerEnEdition(EtatsSouris etats, int x, int y) {
    aligner(x, y);
    if (Edition && etats == EtatsSouris(Touche::Gauche)) {
        glisserVers(x, y);
        plateau_.Retracer = true;
    }
}

void PieceJeu::chargerImage(const QString& nom) {
    setImage(environnement().images().image(nom));
}

} // namespace brivanto
