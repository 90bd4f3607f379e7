#pragma once
// What taking a lock asks of the system, one implementation per system; the rest of the lock
// (its file's text, when it is stale) is the same everywhere (Verrou.cpp).

#include <cstdint>
#include <filesystem>
#include <string>

namespace brivanto::disque {

enum class CreationVerrou {
    Creee,     // the file is made, holding the text
    Existe,    // a file of that name is there already
    Impossible // the folder takes no new file
};

// Makes the file `chemin` with `texte` in it, only where no file of that name is.
CreationVerrou creerVerrou(const std::filesystem::path& chemin, const std::string& texte);

std::int64_t processusCourant();

// Whether a process of that number runs on this host.
bool processusVivant(std::int64_t processus);

// This host's name.
std::string nomMachine();

} // namespace brivanto::disque
