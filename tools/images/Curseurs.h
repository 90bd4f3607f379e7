#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

namespace brivanto::images {

struct Curseur {
    QString nom;   // file name without ".png"
    QPoint pointe; // the hot spot the program gives the cursor
    void (*peint)(QImage& motif, QPoint pointe);
};

// The seven editing cursors, in the order the program numbers them (1 to 7).
const std::vector<Curseur>& curseurs();

// A 32 x 32 cursor on a transparent background, its tip on the hot spot.
QImage dessineCurseur(const Curseur& curseur);

} // namespace brivanto::images
