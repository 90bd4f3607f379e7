#pragma once
// The level being played: the board's pieces, each obstacle's countdown, the emitter's state
// and time, the level clock and the last trace's outcome. The play window tells it how much
// time has passed and what the player did; it runs every clock of the level itself and reports
// what happened, and the window shows it.

#include "core/Plateau.h"
#include "core/Pointeur.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brivanto {

enum class CausePerte : uint8_t {
    RayonRenvoye,   // the beam came back into the emitter
    EmetteurEpuise, // the emitter's time is used up
    TempsEcoule,    // the level's time is up
};

// The game's sound effects: those the model's changes make, and those of a level's start, win
// and loss.
enum class Son : uint8_t {
    Miroir,   // a mirror drawn at a new angle
    Laser,    // the emitter switched on
    LasCasse, // the beam broke the emitter: heard to its end before the loss
    Debut,    // a level starts: heard to its end before play
    Cheer,    // a level won
    Perdu,    // a level lost
};

// Why the mid-end refused an input, a command or an answer; nothing changed then.
enum class Refus : uint8_t {
    Aucun,
    TempsRecule,  // an instant earlier than the last one passed
    PieceAbsente, // a piece that is not on the board
    Indisponible, // not in the current state (no level, a box open, the pause...)
    SansRequete,  // an answer to no request, or of the wrong kind
};

// What one call made happen, in the order it happened.
struct Evenements {
    bool trace = false;     // the beam was traced again
    bool affichage = false; // what the board or its gauges show changed
    bool gagne = false;
    // The losses to tell, in order; a level second can find two (the level's time, then the
    // emitter's). After the first is answered, the next is told only if it still holds.
    std::vector<CausePerte> pertes;
    std::vector<int> obstaclesDetruits;
    // Each sound once, in the order first asked: a sound already playing is not started again
    // within one call, and no sound is ever dropped.
    std::vector<Son> sons;
    // The mid-end's: the call was refused; a try has ended (the editor comes back); the player
    // confirmed the end of the program; the editor is asked for, on this level of the set (0:
    // none played yet).
    Refus refus = Refus::Aucun;
    bool essaiFini = false;
    bool quitter = false;
    int editeur = -1;

    void jouer(Son son);
    bool joue(Son son) const;
    // The level is over, won or lost: the window answers before anything else happens.
    bool fin() const { return gagne || !pertes.empty(); }
    bool perdu(CausePerte cause) const;
    void ajouter(const Evenements& autres);
};

enum class EtatObstacle : uint8_t { Intact, Explosion, Pause, Detruit };

class ModeleJeu {
public:
    // A level comes in with its mirrors as new mirrors turned to their stored angles, every
    // obstacle intact with its countdown stopped, the emitter off with the level's time, and
    // the level clock full and running.
    Evenements charger(const Niveau& niveau, const TaillesPieces& tailles);
    bool charge() const { return charge_; }
    // The level's texts, in UTF-8.
    const std::string& titre() const { return titre_; }
    const std::string& motDePasse() const { return motDePasse_; }
    // The level goes: every piece off the board, the emitter off, no clock of the level running
    // (between a level and the next, or once all are won).
    void masquer();

    const Plateau& plateau() const { return plateau_; }
    // The bounds the beam leaves the board by.
    void dimensionner(int largeur, int hauteur);

    // --- Time ------------------------------------------------------------------------------
    // `ms` milliseconds have passed. Every clock of the level runs here, each from its own
    // start: the redraw tick every 50 ms while the board is on show, each running countdown
    // every 100 ms, the emitter's seconds while it is on (counted over its time on: the part
    // of a second spent before it was switched off carries over to its next switching on),
    // the level's seconds while its clock runs. Ticks due at one instant come emitter
    // first, then the countdowns, the level clock and the redraw. A win or a loss stops the
    // level clock and ends the call at once; the time left over runs at the next call.
    Evenements avancer(int ms);
    // The redraw tick runs while the board is on show.
    void setDessinEnMarche(bool enMarche);
    bool dessinEnMarche() const { return dessin_.enMarche; }
    // Time passed that a call ending on a win or a loss has not run yet: it runs first at the
    // next call, unless forgotten (the game held while a sound is heard to its end).
    int resteEnAttente() const { return enAttente_; }
    void oublierReste() { enAttente_ = 0; }
    // Whether any clock of the level runs: time passing may change something.
    bool enMouvement() const;
    // The time until the next tick that can change something, from the last time passed: the
    // redraw tick counts only while a trace waits for it; -1 when none. Time passed in one call
    // or tick by tick gives the same level, so a window may wait until then.
    int prochainChangement() const;
    // The level clock. Starting a clock that runs changes nothing; a stopped one starts a
    // fresh second.
    void demarrerHorloge();
    void arreterHorloge();
    bool horlogeEnMarche() const { return horloge_.enMarche; }

    // --- The emitter -----------------------------------------------------------------------
    bool actif() const { return actif_; }
    uint8_t tempsEmetteur() const { return plateau_.tempsEmetteur; }
    // Switching on is refused while the emitter's time is 0; switching off erases the beam.
    Evenements changerActif(bool actif);
    bool emetteurEpuise() const { return plateau_.tempsEmetteur == 0; }

    // --- The mirrors -----------------------------------------------------------------------
    Evenements tournerMiroir(int indice, int angle);
    // To exactly `angle`, as a drag does (see Plateau::amenerMiroir).
    Evenements amenerMiroir(int indice, int angle);
    // The pointer moved over mirror `indice`, at (x, y) relative to it, `etats` held: with the
    // left button alone it turns the mirror towards the pointer. Every move marks the beam for
    // tracing, whether or not anything changed.
    Evenements pointeurSurMiroir(int indice, EtatsPointeur etats, int x, int y);
    // Whether the beam is to be traced again at the next redraw tick.
    bool retracer() const { return plateau_.retracer; }
    void setRetracer(bool retracer) { plateau_.retracer = retracer; }

    // --- The obstacles ---------------------------------------------------------------------
    EtatObstacle etatObstacle(int indice) const;
    int compteur(int indice) const { return compteurs_[static_cast<std::size_t>(indice)]; }
    bool decompteEnMarche(int indice) const {
        return decomptes_[static_cast<std::size_t>(indice)].enMarche;
    }
    // Starts (a destructible obstacle not yet destroyed) or pauses an obstacle's countdown.
    void destruction(int indice, bool demarrer);

    TResultatRayon dernierTir() const { return dernierTir_; }
    int obstacleTouche() const { return plateau_.obstacleTouche; }

    // --- The level clock -------------------------------------------------------------------
    uint8_t tempsNiveau() const { return tempsNiveau_; }
    int tempsNiveauRestant() const { return tempsRestant_; }
    // Whether a loss told earlier still holds (the player may have restarted since).
    bool perteTient(CausePerte cause) const;

    void effacerRayon() { plateau_.effacerRayon(); }

    // The level as loaded, and its pieces' sizes.
    const Niveau& niveau() const { return niveau_; }
    const TaillesPieces& tailles() const { return tailles_; }
    // What is left to play, as a level: the obstacles still standing, the time left on both
    // clocks. Its mirrors are the level's, their angles now in anglesActuels().
    Niveau niveauRestant() const;
    std::vector<int> anglesActuels() const;

private:
    // One of the level's clocks: whether it runs, and how long since its last tick.
    struct Chrono {
        bool enMarche = false;
        int ecoule = 0;
        void demarrer() {
            if (!enMarche) {
                enMarche = true;
                ecoule = 0;
            }
        }
    };

    // The ticks, each at its instant.
    void secondeEmetteur();
    void decompte(int indice, Evenements& e);
    void secondeNiveau(Evenements& e);
    void tickDessin(Evenements& e);
    // The shortest wait before a running clock ticks, or -1 when none runs.
    int prochainTick(bool dessinUtileSeulement = false) const;
    void laisserPasser(int ms);

    Plateau plateau_;
    Niveau niveau_;
    TaillesPieces tailles_;
    bool charge_ = false;
    std::string titre_;
    std::string motDePasse_;
    bool actif_ = false;
    std::array<uint8_t, MaxObstacles> compteurs_{};
    std::array<Chrono, MaxObstacles> decomptes_{};
    Chrono dessin_;
    Chrono emetteur_;
    Chrono horloge_;
    int enAttente_ = 0; // time not run yet, after a call that ended on a win or a loss
    uint8_t tempsNiveau_ = 0;
    int tempsRestant_ = 0;
    TResultatRayon dernierTir_ = rrSortie;
};

} // namespace brivanto
