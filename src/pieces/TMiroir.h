#pragma once
// A mirror: a 41 x 41 ring with a bar at its angle and a white edge on its reflecting face. The
// player turns it by dragging; in the editor it is dragged, turned with Ctrl and erased.

#include "pieces/PieceJeu.h"

namespace brivanto {

class TMiroir : public PieceJeu {
    Q_OBJECT
public:
    TMiroir(PlateauPieces& plateau, int indice);

    int Angle() const;

    // The turning operation: the face rule keeps the reflecting face (see the core's Plateau).
    void MAJAngle(int nouveau);
    // Redraws the picture from Angle.
    void Dessine();
    void UserClick() { clic(); }
    // In the editor the turning cursor shows while Ctrl is held; the board's model does the
    // rest.
    void UMouseMove(EtatsPointeur etats, int X, int Y);

    void actualiserImage() override;
    // Drawn again at the scale, line by line: sharp at any size.
    QImage imageAEchelle(qreal echelle) const override;
    // The ring, the pivot, the bar and the white edge at `angle`, `echelle` pixels to the
    // level pixel; at 1 exactly the game's own pixels.
    static QImage dessin(int angle, qreal echelle);
    // A mirror's picture is its angle: every mirror at one angle looks the same.
    quint64 cleImage() const override {
        return CleMiroirs + static_cast<quint64>(angleDessine_ + 1);
    }
    void mouvementSouris(EtatsPointeur etats, int x, int y) override { UMouseMove(etats, x, y); }

private:
    // Keys far from any QImage's cache key, which counts up from small numbers.
    static constexpr quint64 CleMiroirs = quint64(1) << 62;

    int angleDessine_ = -1;
};

} // namespace brivanto
