/*
 * Keeps whole copies of the level in two stacks, one for undo and one for redo, plus the copy
 * taken when a gesture opened. A finished gesture goes through the same path as a single change,
 * and undo and redo are one exchange run in opposite directions.
 */
#include "core/HistoriqueEdition.h"

namespace brivanto {

void HistoriqueEdition::noter(const NiveauEdite& avant) {
    avant_.push_back(avant);
    // The 201st state drops the oldest. The exchange in `passer` needs no such trim: it moves one
    // state across, so both stacks together stay within `Capacite`.
    if (avant_.size() > Capacite) {
        avant_.pop_front();
    }
    apres_.clear();
}

void HistoriqueEdition::debutGeste(const NiveauEdite& niveau) {
    finGeste(niveau);
    avantGeste_ = niveau;
}

bool HistoriqueEdition::finGeste(const NiveauEdite& niveau) {
    if (!avantGeste_) {
        return false;
    }
    const bool change = !niveau.memeContenu(*avantGeste_);
    if (change) {
        noter(*avantGeste_);
    }
    avantGeste_.reset();
    return change;
}

bool HistoriqueEdition::passer(std::deque<NiveauEdite>& depuis, std::deque<NiveauEdite>& vers,
                               NiveauEdite& niveau) {
    if (depuis.empty()) {
        return false;
    }
    // Saved before the next line overwrites `niveau`.
    vers.push_back(niveau);
    niveau = std::move(depuis.back());
    depuis.pop_back();
    // The level comes back without the beam it had: it is traced again at the next tick.
    niveau.plateau().effacerRayon();
    niveau.plateau().retracer = true;
    return true;
}

bool HistoriqueEdition::annuler(NiveauEdite& niveau) {
    return passer(avant_, apres_, niveau);
}

bool HistoriqueEdition::retablir(NiveauEdite& niveau) {
    return passer(apres_, avant_, niveau);
}

void HistoriqueEdition::vider() {
    avant_.clear();
    apres_.clear();
    avantGeste_.reset();
}

} // namespace brivanto
