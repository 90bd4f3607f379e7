#pragma once
// The new-game dialog: the titles of every level; the first starts at once, the others ask for
// their password.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace brivanto {

class Environnement;

class TfrmNouvPart : public QDialog {
    Q_OBJECT
public:
    TfrmNouvPart(Environnement& environnement, QWidget* parent);

    QLabel* lblDem = nullptr;
    QListWidget* lsbTitres = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnul = nullptr;

    // Shows the dialog modally: the number of the level to start (1 or more), or -1.
    int choisir();
    int resultat() const { return resultat_; }

    void FormShow();
    void btnOkClick();
    void btnAnnulClick();

protected:
    void showEvent(QShowEvent* ev) override;
    void reject() override; // Escape and the close box

private:
    Environnement& env_;
    // One password per level of the file (up to 255).
    QStringList motsDePasse_;
    int resultat_ = -1;
};

} // namespace brivanto
