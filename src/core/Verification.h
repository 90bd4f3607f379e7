#pragma once
// The designer's check of a level as it stands: can it be won within its clocks on the board
// the player sees, how, and if not, why.

#include "core/Niveau.h"
#include "core/NiveauEdite.h"
#include "core/Phrase.h"
#include "core/Plateau.h"
#include "core/Solveur.h"

#include <string>
#include <vector>

namespace brivanto {

enum class Verdict : uint8_t {
    Gagnable,
    AucunChemin,          // no setting of the mirrors takes the beam to the target
    TempsEmetteur,        // it would, were the emitter's time longer
    TempsNiveau,          // it would, were the level's time longer
    DeuxTemps,            // it would, were both longer
    RechercheInterrompue, // the search gave up before an answer
};

struct Verification {
    Verdict verdict = Verdict::AucunChemin;
    // The cheapest solution: within the clocks when Gagnable; otherwise, when a path exists,
    // the one the clocks would need.
    ResultatSolveur solution;
    // The pieces not wholly on the board of 800 x 600: the player would not see them all.
    std::vector<RefPiece> horsPlateau;

    bool accepte() const { return verdict == Verdict::Gagnable && horsPlateau.empty(); }
};

// Bound on an interactive check: well under a second even for ten mirrors.
inline constexpr int64_t NoeudsVerification = 4'000'000;

Verification verifierNiveau(const Niveau& niveau, const TaillesPieces& tailles,
                            int64_t maxNoeuds = NoeudsVerification);

// The editor's check of the level it shows: verifierNiveau on the level it would save
// (versNiveau, `tailles` its pieces' sizes), the pieces off the board taken where the editor
// has them, so that one past the left or the top edge, which the file would store against it,
// is named as one past the other two.
Verification verifierEdite(const NiveauEdite& edite, const TaillesPieces& tailles,
                           int64_t maxNoeuds = NoeudsVerification);

// The pieces of a level that stick out of the board.
std::vector<RefPiece> piecesHorsPlateau(const Niveau& niveau, const TaillesPieces& tailles);
// The same on a board: its pieces on show, numbered as the level they make numbers them (the
// mirrors and obstacles on show in slot order).
std::vector<RefPiece> piecesHorsPlateau(const Plateau& plateau);

// The verdict in words: what is wrong first, then the solution when there is one; each line
// ends with a line break. texteVerification is its French.
Phrase phraseVerification(const Verification& v, const Niveau& niveau);
std::string texteVerification(const Verification& v, const Niveau& niveau);

} // namespace brivanto
