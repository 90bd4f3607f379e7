/*
 * Works out a BMP picture's width and height from its leading bytes and refuses sizes no piece can
 * have. lireTailleBmp reads the bytes and passes them on with the count really read; tailleBmp
 * checks the signature, picks the header layout from the header's size field, then puts the result
 * through verifierTaillePiece. Each field is read only after a check that its bytes are there, and
 * every refusal is an ErreurImage naming the picture.
 */
#include "core/Bmp.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace brivanto {

ErreurImage::ErreurImage(const std::filesystem::path& chemin, const std::string& raison)
    : std::runtime_error("Image illisible\n" + chemin.string() + " : " + raison) {}

namespace {

constexpr std::size_t TailleEnTeteFichier = 14;
constexpr std::uint32_t TailleEnTeteCore = 12;
constexpr std::uint32_t TailleEnTeteInfo = 40;
// The shortest header with 32-bit sizes (OS/2 2.x may cut its 64-byte header down to 16).
constexpr std::uint32_t TailleEnTeteMin32 = 16;

std::uint32_t lu16(const std::uint8_t* o) {
    return static_cast<std::uint32_t>(o[0]) | static_cast<std::uint32_t>(o[1]) << 8;
}

// lu16 already returns 32 unsigned bits, so shifting the high half by 16 cannot run into a sign
// bit.
std::uint32_t lu32(const std::uint8_t* o) {
    return lu16(o) | lu16(o + 2) << 16;
}

std::int32_t ls32(const std::uint8_t* o) {
    return static_cast<std::int32_t>(lu32(o));
}

} // namespace

void verifierTaillePiece(const std::filesystem::path& chemin, TailleImage taille) {
    const auto permis = [](int cote) { return cote >= 1 && cote <= CoteMaxImagePiece; };
    if (!permis(taille.largeur) || !permis(taille.hauteur)) {
        throw ErreurImage(
            chemin, "dimensions impossibles pour une pièce : " + std::to_string(taille.largeur) +
                        " x " + std::to_string(taille.hauteur) + " pixels (de 1 à " +
                        std::to_string(CoteMaxImagePiece) + " de côté)");
    }
}

TailleImage tailleBmp(const std::uint8_t* o, std::size_t lus, const std::filesystem::path& chemin) {
    if (lus < 2 || o[0] != 'B' || o[1] != 'M') {
        throw ErreurImage(chemin, "ce n'est pas un fichier BMP");
    }
    // The picture header starts with its own size, at bytes 14 to 17; they must be present before
    // lu32 reads them to choose the layout.
    if (lus < TailleEnTeteFichier + 4) {
        throw ErreurImage(chemin, "en-tête tronqué");
    }
    const std::uint8_t* info = o + TailleEnTeteFichier;
    const std::uint32_t tailleInfo = lu32(info);
    TailleImage t;
    if (tailleInfo == TailleEnTeteCore) {
        if (lus < TailleEnTeteFichier + TailleEnTeteCore) {
            throw ErreurImage(chemin, "en-tête tronqué");
        }
        t.largeur = static_cast<int>(lu16(info + 4));
        t.hauteur = static_cast<int>(lu16(info + 6));
    } else if (tailleInfo >= TailleEnTeteMin32) {
        // No more than 40 header bytes are required, whatever the header declares: a declared 124
        // needs 54 bytes in all, a declared 16 needs 30.
        if (lus < TailleEnTeteFichier + std::min(tailleInfo, TailleEnTeteInfo)) {
            throw ErreurImage(chemin, "en-tête tronqué");
        }
        // INT32_MIN has no positive counterpart, so it has to be refused before the height's sign
        // is dropped.
        const std::int32_t largeur = ls32(info + 4);
        const std::int32_t hauteur = ls32(info + 8);
        // A negative height marks rows stored top-down; its size is the same.
        if (largeur < 0 || hauteur == INT32_MIN) {
            throw ErreurImage(chemin, "dimensions invalides");
        }
        t.largeur = largeur;
        t.hauteur = hauteur < 0 ? -hauteur : hauteur;
    } else {
        throw ErreurImage(chemin, "en-tête de format inconnu");
    }
    if (t.largeur == 0 || t.hauteur == 0) {
        throw ErreurImage(chemin, "image vide");
    }
    verifierTaillePiece(chemin, t);
    return t;
}

TailleImage lireTailleBmp(const std::filesystem::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) {
        throw ErreurImage(chemin, "fichier introuvable ou inaccessible");
    }
    std::array<std::uint8_t, TailleDebutBmp> o{};
    // A file shorter than the buffer makes this read fail, but gcount still tells how many bytes
    // arrived, and tailleBmp judges by that count.
    f.read(reinterpret_cast<char*>(o.data()), static_cast<std::streamsize>(o.size()));
    return tailleBmp(o.data(), static_cast<std::size_t>(f.gcount()), chemin);
}

} // namespace brivanto
