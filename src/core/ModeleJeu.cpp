/*
 * Runs one level as a set of clocks over a board. avancer cuts the time it is given into waits
 * that end on the next due tick, and those ticks spend the emitter's time, count obstacles down,
 * spend the level's time and trace the beam. Turning a mirror or switching the emitter on does not
 * trace at once: plateau_.retracer is the mark, and the next redraw tick traces and settles win,
 * loss or countdown. What happened goes back in an Evenements. charger has to come first: until
 * then nothing is traced and the level clock does not start.
 */
#include "core/ModeleJeu.h"

#include "core/Cp1252.h"
#include "core/Miroir.h"

#include <algorithm>

namespace brivanto {

void Evenements::jouer(Son son) {
    if (!joue(son)) {
        sons.push_back(son);
    }
}

bool Evenements::joue(Son son) const {
    return std::find(sons.begin(), sons.end(), son) != sons.end();
}

bool Evenements::perdu(CausePerte cause) const {
    return std::find(pertes.begin(), pertes.end(), cause) != pertes.end();
}

void Evenements::ajouter(const Evenements& autres) {
    trace |= autres.trace;
    affichage |= autres.affichage;
    gagne |= autres.gagne;
    // Losses are appended without looking for doubles, so their order of telling is kept; only the
    // sounds are filtered.
    pertes.insert(pertes.end(), autres.pertes.begin(), autres.pertes.end());
    obstaclesDetruits.insert(obstaclesDetruits.end(), autres.obstaclesDetruits.begin(),
                             autres.obstaclesDetruits.end());
    // Going through jouer keeps each sound single: Miroir merged with Miroir, Laser gives Miroir,
    // Laser.
    for (Son son : autres.sons) {
        jouer(son);
    }
    // A default value in the other set means nothing to say, so it must not wipe out a refusal, or
    // below an editor request, already recorded here.
    if (autres.refus != Refus::Aucun) {
        refus = autres.refus;
    }
    essaiFini |= autres.essaiFini;
    quitter |= autres.quitter;
    if (autres.editeur >= 0) {
        editeur = autres.editeur;
    }
}

Evenements ModeleJeu::charger(const Niveau& niveau, const TaillesPieces& tailles) {
    Plateau nouveau = plateauDuNiveau(niveau, tailles);
    // The bounds belong to the window rather than to the level, so they are carried over before
    // the old board is replaced.
    nouveau.largeur = plateau_.largeur;
    nouveau.hauteur = plateau_.hauteur;
    // The obstacle struck last is remembered from one level to the next; at worst it pauses
    // a countdown that is not running.
    nouveau.obstacleTouche = plateau_.obstacleTouche;
    plateau_ = nouveau;
    niveau_ = niveau;
    tailles_ = tailles;
    charge_ = true;
    actif_ = false;
    // A whole new Chrono, not just a stop: it also drops the part of a second the emitter had
    // spent in the level before.
    emetteur_ = {};
    compteurs_.fill(PasExplosion);
    decomptes_.fill({});
    enAttente_ = 0;
    titre_ = cp1252VersUtf8(niveau.titre);
    motDePasse_ = cp1252VersUtf8(niveau.motDePasse);
    tempsNiveau_ = niveau.tpsNiveau;
    tempsRestant_ = niveau.tpsNiveau;
    // The reset is needed before demarrer, which leaves a running clock untouched; without it the
    // new level would inherit the old one's partial second.
    horloge_ = {};
    horloge_.demarrer();
    Evenements e;
    if (plateau_.nbMiroirs > 0) {
        e.jouer(Son::Miroir); // each mirror is drawn at its first angle
    }
    return e;
}

// charge_ and the time left stay as they are; only the pieces, the emitter and the level's clocks
// are put out. The redraw clock belongs to the window's display and goes on.
void ModeleJeu::masquer() {
    plateau_.masquerPieces();
    actif_ = false;
    emetteur_ = {};
    decomptes_.fill({});
    horloge_ = {};
    enAttente_ = 0;
}

void ModeleJeu::dimensionner(int largeur, int hauteur) {
    plateau_.largeur = largeur;
    plateau_.hauteur = hauteur;
}

// --- Time ----------------------------------------------------------------------------------

void ModeleJeu::setDessinEnMarche(bool enMarche) {
    if (enMarche) {
        dessin_.demarrer();
    } else {
        dessin_.enMarche = false;
    }
}

void ModeleJeu::demarrerHorloge() {
    if (charge_) {
        horloge_.demarrer();
    }
}

void ModeleJeu::arreterHorloge() {
    horloge_.enMarche = false;
}

bool ModeleJeu::enMouvement() const {
    return prochainTick() >= 0;
}

int ModeleJeu::prochainChangement() const {
    // Time left over from a call that ended on a win or a loss runs first at the next one.
    const int delai = prochainTick(true);
    // The wait is counted from the last time passed, so pending time shortens it: a tick 50 ms
    // away with 30 ms pending is 20 ms away, and with 80 ms pending it is due now, hence the floor
    // at 0.
    return delai < 0 ? -1 : std::max(0, delai - enAttente_);
}

int ModeleJeu::prochainTick(bool dessinUtileSeulement) const {
    int delai = -1;
    // Keeps the smallest remainder among running clocks, -1 standing for none yet. A countdown 70
    // ms into its 100 leaves 30, a redraw 10 ms into its 50 leaves 40, so the answer is 30.
    const auto voir = [&](const Chrono& c, int periode) {
        if (c.enMarche) {
            const int reste = std::max(0, periode - c.ecoule);
            delai = delai < 0 ? reste : std::min(delai, reste);
        }
    };
    voir(emetteur_, IntervalleSecondeMs);
    for (int i = 0; i < plateau_.nbObstacles; ++i) {
        voir(decomptes_[static_cast<std::size_t>(i)], IntervalleDecompteMs);
    }
    voir(horloge_, IntervalleSecondeMs);
    // The redraw tick does nothing unless a trace waits (tickDessin).
    if (!dessinUtileSeulement || (charge_ && plateau_.retracer && actif_)) {
        voir(dessin_, IntervalleDessinMs);
    }
    return delai;
}

// Stopped clocks keep their elapsed time, which is how the emitter's partial second survives being
// switched off. avancer passes at most the shortest wait, so no running clock goes beyond its
// period.
void ModeleJeu::laisserPasser(int ms) {
    for (Chrono* c : {&emetteur_, &horloge_, &dessin_}) {
        if (c->enMarche) {
            c->ecoule += ms;
        }
    }
    for (Chrono& c : decomptes_) {
        if (c.enMarche) {
            c.ecoule += ms;
        }
    }
}

Evenements ModeleJeu::avancer(int ms) {
    Evenements e;
    enAttente_ += std::max(0, ms);
    for (;;) {
        const int delai = prochainTick();
        // A tick falling exactly at the end of the time given runs in this call. With only a fresh
        // redraw clock running, 120 ms gives ticks at 50 and 100, and the last 20 ms are kept in
        // its elapsed time.
        if (delai < 0 || delai > enAttente_) {
            laisserPasser(enAttente_);
            enAttente_ = 0;
            return e;
        }
        laisserPasser(delai);
        enAttente_ -= delai;
        // The ticks due now, in their order; each starts its next period as it runs.
        const auto du = [](Chrono& c, int periode) {
            if (c.enMarche && c.ecoule >= periode) {
                // Setting 0 loses nothing, because each wait stops at the first period to be
                // reached.
                c.ecoule = 0;
                return true;
            }
            return false;
        };
        if (du(emetteur_, IntervalleSecondeMs)) {
            secondeEmetteur();
            e.affichage = true;
        }
        for (int i = 0; i < plateau_.nbObstacles; ++i) {
            if (du(decomptes_[static_cast<std::size_t>(i)], IntervalleDecompteMs)) {
                decompte(i, e);
                e.affichage = true;
            }
        }
        if (du(horloge_, IntervalleSecondeMs)) {
            secondeNiveau(e);
            e.affichage = true;
            // Leaving here keeps enAttente_ for the next call. A redraw due at this same instant
            // has not been reset, so it runs first then, after a wait of 0.
            if (e.fin()) {
                return e;
            }
        }
        if (du(dessin_, IntervalleDessinMs)) {
            tickDessin(e);
            if (e.fin()) {
                return e;
            }
        }
    }
}

void ModeleJeu::secondeEmetteur() {
    uint8_t& temps = plateau_.tempsEmetteur;
    // The unlimited value must not be counted down, and 0 must stay 0 instead of wrapping round in
    // an unsigned byte. Reaching 0 does not end the level here; secondeNiveau finds it at the next
    // level second, which can be this very instant since the emitter ticks first.
    if (temps != TempsIllimite && temps != 0) {
        temps = static_cast<uint8_t>(temps - SecondesParTopHorloge);
    }
}

void ModeleJeu::secondeNiveau(Evenements& e) {
    // An unlimited level keeps the nonzero value loaded by charger, so the test for 0 below does
    // not catch it.
    if (tempsNiveau_ != TempsIllimite) {
        tempsRestant_ = std::max(0, tempsRestant_ - SecondesParTopHorloge);
    }
    if (tempsRestant_ == 0) {
        e.pertes.push_back(CausePerte::TempsEcoule);
    }
    if (emetteurEpuise()) {
        e.pertes.push_back(CausePerte::EmetteurEpuise);
    }
    if (e.fin()) {
        arreterHorloge();
    }
}

// --- The emitter ---------------------------------------------------------------------------

Evenements ModeleJeu::changerActif(bool actif) {
    // With no time left, a request to switch on becomes a switch off: the beam is erased and no
    // sound is asked for.
    actif_ = plateau_.tempsEmetteur > 0 && actif;
    Evenements e;
    if (actif_) {
        // Its time is spent while it is on: a tap shorter than a second still spends it.
        emetteur_.enMarche = true;
        e.jouer(Son::Laser);
        plateau_.retracer = true;
    } else {
        // Only the running flag drops. Three taps of 400 ms thus add up to 1200 ms: one second
        // tick, with 200 ms kept for the next tap.
        emetteur_.enMarche = false;
        plateau_.effacerRayon();
    }
    return e;
}

// --- The mirrors ---------------------------------------------------------------------------

Evenements ModeleJeu::tournerMiroir(int indice, int angle) {
    Evenements e;
    if (plateau_.tournerMiroir(indice, angle)) {
        e.jouer(Son::Miroir);
    }
    return e;
}

Evenements ModeleJeu::amenerMiroir(int indice, int angle) {
    Evenements e;
    if (plateau_.amenerMiroir(indice, angle)) {
        e.jouer(Son::Miroir);
    }
    return e;
}

Evenements ModeleJeu::pointeurSurMiroir(int indice, EtatsPointeur etats, int x, int y) {
    Evenements e;
    if (etats == BoutonGauche) {
        e = tournerMiroir(indice, angleVersCurseur(x, y));
    }
    plateau_.retracer = true;
    return e;
}

// --- The obstacles -------------------------------------------------------------------------

EtatObstacle ModeleJeu::etatObstacle(int indice) const {
    const int c = compteur(indice);
    // The order of the tests matters: a running countdown that has not made its first step still
    // has its full count and must read as Explosion, not Intact. Paused before that step, it reads
    // Intact again.
    if (c == 0) {
        return EtatObstacle::Detruit;
    }
    if (decompteEnMarche(indice)) {
        return EtatObstacle::Explosion;
    }
    return c == PasExplosion ? EtatObstacle::Intact : EtatObstacle::Pause;
}

void ModeleJeu::destruction(int indice, bool demarrer) {
    const std::size_t i = static_cast<std::size_t>(indice);
    Chrono& c = decomptes_[i];
    // Starting a countdown already running changes nothing, so a beam held on an obstacle does not
    // delay its next step. After a pause the count resumes where it was, but the step begins
    // afresh.
    if (demarrer && plateau_.sortesObstacles[i] == SorteDestructible && compteurs_[i] > 0) {
        c.demarrer();
    } else {
        c.enMarche = false;
    }
}

void ModeleJeu::decompte(int indice, Evenements& e) {
    const std::size_t i = static_cast<std::size_t>(indice);
    // destruction refuses to start at 0 and the clock stops below on reaching it, so the unsigned
    // count does not wrap.
    if (--compteurs_[i] == 0) {
        // The beam ended on a piece that is now gone. It is erased and marked for tracing, and the
        // redraw tick, which comes after the countdowns, follows its new path.
        plateau_.effacerRayon();
        plateau_.obstacles[i].visible = false;
        decomptes_[i].enMarche = false;
        plateau_.retracer = true;
        e.obstaclesDetruits.push_back(indice);
    }
}

// --- The redraw tick -----------------------------------------------------------------------

// When something changed and the emitter is on, the beam is traced and its end decides: the
// target wins, the emitter breaks (its time drops to 0) and loses, an obstacle starts its
// countdown and every other one pauses; elsewhere the obstacle struck last pauses. A winning
// or losing beam stays on show.
void ModeleJeu::tickDessin(Evenements& e) {
    // The mark is left standing when the emitter is off, so a change made meanwhile is not
    // forgotten.
    if (!charge_ || !plateau_.retracer || !actif_) {
        return;
    }
    e.trace = true;
    e.affichage = true;
    dernierTir_ = plateau_.tracer();
    plateau_.retracer = false;
    const int touche = plateau_.obstacleTouche;
    switch (dernierTir_) {
    case rrLaser:
        // The beam that lost stays on show while the loss is told.
        plateau_.tempsEmetteur = 0;
        e.jouer(Son::LasCasse);
        e.pertes.push_back(CausePerte::RayonRenvoye);
        arreterHorloge();
        break;
    case rrObstacle:
        destruction(touche, true);
        for (int i = 0; i < plateau_.nbObstacles; ++i) {
            if (i != touche) {
                destruction(i, false);
            }
        }
        break;
    case rrCible:
        e.gagne = true;
        arreterHorloge();
        break;
    default:
        // A negative index means no obstacle has been struck yet.
        if (touche >= 0) {
            destruction(touche, false);
        }
        break;
    }
}

bool ModeleJeu::perteTient(CausePerte cause) const {
    if (!charge_) {
        return false;
    }
    switch (cause) {
    case CausePerte::TempsEcoule:
        return tempsRestant_ == 0;
    case CausePerte::EmetteurEpuise:
    // A beam sent back sets the emitter's time to 0 in tickDessin, so one test serves both causes.
    case CausePerte::RayonRenvoye:
        return emetteurEpuise();
    }
    return false;
}

Niveau ModeleJeu::niveauRestant() const {
    Niveau n = niveau_;
    n.obstacles.clear();
    for (std::size_t i = 0; i < niveau_.obstacles.size(); ++i) {
        // Relies on board slots and level obstacles sharing the same index, the level's list being
        // unchanged since charger.
        if (plateau_.obstacles[i].visible) {
            n.obstacles.push_back(niveau_.obstacles[i]);
        }
    }
    n.emetteur.temps = plateau_.tempsEmetteur;
    // The cast fits: the time left starts from a byte and only goes down.
    n.tpsNiveau = static_cast<uint8_t>(tempsRestant_);
    return n;
}

std::vector<int> ModeleJeu::anglesActuels() const {
    std::vector<int> angles;
    for (int i = 0; i < plateau_.nbMiroirs; ++i) {
        angles.push_back(plateau_.miroirs[static_cast<std::size_t>(i)].angle);
    }
    return angles;
}

} // namespace brivanto
