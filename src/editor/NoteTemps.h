#pragma once
// The line under a time field that says, in the player's words, what 255 means.

class QLabel;
class QWidget;

namespace brivanto {

// A small grey label; the caller places it under the field.
QLabel* noteTemps(QWidget* parent);

} // namespace brivanto
