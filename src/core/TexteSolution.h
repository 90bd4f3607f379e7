#pragma once
// A solution in words, in French, as the level tool prints it and the editor shows it.

#include "core/Niveau.h"
#include "core/Solveur.h"

#include <ostream>
#include <string>

namespace brivanto {

// "1 étape, 2 miroirs à tourner".
std::string resumeSolution(const ResultatSolveur& r);
// One line per stage (mirrors and their angles, obstacles in the order they blow up, beam
// time), then both clocks against the level's, each line indented by two spaces.
void ecrireEtapesEtTemps(std::ostream& sortie, const Niveau& niveau, const ResultatSolveur& r);

// "illimité", or "42 s".
std::string texteTemps(int temps);

} // namespace brivanto
