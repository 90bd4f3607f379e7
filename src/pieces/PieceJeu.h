#pragma once
// What the four pieces share: a piece of the level on show, drawn by its board from the
// board's model, with its picture, its `Edition` flag and numbered cursor, and the mouse
// events of a picture control: a press and a release of the left button over the piece is a
// click; a double click delivers one click, then one double click.

#include "core/Plateau.h"
#include "platform/EtatsSouris.h"

#include <QImage>
#include <QObject>
#include <QRect>

namespace brivanto {

class Environnement;
class TFeuilleJeu;

class PieceJeu : public QObject {
    Q_OBJECT
public:
    PieceJeu(TFeuilleJeu* plateau, RefPiece ref);

    bool Edition = false;

    TFeuilleJeu& plateau() const { return plateau_; }
    Environnement& environnement() const;
    RefPiece ref() const { return ref_; }

    // Where the model has the piece, in board pixels.
    int Left() const { return boite().gauche; }
    int Top() const { return boite().haut; }
    int Width() const { return boite().largeur; }
    int Height() const { return boite().hauteur; }
    QPoint pos() const { return {Left(), Top()}; }
    QSize size() const { return {Width(), Height()}; }
    QRect geometry() const { return {Left(), Top(), Width(), Height()}; }
    // On the board: a piece of the level on show that has not been erased or destroyed.
    bool isVisible() const;
    bool isHidden() const { return !isVisible(); }
    // The beam starts from, and ends on, the piece's centre.
    int centreX() const { return Left() + Width() / 2; }
    int centreY() const { return Top() + Height() / 2; }

    const QImage& image() const { return image_; }
    // The picture for a board drawn `echelle` device pixels to the level pixel: whole pixels
    // grown as blocks (then smoothed down to a fractional scale), so that it stays sharp.
    virtual QImage imageAEchelle(qreal echelle) const;
    // The picture follows the model (a mirror's angle, a kind, an explosion frame).
    virtual void actualiserImage() = 0;

    // Screen cursor by number; 0 leaves the piece without a cursor of its own, so the board's
    // shows over it.
    void setCurseur(int numero) { curseur_ = numero; }
    int curseur() const { return curseur_; }

    // The mouse, from the board; x and y relative to the piece's top-left corner.
    void appui(Qt::MouseButton bouton);
    void relachement(Qt::MouseButton bouton, bool surLaPiece);
    void doubleClicRecu(Qt::MouseButton bouton);
    virtual void mouvementSouris(EtatsSouris etats, int x, int y) { (void)etats, (void)x, (void)y; }

protected:
    virtual void clic() {}
    virtual void doubleClic() {}
    void setImage(const QImage& image) { image_ = image; }
    // Loads a picture of the program's folder into the piece.
    void chargerImage(const std::string& nom);
    // The editor's drag of the emitter, the target and the obstacles: with the left button
    // alone, the piece's centre follows the pointer (on the grid when the board asks for it).
    void deplacerEnEdition(EtatsSouris etats, int x, int y);

private:
    const Boite& boite() const;

    TFeuilleJeu& plateau_;
    RefPiece ref_;
    QImage image_;
    int curseur_ = 0;
    bool gaucheEnfonce_ = false;
    bool apresDoubleClic_ = false;
};

} // namespace brivanto
