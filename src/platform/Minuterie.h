#pragma once
// A timer as the game's rules expect one: enabling a timer that already runs changes nothing
// (its period goes on from where it was), disabling stops it. QTimer::start() would restart a
// running timer, which held back an explosion for as long as the pointer moved.

#include <QTimer>

namespace brivanto {

class Minuterie : public QTimer {
public:
    explicit Minuterie(int intervalleMs, QObject* parent = nullptr) : QTimer(parent) {
        setInterval(intervalleMs);
    }

    void setEnabled(bool actif) {
        if (!actif)
            stop();
        else if (!isActive())
            start();
    }
    bool Enabled() const { return isActive(); }
};

} // namespace brivanto
