#pragma once
// A window's one timer: it beats every `intervalleMs` and tells how much time has passed since
// its last beat, so that a model runs every clock of its own from that. Time the thread spent
// blocked (a sound played to its end) or that a late beat would dump at once is not passed on:
// the clocks then wait, as timers that fire late do.
//
// Planned, it leaves out the beats that would change nothing: each time the thread is about to
// sleep it asks how long after its last beat the next one matters, and sleeps until then.

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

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

    // `delaiUtile`: the time after the last beat when the next one can change something, or -1
    // when none can for now. Without it the cadence beats at every interval.
    void planifier(std::function<int()> delaiUtile);
    // Plans the next beat from `delaiUtile` now; the thread's event loop calls it before it
    // sleeps, so whatever a handler changed is seen.
    void replanifier();
    // The time until the next beat, or -1 when none is coming.
    int delaiAvantBattement() const {
        return minuterie_.isActive() ? minuterie_.remainingTime() : -1;
    }

    // The most one beat passes on: a late beat does not make the clocks jump.
    static constexpr int PasMaxMs = 250;
    // The most a beat passes on when it was planned `echeanceMs` after the last one (-1: none
    // was planned, nothing waited for it) on a cadence of `intervalleMs`: a beat is late only
    // past its own time, by as much as an unplanned one may be.
    static int plafondPas(int echeanceMs, int intervalleMs);

signals:
    void battement();

private:
    void reprendre(); // the beat starts again, the cadence running

    QTimer minuterie_;
    const int intervalleMs_;
    QElapsedTimer ecoule_;
    std::function<int()> delaiUtile_;
    int echeance_ = -1; // the planned beat's time after the last one
    bool actif_ = false;
    bool manuelle_ = false;
};

} // namespace brivanto
