#pragma once
// One level as a block of the level text (see TexteNiveaux.h), the way designers pass levels
// around: what the editor copies to the clipboard and reads back from it.

#include "core/Niveau.h"

#include <string>

namespace brivanto {

// "niveau 1", then the level's lines. Read back by niveauDuTexte, it gives the same level.
std::string texteDUnNiveau(const Niveau& niveau);

// The whole text of a new level file holding this level alone, heading included: what the
// level tool's `importer` turns into that file.
std::string texteFichierDUnNiveau(const Niveau& niveau);

// The one level a text describes (comments and a file's heading allowed). Throws
// ErreurTexteNiveaux naming the line and what is wrong (line 0: the text as a whole), also when
// the text holds no level or more than one.
Niveau niveauDuTexte(const std::string& texte);

} // namespace brivanto
