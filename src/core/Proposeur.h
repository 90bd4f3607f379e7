#pragma once
// Levels proposed from a seed. A candidate is built along a path for the beam, drawn first from
// the emitter through the mirrors to the target; bricks are laid on it, steel walls and blocks
// and decoy mirrors around it, and the mirrors start at random angles. Shortcuts the solver
// finds are barred with steel, the clocks are set from its cheapest win plus the margins asked,
// and the candidate is kept only when it passes every check of a good level (QualiteNiveau.h).
//
// A difficulty chooses the candidates' parameters from the seed, and keeps the first candidate
// whose figure falls in its range; the next candidates come from the same seed, so a difficulty
// and a seed always give the same level. Everything random comes from Alea, and the path's
// geometry from a table of sines and the basic operations on reals: the same version gives the
// same level on every machine and with every standard library, as far as the game's tracer
// (which steps the beam by the machine's cosine) traces alike.
//
// The straight shortcuts of the path, from one of its mirrors to a later piece than the next,
// are barred with steel before the solver is asked; those it still finds are barred one by one.
// A path whose pieces come close to one another is not drawn: no block would have room between
// them. Nor is one whose pieces are not centred on the middle half of the area.

#include "core/Difficulte.h"
#include "core/Niveau.h"
#include "core/Solveur.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace brivanto {

struct ParametresConception {
    int miroirs = 3;        // on the path
    int leurres = 0;        // mirrors off the path
    int briques = 0;        // bricks on the path, blown up in path order
    int murs = 0;           // steel walls of 3 to 8 blocks
    int blocs = 0;          // single steel blocks
    int pasAngle = 90;      // the path's directions are multiples of this (10, 45 or 90)
    int margeEmetteur = -1; // seconds of beam to spare; -1 unlimited
    int margeNiveau = -1;   // seconds of level time to spare; -1 unlimited
    int tournesMin = 1;     // at least this many mirrors to turn in the cheapest win
};

struct Proposition {
    Niveau niveau;
    ResultatSolveur solution;
    Difficulte difficulte;
};

// The candidate of seed `graine`, or nothing when it fails: the path must fit the area without
// touching other pieces, the game's tracer must take the beam along it with the planned angles,
// the cheapest win must turn at least tournesMin mirrors, and the level must pass every check
// of QualiteNiveau.h. Its title and password are placeholders.
std::optional<Proposition> proposerCandidat(uint64_t graine, const ParametresConception& p);

enum class DegreDifficulte : uint8_t { Facile, Moyen, Difficile, Expert };
inline constexpr int NombreDegres = 4;

// "facile", "moyen", "difficile", "expert": the words the level tool takes.
const char* nomDegre(DegreDifficulte degre);
std::optional<DegreDifficulte> degreDuNom(const std::string& nom);

// The figures (mesurerDifficulte(...).note) a difficulty accepts, from `min` included to `max`
// excluded.
struct PlageDifficulte {
    double min = 0;
    double max = 0;
    bool contient(double note) const { return min <= note && note < max; }
};
PlageDifficulte plageDifficulte(DegreDifficulte degre);

// The most candidates a difficulty and a seed try before giving up.
inline constexpr int TentativesMaxProposition = 1000;

// No candidate of a seed passed within TentativesMaxProposition: a fault of the proposer, never a
// level to hand out.
class ErreurProposition : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The level of difficulty `degre` and seed `graine`: one that passes every check of a good level
// and whose figure lies in plageDifficulte(degre), with its title and password. Throws
// ErreurProposition when no candidate passes within the bound.
Proposition proposer(DegreDifficulte degre, uint32_t graine);

// A title from a short French word list, at most LongueurTitre bytes in Windows-1252, as the
// level file stores it.
std::string titrePropose(DegreDifficulte degre, uint32_t graine);

// Eight characters, six capital letters then two digits, from the difficulty and the seed, and
// only from them: two proposed levels never share a password, and no shipped password has this
// shape. propositionDuMotDePasse gives the difficulty and the seed back.
std::string motDePassePropose(DegreDifficulte degre, uint32_t graine);

struct ReferenceProposition {
    DegreDifficulte degre = DegreDifficulte::Facile;
    uint32_t graine = 0;
    bool operator==(const ReferenceProposition&) const = default;
};
// The proposed level a password stands for, in capitals or not; nothing for any other word.
std::optional<ReferenceProposition> propositionDuMotDePasse(const std::string& motDePasse);

} // namespace brivanto
