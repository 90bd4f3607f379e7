#include "platform/Cadence.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace brivanto {

Cadence::Cadence(int intervalleMs, QObject* parent)
    : QObject(parent), minuterie_(this), intervalleMs_(intervalleMs) {
    minuterie_.setInterval(intervalleMs);
    // A coarse timer may beat 5 % late, every beat: the clocks would lag behind the wall.
    minuterie_.setTimerType(Qt::PreciseTimer);
    connect(&minuterie_, &QTimer::timeout, this, [this] {
        emit battement();
        replanifier();
    });
}

void Cadence::setEnabled(bool actif) {
    if (!actif) {
        actif_ = false;
        minuterie_.stop();
    } else if (!actif_) {
        actif_ = true;
        ecoule_.start();
        reprendre();
    }
}

void Cadence::setManuelle(bool manuelle) {
    manuelle_ = manuelle;
    if (manuelle)
        minuterie_.stop();
    else if (actif_)
        reprendre();
}

void Cadence::reprendre() {
    if (manuelle_)
        return;
    if (delaiUtile_)
        replanifier();
    else
        minuterie_.start(intervalleMs_);
}

void Cadence::planifier(std::function<int()> delaiUtile) {
    delaiUtile_ = std::move(delaiUtile);
    minuterie_.setSingleShot(true);
    if (QAbstractEventDispatcher* boucle = QAbstractEventDispatcher::instance(thread()))
        connect(boucle, &QAbstractEventDispatcher::aboutToBlock, this, &Cadence::replanifier);
}

void Cadence::replanifier() {
    if (!actif_ || manuelle_ || !delaiUtile_)
        return;
    echeance_ = delaiUtile_();
    if (echeance_ < 0) {
        minuterie_.stop();
        return;
    }
    const int reste = static_cast<int>(std::max<qint64>(0, echeance_ - ecoule_.elapsed()));
    // The same beat planned again: the timer goes on (a restart costs a system call).
    if (minuterie_.isActive() && std::abs(minuterie_.remainingTime() - reste) <= 1)
        return;
    minuterie_.start(reste);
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
    const int plafond = delaiUtile_ ? plafondPas(echeance_, intervalleMs_) : PasMaxMs;
    return static_cast<int>(std::clamp<qint64>(ms, 0, plafond));
}

int Cadence::plafondPas(int echeanceMs, int intervalleMs) {
    if (echeanceMs < 0)
        return std::numeric_limits<int>::max();
    return std::max(PasMaxMs, echeanceMs + PasMaxMs - intervalleMs);
}

} // namespace brivanto
