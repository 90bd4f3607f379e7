#pragma once
// Reading and writing niveaux.dat. The file is small (a record must start below 65536), so it is
// handled as a whole byte image: read at once, changed in memory, written back whole.

#include "core/Niveau.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace brivanto {

using Octets = std::vector<uint8_t>;

// Index entries are 16 bits: a record must start below this position.
inline constexpr size_t LimitePositions = 65536;

// Where the first record of a new file goes: after room for the index entries of 255 levels.
inline constexpr size_t PositionPremierNiveau = 1 + 2 * MaxNiveaux;

// Every failure of the level file. what() is the French text shown to the user: the fixed text
// of the kind, then, on a second line, the detail (file name, level number...) when there is one.
class ErreurNiveaux : public std::runtime_error {
public:
    enum class Sorte {
        Introuvable,        // "Fichier introuvable"
        AccesRefuse,        // "Accès au fichier refusé"
        FinDeFichier,       // "Lecture au delà de la fin de fichier"
        NiveauInvalide,     // a level declares more pieces than a board holds
        CapaciteDepassee,   // 256th level, index area full, record beyond 65535
        EcritureImpossible, // the new file could not be written whole
    };
    ErreurNiveaux(Sorte sorte, std::string detail = {});
    Sorte sorte() const { return sorte_; }
    const std::string& texte() const { return texte_; }   // fixed text of the kind
    const std::string& detail() const { return detail_; } // may be empty

private:
    Sorte sorte_;
    std::string texte_;
    std::string detail_;
};

// --- On a byte image -------------------------------------------------------------------------

// Count byte at position 0.
uint8_t nombreNiveaux(const Octets& fichier);

// Position of level k's record (1 <= k <= 255), from its index entry (high byte first).
int positionNiveau(const Octets& fichier, int k);

// Level k, read whole before anything is returned. Throws FinDeFichier on a truncated record
// and NiveauInvalide on more than 10 mirrors or 100 obstacles.
Niveau lireNiveau(const Octets& fichier, int k);

// Password and title of levels 1 to the count, appended to `sortie` one by one, so that on a
// failure `sortie` holds those read so far.
void lireEnTetes(const Octets& fichier, std::vector<EnTeteNiveau>& sortie);

// The 42 + 5M + 5O bytes of a level record. Throws NiveauInvalide for more than 10 mirrors or
// 100 obstacles, or a password or title longer than its field.
Octets encoderNiveau(const Niveau& niveau);

// Writes level k's record and then the count byte `nbNiveaux`. The record goes where the index
// points; a record that grew and would reach the next one is written at the end of the file
// instead, and its index entry updated. Nothing is ever shortened or moved. Throws
// CapaciteDepassee (nothing changed) when the record would start at or beyond 65536,
// NiveauInvalide (nothing changed) when level k's entry points inside the index or the level
// does not fit a record, FinDeFichier when the entry lies past the end of the file.
void ecrireNiveau(Octets& fichier, int k, const Niveau& niveau, uint8_t nbNiveaux);

// Reserves the index entry of level count + 1, pointing at the current end of the file (at
// PositionPremierNiveau at least when the file holds no level yet); the count byte is not changed.
// Throws CapaciteDepassee (nothing changed) for a 256th level, an entry that would overlap a
// record, or an end of file at or beyond 65536.
void ajouterNiveau(Octets& fichier);

// --- On disk ---------------------------------------------------------------------------------

// The whole file. Throws Introuvable or AccesRefuse.
Octets lireFichier(const std::filesystem::path& chemin);

// Writes the new content beside the old file and renames it over the old one, so that a
// failure at any byte leaves the previous file intact. Throws EcritureImpossible or
// AccesRefuse.
void ecrireFichierAtomique(const std::filesystem::path& chemin, const Octets& contenu);

} // namespace brivanto
