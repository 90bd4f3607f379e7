#pragma once
// Qt's mouse events in the core's terms: the keys and buttons held ("Shift" state) and the
// button of a press or a release.

#include "core/Pointeur.h"

#include <QMouseEvent>

namespace brivanto {

inline EtatsPointeur etatsDepuis(Qt::KeyboardModifiers touches, Qt::MouseButtons boutons) {
    EtatsPointeur e = 0;
    if (touches & Qt::ShiftModifier)
        e |= ToucheShift;
    if (touches & Qt::AltModifier)
        e |= ToucheAlt;
    if (touches & Qt::ControlModifier)
        e |= ToucheCtrl;
    if (boutons & Qt::LeftButton)
        e |= BoutonGauche;
    if (boutons & Qt::RightButton)
        e |= BoutonDroit;
    if (boutons & Qt::MiddleButton)
        e |= BoutonMilieu;
    return e;
}

inline EtatsPointeur etatsDepuis(const QMouseEvent& ev) {
    return etatsDepuis(ev.modifiers(), ev.buttons());
}

inline Bouton boutonDepuis(Qt::MouseButton bouton) {
    switch (bouton) {
    case Qt::LeftButton:
        return Bouton::Gauche;
    case Qt::RightButton:
        return Bouton::Droit;
    case Qt::MiddleButton:
        return Bouton::Milieu;
    default:
        return Bouton::Autre;
    }
}

} // namespace brivanto
