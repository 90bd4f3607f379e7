#pragma once
// A set of levels as players pass them around: a level file (the byte layout of niveaux.dat) or
// a level text (TexteNiveaux.h). Which one a file holds is told by its content, never by its
// name: a level file always holds zero bytes (its index and its records' high bytes), a sound
// text never does. In memory a set is always the byte image of a level file; it is written back
// in the form it was read in.

#include "core/FichierNiveaux.h"

#include <filesystem>

namespace brivanto {

enum class FormatJeu : uint8_t {
    Fichier, // the binary level file
    Texte,   // the level text of `brivanto-niveaux exporter`
};

// The extension of shared level texts; a name without it is saved as a level file.
inline constexpr const char* ExtensionTexte = ".brivanto";

struct JeuNiveaux {
    Octets octets; // the level file's byte image, whatever the form on disk
    FormatJeu format = FormatJeu::Fichier;
};

// The form a content is in: a text when it holds no zero byte; a level file when it does and
// is sound as one. Otherwise a text when it reads as one (UTF-8, a line beginning a level),
// whose reader then names the zero as the level tool's import does; else a damaged level file.
FormatJeu formatDuContenu(const Octets& contenu);

// The form a new set of this name is written in: a text for ExtensionTexte (letter case
// aside), else a level file.
FormatJeu formatDuNom(const std::filesystem::path& chemin);

// A set's content as read from disk, checked whole. Throws ErreurNiveaux: the errors of
// lireFichierOrdinaire (missing, a folder, refused, too long, a named pipe, a device or a
// socket), PasUnJeu for an empty file or a content
// that is neither form (a text that is not UTF-8, or whose first line is no level's), the
// damage of verifierFichier for a level file, TexteInvalide naming the line for a text.
JeuNiveaux jeuDuContenu(const Octets& contenu);
JeuNiveaux lireJeu(const std::filesystem::path& chemin);

// The bytes that hold `octets` in form `format`. Throws AucunNiveau for a text of no level.
Octets contenuDuJeu(const Octets& octets, FormatJeu format);

// Writes the set whole, in its form, through ecrireFichierAtomique (links followed, the file's
// owner, mode and attributes kept, a failure leaving the old file intact).
void ecrireJeu(const std::filesystem::path& chemin, const JeuNiveaux& jeu);

// A new set holding one level, ready to be changed in the editor: an emitter on the left
// pointing right, a target on the right, a title, a password and both clocks set.
Octets nouveauJeu();

} // namespace brivanto
