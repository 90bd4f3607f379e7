#pragma once
// A solution in words, as the level tool prints it (in French) and the editor shows it (in the
// language in use).

#include "core/Niveau.h"
#include "core/Phrase.h"
#include "core/Solveur.h"

#include <ostream>
#include <string>
#include <vector>

namespace brivanto {

// "1 étape, 2 miroirs à tourner".
Phrase phraseResumeSolution(const ResultatSolveur& r);
std::string resumeSolution(const ResultatSolveur& r);

// One line per stage (mirrors and their angles, obstacles in the order they blow up, beam
// time), then both clocks against the level's, each line indented by two spaces.
std::vector<Phrase> lignesEtapesEtTemps(const Niveau& niveau, const ResultatSolveur& r);
// The same lines in French, each ended by a line break.
void ecrireEtapesEtTemps(std::ostream& sortie, const Niveau& niveau, const ResultatSolveur& r);

// "illimité", or "42 s".
Phrase phraseTemps(int temps);
std::string texteTemps(int temps);

} // namespace brivanto
