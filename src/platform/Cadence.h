#pragma once
// A window's one timer: it beats every `intervalleMs` and tells how much time has passed since
// its last beat, so that a model runs every clock of its own from that. Time the thread spent
// blocked (a sound played to its end) or that a late beat would dump at once is not passed on:
// the clocks then wait, as timers that fire late do.

#include <QElapsedTimer>
#include <QTimer>

namespace brivanto {

class Cadence : public QObject {
    Q_OBJECT
public:
    explicit Cadence(int intervalleMs, QObject* parent = nullptr);

    // Starting a cadence that runs changes nothing; a stopped one starts from now.
    void setEnabled(bool actif);
    bool Enabled() const { return actif_; }
    // Test seam: a cadence driven by hand beats only when told, so that a test passes the time
    // it means to and no more. The program never drives one by hand.
    void setManuelle(bool manuelle);
    // The time until now is not to be passed on (the thread was blocked).
    void oublierAttente();
    // The time since the last beat, taken: the next beat counts from now. At most
    // PasMaxMs.
    int prendreEcoule();

    // The most one beat passes on: a late beat does not make the clocks jump.
    static constexpr int PasMaxMs = 250;

signals:
    void battement();

private:
    QTimer minuterie_;
    QElapsedTimer ecoule_;
    bool actif_ = false;
    bool manuelle_ = false;
};

} // namespace brivanto
