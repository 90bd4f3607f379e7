/*
 * Draws a progress bar from a maximum and a progress value held between 0 and that maximum.
 */
#include "platform/Jauge.h"

#include <QPainter>
#include <algorithm>

namespace brivanto {

Jauge::Jauge(QColor remplissage, bool bordure, QWidget* parent)
    : QWidget(parent), remplissage_(remplissage), bordure_(bordure) {}

void Jauge::setMaxValue(int v) {
    maximum_ = std::max(0, v);
    // Applies the new limit to the current progress: 80 falls to 50 when the maximum drops to 50.
    setProgress(progression_);
}

void Jauge::setProgress(int v) {
    v = std::clamp(v, 0, maximum_);
    if (v != progression_) {
        progression_ = v;
        update();
    }
}

void Jauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect zone = rect();
    p.fillRect(zone, Qt::black);
    if (bordure_) {
        p.setPen(QColor(90, 90, 90));
        p.drawRect(zone.adjusted(0, 0, -1, -1));
        zone.adjust(1, 1, -1, -1);
    }
    if (maximum_ > 0) {
        // Multiplied in 64 bits to avoid overflow, then rounded down: width 200 at 25 of 100 gives
        // 50 pixels.
        const int largeur =
            static_cast<int>(static_cast<long long>(zone.width()) * progression_ / maximum_);
        p.fillRect(QRect(zone.left(), zone.top(), largeur, zone.height()), remplissage_);
    }
}

} // namespace brivanto
