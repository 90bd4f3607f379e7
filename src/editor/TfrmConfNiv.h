#pragma once
// The level properties dialog: title, password and time of the level shown in the editor. It
// reads and writes the editor board's fields itself; nothing reaches the file before a save.

#include "editor/ChampFiltre.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brivanto {

class TfrmEditeur;

class TfrmConfNiv : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfNiv(TfrmEditeur& editeur, QWidget* parent = nullptr);

    QLabel* lblTitre = nullptr;
    QLineEdit* edtTitre = nullptr;
    QLabel* lblPasse = nullptr;
    ChampFiltre* edtPasse = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblNoteTemps = nullptr;
    ChampFiltre* edtTpsNiv = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;

    // Fills the three fields from the editor board.
    void FormActivate();
    // Writes the fields into the board and closes the dialog; a time that is not a number is
    // reported and keeps the dialog open.
    void btnOkClick();

protected:
    void showEvent(QShowEvent* ev) override;

private:
    TfrmEditeur& editeur_;
};

} // namespace brivanto
