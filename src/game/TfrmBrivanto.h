#pragma once
// The play window: a board with its menus, the two time bars, the redraw tick and the level
// clock, winning and losing, and all of the program's sound. The level being played is the
// core's game model; the window owns the timers and the boxes and shows what the model says.

#include "board/TFeuilleJeu.h"
#include "core/ModeleJeu.h"

#include <optional>

class QAction;
class QMenu;

namespace brivanto {

class Jauge;
class LecteurMedia;
class Minuterie;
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
    QAction* mnuIndice = nullptr;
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
    Minuterie* tmrDessine = nullptr;
    Minuterie* tmrTpsNiveau = nullptr;
    TfrmPresent* frmPresent = nullptr; // created at the first showing

    const ModeleJeu& modele() const { return modele_; }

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
    void Perdu(CausePerte cause = CausePerte::Aucune);
    void mnuNouvelleClick();
    void mnuRecomClick();
    // The next mirror to turn, turned to its angle in the cheapest win left; or why not.
    void mnuIndiceClick();

    // The editor's level played as it stands, without its password screen, the window's own
    // game put aside; a win, a loss or Escape ends the try, the own game coming back.
    void commencerEssai(const Niveau& niveau, const TaillesPieces& tailles);
    bool enEssai() const { return avantEssai_.has_value(); }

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

    // The board's model.
    const Plateau& pieces() const override { return modele_.plateau(); }
    QString Titre() const override;
    QString MotDePasse() const override;
    uint8_t TpsNiveau() const override { return modele_.tempsNiveau(); }
    TResultatRayon DernierTir() const override { return modele_.dernierTir(); }
    void setRetracer(bool retracer) override { modele_.setRetracer(retracer); }
    void EffaceRayon() override;
    void tournerMiroir(int indice, int angle) override;
    bool emetteurActif() const override { return modele_.actif(); }
    void changerActif(bool actif) override;
    void secondeEmetteur() override { modele_.secondeEmetteur(); }
    int compteurObstacle(int indice) const override { return modele_.compteur(indice); }
    void destruction(int indice, bool demarrer) override { modele_.destruction(indice, demarrer); }
    void decompte(int indice) override;

    // Keys and wheel on the board: Tab / Shift+Tab choose a mirror, the arrows turn it (5 or,
    // with Shift, 45 degrees), Space switches the emitter; the wheel turns the mirror under it.
    bool FormKeyDown(int touche, Qt::KeyboardModifiers modificateurs) override;
    void roueSurMiroir(int indice, int crans) override;
    int miroirEnEvidence() const override { return miroirChoisi_; }
    QString texteAccueil() const override;

signals:
    // The program must end (the quit question was answered Yes).
    void fin();
    // A try has ended; the window is hidden again.
    void essaiFini();

protected:
    void masquerAncien() override;
    void niveauLu(const Niveau& niveau) override;
    void installerNiveau(const Niveau& niveau, const TaillesPieces& tailles) override;
    void niveauCharge() override;
    void suivreModele() override;
    void hideEvent(QHideEvent* ev) override;

private:
    void creerMenus();
    void creerJauges();
    void rechargerNiveau();
    // Plays the sounds the model's change made.
    void jouer(const Evenements& evenements);
    void choisirMiroir(int sens);
    void tournerAuClavier(int indice, int ecart);
    // The clocks and bars of a level just loaded, its mirrors' cursor, its start sound.
    void lancerNiveau();
    void installerEssai();
    void finirEssai();

    // The window's own game, while a try has the board.
    struct PartieDeCote {
        ModeleJeu modele;
        uint8_t numNiveau = 0;
        uint8_t nbNiveaux = 0;
        bool tousGagnes = false;
        int miroirChoisi = -1;
        bool recommencer = false;
        int maxNiveau = 0, resteNiveau = 0, maxLaser = 0, resteLaser = 0;
        bool jauges = false;
    };
    std::optional<PartieDeCote> avantEssai_;
    Niveau essai_;
    TaillesPieces taillesEssai_;

    ProgrammeBrivanto& programme_;
    ModeleJeu modele_;
    bool tousGagnes_ = false;
    int miroirChoisi_ = -1; // chosen with Tab
};

} // namespace brivanto
