#pragma once
// The board's client area: shows the board's logical area of 800 x 600 level pixels scaled to
// fill it, aspect kept, centred on black, with the pieces of the level on show and the beam
// over them. It holds the pointer (the core's Pointeur): a press gives it to the piece under
// it, or to the free board, until the last release or until the board lets it go; moves, clicks
// and double clicks, mapped back to level pixels, go to what holds it, or with no button down
// to the piece under the pointer. Releases and double clicks on the free board, and the keys,
// go to the board.

#include "board/EntreesPlateau.h"
#include "core/Pointeur.h"

#include <QCursor>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QTransform>
#include <QWidget>
#include <optional>
#include <vector>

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

    // Level pixels to the widget's pixels and back.
    QTransform versEcran() const;
    qreal echelle() const;
    QPoint versEcran(QPoint niveau) const;
    QPoint versNiveau(QPointF ecran) const;

    // The topmost piece on the board at `p` (level pixels), or none.
    PieceJeu* pieceEn(QPoint p) const;
    // The mirror whose angle shows beside it, or -1.
    int angleMontre() const;

    // The pointer's events, in level pixels with the piece shown under the pointer, go to
    // `entrees` instead, which holds the pointer itself (none: this area holds it).
    void confierPointeur(EntreesPlateau* entrees) { entrees_ = entrees; }
    // How many pictures are kept at the board's scale: at most one for each picture on show.
    int imagesEnCache() const { return static_cast<int>(images_.size()); }

    // Repaints when what it shows has changed since its last painting: the board's pieces, their
    // pictures, the beam and the helps. A level's clock ticking changes nothing here.
    void actualiser();

    // Whatever holds the pointer lets it go, with no click and no release for the board.
    void lacher();
    const Pointeur& pointeur() const { return pointeur_; }

protected:
    void paintEvent(QPaintEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;
    bool event(QEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void mouseDoubleClickEvent(QMouseEvent* ev) override;
    void wheelEvent(QWheelEvent* ev) override;

private:
    void suivreCurseur(PieceJeu* survolee);
    void peindrePieces(QPainter& p);
    void peindreRayon(QPainter& p);
    void peindreAides(QPainter& p);
    void peindreAccueil(QPainter& p);
    // A piece's picture at the device scale, kept while it shows at that scale.
    const QImage& imageAEchelle(const PieceJeu& piece, qreal echelleAppareil);

    // What a painting shows, read from the board (not from the pixels): two equal ones paint
    // the same.
    struct Apercu {
        std::vector<qint64> nombres;
        QStringList textes;
        bool operator==(const Apercu&) const = default;
    };
    Apercu apercu() const;

    // The piece's view that holds the pointer, if any.
    PieceJeu* pieceTenue() const;
    int angleMiroir(int indice) const;

    TFeuilleJeu& plateau_;
    Pointeur pointeur_;
    int angleSaisie_ = -1; // a held mirror's angle when pressed
    QCursor curseur_;
    bool curseurDefini_ = false;
    EntreesPlateau* entrees_ = nullptr;
    int roue_ = 0; // wheel turn not yet a whole notch
    struct ImageAEchelle {
        QImage image;
        bool montree = false; // drawn at the last painting
    };
    QHash<quint64, ImageAEchelle> images_; // by what the picture is (PieceJeu::cleImage)
    qreal echelleImages_ = 0;
    std::optional<Apercu> peint_; // what the last whole painting showed
};

} // namespace brivanto
