#pragma once
// The board's client area: paints the pieces of the level on show and the beam over them, and
// hands the mouse to the piece under it the way a picture control would (Qt's implicit grab
// keeps moves and the release with the piece pressed); releases and double clicks on the free
// board go to the board.

#include <QCursor>
#include <QPointer>
#include <QWidget>

namespace brivanto {

class PieceJeu;
class TFeuilleJeu;

class ZonePlateau : public QWidget {
    Q_OBJECT
public:
    ZonePlateau(TFeuilleJeu& plateau, QWidget* parent);

    // The cursor over the free board (the editor's current tool); a piece may show its own.
    void setCurseurPlateau(const QCursor& curseur);
    void retirerCurseurPlateau();
    bool curseurPlateauDefini() const { return curseurDefini_; }
    const QCursor& curseurPlateau() const { return curseur_; }

    // The topmost piece on the board at `p` (board pixels), or none.
    PieceJeu* pieceEn(QPoint p) const;

protected:
    void paintEvent(QPaintEvent* ev) override;
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void mouseDoubleClickEvent(QMouseEvent* ev) override;

private:
    void suivreCurseur(PieceJeu* survolee);

    TFeuilleJeu& plateau_;
    PieceJeu* saisie_ = nullptr; // the piece that took the press, until the last release
    QCursor curseur_;
    bool curseurDefini_ = false;
};

} // namespace brivanto
