/*
 * Replaces a file's contents with the given bytes and reports any failure once, at the end.
 */
#include "Fichier.h"

#include <fstream>
#include <stdexcept>

namespace brivanto::sons {

void ecrireFichier(const std::filesystem::path& chemin, const std::vector<uint8_t>& octets) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(octets.data()),
            static_cast<std::streamsize>(octets.size()));
    // Closing flushes the buffer, so the single test below covers opening, writing and flushing.
    f.close();
    if (!f)
        throw std::runtime_error("Impossible d'écrire le fichier « " + chemin.string() + " »");
}

} // namespace brivanto::sons
