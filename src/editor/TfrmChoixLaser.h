#pragma once
// The laser orientation dialog: the emitter's direction and time.

#include "editor/ChampFiltre.h"

#include <QDialog>

class QLabel;
class QPushButton;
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
    QLabel* Label1 = nullptr;
    QLabel* lblNoteTemps = nullptr;
    ChampFiltre* edtTpsLaser = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;

    // Presets the orientation button (1 to 4) and the time, shows the dialog modally and returns
    // the button that was down at "Ok" (1 to 4), or -1.
    int choisir(int bouton, const QString& temps);
    QToolButton* bouton(int numero) const;
    // The orientation button that is down, 1 to 4.
    int boutonEnfonce() const;

    void FormCreate();
    void btnOkClick();
    void btnAnnulerClick();
    // Escape and the close box end the dialog as "Annuler" does.
    void reject() override;

    int resultat() const { return resultat_; }

private:
    int resultat_ = -1;
};

} // namespace brivanto
