#pragma once
// Where `tracer` and `resoudre` read the pieces' pictures (their sizes shape the board).

#include <filesystem>

namespace brivanto {

// The folder whose `images` folder holds the pictures: the level file's own folder when it has
// one, as the game in its build tree; otherwise the installed game's data folder, for a level
// file kept in the user's data folder. When neither has it, the level file's folder, so that
// the error names the picture missing there.
std::filesystem::path dossierDesImages(const std::filesystem::path& fichierNiveaux);

} // namespace brivanto
