#pragma once
// The dialog that asks for a proposed level: its difficulty, and the seed that, with it, always
// gives the same level. A fresh seed is offered each time; the player may type another to play
// again, or share, a level met before.

#include "core/Proposeur.h"

#include <QDialog>
#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brivanto {

class Environnement;

class TfrmInedit : public QDialog {
    Q_OBJECT
public:
    TfrmInedit(Environnement& environnement, QWidget* parent);

    QLabel* lblDifficulte = nullptr;
    QComboBox* cmbDifficulte = nullptr;
    QLabel* lblGraine = nullptr;
    QLineEdit* edtGraine = nullptr;
    QPushButton* btnHasard = nullptr;
    QLabel* lblExplication = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnul = nullptr;

    // Shows the dialog modally, on the difficulty chosen last and a fresh seed: the level
    // asked, or nothing when the player cancels.
    std::optional<ReferenceProposition> choisir();

    void btnOkClick();
    void btnAnnulClick();
    void btnHasardClick();

    // A seed drawn at random, for a level nobody has been given yet.
    static uint32_t nouvelleGraine();

protected:
    void reject() override; // Escape and the close box

private:
    Environnement& env_;
    std::optional<ReferenceProposition> resultat_;
};

} // namespace brivanto
