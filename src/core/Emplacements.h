#pragma once
// Where the program reads its pictures and sounds and where it keeps the designer's level file.
// Run from the build tree, everything sits beside the program. Installed, pictures and sounds
// come from the shared data folder and the level file lives in the user's own data folder,
// made from the shipped levels at first start: nothing is ever written under the install prefix.

#include "core/ErreurPhrase.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace brivanto {

// What the user's environment says; an unset variable is empty. Text in UTF-8.
struct VariablesUtilisateur {
    std::string home;         // HOME
    std::string xdgDataHome;  // XDG_DATA_HOME
    std::string appData = {}; // APPDATA, where Windows keeps a user's program data
};

struct Emplacements {
    std::filesystem::path donnees;        // holds images/ and sons/
    std::filesystem::path fichierNiveaux; // the level file the game plays and the editor saves
    // Installed: the shipped levels the user's file is made from. Empty in the build tree.
    std::filesystem::path niveauxLivres;
};

// The user's data folder cannot be told: neither XDG_DATA_HOME nor HOME is an absolute path (on
// Windows: APPDATA is none).
class ErreurEmplacement : public ErreurPhrase {
public:
    using ErreurPhrase::ErreurPhrase;
};

// `dossierProgramme` is the executable's folder, `donneesInstallees` the installed data folder
// relative to it ("../share/brivanto"). A niveaux.dat beside the program means the build tree;
// otherwise, when the installed data folder holds the shipped levels (niveaux-livres.dat), the
// program is installed and its level file is $XDG_DATA_HOME/brivanto/niveaux.dat
// (~/.local/share by default), on Windows %APPDATA%\brivanto\niveaux.dat.
// Throws ErreurEmplacement when installed and the user's data folder cannot be told.
Emplacements trouverEmplacements(const std::filesystem::path& dossierProgramme,
                                 const std::filesystem::path& donneesInstallees,
                                 const VariablesUtilisateur& variables);

// Installed, on the first start: copies the shipped levels to the user's level file, creating
// its folders. A level file already there is the designer's work and is never touched. Throws
// ErreurNiveaux (French text) when the folder or the file cannot be made.
void preparerFichierNiveaux(const Emplacements& emplacements);

} // namespace brivanto
