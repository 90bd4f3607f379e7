#pragma once
// The bottom of the play window: the emitter's time bar (yellow) over the level's (red), and
// the line under them, all as the mid-end says.

#include "core/Proposeur.h"

#include <optional>
#include <string>

class QLabel;

namespace brivanto {

class Jauge;
class Partie;
class TFeuilleJeu;

class PanneauJeu {
public:
    // Builds itself into the window's Panel1 and a line under it.
    explicit PanneauJeu(TFeuilleJeu& fenetre);

    Jauge* const gauTpsLaser;
    Jauge* const gauTpsNiveau;
    QLabel* const lblStatut;

    // The bars and the line follow the level on show: hidden before a level, during the next
    // one's password screen and once all are won; their figures and tooltips otherwise.
    void montrer(const Partie& partie);

private:
    // What the panel last showed, read from the model: an equal one changes nothing on screen
    // (a move of the pointer, a beat of the redraw tick).
    struct Apercu {
        bool visibles = false;
        int numero = 0, tempsNiveau = 0, totalNiveau = 0, tempsEmetteur = 0, totalEmetteur = 0;
        std::string titre;
        bool essai = false;
        std::optional<ReferenceProposition> inedit;
        bool operator==(const Apercu&) const = default;
    };
    std::optional<Apercu> montre_;
};

} // namespace brivanto
