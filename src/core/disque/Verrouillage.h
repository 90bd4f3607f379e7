#pragma once
// What taking a lock asks of the system, one implementation per system; the rest of the lock
// (its file's text, when it is stale, what the user is told) is the same everywhere (Verrou.cpp).

#include "core/Phrase.h"
#include "core/disque/Raisons.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace brivanto::disque {

enum class CreationVerrou {
    Creee,     // the file is made, holding the text
    Existe,    // something of that name is there already
    Impossible // the folder takes no new file
};

// Makes the file `chemin` with `texte` in it, only where nothing of that name is (not even a
// link, which is never followed).
CreationVerrou creerVerrou(const std::filesystem::path& chemin, const std::string& texte);

// What stands under the lock's name, its links not followed.
struct NatureVerrou {
    enum class Sorte { Absent, Fichier, Dossier, Lien, LienMort, Special } sorte;
    SorteSpeciale speciale = SorteSpeciale::Autre; // for Special
};
NatureVerrou natureVerrou(const std::filesystem::path& chemin);

// Removes the name `chemin` (a file or a link, never what a link leads to); why not, when it
// stays. A name already gone counts as removed.
std::optional<Phrase> retirerVerrou(const std::filesystem::path& chemin);

// The file `chemin` names in the end, through any links; `chemin` itself when it is no link or
// the links cannot be read.
std::filesystem::path fichierVise(const std::filesystem::path& chemin);

// The system's own lock on a file, held while the object lives and let go with its process:
// it holds the file through every name it has, hard links too, whichever folder they are in.
class VerrouSysteme {
public:
    enum class Etat {
        Pris,      // this object holds it
        Tenu,      // another holds it
        Impossible // the file or its file system takes no such lock
    };
    explicit VerrouSysteme(const std::filesystem::path& fichier);
    ~VerrouSysteme();
    VerrouSysteme(const VerrouSysteme&) = delete;
    VerrouSysteme& operator=(const VerrouSysteme&) = delete;
    Etat etat() const { return etat_; }

private:
    std::intptr_t poignee_ = -1;
    Etat etat_ = Etat::Impossible;
};

// Removes the regular file `fichier` when no living process holds it: the writer of a
// temporary file holds it from its making until it is renamed or removed (on POSIX by flock, on
// Windows by the sharing it is opened with). Where the file system takes no lock, only what has
// not changed for an hour goes. True when it went.
bool retirerSiAbandonne(const std::filesystem::path& fichier);

std::int64_t processusCourant();

// Whether a process of that number runs on this host.
bool processusVivant(std::int64_t processus);

// This host's name.
std::string nomMachine();

} // namespace brivanto::disque
