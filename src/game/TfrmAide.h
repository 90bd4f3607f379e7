#pragma once
// The player's help: each piece's picture and what it does, the keys, and the two things a new
// player must know (a beam sent back into the emitter loses; turning a mirror with the emitter
// off is safe).

#include <QDialog>

class QPushButton;

namespace brivanto {

class BanqueImages;

class TfrmAide : public QDialog {
    Q_OBJECT
public:
    TfrmAide(BanqueImages& images, QWidget* parent);

    QPushButton* btnOk = nullptr;
};

} // namespace brivanto
