/*
 * Puts typed characters through the field's filter before the edit box sees them. A key press is
 * first reduced to one character, where 0 means there is nothing to filter and the key goes
 * straight to QLineEdit, as it does while no filter is set. Otherwise the filter's answer decides
 * whether the box handles the key, drops it with a beep or takes a whole new text.
 */
#include "editor/ChampFiltre.h"

#include <QApplication>
#include <QKeyEvent>

namespace brivanto {

namespace {

bool toucheDeDialogue(int touche) {
    switch (touche) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

// The character a key types, or 0 when it types none.
char32_t caractereTape(const QKeyEvent& ev) {
    const int touche = ev.key();
    // AltGr can arrive as Ctrl together with Alt, and such a key must still count as typing its
    // character.
    const bool ctrl = (ev.modifiers() & Qt::ControlModifier) && !(ev.modifiers() & Qt::AltModifier);
    if (touche == Qt::Key_Backspace)
        return ctrl ? U'\x7f' : RetourArriere;
    // Ctrl+V becomes 22, neither a digit nor a letter, so the editor's filters refuse it and
    // QLineEdit never gets to paste.
    if (ctrl && touche >= Qt::Key_A && touche <= Qt::Key_Z)
        return static_cast<char32_t>(touche - Qt::Key_A + 1);
    if (touche == Qt::Key_Delete || toucheDeDialogue(touche))
        return 0;
    const QList<uint> points = ev.text().toUcs4();
    return points.isEmpty() ? 0 : static_cast<char32_t>(points.front());
}

} // namespace

ChampFiltre::ChampFiltre(QWidget* parent) : QLineEdit(parent) {}

void ChampFiltre::keyPressEvent(QKeyEvent* ev) {
    const char32_t c = filtre_ ? caractereTape(*ev) : 0;
    if (c == 0) {
        QLineEdit::keyPressEvent(ev);
        return;
    }
    const Frappe f = filtre_(text().toStdString(), hasSelectedText(), c,
                             static_cast<std::size_t>(cursorPosition()));
    switch (f.sorte) {
    case Frappe::Sorte::Acceptee:
        QLineEdit::keyPressEvent(ev);
        return;
    case Frappe::Sorte::Refusee:
        ev->accept();
        QApplication::beep();
        emit frappeRefusee();
        return;
    case Frappe::Sorte::Remplacee:
        ev->accept();
        setText(QString::fromStdString(f.texte));
        return;
    }
}

} // namespace brivanto
