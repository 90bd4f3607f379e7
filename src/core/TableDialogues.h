#pragma once
// What each box and dialog of the play window does to the level's clocks, in one table. While
// one is open, the emitter's time, the obstacles' countdowns and the redraw tick run on (the
// player may see an obstacle blow up behind a question), unless the table says everything
// stands; only the level clock is stopped or kept running as each one wants.

#include "core/Requete.h"

namespace brivanto {

struct EffetDialogue {
    enum class Horloge : uint8_t {
        Continue,  // the level clock runs on, or stays stopped, as it was
        Suspendue, // stopped at the opening, put back as it was at the closing
    };
    Horloge horloge = Horloge::Continue;
    // The emitter is switched off before it opens (the about window)...
    bool eteintEmetteur = false;
    // ...and switched back to what it was once it closes (the quit question).
    bool rallumeEmetteur = false;
    // One of the program's own windows: closing it gives the play window the focus back, and
    // the level clock runs again while a level is in play. The system's boxes do not count.
    bool fenetreDuProgramme = false;
    // Nothing runs while it is open, not even the emitter, and every clock goes on from where
    // it stood: a sound heard to its end holds the game, and so does a box that only informs.
    bool toutSArrete = false;
};

const EffetDialogue& effetDialogue(Dialogue dialogue);

} // namespace brivanto
