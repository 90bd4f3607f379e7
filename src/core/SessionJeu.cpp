/*
 * Keeps the state of a run of levels around one game model: the level's number, the end-of-file
 * flag and the mirror chosen by keyboard. Progress is stored by level key, not by number, so the
 * number-based answers are worked out through the key list given to connaitreNiveaux. A load goes
 * through quitterNiveau then charger, and gagner or perdre stops the clock and returns what to do
 * next.
 */
#include "core/SessionJeu.h"

#include "core/CleNiveau.h"

namespace brivanto {

SessionJeu::SessionJeu(Progression* progression) : progression_(progression) {}

SessionJeu SessionJeu::essai(const Niveau& niveau, const TaillesPieces& tailles) {
    SessionJeu s;
    s.seul_ = NiveauSeul{niveau, tailles};
    s.nbNiveaux_ = 1;
    return s;
}

SessionJeu SessionJeu::inedit(ReferenceProposition reference, const Niveau& niveau,
                              const TaillesPieces& tailles) {
    // Adding the reference makes estEssai false, so a loss gives Question and a win gives Inedit.
    SessionJeu s = essai(niveau, tailles);
    s.reference_ = reference;
    return s;
}

void SessionJeu::connaitreNiveaux(std::vector<std::string> cles) {
    cles_ = std::move(cles);
    nbNiveaux_ = static_cast<int>(cles_.size());
}

std::string SessionJeu::cle(int numero) const {
    return numero >= 1 && numero <= static_cast<int>(cles_.size())
               ? cles_[static_cast<std::size_t>(numero - 1)]
               : std::string();
}

bool SessionJeu::motDePasseDemande(int numero) const {
    if (numero <= 1) {
        return false;
    }
    const std::string c = cle(numero);
    // A number outside the known keys yields an empty key, which counts as not reached, so the
    // password is asked.
    return c.empty() || !progression_ || progression_->atteints().count(c) == 0;
}

std::set<int> SessionJeu::gagnes() const {
    std::set<int> numeros;
    if (!progression_) {
        return numeros;
    }
    const std::set<std::string> gagnes = progression_->gagnes();
    for (std::size_t i = 0; i < cles_.size(); ++i) {
        if (gagnes.count(cles_[i]) > 0) {
            numeros.insert(static_cast<int>(i) + 1);
        }
    }
    return numeros;
}

int SessionJeu::niveauPropose() const {
    if (!progression_) {
        return 1;
    }
    const std::set<std::string> atteints = progression_->atteints();
    const std::set<std::string> gagnes = progression_->gagnes();
    for (std::size_t i = 0; i < cles_.size(); ++i) {
        if (atteints.count(cles_[i]) > 0 && gagnes.count(cles_[i]) == 0) {
            return static_cast<int>(i) + 1;
        }
    }
    return 1;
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
        progression_->noterAtteint(cleNiveau(niveau));
    }
    return e;
}

Evenements SessionJeu::rechargerSeul() {
    quitterNiveau();
    // Needs a session built by essai or inedit, since seul_ is read without a test.
    return charger(1, seul_->niveau, seul_->tailles);
}

SessionJeu::Suite SessionJeu::gagner() {
    modele_.arreterHorloge();
    if (seul_) {
        return reference_ ? Suite::Inedit : Suite::FinEssai;
    }
    if (progression_) {
        // The key comes from the level still held by the model, so this must run before another is
        // loaded.
        progression_->noterGagne(cleNiveau(modele_.niveau()));
        // Won, the next level is open, whether or not the player goes on to it now.
        if (const std::string suivant = cle(numNiveau_ + 1); !suivant.empty()) {
            progression_->noterAtteint(suivant);
        }
    }
    if (numNiveau_ < nbNiveaux_) {
        return Suite::Question;
    }
    // Nothing may run any more, nor report a loss.
    tousGagnes_ = true;
    // With tousGagnes_ set, enJeu is false and retourFenetre no longer restarts the clock.
    return Suite::TousGagnes;
}

void SessionJeu::viderPlateau() {
    modele_.masquer();
    miroirChoisi_ = -1;
}

SessionJeu::Suite SessionJeu::perdre() {
    modele_.arreterHorloge();
    return estEssai() ? Suite::FinEssai : Suite::Question;
}

bool SessionJeu::suspendre() {
    // Read before the stop: a nested call gets false, so its reprendre leaves the clock stopped
    // for the outer one.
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
    for (int pas = 1; pas <= n; ++pas) {
        // C++ remainders can be negative, hence the added n: with 4 mirrors, going back from 0
        // gives -1, then 3. The last step returns to the starting mirror, and if none is visible
        // the choice stays unchanged.
        const int i = ((depart + sens * pas) % n + n) % n;
        if (p.miroirs[static_cast<std::size_t>(i)].boite.visible) {
            miroirChoisi_ = i;
            return;
        }
    }
}

} // namespace brivanto
