#pragma once
// The pieces of one level on a board, slot by slot, and the beam on show over them: what the
// game model and the editor's level model share, and all the tracer reads.

#include "core/Niveau.h"
#include "core/Rayon.h"
#include "core/TaillesPieces.h"

#include <array>
#include <cstdint>

namespace brivanto {

// The board: the logical area in which levels are laid out and the beam runs.
inline constexpr int LargeurPlateau = 800;
inline constexpr int HauteurPlateau = 600;

enum class SortePiece : uint8_t { Miroir, Obstacle, Emetteur, Cible };

// One piece of a board: its kind and, for a mirror or an obstacle, its slot.
struct RefPiece {
    SortePiece sorte = SortePiece::Miroir;
    int indice = 0;
    bool operator==(const RefPiece&) const = default;
};

class Plateau {
public:
    // The bounds the beam leaves the board by.
    int largeur = LargeurPlateau;
    int hauteur = HauteurPlateau;

    // Slots 0 to nbMiroirs - 1 and 0 to nbObstacles - 1 hold the level's pieces; a piece that
    // is not visible (erased, destroyed, or a level still hidden) keeps its slot.
    std::array<MiroirRayon, MaxMiroirs> miroirs{};
    int nbMiroirs = 0;
    std::array<Boite, MaxObstacles> obstacles{};
    std::array<uint8_t, MaxObstacles> sortesObstacles{};
    int nbObstacles = 0;
    // The emitter and the target are on the board while visible; the tracer counts them
    // whatever their visibility.
    Boite emetteur{0, 0, 0, 0, false};
    int angleEmetteur = 0;
    uint8_t tempsEmetteur = 1; // seconds of beam left, 255: no limit
    Boite cible{0, 0, 0, 0, false};
    uint8_t sorteCible = 0;

    // The beam must be traced again at the next redraw tick.
    bool retracer = false;
    // Slot of the obstacle the last trace struck, -1 before any.
    int obstacleTouche = -1;

    GeometriePlateau geometrie() const;
    Point centreEmetteur() const;
    const Boite& boite(RefPiece piece) const;
    Boite& boite(RefPiece piece);

    // Traces the beam from the emitter's centre in its direction and keeps it on show. Sets
    // obstacleTouche when the beam stops on an obstacle.
    TResultatRayon tracer();
    // The beam on show is gone.
    void effacerRayon() { rayonAffiche_ = false; }
    bool rayonAffiche() const { return rayonAffiche_; }
    // The beam on show (valid while rayonAffiche()).
    const TraceRayon& rayon() const { return rayon_; }

    // A mirror's turning operation: nothing when `angle` lies on the mirror's line; otherwise
    // the beam on show goes, the mirror takes `angle` or its opposite, whichever keeps its
    // reflecting face, and the beam is to be traced again. True when the mirror turned.
    bool tournerMiroir(int indice, int angle);
    // Turns a mirror to exactly `angle` (a multiple of 5) as a drag does, 5 degrees at a time the
    // shorter way round, so that its face follows. True when the mirror turned.
    bool amenerMiroir(int indice, int angle);

    // The editor's drag: the piece's centre comes under the pointer at (x, y), relative to the
    // piece's top-left corner, first cut down to multiples of 10 when `grille` (as centrer).
    void glisser(RefPiece piece, int x, int y, bool grille);
    // Puts the piece's centre on the board point (x, y) (half sizes rounded to even); past an
    // edge of the board, on that edge, so that part of the piece stays within reach.
    void centrer(RefPiece piece, int x, int y);
    // Takes the piece off the board; its slot stays.
    void effacer(RefPiece piece);
    // Every piece off the board (slots and counts kept).
    void masquerPieces();

private:
    TraceRayon rayon_;
    bool rayonAffiche_ = false;
};

// The level's pieces as a board shows them when the level is loaded: each mirror turned from a
// new mirror's angle to its stored one through the mirror's face rule (so perhaps to the
// opposite angle), obstacles with their kinds, the emitter with its orientation and time.
Plateau plateauDuNiveau(const Niveau& niveau, const TaillesPieces& tailles);

// Snaps a pointer coordinate to the 10-pixel grid: integer division truncating toward zero.
inline int surGrille(int v) {
    return (v / 10) * 10;
}

} // namespace brivanto
