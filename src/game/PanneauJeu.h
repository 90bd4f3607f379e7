#pragma once
// The bottom of the play window: the emitter's time bar (yellow) over the level's (red), and
// the line under them, all as the mid-end says.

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
};

} // namespace brivanto
