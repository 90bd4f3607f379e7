/*
 * Judges a level by four means: the boxes of its pieces, a trace of the beam, a short run of the
 * game's model, and the solver's figures. defautsNiveau gathers the verdicts, taking the first
 * solution and the difficulty from its caller, while coupDOeilSansPerte runs the solver again on
 * the state the look leaves. The checks share no state, since each builds its own board or model
 * from the level.
 */
#include "core/QualiteNiveau.h"

#include "core/ModeleJeu.h"

namespace brivanto {

bool dansLAire(const Niveau& niveau, const TaillesPieces& tailles) {
    const Plateau p = plateauDuNiveau(niveau, tailles);
    // Both edges count as inside: a box 80 wide fits at left 700 (700 + 80 = 780) but not at 701.
    // Visibility is not looked at, so a hidden piece must fit too.
    const auto dedans = [](const Boite& b) {
        return b.gauche >= 0 && b.haut >= 0 && b.gauche + b.largeur <= LargeurAire &&
               b.haut + b.hauteur <= HauteurAire;
    };
    for (int i = 0; i < p.nbMiroirs; ++i) {
        if (!dedans(p.miroirs[static_cast<std::size_t>(i)].boite)) {
            return false;
        }
    }
    for (int i = 0; i < p.nbObstacles; ++i) {
        if (!dedans(p.obstacles[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    return dedans(p.emetteur) && dedans(p.cible);
}

// Ends because each further turn hides one visible brick, which the tracer then passes through.
// The bricks stay hidden in the caller's board.
TResultatRayon tirerJusquAuBout(Plateau& plateau, std::vector<int>* detruits) {
    for (;;) {
        const TResultatRayon r = plateau.tracer();
        // With no obstacle struck the slot is -1 and this cast gives a huge index, so the result
        // must be tested before the slot is used.
        const auto touche = static_cast<std::size_t>(plateau.rayon().obstacleTouche);
        if (r != rrObstacle || plateau.sortesObstacles[touche] != SorteDestructible) {
            return r;
        }
        if (detruits != nullptr) {
            detruits->push_back(static_cast<int>(touche));
        }
        plateau.obstacles[touche].visible = false;
    }
}

PremierAllumage premierAllumage(const Niveau& niveau, const TaillesPieces& tailles) {
    Plateau p = plateauDuNiveau(niveau, tailles);
    std::vector<int> detruits;
    const TResultatRayon r = tirerJusquAuBout(p, &detruits);
    // Each brick lengthens the beam's time: two bricks need SecondesReaction + 2 *
    // SecondesExplosion.
    const int rayon = SecondesReaction + SecondesExplosion * static_cast<int>(detruits.size());
    return {r == rrCible && emetteurTient(niveau.emetteur.temps, rayon), r == rrLaser};
}

bool coupDOeilSansPerte(const Niveau& niveau, const TaillesPieces& tailles) {
    ModeleJeu jeu;
    jeu.charger(niveau, tailles);
    jeu.setDessinEnMarche(true);
    jeu.changerActif(true);
    // A win at the first look is no loss: premierAllumage tells it.
    const Evenements regard = jeu.avancer(IntervalleSecondeMs);
    if (regard.fin()) {
        return regard.gagne;
    }
    jeu.changerActif(false);
    if (jeu.avancer(IntervalleDessinMs).fin()) {
        return false;
    }
    // Solved from the model's state, not from `niveau`, so that what the look used up counts.
    return resoudreDepuis(jeu.niveauRestant(), tailles, jeu.anglesActuels()).resoluble;
}

std::vector<DefautNiveau> defautsNiveau(const Niveau& niveau, const ResultatSolveur& solution,
                                        const Difficulte& difficulte,
                                        const TaillesPieces& tailles) {
    std::vector<DefautNiveau> d;
    if (!dansLAire(niveau, tailles)) {
        d.push_back(DefautNiveau::HorsAire);
    }
    if (!solution.resoluble || !solution.complet) {
        // An unsolved level is reported as such only, its count of changes not being read.
        d.push_back(DefautNiveau::Insoluble);
    } else if (solution.changements < 1) {
        d.push_back(DefautNiveau::RienATourner);
    }
    const PremierAllumage premier = premierAllumage(niveau, tailles);
    if (premier.gagne) {
        d.push_back(DefautNiveau::GagneAuPremierAllumage);
    }
    if (premier.renvoye) {
        d.push_back(DefautNiveau::RenvoyeAuPremierAllumage);
    }
    if (!coupDOeilSansPerte(niveau, tailles)) {
        d.push_back(DefautNiveau::PerduAuCoupDOeil);
    }
    // An unfinished count fails whatever its share, and so does a share of exactly 0.05.
    if (!difficulte.complete || difficulte.partGagnante >= PartGagnanteMax) {
        d.push_back(DefautNiveau::GagneParHasard);
    }
    return d;
}

const char* texteDefaut(DefautNiveau defaut) {
    switch (defaut) {
    case DefautNiveau::HorsAire:
        return "une pièce sort de l'aire de 780 x 520";
    case DefautNiveau::Insoluble:
        return "le niveau ne se gagne pas dans ses temps";
    case DefautNiveau::RienATourner:
        return "le niveau se gagne sans tourner un miroir";
    case DefautNiveau::GagneAuPremierAllumage:
        return "le premier allumage gagne";
    case DefautNiveau::RenvoyeAuPremierAllumage:
        return "le premier allumage renvoie le rayon dans l'émetteur";
    case DefautNiveau::PerduAuCoupDOeil:
        return "un coup d'œil d'une seconde au rayon perd le niveau";
    case DefautNiveau::GagneParHasard:
        return "trop de réglages des miroirs gagnent";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

} // namespace brivanto
