/*
 * Runs a level on calls from outside, with the board's `retracer` flag as the link between them.
 * Switching the emitter on or destroying an obstacle sets the flag; the next `tickDessin` with the
 * emitter on traces the beam, clears the flag and acts on where the beam ended. A countdown
 * started there advances through `decompte`, whose last tick removes the obstacle and asks for a
 * new trace.
 */
#include "core/ModeleJeu.h"

#include "core/Cp1252.h"

#include <algorithm>

namespace brivanto {

// A sound is kept once per call; with two places, a third different one is dropped.
void Evenements::jouer(Son son) {
    if (!joue(son) && nbSons < static_cast<int>(sons.size())) {
        sons[static_cast<std::size_t>(nbSons++)] = son;
    }
}

bool Evenements::joue(Son son) const {
    // The search stops at `nbSons` because unused entries are zero, which equals Son::Miroir and
    // would be found by mistake.
    return std::find(sons.begin(), sons.begin() + nbSons, son) != sons.begin() + nbSons;
}

Evenements ModeleJeu::charger(const Niveau& niveau, const TaillesPieces& tailles) {
    Plateau nouveau = plateauDuNiveau(niveau, tailles);
    // The play area belongs to the window, not to the level, so it is carried over before the old
    // board is replaced.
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
    compteurs_.fill(PasExplosion);
    enMarche_.fill(false);
    titre_ = cp1252VersUtf8(niveau.titre);
    motDePasse_ = cp1252VersUtf8(niveau.motDePasse);
    tempsNiveau_ = niveau.tpsNiveau;
    tempsRestant_ = niveau.tpsNiveau;
    Evenements e;
    if (plateau_.nbMiroirs > 0) {
        e.jouer(Son::Miroir); // each mirror is drawn at its first angle
    }
    return e;
}

void ModeleJeu::masquer() {
    plateau_.masquerPieces();
}

void ModeleJeu::dimensionner(int largeur, int hauteur) {
    plateau_.largeur = largeur;
    plateau_.hauteur = hauteur;
}

Evenements ModeleJeu::changerActif(bool actif) {
    actif_ = plateau_.tempsEmetteur > 0 && actif;
    Evenements e;
    if (actif_) {
        e.jouer(Son::Laser);
        plateau_.retracer = true;
    } else {
        plateau_.effacerRayon();
    }
    return e;
}

void ModeleJeu::secondeEmetteur() {
    uint8_t& temps = plateau_.tempsEmetteur;
    // Unlimited time does not run down, and taking time from 0 would wrap the byte round and
    // revive a spent emitter.
    if (temps != TempsIllimite && temps != 0) {
        temps = static_cast<uint8_t>(temps - SecondesParTopHorloge);
    }
}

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

EtatObstacle ModeleJeu::etatObstacle(int indice) const {
    const int c = compteur(indice);
    // Zero is tested first, so destroyed wins over the other states; a stopped count is intact
    // when full and paused when partly used.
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
    // Pausing leaves the count alone, so a restart resumes it. The test above 0 keeps a destroyed
    // obstacle from starting again and its byte from wrapping in `decompte`.
    enMarche_[i] =
        demarrer && plateau_.sortesObstacles[i] == SorteDestructible && compteurs_[i] > 0;
}

Evenements ModeleJeu::decompte(int indice) {
    const std::size_t i = static_cast<std::size_t>(indice);
    Evenements e;
    if (!enMarche_[i]) {
        return e;
    }
    if (--compteurs_[i] == 0) {
        plateau_.effacerRayon();
        plateau_.obstacles[i].visible = false;
        enMarche_[i] = false;
        plateau_.retracer = true;
        e.obstacleDetruit = indice;
    }
    return e;
}

Evenements ModeleJeu::tickDessin() {
    Evenements e;
    if (!charge_ || !plateau_.retracer || !actif_) {
        return e;
    }
    e.trace = true;
    dernierTir_ = plateau_.tracer();
    plateau_.retracer = false;
    const int touche = plateau_.obstacleTouche;
    switch (dernierTir_) {
    case rrLaser:
        // The beam that lost stays on show while the loss is told.
        plateau_.tempsEmetteur = 0;
        e.jouer(Son::LasCasse);
        e.perte = CausePerte::RayonRenvoye;
        break;
    case rrObstacle:
        // After this case at most one countdown runs, that of the obstacle just struck.
        destruction(touche, true);
        for (int i = 0; i < plateau_.nbObstacles; ++i) {
            if (i != touche) {
                destruction(i, false);
            }
        }
        break;
    case rrCible:
        e.gagne = true;
        break;
    default:
        // `touche` can still name an obstacle struck by an earlier trace, or be negative when
        // there is none.
        if (touche >= 0) {
            destruction(touche, false);
        }
        break;
    }
    return e;
}

Niveau ModeleJeu::niveauRestant() const {
    Niveau n = niveau_;
    n.obstacles.clear();
    // Obstacle i of the stored level must be slot i of the board. The result closes up: with 1 of
    // 0 to 2 destroyed, obstacle 2 becomes 1.
    for (std::size_t i = 0; i < niveau_.obstacles.size(); ++i) {
        if (plateau_.obstacles[i].visible) {
            n.obstacles.push_back(niveau_.obstacles[i]);
        }
    }
    n.emetteur.temps = plateau_.tempsEmetteur;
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

bool ModeleJeu::secondeNiveau() {
    if (tempsNiveau_ != TempsIllimite) {
        // Held at 0 because the test below is for equality and would miss a negative rest.
        tempsRestant_ = std::max(0, tempsRestant_ - SecondesParTopHorloge);
    }
    return tempsRestant_ == 0;
}

} // namespace brivanto
