#pragma once
// The mirror's rules that need no window: the face rule of a new angle, the angle towards the
// pointer, and the endpoints of its drawing.

#include "core/Rayon.h"

#include <cstdint>

namespace brivanto {

inline constexpr int TailleMiroir = 41;

// MAJAngle's choice: the angle the mirror takes when asked for `nouveau` while at `courant`,
// or -1 when `courant - nouveau` is a multiple of 180 (nothing changes). Result in 0 to 359.
int angleMiroirChoisi(int courant, int nouveau);

// The angle a new mirror takes when turned to the stored angle byte `valeur` (angle / 5): the
// stored angle, or its opposite when the face rule turns it over.
int angleMiroirCharge(uint8_t valeur);

// Multiple of 5 (0 to 355) nearest the direction from the centre of a piece of size
// largeur x hauteur to the point (x, y) relative to the piece.
int angleVersCurseur(int x, int y, int largeur = TailleMiroir, int hauteur = TailleMiroir);

// Endpoints of the bar and of the white edge for `angle`, in a 41 x 41 picture.
struct TraitsMiroir {
    Point barreDe, barreA;
    Point bordDe, bordA;
};
TraitsMiroir traitsMiroir(int angle);

// Round to nearest, halves to even (the processor's default rounding).
int arrondiPair(double v);

} // namespace brivanto
