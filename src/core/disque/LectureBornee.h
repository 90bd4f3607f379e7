#pragma once
// A file read whole piece by piece, refused with TropGrand as soon as it proves longer than its
// limit, on every system.

#include "core/ErreurNiveaux.h"
#include "core/disque/Raisons.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <utility>

namespace brivanto::disque {

class LectureBornee {
public:
    LectureBornee(const std::filesystem::path& chemin, size_t tailleMax)
        : chemin_(chemin), tailleMax_(tailleMax) {}

    // A size known before reading: a file longer than the limit is not read at all.
    void annoncer(std::uint64_t taille) const {
        if (taille > tailleMax_) {
            throw fichierTropGrand(chemin_, tailleMax_);
        }
    }
    // How much the next read may ask for, out of a buffer of `place` bytes: one byte past the
    // limit is enough to know the file is too long.
    size_t voulus(size_t place) const { return std::min(place, tailleMax_ + 1 - contenu_.size()); }
    void ajouter(const std::uint8_t* octets, size_t nombre) {
        contenu_.insert(contenu_.end(), octets, octets + nombre);
        if (contenu_.size() > tailleMax_) {
            throw fichierTropGrand(chemin_, tailleMax_);
        }
    }
    Octets contenu() && { return std::move(contenu_); }

private:
    const std::filesystem::path& chemin_;
    size_t tailleMax_;
    Octets contenu_;
};

} // namespace brivanto::disque
