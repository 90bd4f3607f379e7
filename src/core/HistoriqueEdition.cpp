#include "core/HistoriqueEdition.h"

namespace brivanto {

namespace {

// The level comes back without the beam it had: it is traced again at the next tick.
void remettre(NiveauEdite& niveau, NiveauEdite&& etat) {
    niveau = std::move(etat);
    niveau.plateau().effacerRayon();
    niveau.plateau().retracer = true;
}

} // namespace

void HistoriqueEdition::noter(const NiveauEdite& avant) {
    avant_.push_back(avant);
    if (avant_.size() > Capacite) {
        avant_.pop_front();
    }
    apres_.clear();
}

bool HistoriqueEdition::annuler(NiveauEdite& niveau) {
    if (avant_.empty()) {
        return false;
    }
    apres_.push_back(niveau);
    NiveauEdite etat = std::move(avant_.back());
    avant_.pop_back();
    remettre(niveau, std::move(etat));
    return true;
}

bool HistoriqueEdition::retablir(NiveauEdite& niveau) {
    if (apres_.empty()) {
        return false;
    }
    avant_.push_back(niveau);
    NiveauEdite etat = std::move(apres_.back());
    apres_.pop_back();
    remettre(niveau, std::move(etat));
    return true;
}

void HistoriqueEdition::vider() {
    avant_.clear();
    apres_.clear();
}

} // namespace brivanto
