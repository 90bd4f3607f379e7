#pragma once
// The level editor: a second board on which the designer moves through the levels of
// niveaux.dat, places, drags and erases pieces, and saves or adds levels.

#include "board/TFeuilleJeu.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace brivanto {

class ProgrammeBrivanto;

class TfrmEditeur : public TFeuilleJeu {
    Q_OBJECT
public:
    explicit TfrmEditeur(ProgrammeBrivanto& programme);
    ~TfrmEditeur() override;

    QMenu* mnuEditeur = nullptr;
    QAction* mnuPalette = nullptr;
    QAction* mnuGrille = nullptr;
    QAction* mnuAffLaser = nullptr;
    QAction* N2 = nullptr;
    QAction* mnuQuitter = nullptr;
    QMenu* mnuNiveau = nullptr;
    QAction* mnuPrec = nullptr;
    QAction* mnuSuivant = nullptr;
    QAction* mnuPropri = nullptr;
    QAction* N1 = nullptr;
    QAction* mnuSauve = nullptr;
    QAction* mnuAjout = nullptr;
    QLabel* lblIndNiv = nullptr;
    QTimer* tmrDessine = nullptr;

    // The window's life.
    void FormCreate();
    void FormShow();
    void FormActivate() override;
    // `minimise`: the window has just been minimised; otherwise it has just come back.
    void FormResize(bool minimise);
    bool FormCloseQuery() override;
    void FormClose() override;
    void FormDestroy();

    // Menu handlers. The three check items are checkable actions: the action has already
    // inverted its check mark when the handler runs.
    void mnuPaletteClick();
    void mnuGrilleClick();
    void mnuAffLaserClick();
    void mnuQuitterClick();
    void mnuPrecClick();
    void mnuSuivantClick();
    void mnuPropriClick();
    void mnuSauveClick();
    void mnuAjoutClick();

    void tmrDessineTimer();

    // A release on the free board: places a piece with the current tool.
    void FormMouseUp(Qt::MouseButton bouton, int X, int Y) override;
    void FormDblClick() override;

    // Whether a level added with "&Ajouter" is waiting for its first save.
    bool ajoutEnAttente() const { return ajoutEnAttente_; }

protected:
    void niveauCharge() override;
    void showEvent(QShowEvent* ev) override;
    void changeEvent(QEvent* ev) override;

private:
    void creerMenus();
    void creerIndicateur();
    // After a load: every piece in edit mode, the emitter and target tools disabled, and
    // "&Précédent" / "&Suivant" following the level's place in the file.
    void preparerNiveau();
    // No level could be loaded (an empty file): an empty board waiting for "&Ajouter".
    void preparerPlateauVide();
    void ecrireIndicateur();
    // A mirror or obstacle slot for a new piece: the lowest erased one, or the next one.
    TMiroir* slotMiroir();
    TObstacle* slotObstacle();

    ProgrammeBrivanto& programme_;
    bool ajoutEnAttente_ = false;
};

} // namespace brivanto
