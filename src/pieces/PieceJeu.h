#pragma once
// What the four pieces share: a piece of the level on show, drawn by its board from the
// board's model, with its picture, its `Edition` flag and numbered cursor. Its events go to its
// board, which holds the pointer and asks the model.

#include "core/Plateau.h"
#include "core/Pointeur.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <memory>

namespace brivanto {

class PlateauPieces;

class PieceJeu : public QObject {
    Q_OBJECT
public:
    PieceJeu(PlateauPieces& plateau, RefPiece ref);

    bool Edition = false;

    PlateauPieces& plateau() const { return plateau_; }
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

    const QImage& image() const { return image_; }
    // What the picture is, for a board that keeps it at its own scale: the same picture gives
    // the same key (the pictures of the program's folder are read once and shared).
    virtual quint64 cleImage() const { return image_.cacheKey(); }
    // The picture for a board drawn `echelle` device pixels to the level pixel: whole pixels
    // grown as blocks (then smoothed down to a fractional scale), so that it stays sharp.
    virtual QImage imageAEchelle(qreal echelle) const;
    // The picture follows the model (a mirror's angle, a kind, an explosion frame).
    virtual void actualiserImage() = 0;

    // Screen cursor by number; 0 leaves the piece without a cursor of its own, so the board's
    // shows over it.
    void setCurseur(int numero) { curseur_ = numero; }
    int curseur() const { return curseur_; }

    // The pointer's events, from the board that holds the pointer; x and y relative to the
    // piece's top-left corner.
    virtual void mouvementSouris(EtatsPointeur etats, int x, int y);
    virtual void clic();
    virtual void doubleClic();

protected:
    void setImage(const QImage& image) { image_ = image; }
    // Loads a picture of the program's folder into the piece.
    void chargerImage(const std::string& nom);

private:
    const Boite& boite() const;

    PlateauPieces& plateau_;
    RefPiece ref_;
    QImage image_;
    int curseur_ = 0;
};

// The view of a piece of a board's model: a mirror, an obstacle, the emitter or the target.
std::unique_ptr<PieceJeu> nouvellePiece(PlateauPieces& plateau, RefPiece ref);

} // namespace brivanto
