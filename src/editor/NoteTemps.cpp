/*
 * Builds the note about 255 as a label owned by `parent`, with its font scaled to 85 % and its
 * colour taken from the palette's placeholder role.
 */
#include "editor/NoteTemps.h"

#include <QCoreApplication>
#include <QLabel>

namespace brivanto {

QLabel* noteTemps(QWidget* parent) {
    auto* note = new QLabel(
        QCoreApplication::translate("NoteTemps", "255 = illimité : ce temps ne s'écoule jamais."),
        parent);
    note->setObjectName(QStringLiteral("lblNoteTemps"));
    QFont police = note->font();
    police.setPointSizeF(police.pointSizeF() * 0.85);
    note->setFont(police);
    note->setForegroundRole(QPalette::PlaceholderText);
    return note;
}

} // namespace brivanto
