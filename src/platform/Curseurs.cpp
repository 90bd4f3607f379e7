/*
 * Builds the table of numbered cursors once and hands out copies by number. Entry 0 is the arrow,
 * which also answers for a number outside 0 to 7.
 */
#include "platform/Curseurs.h"

#include <QPixmap>

namespace brivanto {

namespace {
struct DefinitionCurseur {
    const char* nom;
    int x, y; // hot spot
};
// In number order, 1 to 7.
constexpr DefinitionCurseur definitions[] = {
    {"curlaser", 16, 10}, {"curtrnMir", 15, 10}, {"curcible", 17, 12}, {"curobs1", 16, 12},
    {"curobs2", 18, 12},  {"curgomme", 11, 16},  {"curmiroir", 10, 9},
};
} // namespace

Curseurs::Curseurs() {
    curseurs_[0] = QCursor(Qt::ArrowCursor);
    for (int i = 0; i < 7; ++i) {
        const auto& d = definitions[i];
        QPixmap image(QStringLiteral(":/curseurs/%1.png").arg(QLatin1String(d.nom)));
        // The table starts at 0 and the numbers at 1: definitions[0] becomes cursor 1. A picture
        // that fails to load leaves an arrow.
        curseurs_[i + 1] = image.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(image, d.x, d.y);
    }
}

QCursor Curseurs::curseur(int numero) const {
    if (numero < 0 || numero >= static_cast<int>(curseurs_.size()))
        return curseurs_[0];
    return curseurs_[numero];
}

} // namespace brivanto
