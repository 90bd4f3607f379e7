#pragma once
// The laser orientation dialog: the emitter's direction and time.

#include <QDialog>

class QLineEdit;
class QToolButton;

namespace brivanto {

class TfrmChoixLaser : public QDialog {
    Q_OBJECT
public:
    explicit TfrmChoixLaser(QWidget* parent = nullptr);

    QToolButton* btnLaser1 = nullptr;
    QToolButton* btnLaser2 = nullptr;
    QToolButton* btnLaser3 = nullptr;
    QToolButton* btnLaser4 = nullptr;
    QLineEdit* edtTpsLaser = nullptr;

    // Presets the orientation button (1 to 4) and the time, shows the dialog modally and returns
    // the button that was down at "Ok" (1 to 4), or -1.
    int choisir(int bouton, const QString& temps);
    QToolButton* bouton(int numero) const;

private:
    int resultat_ = -1;
};

} // namespace brivanto
