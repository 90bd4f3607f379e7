#pragma once
// The size of a BMP picture, read from its headers and the file's length: the level tool needs
// the pieces' sizes without loading their pictures.

#include "core/ErreurPhrase.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace brivanto {

// what() is "Image illisible", then on a second line the file and the reason.
class ErreurImage : public ErreurPhrase {
public:
    ErreurImage(const std::filesystem::path& chemin, const Phrase& raison);
};

struct TailleImage {
    int largeur = 0;
    int hauteur = 0;
    bool operator==(const TailleImage&) const = default;
};

// No piece picture is larger than this on either side: the board the pieces lie on is 800 x 600
// level pixels. The bound also keeps every sum of a position and a size in the tracer and the
// solver far inside an int.
inline constexpr int CoteMaxImagePiece = 1024;

// Throws ErreurImage, naming the picture, unless `taille` is a size a piece picture can have:
// from 1 to CoteMaxImagePiece pixels on each side.
void verifierTaillePiece(const std::filesystem::path& chemin, TailleImage taille);

// The bytes of a BMP file that hold its size: the file header and the first 40 of the picture
// header.
inline constexpr std::size_t TailleDebutBmp = 14 + 40;

// Width and height in pixels (a top-down picture's negative height counts as its size), from
// the first `taille` bytes of a BMP file of `tailleFichier` bytes in all (TailleDebutBmp are
// enough). Understands the Windows header (40 bytes and its longer versions) and the older
// 12-byte one. Throws ErreurImage, naming `chemin`, when they are not the start of a BMP file,
// give a size no piece picture can have, or call for pixels the file does not hold whole: a
// coding the game's reader does not know, a palette or pixel rows cut short or missing. The
// game loads whole pictures: a size read from the headers stands only for a picture whose
// pixels are all there.
TailleImage tailleBmp(const std::uint8_t* octets, std::size_t taille, std::uintmax_t tailleFichier,
                      const std::filesystem::path& chemin);

// The same, read from the file. Throws ErreurImage also when the file is missing.
TailleImage lireTailleBmp(const std::filesystem::path& chemin);

} // namespace brivanto
