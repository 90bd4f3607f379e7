#pragma once
// A window's clock and its one timer. The clock is monotonic, in milliseconds from the cadence's
// making; the window passes it to its mid-end with every call. The timer beats at the instant
// the mid-end says its next change is, and sleeps while nothing can change: each time the
// thread is about to sleep it asks, so whatever a handler changed is seen.

#include "core/Requete.h"

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace brivanto {

class Cadence : public QObject {
    Q_OBJECT
public:
    explicit Cadence(QObject* parent = nullptr);

    Instant maintenant() const;
    // Test seam: a clock moved by hand stands still until told (passer), and its timer never
    // beats, so that a test passes the time it means to and no more. The program never moves
    // one by hand.
    void setManuelle(bool manuelle);
    bool manuelle() const { return manuelle_; }
    // `ms` more have passed, whichever way the clock runs.
    void passer(int ms);

    // `prochain`: the instant of the next beat that can change something, or -1 while none can.
    void planifier(std::function<Instant()> prochain);
    // Plans the next beat now; the thread's event loop calls it before it sleeps.
    void replanifier();
    // The time until the next beat, or -1 when none is coming.
    int delaiAvantBattement() const {
        return minuterie_.isActive() ? minuterie_.remainingTime() : -1;
    }

signals:
    void battement();

private:
    QTimer minuterie_;
    QElapsedTimer horloge_;
    Instant decalage_ = 0; // added to the clock: the time passed by hand
    std::function<Instant()> prochain_;
    bool manuelle_ = false;
};

} // namespace brivanto
