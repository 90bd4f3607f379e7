#pragma once
// niveaux.dat as a readable UTF-8 text, one level per block, every field named in French:
//
//   # Fichier de niveaux Brivanto
//   niveau 1
//     titre "Essai"
//     mot de passe "ABC"
//     temps 60
//     miroir gauche 300 haut 200 angle 225
//     obstacle gauche 10 haut 20 sorte 0
//     emetteur gauche 100 haut 200 angle 0 temps illimité
//     cible gauche 500 haut 100 sorte 0
//
// Levels are numbered 1, 2, 3... in order. A level without `position P` starts where the one
// before it ends, the first at 511. Mirror angles are degrees (multiples of 5 from 0 to 355),
// emitter angles 0, 90, 180 or 270; a time of 255 is written `illimité`. Lines starting with
// '#' are comments; lines may end in LF, CR LF or CR alone. What a plain line cannot say is given
// in hexadecimal, so that a file exported and imported again comes back byte for byte:
//   taille N                  the file's size, when zero bytes follow everything else
//   octets P : 02 2E          non-zero bytes outside every record and index entry
//   titre octets 45 00 73     a text field holding zeros or unprintable bytes (rest zero)
//   angle octet 48            a mirror or emitter angle byte beyond the usual range

#include "core/ErreurPhrase.h"
#include "core/FichierNiveaux.h"

#include <stdexcept>
#include <string>

namespace brivanto {

// The longest text read as a level file's. The text of the largest level file is under 1 MB
// (a few characters per byte of it), so anything longer is refused before it is read whole.
inline constexpr size_t TailleMaxTexte = 4 * 1024 * 1024;

// A text that does not describe a level file. what() is "Ligne N : message", or the message
// alone when it concerns the whole text (ligne() 0), in French; phrase() the same to translate.
class ErreurTexteNiveaux : public ErreurPhrase {
public:
    ErreurTexteNiveaux(int ligne, Phrase message);
    int ligne() const { return ligne_; }                    // 0: the whole text
    const std::string& message() const { return message_; } // in French
    const Phrase& phraseMessage() const { return phraseMessage_; }

private:
    int ligne_;
    std::string message_;
    Phrase phraseMessage_;
};

// The text of a whole level file, from which importerTexte gives back the same bytes. Throws
// the error of verifierFichier for a damaged file, and AucunNiveau for a file without levels
// (a text describes at least one).
std::string exporterTexte(const Octets& fichier);

// The byte image a text describes, checked line by line; always a sound file of at least one
// level. Throws ErreurTexteNiveaux, also for a text that describes no level.
Octets importerTexte(const std::string& texte);

} // namespace brivanto
