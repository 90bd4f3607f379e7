#pragma once
// Where a box goes so that it hides none of the places it talks about (the pieces a
// verification names): centred as usual when it covers none, else beside them, on the screen.

#include <QPoint>
#include <QRect>
#include <vector>

namespace brivanto {

// The top-left corner for a box of `taille` first placed at `centre` (its usual place), kept
// inside `ecran`, that covers as little of `aEviter` as it can: the usual place when it covers
// none, else the first free place to the right of, left of, below or above them all, else the
// place of least covered area.
QPoint placementHors(QRect centre, QRect ecran, const std::vector<QRect>& aEviter);

} // namespace brivanto
