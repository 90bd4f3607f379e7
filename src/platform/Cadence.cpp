#include "platform/Cadence.h"

#include <algorithm>

namespace brivanto {

Cadence::Cadence(int intervalleMs, QObject* parent) : QObject(parent), minuterie_(this) {
    minuterie_.setInterval(intervalleMs);
    // A coarse timer may beat 5 % late, every beat: the clocks would lag behind the wall.
    minuterie_.setTimerType(Qt::PreciseTimer);
    connect(&minuterie_, &QTimer::timeout, this, &Cadence::battement);
}

void Cadence::setEnabled(bool actif) {
    if (!actif) {
        actif_ = false;
        minuterie_.stop();
    } else if (!actif_) {
        actif_ = true;
        ecoule_.start();
        if (!manuelle_)
            minuterie_.start();
    }
}

void Cadence::setManuelle(bool manuelle) {
    manuelle_ = manuelle;
    if (manuelle)
        minuterie_.stop();
    else if (actif_)
        minuterie_.start();
}

void Cadence::oublierAttente() {
    ecoule_.start();
}

int Cadence::prendreEcoule() {
    if (!ecoule_.isValid()) {
        ecoule_.start();
        return 0;
    }
    const qint64 ms = ecoule_.restart();
    return static_cast<int>(std::clamp<qint64>(ms, 0, PasMaxMs));
}

} // namespace brivanto
