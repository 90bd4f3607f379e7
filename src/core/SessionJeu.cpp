#include "core/SessionJeu.h"

namespace brivanto {

SessionJeu::SessionJeu(Progression* progression) : progression_(progression) {}

SessionJeu SessionJeu::essai(const Niveau& niveau, const TaillesPieces& tailles) {
    SessionJeu s;
    s.essai_ = Essai{niveau, tailles};
    s.nbNiveaux_ = 1;
    return s;
}

bool SessionJeu::motDePasseDemande(int numero) const {
    return numero > 1 && !(progression_ && progression_->atteints().count(numero) > 0);
}

std::set<int> SessionJeu::gagnes() const {
    return progression_ ? progression_->gagnes() : std::set<int>{};
}

void SessionJeu::quitterNiveau() {
    modele_.masquer();
    miroirChoisi_ = -1;
}

Evenements SessionJeu::charger(int numero, const Niveau& niveau, const TaillesPieces& tailles) {
    const Evenements e = modele_.charger(niveau, tailles);
    numNiveau_ = numero;
    tousGagnes_ = false;
    miroirChoisi_ = -1;
    if (progression_) {
        progression_->noterAtteint(numero);
    }
    return e;
}

Evenements SessionJeu::rechargerEssai() {
    quitterNiveau();
    return charger(1, essai_->niveau, essai_->tailles);
}

SessionJeu::Suite SessionJeu::gagner() {
    modele_.arreterHorloge();
    if (essai_) {
        return Suite::FinEssai;
    }
    if (progression_) {
        progression_->noterGagne(numNiveau_);
    }
    if (numNiveau_ < nbNiveaux_) {
        return Suite::Question;
    }
    // Nothing may run any more, nor report a loss.
    tousGagnes_ = true;
    return Suite::TousGagnes;
}

void SessionJeu::viderPlateau() {
    modele_.masquer();
    miroirChoisi_ = -1;
}

SessionJeu::Suite SessionJeu::perdre() {
    modele_.arreterHorloge();
    return essai_ ? Suite::FinEssai : Suite::Question;
}

bool SessionJeu::suspendre() {
    const bool enMarche = modele_.horlogeEnMarche();
    modele_.arreterHorloge();
    return enMarche;
}

void SessionJeu::reprendre(bool enMarche) {
    if (enMarche) {
        modele_.demarrerHorloge();
    } else {
        modele_.arreterHorloge();
    }
}

void SessionJeu::retourFenetre() {
    if (enJeu()) {
        modele_.demarrerHorloge();
    }
}

void SessionJeu::choisirMiroir(int sens) {
    const Plateau& p = modele_.plateau();
    const int n = p.nbMiroirs;
    // With none chosen yet, Tab starts from the first mirror and Shift+Tab from the last.
    const int depart = miroirChoisi_ >= 0 ? miroirChoisi_ : (sens > 0 ? -1 : n);
    for (int essai = 1; essai <= n; ++essai) {
        const int i = ((depart + sens * essai) % n + n) % n;
        if (p.miroirs[static_cast<std::size_t>(i)].boite.visible) {
            miroirChoisi_ = i;
            return;
        }
    }
}

} // namespace brivanto
