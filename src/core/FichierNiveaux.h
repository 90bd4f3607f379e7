#pragma once
// Reading and writing niveaux.dat. The file is small (a record must start below 65536), so it is
// handled as a whole byte image: read at once, changed in memory, written back whole.

#include "core/ErreurPhrase.h"
#include "core/Niveau.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brivanto {

using Octets = std::vector<uint8_t>;

// Index entries are 16 bits: a record must start below this position.
inline constexpr size_t LimitePositions = 65536;

// Where the first record of a new file goes: after room for the index entries of 255 levels.
inline constexpr size_t PositionPremierNiveau = 1 + 2 * MaxNiveaux;

// The largest file this program can write: a record of 10 mirrors and 100 obstacles that
// starts just below 65536. Anything longer is not a level file, and is refused before it is
// read whole.
inline constexpr size_t TailleMaxFichier =
    LimitePositions + 42 + 5 * MaxMiroirs + 5 * MaxObstacles - 1;

// Every failure of the level file. what() is the French text shown to the user: the fixed text
// of the kind, then, on a second line, the detail (file name, level number...) when there is one;
// phrase() the same for another language.
class ErreurNiveaux : public ErreurPhrase {
public:
    enum class Sorte {
        Introuvable,        // "Fichier introuvable"
        AccesRefuse,        // "Accès au fichier refusé"
        FinDeFichier,       // "Lecture au delà de la fin de fichier"
        NiveauInvalide,     // a level declares more pieces than a board holds
        CapaciteDepassee,   // 256th level, index area full, record beyond 65535
        EcritureImpossible, // the new file could not be written whole
        TropGrand,          // longer than any file of its kind can be
        AucunNiveau,        // a file without levels where one is needed
        PasUnJeu,           // neither a level file nor a level text
        TexteInvalide,      // a level text with a faulty line
    };
    explicit ErreurNiveaux(Sorte sorte, Phrase detail = {});
    // A detail shown as is in every language (a path).
    ErreurNiveaux(Sorte sorte, const std::string& detail);
    Sorte sorte() const { return sorte_; }
    const std::string& texte() const { return texte_; } // fixed text of the kind, in French
    Phrase phraseTexte() const;
    const std::string& detail() const { return detail_; } // in French; may be empty
    const Phrase& phraseDetail() const { return phraseDetail_; }

private:
    Sorte sorte_;
    std::string texte_;
    std::string detail_;
    Phrase phraseDetail_;
};

// --- On a byte image -------------------------------------------------------------------------

// The one rule for damaged files. A level file is read, and rewritten, only when it is sound as
// a whole; the game, the editor and the level tool all judge it by this check, which the
// readers and writers below run first. Sound means:
// - it holds the count byte and at most TailleMaxFichier bytes;
// - the index entries of levels 1 to the count lie in the file;
// - every such level's record starts after the index area (at 1 + 2 x count or beyond), ends
//   within the file and declares at most 10 mirrors and 100 obstacles;
// - no two of these records share a byte (two entries pointing at one record included).
// Other bytes (reserved index entries, old records, zeros) may hold anything. Throws the
// ErreurNiveaux of the first fault, in level order, overlaps last: FinDeFichier, NiveauInvalide
// or TropGrand.
void verifierFichier(const Octets& fichier);

// Count byte at position 0.
uint8_t nombreNiveaux(const Octets& fichier);

// Position of level k's record (1 <= k <= 255), from its index entry (high byte first).
int positionNiveau(const Octets& fichier, int k);

// Level k of a sound file (k at most the count). Throws the error of verifierFichier.
Niveau lireNiveau(const Octets& fichier, int k);

// Password and title of levels 1 to the count of a sound file, appended to `sortie`; nothing is
// appended when the file is damaged (the error of verifierFichier).
void lireEnTetes(const Octets& fichier, std::vector<EnTeteNiveau>& sortie);

// The 42 + 5M + 5O bytes of a level record. Throws NiveauInvalide for more than 10 mirrors or
// 100 obstacles, or a password or title longer than its field.
Octets encoderNiveau(const Niveau& niveau);

// Writes level k's record and then the count byte `nbNiveaux`. The record goes where the index
// points; a record that grew and would reach the next one is written at the end of the file
// instead, and its index entry updated. Nothing is ever shortened or moved. Nothing is changed
// when it throws: the error of verifierFichier when `fichier` is damaged, or when the file
// written would be; CapaciteDepassee when the record would start at or beyond 65536;
// NiveauInvalide when level k's entry points inside the index or the level does not fit a
// record; FinDeFichier when the entry lies past the end of the file.
void ecrireNiveau(Octets& fichier, int k, const Niveau& niveau, uint8_t nbNiveaux);

// Reserves the index entry of level count + 1, pointing at the current end of the file (at
// PositionPremierNiveau at least when the file holds no level yet); the count byte is not changed.
// Nothing is changed when it throws: the error of verifierFichier for a damaged file;
// CapaciteDepassee for a 256th level, an entry that would overlap a record, or an end of file at
// or beyond 65536.
void ajouterNiveau(Octets& fichier);

// Adds `niveau` after the file's last level (its index entry, its record at the end, the count
// byte): the number it now has. Nothing is changed when it throws: the errors of ajouterNiveau
// (CapaciteDepassee for a full file or index) and of ecrireNiveau.
int ajouterNiveauALaFin(Octets& fichier, const Niveau& niveau);

// --- On disk ---------------------------------------------------------------------------------

// Which file a name or an open descriptor leads to: two equal identities are one file, whatever
// names lead to it.
struct IdentiteFichier {
    std::uint64_t peripherique = 0;
    std::uint64_t inoeud = 0;
    bool operator==(const IdentiteFichier&) const = default;
};

// The whole file, refused with TropGrand as soon as it proves longer than `tailleMax` (a huge
// file is not read, an endless one such as /dev/zero is not read further). Throws Introuvable
// or AccesRefuse. `lu`, when given, receives the identity of the file the descriptor read, or
// nothing when what was read is no regular file (a pipe, a terminal).
Octets lireFichier(const std::filesystem::path& chemin, size_t tailleMax = TailleMaxFichier,
                   std::optional<IdentiteFichier>* lu = nullptr);

// The identity of the file `chemin` leads to through any links; nothing when there is none.
std::optional<IdentiteFichier> identiteFichier(const std::filesystem::path& chemin);

// Whether ecrireFichierAtomique would write over the file `chemin` leads to: a regular file
// whose permission bits let this process's user write it, on a file system that takes writes.
bool fichierEcrivable(const std::filesystem::path& chemin);

// Writes `contenu` as the whole file, whose image the caller has already built and checked. A
// symbolic link is followed: its final target is written and the link stays. A file whose
// permission bits do not let this process's user write it is refused, for root too (root's
// right to write anything is not taken as the file's consent): AccesRefuse, nothing written.
// Otherwise the file is written one of two ways:
// - by default, the content goes to a new file of a short name beside the target, which is then
//   renamed over it: a failure at any byte leaves the previous file intact. An existing file is
//   replaced this way only when the new one keeps all the old one had: its owner and group, its
//   mode, its extended attributes and ACLs (copied onto the new file first), and a single name;
// - when it cannot (another name links to the file; the folder refuses a new file or the
//   rename, as a read-only, shared set-group-id or sticky folder may; the owner, group or
//   attributes cannot be given to a new file), the content is written over the file's own
//   bytes, then the file cut to its new length. The file stays the same, as the user set it up;
//   a failure part way leaves it damaged.
// Throws AccesRefuse or EcritureImpossible, in French.
void ecrireFichierAtomique(const std::filesystem::path& chemin, const Octets& contenu);

} // namespace brivanto
