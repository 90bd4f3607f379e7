/*
 * Picks a screen position for a box that should leave the given rectangles visible. The usual
 * place is clamped to the screen and kept if it touches none of them. Otherwise four places around
 * their common bounds are tried, then the usual one again, and the least covering wins.
 */
#include "platform/PlacementBoite.h"

#include <algorithm>
#include <limits>

namespace brivanto {

namespace {

// Overlaps are summed per rectangle, so an area under two of them counts twice; zero still means
// none is touched.
long long surfaceCouverte(const QRect& boite, const std::vector<QRect>& aEviter) {
    long long s = 0;
    for (const QRect& r : aEviter) {
        const QRect commun = boite.intersected(r);
        if (!commun.isEmpty())
            s += static_cast<long long>(commun.width()) * commun.height();
    }
    return s;
}

// `boite` moved the least that puts it inside `ecran` (its top-left corner first, when it is
// larger).
QRect dansLEcran(QRect boite, const QRect& ecran) {
    boite.moveRight(std::min(boite.right(), ecran.right()));
    boite.moveBottom(std::min(boite.bottom(), ecran.bottom()));
    boite.moveLeft(std::max(boite.left(), ecran.left()));
    boite.moveTop(std::max(boite.top(), ecran.top()));
    return boite;
}

} // namespace

QPoint placementHors(QRect centre, QRect ecran, const std::vector<QRect>& aEviter) {
    centre = dansLEcran(centre, ecran);
    if (aEviter.empty() || surfaceCouverte(centre, aEviter) == 0)
        return centre.topLeft();
    QRect tous;
    for (const QRect& r : aEviter)
        tous |= r;
    constexpr int Marge = 8;
    QRect droite = centre, gauche = centre, dessous = centre, dessus = centre;
    // QRect::right() is left + width - 1, hence the 1: bounds 50 wide from x = 100 end at 149, and
    // the box starts at 158, after 8 free pixels.
    droite.moveLeft(tous.right() + 1 + Marge);
    gauche.moveRight(tous.left() - 1 - Marge);
    dessous.moveTop(tous.bottom() + 1 + Marge);
    dessus.moveBottom(tous.top() - 1 - Marge);
    QRect meilleure = centre;
    long long moindre = std::numeric_limits<long long>::max();
    // Clamping can push a place back over the rectangles, so the area is measured after it; on a
    // tie the earlier place stays.
    for (const QRect& essai : {droite, gauche, dessous, dessus, centre}) {
        const QRect place = dansLEcran(essai, ecran);
        const long long couverte = surfaceCouverte(place, aEviter);
        if (couverte == 0)
            return place.topLeft();
        if (couverte < moindre) {
            moindre = couverte;
            meilleure = place;
        }
    }
    return meilleure.topLeft();
}

} // namespace brivanto
