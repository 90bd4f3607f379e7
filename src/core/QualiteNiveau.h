#pragma once
// What a level the game ships or proposes must be, judged in one place: the shipped set's
// tests, the level proposer and its tests all take these checks.
//
// A good level fits the area every screen shows whole; is won within its clocks, with at least
// one mirror to turn; is neither won nor lost at the first switching on, the mirrors as they
// come; survives a first one-second look at the beam; and is not won by chance: under
// PartGagnanteMax of the mirrors' settings win.

#include "core/Difficulte.h"
#include "core/Niveau.h"
#include "core/Plateau.h"
#include "core/Solveur.h"
#include "core/TaillesPieces.h"

#include <cstdint>
#include <vector>

namespace brivanto {

// The area every screen shows whole, from the board's top-left corner.
inline constexpr int LargeurAire = 780;
inline constexpr int HauteurAire = 520;
// A level more of whose settings win than this can be won by chance.
inline constexpr double PartGagnanteMax = 0.05;

// Every piece of the level, at the size its picture gives it, lies inside the area.
bool dansLAire(const Niveau& niveau, const TaillesPieces& tailles = {});

// The emitter switched on and left on over `plateau` as it stands: each brick the beam rests on
// blows up, and the beam is traced again, until it ends elsewhere. The bricks go to `detruits`
// (when given), in the order they blow up; the last trace stays in plateau.rayon().
TResultatRayon tirerJusquAuBout(Plateau& plateau, std::vector<int>* detruits = nullptr);

// The emitter switched on once, the mirrors as the level gives them: whether that wins (the
// emitter's time allowing) or sends the beam back into the emitter. A level should do neither.
struct PremierAllumage {
    bool gagne = false;
    bool renvoye = false;
};
PremierAllumage premierAllumage(const Niveau& niveau, const TaillesPieces& tailles = {});

// A player's first move is often to switch the emitter on and look. One second of beam on the
// game's model, the mirrors as they come, then off: true when the level is not lost and can
// still be won (or was won at the look), so that no level is lost before the player has seen
// anything.
bool coupDOeilSansPerte(const Niveau& niveau, const TaillesPieces& tailles = {});

enum class DefautNiveau : uint8_t {
    HorsAire,
    Insoluble,    // not won within its clocks, or the search stopped at its bound
    RienATourner, // won without turning a mirror
    GagneAuPremierAllumage,
    RenvoyeAuPremierAllumage,
    PerduAuCoupDOeil,
    GagneParHasard, // PartGagnanteMax or more of the settings win, or the count stopped
};

// The faults of `niveau`, in the order above; none for a good level. `solution` and `difficulte`
// are the solver's answer and the figure for `niveau` with `tailles`.
std::vector<DefautNiveau> defautsNiveau(const Niveau& niveau, const ResultatSolveur& solution,
                                        const Difficulte& difficulte,
                                        const TaillesPieces& tailles = {});

// The fault in a few French words, for a designer's or a test's message.
const char* texteDefaut(DefautNiveau defaut);

} // namespace brivanto
