#pragma once
// The new-game dialog: the titles of every level, numbered, those won marked; the first and
// those the player has reached start at once, the others ask for their password.

#include <QDialog>
#include <QSet>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace brivanto {

class Environnement;
class Preferences;

class TfrmNouvPart : public QDialog {
    Q_OBJECT
public:
    TfrmNouvPart(Environnement& environnement, Preferences& preferences, QWidget* parent);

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
    // A double click anywhere in the list does what "Ok" does.
    bool eventFilter(QObject* objet, QEvent* ev) override;
    void reject() override; // Escape and the close box

private:
    Environnement& env_;
    Preferences& preferences_;
    // The levels the player has already reached start without their password.
    QSet<int> atteints_;
    // One password per level of the file (up to 255).
    QStringList motsDePasse_;
    int resultat_ = -1;
};

} // namespace brivanto
