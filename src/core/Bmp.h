#pragma once
// The size of a BMP picture, read from its headers alone: the level tool needs the pieces'
// sizes without loading their pictures.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace brivanto {

// what() is "Image illisible", then on a second line the file and the reason.
class ErreurImage : public std::runtime_error {
public:
    ErreurImage(const std::filesystem::path& chemin, const std::string& raison);
};

struct TailleImage {
    int largeur = 0;
    int hauteur = 0;
    bool operator==(const TailleImage&) const = default;
};

// Width and height in pixels (a top-down picture's negative height counts as its size).
// Understands the Windows header (40 bytes and its longer versions) and the older 12-byte one.
// Throws ErreurImage when the file is missing or is not a BMP.
TailleImage lireTailleBmp(const std::filesystem::path& chemin);

} // namespace brivanto
