#pragma once
// Which window had the focus before: a board runs its activation handler only when it gets
// the focus back from another of the program's windows, not when the player comes back from
// another program, nor when one of the program's message boxes closes over it.

#include <QObject>

class QWindow;

namespace brivanto {

class SuiviActivation : public QObject {
    Q_OBJECT
public:
    SuiviActivation();

    // `fenetre` has just become the active window. True when the focus comes from another of
    // the program's windows that is not a message box.
    bool retourDepuisAutreFenetre(QWindow* fenetre);

    // The property that marks a message box's widget.
    static constexpr const char* ProprieteBoite = "brivantoBoiteMessage";

private:
    void noter(QWindow* fenetre);

    QWindow* vue_ = nullptr;      // the focus window as last seen, null: another program's
    QWindow* courante_ = nullptr; // the last of the program's windows to have the focus
    bool courante_boite_ = false;
    bool retour_ = false; // courante_ had it already, before the focus went to another program
    bool precedente_boite_ = false; // the window before courante_ was a message box
};

} // namespace brivanto
