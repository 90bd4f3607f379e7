/*
 * Gathers Qt's separate modifier and button flags into a single set, so that a piece tests one
 * value for both.
 */
#pragma once
// The set of modifier keys and mouse buttons held during a mouse event ("Shift" state).

#include <QFlags>
#include <QMouseEvent>

namespace brivanto {

// One bit each, so values combine freely: Ctrl with the left button is 4 + 8 = 12.
enum class Touche : unsigned {
    Shift = 1u << 0,
    Alt = 1u << 1,
    Ctrl = 1u << 2,
    Gauche = 1u << 3,
    Droit = 1u << 4,
    Milieu = 1u << 5,
};
Q_DECLARE_FLAGS(EtatsSouris, Touche)
Q_DECLARE_OPERATORS_FOR_FLAGS(EtatsSouris)

inline EtatsSouris etatsDepuis(Qt::KeyboardModifiers touches, Qt::MouseButtons boutons) {
    EtatsSouris e;
    if (touches & Qt::ShiftModifier)
        e |= Touche::Shift;
    if (touches & Qt::AltModifier)
        e |= Touche::Alt;
    if (touches & Qt::ControlModifier)
        e |= Touche::Ctrl;
    if (boutons & Qt::LeftButton)
        e |= Touche::Gauche;
    if (boutons & Qt::RightButton)
        e |= Touche::Droit;
    if (boutons & Qt::MiddleButton)
        e |= Touche::Milieu;
    return e;
}

// Uses buttons(), the buttons held, because button() names none during a move.
inline EtatsSouris etatsDepuis(const QMouseEvent& ev) {
    return etatsDepuis(ev.modifiers(), ev.buttons());
}

} // namespace brivanto
