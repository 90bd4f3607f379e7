#pragma once
// The beam: marched from a start point in 5-pixel steps, reflected by mirrors, stopped by
// obstacles, mirror backs, the emitter and the target. Pure geometry: the board draws.

#include <array>
#include <cstdint>

namespace brivanto {

enum TResultatRayon : uint8_t {
    rrSortie = 0,   // left the board
    rrLaser = 1,    // came back into the emitter
    rrObstacle = 2, // struck a visible obstacle
    rrMiroir = 3,   // struck the back of a mirror (or was trapped between mirrors)
    rrCible = 4,    // reached the target
};

const char* nomResultat(TResultatRayon r); // "rrSortie"...

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Boite {
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    int hauteur = 0;
    bool visible = true;
    bool operator==(const Boite&) const = default;
};

struct MiroirRayon {
    Boite boite;
    int angle = 0; // degrees, 0 to 359
    bool operator==(const MiroirRayon&) const = default;
};

// What the tracer reads of a board. The arrays are the board's slots 0 to count - 1; the
// tracer never keeps a pointer after it returns.
struct GeometriePlateau {
    int largeur = 0; // the board window's outer Width
    int hauteur = 0; // and outer Height
    Boite laser;     // counted even when hidden
    Boite cible;     // counted even when hidden
    const MiroirRayon* miroirs = nullptr;
    int nbMiroirs = 0;
    const Boite* obstacles = nullptr;
    int nbObstacles = 0;
};

// Bound on the reflections of one trace: two mirrors facing each other would otherwise send
// the beam back and forth for ever. The reflection that would pass it is refused as if that
// mirror had stopped the beam, so the trace ends as rrMiroir (held between mirrors, which
// neither wins nor loses), its last segment on that mirror's centre. As after any mirror hit,
// the tests that follow it on the same step, and on the steps that led there, still apply.
inline constexpr int MaxReflexions = 100;

struct Segment {
    Point depart;
    Point arrivee;
};

// The whole path, in path order (first segment leaves the start point). Fixed storage: a trace
// allocates nothing.
struct TraceRayon {
    TResultatRayon resultat = rrSortie;
    // Slot of the obstacle struck, as a board's ObstacleTouche is left: when several segments
    // end on obstacles, the earliest in path order (a recursive trace writes the nested ones
    // first). -1 if none.
    int obstacleTouche = -1;
    int nbSegments = 0;
    bool borne = false; // the reflection bound was reached
    std::array<Segment, MaxReflexions + 1> segments{};
};

// Where the beam goes on from a mirror it hits: trunc(Left + Width / 2), trunc(Top + Height / 2).
Point centreMiroir(const Boite& boite);

// The mirror rule for a beam at `a` meeting a mirror at `m` (both 0 to 359): true when the
// beam stops on the mirror's back; otherwise it leaves at angleReflechi(a, m).
bool miroirArrete(int a, int m);
int angleReflechi(int a, int m);

// Traces from (x, y) at `angle` degrees (0 to 359) over `plateau`.
void tracerRayon(const GeometriePlateau& plateau, int x, int y, int angle, TraceRayon& sortie);

// --- The trace one segment at a time ---------------------------------------------------------
// tracerRayon is built from the two steps below; a search that tries several angles for the
// mirror a segment meets uses them directly, since a segment's march never depends on the
// angle of any mirror, only on the boxes.

// How one segment's march ended, before the rule of the mirror met on its last step applies.
struct ArretSegment {
    Point arrivee;      // the final P: a piece's centre, or the last sample
    int miroir = -1;    // slot of the mirror hit on the last step, -1 if none
    Point centreMiroir; // that mirror's centre, where a reflected segment starts
    bool piece = false; // an obstacle, the emitter or the target matched after the mirror test:
                        // `resultat` then stands whatever the mirror does
    TResultatRayon resultat = rrSortie; // the piece's outcome, else rrSortie (the bounds)
    int obstacle = -1;                  // obstacle struck on the last step
};

ArretSegment marcherSegment(const GeometriePlateau& plateau, Point depart, int angle);

// The outcome of a path built segment by segment, settled as tracerRayon settles it.
struct IssueChemin {
    TResultatRayon resultat = rrSortie;
    bool decide = false; // `resultat` is final: later segments cannot change it
    int obstacleTouche = -1;
    int nbSegments = 0;
    bool borne = false;
};

// Adds to `issue` the segment marched at `angle` that ended on `arret`, `angleMiroir` being the
// angle of the mirror it hit (unused when none). Returns true when the path goes on, from
// `depart` at `angle`, both updated.
bool poursuivreChemin(IssueChemin& issue, const ArretSegment& arret, int angleMiroir, Point& depart,
                      int& angle);

} // namespace brivanto
