#pragma once
// A timer as the game's rules expect one: enabling a timer that already runs changes nothing
// (its period goes on from where it was), disabling stops it. QTimer::start() would restart a
// running timer, which held back an explosion for as long as the pointer moved.
//
// It belongs to a window and beats only while that window shows: hidden or minimised, nothing
// it does can be seen, and a beat twenty times a second would keep the processor awake for
// nothing. Enabled stays what the window asked; the beat comes back when the window does.

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace brivanto {

class Minuterie : public QTimer {
public:
    Minuterie(int intervalleMs, QWidget* fenetre)
        : QTimer(fenetre), montree_(fenetre->isVisible()) {
        setInterval(intervalleMs);
        fenetre->installEventFilter(this);
    }

    void setEnabled(bool actif) {
        actif_ = actif;
        suivre();
    }
    bool Enabled() const { return actif_; }

protected:
    bool eventFilter(QObject* objet, QEvent* ev) override {
        // Spontaneous ones too: the window system's minimise and restore.
        if (ev->type() == QEvent::Show || ev->type() == QEvent::Hide) {
            montree_ = ev->type() == QEvent::Show;
            suivre();
        }
        return QTimer::eventFilter(objet, ev);
    }

private:
    void suivre() {
        if (!actif_ || !montree_)
            stop();
        else if (!isActive())
            start();
    }

    bool actif_ = false;
    bool montree_;
};

} // namespace brivanto
