#pragma once
// The line under a time field that says, in the player's words, what 255 means.

#include <QString>

class QLabel;
class QWidget;

namespace brivanto {

// The note's text, in the language the program speaks.
QString texteNoteTemps();

// A small grey label; the caller places it under the field.
QLabel* noteTemps(QWidget* parent);

} // namespace brivanto
