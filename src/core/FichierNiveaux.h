#pragma once
// The byte layout of niveaux.dat. The file is small (a record must start below 65536), so it is
// handled as a whole byte image: read at once, changed in memory, written back whole; reading
// and writing it on disk is the disk layer's (core/Disque.h).

#include "core/Disque.h"
#include "core/ErreurNiveaux.h"
#include "core/Niveau.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brivanto {

// Index entries are 16 bits: a record must start below this position.
inline constexpr size_t LimitePositions = 65536;

// Where the first record of a new file goes: after room for the index entries of 255 levels.
inline constexpr size_t PositionPremierNiveau = 1 + 2 * MaxNiveaux;

// The largest file this program can write: a record of 10 mirrors and 100 obstacles that
// starts just below 65536. Anything longer is not a level file, and is refused before it is
// read whole.
inline constexpr size_t TailleMaxFichier =
    LimitePositions + 42 + 5 * MaxMiroirs + 5 * MaxObstacles - 1;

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

// A level file read whole from disk (see core/Disque.h): one longer than any level file is
// refused, unread.
inline Octets lireFichier(const std::filesystem::path& chemin) {
    return lireFichier(chemin, TailleMaxFichier);
}

} // namespace brivanto
