#pragma once

#include <QColor>

namespace brivanto::images {

// The mirror draws itself with these; every other picture borrows them so that the
// pieces on the board look like one set.
inline const QColor anneauMiroir{199, 106, 37};
inline const QColor pivotMiroir{153, 93, 49};
inline const QColor barreMiroir{75, 44, 154};
inline const QColor bordMiroir{255, 255, 255};

// Outlines are near-black, never pure black: the laser dialog keys pure black out.
inline const QColor contourSombre{14, 16, 20};

inline const QColor rougeCible{222, 32, 44};
inline const QColor bleuCible{34, 86, 222};
inline const QColor blancCible{250, 250, 252};

inline const QColor jauneRayon{255, 232, 48};
inline const QColor vertVoyant{70, 235, 90};

} // namespace brivanto::images
