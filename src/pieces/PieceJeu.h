#pragma once
// What the four pieces share: a picture control on a board, its `Edition` flag, the numbered
// cursor, and the editor's drag that centres the piece on the pointer.

#include "platform/ControleImage.h"

namespace brivanto {

class Environnement;
class TFeuilleJeu;

class PieceJeu : public ControleImage {
    Q_OBJECT
public:
    explicit PieceJeu(TFeuilleJeu* plateau);

    bool Edition = false;

    TFeuilleJeu& plateau() const { return plateau_; }
    Environnement& environnement() const;
    // Screen cursor by number; 0 leaves the piece without a cursor of its own, so the board's
    // shows over it.
    void setCurseur(int numero);
    int curseur() const { return curseur_; }

    // The piece as its board's beam tracer sees it: the centre the beam starts from or ends on.
    int centreX() const { return Left() + Width() / 2; }
    int centreY() const { return Top() + Height() / 2; }

protected:
    // Snaps a pointer position within the piece to the 10-pixel grid when the board asks for it.
    void aligner(int& x, int& y) const;
    // Erases the beam and moves the piece so that its centre comes under (x, y).
    void glisserVers(int x, int y);
    // The editor's drag of the emitter, the target and the obstacles: with the left button
    // alone, the piece's centre follows the pointer (on the grid when the board asks for it).
    void deplacerEnEdition(EtatsSouris etats, int x, int y);
    // Loads a picture of the program's folder into the piece.
    void chargerImage(const QString& nom);

private:
    TFeuilleJeu& plateau_;
    int curseur_ = 0;
};

} // namespace brivanto
