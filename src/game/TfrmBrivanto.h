#pragma once
// The play window: a board with its menus and the two time bars, and all of the program's
// sound. The level flow is the core's session (the player's, a proposed level's, or a try of
// the editor's level), the level being played its game model; the window owns the one timer that
// tells the model how much time has passed, shows the boxes, and shows what the model says.

#include "board/TFeuilleJeu.h"
#include "core/Langue.h"
#include "core/Proposeur.h"
#include "core/SessionJeu.h"

#include <filesystem>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;

namespace brivanto {

class Cadence;
class Jauge;
class LecteurMedia;
class Preferences;
class SystemeSon;
class TfrmInedit;
class TfrmNiveau;
class TfrmNouvPart;
class TfrmPresent;

class TfrmBrivanto : public TFeuilleJeu {
    Q_OBJECT
public:
    // `progression` keeps what the player reaches and wins on the level file.
    TfrmBrivanto(Environnement& environnement, Preferences& preferences, SystemeSon& son,
                 Progression& progression);
    ~TfrmBrivanto() override;

    // The new-game dialog, the level password screen and the proposed level's dialog, created
    // after the window.
    void brancher(TfrmNouvPart& nouvellePartie, TfrmNiveau& ecranNiveau, TfrmInedit& inedit);

    QMenu* mnuPartie = nullptr;
    QAction* mnuNouvelle = nullptr;
    QAction* mnuRecom = nullptr;
    QAction* mnuIndice = nullptr;
    QAction* mnuInedit = nullptr;
    // The proposed level on show, kept at the end of the level set on show.
    QAction* mnuGarderInedit = nullptr;
    QAction* mnuOuvrir = nullptr;
    // The level sets opened last, one item each.
    QMenu* mnuRecents = nullptr;
    QAction* mnuQuitter = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuSons = nullptr;
    QAction* mnuMusique = nullptr;
    QAction* mnuBruitages = nullptr;
    QAction* mnuEditeur = nullptr;
    // Options › Langue: one item per language, the one in use ticked.
    QMenu* mnuLangue = nullptr;
    QAction* mnuFrancais = nullptr;
    QAction* mnuAnglais = nullptr;
    QMenu* mnuAideMenu = nullptr;
    QAction* mnuAide = nullptr;
    QAction* mnuAPropos = nullptr;
    Jauge* gauTpsNiveau = nullptr;
    Jauge* gauTpsLaser = nullptr;
    // Under the bars: the level on show and the seconds left on each clock.
    QLabel* lblStatut = nullptr;
    LecteurMedia* PlayerMidi = nullptr;
    LecteurMedia* PlayerWav = nullptr;
    LecteurMedia* PlayerMiroir = nullptr;
    // The one timer: each beat tells the model how much time has passed.
    Cadence* tmrDessine = nullptr;
    TfrmPresent* frmPresent = nullptr; // created at the first showing
    // Asked before the program may end (work of the editor not saved during a try); false keeps
    // it running.
    std::function<bool()> avantDeQuitter;
    // Opens the level set of this file (a menu, the recent list, a drop): true when it is now
    // the set on show; otherwise the program has said why.
    std::function<bool(const std::filesystem::path&)> ouvrirJeu;

    // The session on show: a try of the editor's level while one runs, else a proposed level
    // while one is on show, else the player's game on the level set.
    SessionJeu& session() { return essai_ ? *essai_ : inedit_ ? *inedit_ : partie_; }
    const SessionJeu& session() const { return essai_ ? *essai_ : inedit_ ? *inedit_ : partie_; }
    const ModeleJeu& modele() const { return session().modele(); }
    bool enEssai() const { return essai_.has_value(); }
    bool enInedit() const { return inedit_.has_value(); }

    // Start-up and the window's life.
    void FormCreate();
    void FormShow();
    void FormHide();
    // Back from another of the program's windows (a dialog, the editor): the level clock runs
    // again while a level is in play.
    void FormActivate();
    bool FormCloseQuery() override;
    void FormClose() override;
    void mnuQuitterClick();
    void mnuEditeurClick();
    void mnuAProposClick();
    // The help on the pieces and the keys; the level clock waits meanwhile.
    void mnuAideClick();
    // The editor has closed: the window shows again, its clock going on.
    void revenirDeLEditeur();

    // The game.
    // A beat of the one timer: the time since the last one.
    void tmrDessineTimer();
    // When the next beat of the window's timer can change something (the model's clocks, the
    // angle shown), or -1.
    int prochainChangement() const;
    // `ms` milliseconds pass in the level on show, and the window answers what they bring.
    void avancer(int ms);
    void Gagne();
    void Perdu(CausePerte cause);
    void mnuNouvelleClick();
    void mnuRecomClick();
    // The next mirror to turn, turned to its angle in the cheapest win left; or why not.
    void mnuIndiceClick();
    // A proposed level: its difficulty and seed asked, then played at once.
    void mnuIneditClick();
    // The proposer's level for `reference`, with its password screen, in a session of its own
    // that notes nothing in the level set's progress. A loss offers it again, a win offers to
    // keep it and to play another of its difficulty; a level of the set (F2) ends it.
    void commencerInedit(ReferenceProposition reference);
    void mnuGarderIneditClick();
    // A level set from the file dialog; its new-game list follows.
    void mnuOuvrirClick();
    // The recent sets' items, from the settings.
    void actualiserRecents();
    // Another level set is on show: the board empties, the game starts over on it.
    void changerDeJeu();

    // The editor's level played as it stands, without its password screen, in a session of its
    // own; a win, a loss or Escape ends the try, and the player's game is as it was.
    void commencerEssai(const Niveau& niveau, const TaillesPieces& tailles);

    // The language the program speaks in this run, and where its translations are: ticks its
    // item (the windows speak French until told otherwise).
    void montrerLangue(Langue enUsage, const std::filesystem::path& dossierTraductions);
    // A language chosen in Options › Langue is kept in the settings; the windows, made in the
    // language in use, take it at the next start, which a box says in the language chosen.
    void mnuLangueClick(Langue choisie);

    // Sound.
    void mnuMusiqueClick();
    void mnuBruitagesClick();
    void PlayerMidiNotify();
    void demarrerMusique();
    // An effect of the sons folder ("sons/cheer.wav"), only while "&Bruitages" is ticked.
    void jouerEffet(const QString& nom, bool attendre);
    void jouerMiroir();

    void setVisible(bool visible) override;

    // The board's model.
    uint8_t NumNiveau() const override { return static_cast<uint8_t>(session().numNiveau()); }
    uint8_t NbNiveaux() const override { return static_cast<uint8_t>(session().nbNiveaux()); }
    const Plateau& pieces() const override { return modele().plateau(); }
    QString Titre() const override;
    QString MotDePasse() const override;
    uint8_t TpsNiveau() const override { return modele().tempsNiveau(); }
    TResultatRayon DernierTir() const override { return modele().dernierTir(); }
    void setRetracer(bool retracer) override { session().modele().setRetracer(retracer); }
    void EffaceRayon() override;

    // What the pieces ask.
    bool enEdition() const override { return false; }
    bool emetteurActif() const override { return modele().actif(); }
    int compteurObstacle(int indice) const override { return modele().compteur(indice); }
    void pointeurSurPiece(RefPiece piece, EtatsPointeur etats, int x, int y) override;
    void clicPiece(RefPiece piece) override;
    void tournerMiroir(int indice, int angle) override;
    void changerActif(bool actif) override;

    // Keys and wheel on the board: Tab / Shift+Tab choose a mirror, the arrows turn it (5 or,
    // with Shift, 45 degrees), Space switches the emitter; the wheel turns the mirror under it.
    bool FormKeyDown(int touche, Qt::KeyboardModifiers modificateurs) override;
    void roueSurMiroir(int indice, int crans) override;
    int miroirEnEvidence() const override { return session().miroirChoisi(); }
    QString texteAccueil() const override;

signals:
    // The player asks for the editor, on the level on show (0: none yet).
    void editeurDemande(int numNiveau);
    // The program must end (the quit question was answered Yes).
    void fin();
    // A try has ended; the window is hidden again.
    void essaiFini();

protected:
    void masquerAncien() override;
    void fichierLu(const Octets& octets) override;
    void niveauLu(const Niveau& niveau) override;
    void installerNiveau(int N, int nombre, const Niveau& niveau,
                         const TaillesPieces& tailles) override;
    void niveauCharge() override;
    void niveauAbsent(int N, int nombre) override;
    void suivreModele() override;
    void hideEvent(QHideEvent* ev) override;
    // A level set dropped on the window opens.
    void dragEnterEvent(QDragEnterEvent* ev) override;
    void dropEvent(QDropEvent* ev) override;

private:
    void creerMenus();
    void creerJauges();
    // The status line and the bars' tooltips from the model.
    void ecrireStatut(bool jauges);
    // What a change of the model or a beat brought: sounds, a win, losses in their order.
    void repondre(const Evenements& evenements);
    // Plays the sounds the model's change made.
    void jouer(const Evenements& evenements);
    void tournerAuClavier(int indice, int ecart);
    // The level on show again from its start, the emitter off.
    void rechargerNiveau();
    // The mirrors' cursor, the start sound of a level just loaded.
    void lancerNiveau();
    void installerEssai();
    void finirEssai();
    // The one level of `seul` from its start; `ecran`: after its password screen.
    void installerSeul(SessionJeu& seul, bool ecran);
    // What a proposed level's win leads to: keep it, play another.
    void gagneInedit();
    // Where the proposed level on show stands in the level set once kept: its number, and
    // whether it was there already. Nothing when the set refused it (the player has been told).
    struct Garde {
        int numero = 0;
        bool deja = false;
    };
    std::optional<Garde> garderInedit();
    QString texteGarde(const Garde& garde) const;
    // Opens `chemin` through `ouvrirJeu`, then offers its levels.
    void ouvrirEtProposer(const std::filesystem::path& chemin);

    Preferences& preferences_;
    Progression& progression_;
    TfrmNouvPart* frmNouvPart_ = nullptr;
    TfrmNiveau* frmNiveau_ = nullptr;
    TfrmInedit* frmInedit_ = nullptr;
    SessionJeu partie_;
    std::optional<SessionJeu> inedit_;
    std::optional<SessionJeu> essai_;
    bool montree_ = false; // the board is on show: its redraw tick runs
    Langue langue_ = Langue::Francais;
    std::filesystem::path dossierTraductions_;
};

} // namespace brivanto
