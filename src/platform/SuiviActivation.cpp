#include "platform/SuiviActivation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace brivanto {

namespace {

bool estBoite(QWindow* fenetre) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == fenetre)
            return w->property(SuiviActivation::ProprieteBoite).toBool();
    return false;
}

} // namespace

SuiviActivation::SuiviActivation() {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* fenetre) { noter(fenetre); });
}

void SuiviActivation::noter(QWindow* fenetre) {
    if (fenetre == vue_)
        return;
    vue_ = fenetre;
    if (!fenetre)
        return;
    if (fenetre == courante_) {
        // The same window again after the focus was elsewhere: back from another program.
        retour_ = true;
        return;
    }
    retour_ = false;
    precedente_boite_ = courante_boite_;
    if (courante_)
        disconnect(courante_, &QObject::destroyed, this, nullptr);
    courante_ = fenetre;
    courante_boite_ = estBoite(fenetre);
    // A box is gone by the time its parent gets the focus back: only what it was is kept.
    connect(fenetre, &QObject::destroyed, this, [this] {
        courante_ = nullptr;
        if (vue_ == sender())
            vue_ = nullptr;
    });
}

bool SuiviActivation::retourDepuisAutreFenetre(QWindow* fenetre) {
    // The window's activation event may come before the application's signal.
    noter(QGuiApplication::focusWindow());
    return fenetre && fenetre == courante_ && !retour_ && !precedente_boite_;
}

} // namespace brivanto
