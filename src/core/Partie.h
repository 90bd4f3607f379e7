#pragma once
// The mid-end of the play window: everything a front end does not have to decide. It owns the
// sessions (the player's over the level set on show, a proposed level's, the editor's try),
// turns the front end's inputs into the model's moves, and runs every clock from the one
// monotonic time the front end passes with each call: a call first brings the level to its own
// instant, then applies. It answers with Evenements (what to draw and play, and what happened)
// and with at most one request open at a time (a box, a dialog, a sound heard to its end),
// which the front end shows and answers; it never calls a window.
//
// A front end: after each call, it repaints from the state, plays the sounds, and shows the
// request if one is open and it is not showing it already; the time keeps coming in meanwhile
// (avancer). It beats at prochainChangement(). An input that does not apply now is refused
// (Evenements::refus), and nothing changes.

#include "core/Commandes.h"
#include "core/Phrase.h"
#include "core/Pointeur.h"
#include "core/Requete.h"
#include "core/SessionJeu.h"
#include "core/TaillesPieces.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>

namespace brivanto {

class Partie {
public:
    // `tailles`: the pictures' sizes, for the levels loaded; `progression`: what the player
    // reaches and wins on the set `jeu`; `nouvelleGraine`: a fresh seed for the next proposed
    // level the player asks for after a win.
    Partie(SourceTailles& tailles, Progression& progression, std::filesystem::path jeu,
           std::function<uint32_t()> nouvelleGraine);

    // --- Time ------------------------------------------------------------------------------
    // The clocks are brought to `t`.
    Evenements avancer(Instant t);
    Instant maintenant() const { return maintenant_; }
    // The instant the next call to avancer can change something, or -1 while nothing can
    // (nothing runs, or the game waits for a sound's end).
    Instant prochainChangement() const;

    // --- The window ------------------------------------------------------------------------
    // The board is on show (its redraw tick runs) or hidden (the editor is open).
    Evenements montrer(Instant t, bool montree);
    // The play window has the focus back from another of the program's windows it did not
    // open itself (the editor): the level clock runs again while a level is in play.
    Evenements retourFenetre(Instant t);
    // The sound effects: none is played nor waited for while they are off.
    void setBruitages(bool bruitages) { bruitages_ = bruitages; }
    bool bruitages() const { return bruitages_; }

    // --- The pointer and the keys on the board ----------------------------------------------
    // Positions in level pixels; `sous` is the piece the board shows under the pointer. A
    // press gives the pointer to that piece, or to the free board, until the last release;
    // a box opening, a load, the pause or lacher() ends the hold with no click.
    Evenements appuyer(Instant t, Bouton bouton, std::optional<RefPiece> sous);
    Evenements deplacer(Instant t, EtatsPointeur etats, int x, int y, std::optional<RefPiece> sous);
    Evenements relacher(Instant t, Bouton bouton, int x, int y, bool resteTenu);
    // The second press of a double click.
    Evenements doubleCliquer(Instant t, Bouton bouton, std::optional<RefPiece> sous);
    Evenements lacher(Instant t);
    // Whole notches of the wheel over mirror `miroir` (up: counter-clockwise).
    Evenements roue(Instant t, int miroir, int crans);
    Evenements touche(Instant t, Touche touche, bool shift);
    // The pieces' own events, as the pointer delivers them: a move over a piece (or with it
    // held), x and y relative to its corner; a click; a mirror's turning operation; the
    // emitter switched.
    Evenements survoler(Instant t, RefPiece piece, EtatsPointeur etats, int x, int y);
    Evenements cliquer(Instant t, RefPiece piece);
    Evenements tournerMiroir(Instant t, int indice, int angle);
    Evenements changerActif(Instant t, bool actif);
    std::optional<RefPiece> pieceTenue() const { return pointeur_.piece(); }

    // --- Commands --------------------------------------------------------------------------
    // Whether a command applies in the state of play, whatever box is open (a menu's enabled
    // state); commande() also refuses while a request is open.
    bool disponible(Commande commande) const;
    Evenements commande(Instant t, Commande commande);

    // --- Loads -----------------------------------------------------------------------------
    // Level `numero` of the set: its record and pictures are read before anything changes;
    // then the level on show goes, its title and password are shown, and it starts.
    Evenements chargerNiveau(Instant t, int numero);
    // The editor's level played as it stands, without its password screen, in a session of
    // its own; a win, a loss or Escape ends it, and the player's game is as it was.
    Evenements commencerEssai(Instant t, const Niveau& niveau, const TaillesPieces& tailles);
    // The proposer's level for `reference`, in a session of its own that notes nothing in the
    // set's progress. A loss offers it again, a win offers to keep it and to play another of
    // its difficulty; a level of the set ends it.
    Evenements commencerInedit(Instant t, ReferenceProposition reference);
    // Another set is on show: the board empties, the game starts over on it.
    Evenements changerDeJeu(Instant t, std::filesystem::path jeu);
    const std::filesystem::path& jeu() const { return jeu_; }

    // --- Requests --------------------------------------------------------------------------
    const std::optional<Requete>& requete() const { return requete_; }
    // A question answered (Yes: true), or a box, a dialog or a sound closed (true).
    Evenements repondre(Instant t, bool oui);
    // The new-game list: the level chosen, or 0 or less for none.
    Evenements choisirNiveau(Instant t, int numero);
    // The proposed level's dialog: a difficulty and a seed, or none.
    Evenements choisirInedit(Instant t, std::optional<ReferenceProposition> choix);
    // What the request needed could not be done (a sound that cannot be played): it closes and
    // the sequence it belonged to stops there.
    Evenements abandonner(Instant t);

    // --- The end of a level -----------------------------------------------------------------
    // The level on show is won, or lost for `cause`: what follows is asked.
    Evenements gagner(Instant t);
    Evenements perdre(Instant t, CausePerte cause);

    // --- What the front end shows ------------------------------------------------------------
    SessionJeu& session() { return essai_ ? *essai_ : inedit_ ? *inedit_ : joueur_; }
    const SessionJeu& session() const { return essai_ ? *essai_ : inedit_ ? *inedit_ : joueur_; }
    const ModeleJeu& modele() const { return session().modele(); }
    // The player's session over the set, whatever is on show: the new-game list is its.
    SessionJeu& joueur() { return joueur_; }
    const SessionJeu& joueur() const { return joueur_; }
    bool enEssai() const { return essai_.has_value(); }
    bool enInedit() const { return inedit_.has_value(); }
    bool enPause() const { return pause_; }
    // The board holds no level to play (a word invites the player to start one).
    bool plateauVide() const { return !session().estEssai() && !session().enJeu(); }
    // The mirror whose angle shows beside it, or -1: one held and turned, or one turned by a
    // key, the wheel or a hint, for a moment.
    int angleEnVue() const;
    // The hints given on the level on show since it started.
    int indicesDuNiveau() const { return indices_; }
    // The line under the bars, and the bars' tooltips.
    Phrase ligneEtat() const;
    Phrase bulleTempsNiveau() const;
    Phrase bulleTempsEmetteur() const;

    // How long the angle of a mirror turned by a key, the wheel or a hint stays on show.
    static constexpr int DureeAngleMs = 1200;

private:
    // A win or a loss the level came to, told once no box is open, if it still holds.
    struct Conclusion {
        bool gagne = false;
        CausePerte cause = CausePerte::TempsEcoule;
        int chargement = 0; // the load it belongs to
    };
    // A level read and waiting for its password screen to close.
    struct Chargement {
        enum class Cible : uint8_t { Joueur, Inedit } cible = Cible::Joueur;
        int numero = 1;
        Niveau niveau;
        TaillesPieces tailles;
    };
    // What a request's answer leads to beyond its own effect.
    enum class Suite : uint8_t {
        Aucune,
        PerdreApresSon, // the breaking emitter's sound heard: the loss is told
        AutreInedit,    // an error box closed: another proposed level?
    };

    // Every call from the front end: the level brought to `t` first; then, unless `refus`
    // names why it does not apply now, `action`. Refused, nothing changes.
    template <class Refuser, class Agir> Evenements appel(Instant t, Refuser refus, Agir action) {
        Evenements e;
        if (!arriverA(t, e))
            return e;
        if (const Refus r = refus(); r != Refus::Aucun)
            e.refus = r;
        else
            action(e);
        return e;
    }
    template <class Agir> Evenements appel(Instant t, Agir action) {
        return appel(
            t, [] { return Refus::Aucun; }, action);
    }
    // False (and `e` refused) when `t` is earlier than the last instant passed.
    bool arriverA(Instant t, Evenements& e);
    // An input on the board is refused while a box is open or the game paused.
    Refus refusPlateau() const;
    // The same for an input on `piece`, which must be on the board.
    Refus refusPiece(RefPiece piece) const;
    // Whether time stands (the pause, a sound heard to its end).
    bool fige() const;
    void executer(Instant t, Evenements& e);
    void recevoir(const Evenements& modele, Evenements& e);
    bool miroirVisible(int indice) const;

    void conclure(const Conclusion& c, Evenements& e);
    bool tient(const Conclusion& c) const;
    void direGagne(Evenements& e);
    // `sonEntendu`: the breaking emitter's sound has been heard to its end.
    void direPerte(CausePerte cause, Evenements& e, bool sonEntendu);
    void dire(Evenements& e); // tells the conclusions waiting, while no box is open

    void ouvrir(Requete r, Evenements& e, Suite suite = Suite::Aucune);
    void ouvrirBoite(Dialogue d, Requete::Genre genre, Phrase texte, Phrase titre,
                     bool ouiParDefaut, Evenements& e, Suite suite = Suite::Aucune);
    // The open request closed by the player's answer, and what the answer leads to.
    void repondreA(bool oui, Evenements& e);
    // Closes the open request with its table's effect; its answer's action follows.
    Dialogue fermer(Evenements& e);
    void jouer(Son son, Evenements& e);
    void eteindre(Evenements& e);
    void allumer(bool actif, Evenements& e);
    void tournerAuClavier(int indice, int ecart, Evenements& e);
    void montrerAngle(int indice);
    void oublierGeste();

    void lire(int numero, Evenements& e);
    void installer(Evenements& e);
    void installerSeul(SessionJeu& seul, bool ecran, Evenements& e);
    void demarrerNiveau(const Evenements& charge, Evenements& e);
    void recharger(Evenements& e);
    void finirEssai(Evenements& e);
    void apresGagneInedit(bool garder, Evenements& e);
    void proposerInedit(ReferenceProposition reference, Evenements& e);
    // Where the proposed level on show stands in the set once kept: its number, and whether it
    // was there already. Nothing when the set refused it: an error box says why, and
    // `apresErreur` follows its closing.
    struct Garde {
        int numero = 0;
        bool deja = false;
    };
    std::optional<Garde> garder(Suite apresErreur, Evenements& e);
    void indice(Evenements& e);
    void basculerPause(Evenements& e);

    SourceTailles& tailles_;
    Progression& progression_;
    std::filesystem::path jeu_;
    std::function<uint32_t()> nouvelleGraine_;

    SessionJeu joueur_;
    std::optional<SessionJeu> inedit_;
    std::optional<SessionJeu> essai_;

    Instant maintenant_ = 0;
    bool depart_ = true; // no instant passed yet: the first one is taken as it comes
    bool montree_ = false;
    bool bruitages_ = true;
    bool pause_ = false;

    std::optional<Requete> requete_;
    Suite suite_ = Suite::Aucune;
    bool horlogeAvant_ = false; // the level clock before the open request stopped it
    bool actifAvant_ = false;   // the emitter before the open request switched it off
    std::optional<Chargement> chargement_;
    std::deque<Conclusion> conclusions_;
    bool retourApres_ = false; // the play window's return, once the conclusions are told
    int numeroChargement_ = 0;

    Pointeur pointeur_;
    int angleSaisie_ = -1; // a held mirror's angle when it was pressed
    int angleMontre_ = -1; // a mirror turned by a key, the wheel or a hint
    Instant finAngle_ = 0;
    int indices_ = 0;
};

} // namespace brivanto
