#pragma once
// The editor's undo and redo: the level on show before each change, and after each undone one.

#include "core/NiveauEdite.h"

#include <cstddef>
#include <deque>

namespace brivanto {

class HistoriqueEdition {
public:
    static constexpr std::size_t Capacite = 200;

    // A change was made; `avant` is the level as it was before. What was undone is forgotten.
    void noter(const NiveauEdite& avant);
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
};

} // namespace brivanto
