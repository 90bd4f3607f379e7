#pragma once
// An edit box whose typed characters go through a filter first (the original's KeyPress
// handlers). Keys that type no character (arrows, Delete, Home...) and the dialog keys (Enter,
// Escape, Tab) are not filtered; Ctrl with a letter types a control character, which every
// filter refuses, so the keyboard cannot paste past the filter.

#include "editor/FiltresFrappe.h"

#include <QLineEdit>
#include <functional>

namespace brivanto {

class ChampFiltre : public QLineEdit {
    Q_OBJECT
public:
    // The field's text (UTF-8), whether part of it is selected, the typed character and the
    // caret's position.
    using Filtre = std::function<Frappe(const std::string&, bool, char32_t, std::size_t)>;

    explicit ChampFiltre(QWidget* parent = nullptr);
    void setFiltre(Filtre filtre) { filtre_ = std::move(filtre); }

signals:
    // A character was refused (the beep was sounded).
    void frappeRefusee();

protected:
    void keyPressEvent(QKeyEvent* ev) override;

private:
    Filtre filtre_;
};

} // namespace brivanto
