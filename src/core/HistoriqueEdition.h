#pragma once
// The editor's undo and redo: the level on show before each change, and after each undone one.
// A mouse gesture, from the press to the last release (or to whatever ends it early: a box, a
// lost focus, a load), is one change however many moves it makes; so is each command.

#include "core/NiveauEdite.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace brivanto {

class HistoriqueEdition {
public:
    static constexpr std::size_t Capacite = 200;

    // A change was made; `avant` is the level as it was before. What was undone is forgotten.
    void noter(const NiveauEdite& avant);

    // A gesture begins on `niveau` (one left open ends first, as a change of its own).
    void debutGeste(const NiveauEdite& niveau);
    // The gesture ends: one change when `niveau` differs from where it began. True when noted.
    bool finGeste(const NiveauEdite& niveau);
    bool gesteOuvert() const { return avantGeste_.has_value(); }
    // Runs `changer`, which changes `niveau`, as one change; inside a gesture, as part of it.
    // True when noted as a change of its own.
    template <class F> bool modifier(NiveauEdite& niveau, F changer) {
        if (gesteOuvert()) {
            changer();
            return false;
        }
        debutGeste(niveau);
        try {
            changer();
        } catch (...) {
            finGeste(niveau);
            throw;
        }
        return finGeste(niveau);
    }

    bool peutAnnuler() const { return !avant_.empty(); }
    bool peutRetablir() const { return !apres_.empty(); }
    // `niveau` goes back one change (forward one undone change); false when there is none.
    bool annuler(NiveauEdite& niveau);
    bool retablir(NiveauEdite& niveau);
    void vider();

private:
    // `niveau` takes the last state of `depuis`, and `vers` keeps the one it had.
    static bool passer(std::deque<NiveauEdite>& depuis, std::deque<NiveauEdite>& vers,
                       NiveauEdite& niveau);

    std::deque<NiveauEdite> avant_;
    std::deque<NiveauEdite> apres_;
    std::optional<NiveauEdite> avantGeste_;
};

} // namespace brivanto
