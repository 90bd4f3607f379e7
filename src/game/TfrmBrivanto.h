#pragma once
// The play window: a board with its menus, the two time bars, the redraw tick and the level
// clock, winning and losing, and all of the program's sound.

#include "board/TFeuilleJeu.h"

class QAction;
class QMenu;
class QTimer;

namespace brivanto {

class Jauge;
class LecteurMedia;
class ProgrammeBrivanto;
class TfrmPresent;

class TfrmBrivanto : public TFeuilleJeu {
    Q_OBJECT
public:
    explicit TfrmBrivanto(ProgrammeBrivanto& programme);
    ~TfrmBrivanto() override;

    QMenu* mnuPartie = nullptr;
    QAction* mnuNouvelle = nullptr;
    QAction* mnuRecom = nullptr;
    QAction* mnuQuitter = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuSons = nullptr;
    QAction* mnuMusique = nullptr;
    QAction* mnuBruitages = nullptr;
    QAction* mnuEditeur = nullptr;
    QAction* mnuAPropos = nullptr;
    Jauge* gauTpsNiveau = nullptr;
    Jauge* gauTpsLaser = nullptr;
    LecteurMedia* PlayerMidi = nullptr;
    LecteurMedia* PlayerWav = nullptr;
    LecteurMedia* PlayerMiroir = nullptr;
    QTimer* tmrDessine = nullptr;
    QTimer* tmrTpsNiveau = nullptr;
    TfrmPresent* frmPresent = nullptr; // created at the first showing

    // Start-up and the window's life.
    void FormCreate();
    void FormShow();
    void FormHide();
    void FormActivate() override;
    bool FormCloseQuery() override;
    void FormClose() override;
    void mnuQuitterClick();
    void mnuEditeurClick();
    void mnuAProposClick();

    // The game.
    void tmrDessineTimer();
    void tmrTpsNiveauTimer();
    void Gagne();
    void Perdu();
    void mnuNouvelleClick();
    void mnuRecomClick();

    // Sound.
    void mnuMusiqueClick();
    void mnuBruitagesClick();
    void PlayerMidiNotify();
    void demarrerMusique();
    // An effect of the sons folder ("sons/cheer.wav"), only while "&Bruitages" is ticked.
    void jouerEffet(const QString& nom, bool attendre);
    void jouerMiroir();

    void setVisible(bool visible) override;

    // After the last level is won the board stays empty and nothing runs on it.
    bool tousNiveauxGagnes() const { return tousGagnes_; }

signals:
    // The program must end (the quit question was answered Yes).
    void fin();

protected:
    void niveauLu() override;
    void niveauCharge() override;
    void hideEvent(QHideEvent* ev) override;

private:
    void creerMenus();
    void creerJauges();
    void rechargerNiveau();

    ProgrammeBrivanto& programme_;
    bool tousGagnes_ = false;
};

} // namespace brivanto
