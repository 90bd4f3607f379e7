#pragma once
// SIGTERM, SIGINT and SIGHUP end the program: a kill, a Ctrl+C in the terminal, a session's end.
// The handler does the one thing a signal handler may safely do, write the signal's number into
// a pipe; a socket notifier reads it on the UI thread, where `arret` is emitted. A signal the
// program was started with ignored (nohup) stays ignored. Handlers are process-wide, so one
// object at a time; it restores the previous handlers when it goes.

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace brivanto {

class ArretParSignal : public QObject {
    Q_OBJECT
public:
    explicit ArretParSignal(QObject* parent = nullptr);
    ~ArretParSignal() override;

    // The first signal received, 0 while none has been.
    int signalRecu() const { return recu_; }

    // Whether a signal has come, known at once, even on a thread the event loop cannot reach
    // in time: a play that blocks the UI thread until its sound ends gives way to it.
    static bool arretDemande();

signals:
    // Emitted once, on the UI thread, for the first signal.
    void arret(int signal);

private:
    void lire();

    int tube_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notificateur_;
    int recu_ = 0;
};

} // namespace brivanto
