#pragma once
// The play window: a board with its menus and the two time bars, and all of the program's
// sound. The game's flow is the core's mid-end (Partie): the window passes it every input, menu
// command and beat of its one timer with the clock's time, shows what it answers (the board,
// the bars, the boxes and dialogs it asks for) and plays the sounds it names.

#include "board/EntreesPlateau.h"
#include "board/TFeuilleJeu.h"
#include "core/Langue.h"
#include "core/Partie.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;

namespace brivanto {

class AffichageRequetes;
class Cadence;
class Jauge;
class LecteurMedia;
class PanneauJeu;
class Preferences;
class SonJeu;
class SystemeSon;
class TfrmInedit;
class TfrmNiveau;
class TfrmNouvPart;
class TfrmPresent;

class TfrmBrivanto : public TFeuilleJeu, private EntreesPlateau {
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
    QAction* mnuPause = nullptr;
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
    // The window's clock and its one timer, which beats when the mid-end's next change is due.
    Cadence* tmrDessine = nullptr;
    TfrmPresent* frmPresent = nullptr; // created at the first showing
    // Asked before the program may end (work of the editor not saved during a try); false keeps
    // it running.
    std::function<bool()> avantDeQuitter;
    // Opens the level set of this file (a menu, the recent list, a drop): true when it is now
    // the set on show; otherwise the program has said why.
    std::function<bool(const std::filesystem::path&)> ouvrirJeu;

    Partie& partie() { return partie_; }
    const Partie& partie() const { return partie_; }
    // The session on show: a try of the editor's level while one runs, else a proposed level
    // while one is on show, else the player's game on the level set.
    SessionJeu& session() { return partie_.session(); }
    const SessionJeu& session() const { return partie_.session(); }
    const ModeleJeu& modele() const { return partie_.modele(); }
    bool enEssai() const { return partie_.enEssai(); }
    bool enInedit() const { return partie_.enInedit(); }

    // Start-up and the window's life.
    void FormCreate();
    void FormShow();
    void FormHide();
    // Back from another of the program's windows (the editor): the level clock runs again
    // while a level is in play.
    void FormActivate();
    bool FormCloseQuery() override;
    void FormClose() override;
    void mnuQuitterClick();
    void mnuEditeurClick() { commande(Commande::Editeur); }
    void mnuAProposClick() { commande(Commande::APropos); }
    // The editor has closed: the window shows again, its clock going on.
    void revenirDeLEditeur();

    // The game: the menus' commands and the level's end pass to the mid-end.
    void mnuNouvelleClick() { commande(Commande::NouvellePartie); }
    void mnuRecomClick() { commande(Commande::Recommencer); }
    void commande(Commande c);
    void ChargeNiveau(int N) override;
    void Gagne();
    void Perdu(CausePerte cause);
    // A beat of the one timer.
    void tmrDessineTimer();
    // `ms` milliseconds more pass in the game, and the window shows what they bring (tests
    // drive the clock by hand this way).
    void avancer(int ms);
    // The recent sets' items, from the settings.
    void actualiserRecents();
    // Another level set is on show: the board empties, the game starts over on it.
    void changerDeJeu();
    // The editor's level played as it stands, without its password screen; a win, a loss or
    // Escape ends the try, and the player's game is as it was.
    void commencerEssai(const Niveau& niveau, const TaillesPieces& tailles);

    // The language the program speaks in this run, and where its translations are: ticks its
    // item (the windows speak French until told otherwise).
    void montrerLangue(Langue enUsage, const std::filesystem::path& dossierTraductions);
    // A language chosen in Options › Langue is kept in the settings; the windows, made in the
    // language in use, take it at the next start, which a box says in the language chosen.
    void mnuLangueClick(Langue choisie);

    // Sound (SonJeu plays it).
    void mnuMusiqueClick();
    void mnuBruitagesClick();
    void PlayerMidiNotify();
    void demarrerMusique();
    // An effect of the sons folder ("sons/cheer.wav"), only while "&Bruitages" is ticked.
    void jouerEffet(const QString& nom, bool attendre);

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

    // What the pieces ask, and their events, passed on to the mid-end.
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
    bool plateauCache() const override { return partie_.enPause(); }

signals:
    // The player asks for the editor, on the level on show (0: none yet).
    void editeurDemande(int numNiveau);
    // The program must end (the quit question was answered Yes).
    void fin();
    // A try has ended; the window is hidden again.
    void essaiFini();

protected:
    void suivreModele() override;
    void hideEvent(QHideEvent* ev) override;
    void changeEvent(QEvent* ev) override;
    // A level set dropped on the window opens.
    void dragEnterEvent(QDragEnterEvent* ev) override;
    void dropEvent(QDropEvent* ev) override;

private:
    // EntreesPlateau: the board's pointer, held by the mid-end.
    void appui(Bouton bouton, std::optional<RefPiece> sous) override;
    void mouvement(EtatsPointeur etats, QPoint p, std::optional<RefPiece> sous) override;
    void relachement(Bouton bouton, QPoint p, bool resteTenu) override;
    void doubleClic(Bouton bouton, std::optional<RefPiece> sous) override;
    void lacher() override;
    std::optional<RefPiece> tenue() const override { return partie_.pieceTenue(); }
    int angleEnVue() const override { return partie_.angleEnVue(); }

    void creerMenus();
    Instant maintenant() const;
    // Every answer of the mid-end ends here: the board, the bars and the menus follow it, its
    // sounds play, and the request it opened is shown (unless one is on show already: its
    // answer comes first).
    void suivre(const Evenements& evenements);
    void montrerRequetes();
    void montrerRequete(const Requete& requete);
    // What shows a request to the player: if it fails (a sound that cannot be played), the
    // request is given up, and the error goes on to the program's box.
    template <class F> auto afficher(F&& f) -> decltype(f());
    // Opens `chemin` through `ouvrirJeu`, then offers its levels.
    void ouvrirEtProposer(const std::filesystem::path& chemin);

    Preferences& preferences_;
    Partie partie_;
    std::unique_ptr<PanneauJeu> panneau_;
    std::unique_ptr<SonJeu> son_;
    std::unique_ptr<AffichageRequetes> requetes_;
    bool enRequete_ = false; // a request of the mid-end is on show
    bool quitter_ = false;   // the quit question was answered Yes
    Langue langue_ = Langue::Francais;
    std::filesystem::path dossierTraductions_;
};

} // namespace brivanto
