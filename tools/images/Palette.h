#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace brivanto::images {

struct BoutonPalette {
    QString nom; // file name without ".png"
    // Draws on a transparent square; the design is 20 units wide at any size.
    void (*peint)(QImage& motif);
};

// The seven tools of the editor's palette, in their button order.
const std::vector<BoutonPalette>& boutonsPalette();

// The button picture in colour (enabled button) or washed out in grey (disabled).
QImage dessineBouton(const BoutonPalette& bouton, int cote);
QImage dessineBoutonInactif(const BoutonPalette& bouton, int cote);

} // namespace brivanto::images
