#include "platform/Cadence.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <cstdlib>

namespace brivanto {

Cadence::Cadence(QObject* parent) : QObject(parent), minuterie_(this) {
    horloge_.start();
    minuterie_.setSingleShot(true);
    // A coarse timer may beat 5 % late: a second of the level would end late on screen.
    minuterie_.setTimerType(Qt::PreciseTimer);
    connect(&minuterie_, &QTimer::timeout, this, [this] {
        emit battement();
        replanifier();
    });
}

Instant Cadence::maintenant() const {
    return (manuelle_ ? 0 : horloge_.elapsed()) + decalage_;
}

void Cadence::setManuelle(bool manuelle) {
    if (manuelle == manuelle_)
        return;
    // The clock goes on from where it stands, whichever way it runs now.
    decalage_ = maintenant();
    horloge_.restart();
    manuelle_ = manuelle;
    replanifier();
}

void Cadence::passer(int ms) {
    decalage_ += std::max(0, ms);
}

void Cadence::planifier(std::function<Instant()> prochain) {
    prochain_ = std::move(prochain);
    if (QAbstractEventDispatcher* boucle = QAbstractEventDispatcher::instance(thread()))
        connect(boucle, &QAbstractEventDispatcher::aboutToBlock, this, &Cadence::replanifier);
    replanifier();
}

void Cadence::replanifier() {
    const Instant prochain = prochain_ && !manuelle_ ? prochain_() : -1;
    if (prochain < 0) {
        minuterie_.stop();
        return;
    }
    const int reste = static_cast<int>(std::clamp<Instant>(prochain - maintenant(), 0, 1 << 30));
    // The same beat planned again: the timer goes on (a restart costs a system call).
    if (minuterie_.isActive() && std::abs(minuterie_.remainingTime() - reste) <= 1)
        return;
    minuterie_.start(reste);
}

} // namespace brivanto
