#pragma once
// The level being played: the board's pieces, each obstacle's countdown, the emitter's state
// and time, the level clock and the last trace's outcome. The play window drives it with its
// timers' ticks and the player's actions, and shows what each call reports.

#include "core/Plateau.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brivanto {

enum class CausePerte : uint8_t {
    Aucune,
    RayonRenvoye,   // the beam came back into the emitter
    EmetteurEpuise, // the emitter's time is used up
    TempsEcoule,    // the level's time is up
};

// The sounds the model's changes make (the win and loss sequences have their own).
enum class Son : uint8_t {
    Miroir,   // a mirror drawn at a new angle
    Laser,    // the emitter switched on
    LasCasse, // the beam broke the emitter: heard to its end before the loss
};

// What one call made happen.
struct Evenements {
    bool trace = false; // the beam was traced again
    bool gagne = false;
    CausePerte perte = CausePerte::Aucune;
    int obstacleDetruit = -1;
    std::array<Son, 2> sons{};
    int nbSons = 0;

    void jouer(Son son);
    bool joue(Son son) const;
};

enum class EtatObstacle : uint8_t { Intact, Explosion, Pause, Detruit };

class ModeleJeu {
public:
    // A level comes in with its mirrors as new mirrors turned to their stored angles, every
    // obstacle intact with its countdown stopped, the emitter off with the level's time, and
    // the level clock full.
    Evenements charger(const Niveau& niveau, const TaillesPieces& tailles);
    bool charge() const { return charge_; }
    // The level's texts, in UTF-8.
    const std::string& titre() const { return titre_; }
    const std::string& motDePasse() const { return motDePasse_; }
    // Every piece off the board (between a level and the next, or once all are won).
    void masquer();

    const Plateau& plateau() const { return plateau_; }
    // The bounds the beam leaves the board by.
    void dimensionner(int largeur, int hauteur);

    // The emitter.
    bool actif() const { return actif_; }
    uint8_t tempsEmetteur() const { return plateau_.tempsEmetteur; }
    // Switching on is refused while the emitter's time is 0; switching off erases the beam.
    Evenements changerActif(bool actif);
    // One second of the emitter's own clock, which runs while it is on.
    void secondeEmetteur();
    bool emetteurEpuise() const { return plateau_.tempsEmetteur == 0; }

    // The mirrors.
    Evenements tournerMiroir(int indice, int angle);
    // To exactly `angle`, as a drag does (see Plateau::amenerMiroir).
    Evenements amenerMiroir(int indice, int angle);
    // Whether the beam is to be traced again at the next tick (every move of the pointer over
    // a mirror marks it).
    void setRetracer(bool retracer) { plateau_.retracer = retracer; }

    // The obstacles.
    EtatObstacle etatObstacle(int indice) const;
    int compteur(int indice) const { return compteurs_[static_cast<std::size_t>(indice)]; }
    bool decompteEnMarche(int indice) const { return enMarche_[static_cast<std::size_t>(indice)]; }
    // Starts (a destructible obstacle not yet destroyed) or pauses an obstacle's countdown.
    void destruction(int indice, bool demarrer);
    // One tick of an obstacle's running countdown: the last one destroys it.
    Evenements decompte(int indice);

    // The redraw tick: when something changed and the emitter is on, the beam is traced and
    // its end decides: the target wins, the emitter breaks (its time drops to 0) and loses, an
    // obstacle starts its countdown and every other one pauses; elsewhere the obstacle struck
    // last pauses. A winning or losing beam stays on show.
    Evenements tickDessin();
    TResultatRayon dernierTir() const { return dernierTir_; }
    int obstacleTouche() const { return plateau_.obstacleTouche; }
    bool retracer() const { return plateau_.retracer; }

    // The level clock.
    uint8_t tempsNiveau() const { return tempsNiveau_; }
    int tempsNiveauRestant() const { return tempsRestant_; }
    // One second of the level clock (a level of 255 seconds never runs out). True when the
    // level's time is up.
    bool secondeNiveau();

    void effacerRayon() { plateau_.effacerRayon(); }

    // The level as loaded, and its pieces' sizes.
    const Niveau& niveau() const { return niveau_; }
    const TaillesPieces& tailles() const { return tailles_; }
    // What is left to play, as a level: the obstacles still standing, the time left on both
    // clocks. Its mirrors are the level's, their angles now in anglesActuels().
    Niveau niveauRestant() const;
    std::vector<int> anglesActuels() const;

private:
    Plateau plateau_;
    Niveau niveau_;
    TaillesPieces tailles_;
    bool charge_ = false;
    std::string titre_;
    std::string motDePasse_;
    bool actif_ = false;
    std::array<uint8_t, MaxObstacles> compteurs_{};
    std::array<bool, MaxObstacles> enMarche_{};
    uint8_t tempsNiveau_ = 0;
    int tempsRestant_ = 0;
    TResultatRayon dernierTir_ = rrSortie;
};

} // namespace brivanto
