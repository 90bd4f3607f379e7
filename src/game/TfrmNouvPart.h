#pragma once
// The new-game dialog: the titles of every level, numbered, those won marked. The player's
// session says which levels start at once (the first, those reached) and which ask for their
// password.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace brivanto {

class Environnement;
class SessionJeu;

class TfrmNouvPart : public QDialog {
    Q_OBJECT
public:
    TfrmNouvPart(Environnement& environnement, QWidget* parent);

    QLabel* lblDem = nullptr;
    QListWidget* lsbTitres = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnul = nullptr;
    // The file the levels come from.
    QLabel* lblJeu = nullptr;

    // Shows the dialog modally for `session`: the number of the level to start (1 or more), or
    // -1.
    int choisir(SessionJeu& session);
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
    SessionJeu* session_ = nullptr;
    // One password per level of the file (up to 255).
    QStringList motsDePasse_;
    int resultat_ = -1;
};

} // namespace brivanto
