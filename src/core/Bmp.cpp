/*
 * Finds the width and height of a BMP picture from its first bytes, and throws an ErreurImage
 * naming the file when the headers, the size or the length do not fit. lireTailleBmp reads the
 * start of the file and its length and hands both to tailleBmp, which checks the signature, the
 * headers and the dimensions, then has verifierPixels compare the length needed with the real one.
 * Each header field is read only after a check that its bytes are there, so the order of the
 * checks matters.
 */
#include "core/Bmp.h"

#include "core/CheminUtf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace brivanto {

ErreurImage::ErreurImage(const std::filesystem::path& chemin, const Phrase& raison)
    : ErreurPhrase(Phrase("Bmp", PHRASE("Bmp", "Image illisible\n%1 : %2"), texteDuChemin(chemin),
                          raison)) {}

namespace {

template <class... Arguments> Phrase raison(const char* source, const Arguments&... arguments) {
    return Phrase("Bmp", source, arguments...);
}

constexpr std::size_t TailleEnTeteFichier = 14;
constexpr std::uint32_t TailleEnTeteCore = 12;
constexpr std::uint32_t TailleEnTeteInfo = 40;
// The shortest header with 32-bit sizes (OS/2 2.x may cut its 64-byte header down to 16).
constexpr std::uint32_t TailleEnTeteMin32 = 16;
// From this size on (Windows' version 4), the colour masks of bit fields are in the header.
constexpr std::uint32_t TailleEnTeteV4 = 108;

// How the pixels are coded, as the picture header says.
enum Codage : std::uint32_t { Brut = 0, Rle8 = 1, Rle4 = 2, ChampsDeBits = 3 };

// Little-endian, put together byte by byte, so neither the alignment of `o` nor the machine's byte
// order matters: 0x36 0x01 gives 0x136.
std::uint32_t lu16(const std::uint8_t* o) {
    return static_cast<std::uint32_t>(o[0]) | static_cast<std::uint32_t>(o[1]) << 8;
}

std::uint32_t lu32(const std::uint8_t* o) {
    return lu16(o) | lu16(o + 2) << 16;
}

std::int32_t ls32(const std::uint8_t* o) {
    return static_cast<std::int32_t>(lu32(o));
}

// Throws unless the file holds, whole, the pixels that the headers of a picture of size `t` call
// for: the colour masks and palette that follow the headers, then the rows from where the file
// header puts them (never before the palette's end). A run-length coded picture has the length
// its header gives, one byte at least.
void verifierPixels(const std::uint8_t* o, std::uint32_t tailleInfo, TailleImage t,
                    std::uintmax_t tailleFichier, const std::filesystem::path& chemin) {
    const std::uint8_t* info = o + TailleEnTeteFichier;
    const bool core = tailleInfo == TailleEnTeteCore;
    const std::uint32_t bits = lu16(info + (core ? 10 : 14));
    // A header too short to hold a field gets that field's default, here uncompressed pixels.
    const std::uint32_t codage = !core && tailleInfo >= 20 ? lu32(info + 16) : Brut;
    const bool brut = codage == Brut && (bits == 1 || bits == 4 || bits == 8 || bits == 16 ||
                                         bits == 24 || bits == 32);
    const bool rle = (codage == Rle8 && bits == 8) || (codage == Rle4 && bits == 4);
    const bool champs = codage == ChampsDeBits && (bits == 16 || bits == 32);
    if (!brut && !rle && !champs) {
        throw ErreurImage(chemin, raison(PHRASE("Bmp", "codage des pixels inconnu (%1 bits par "
                                                       "pixel, compression %2)"),
                                         bits, codage));
    }
    std::uint64_t finEnTetes = TailleEnTeteFichier + std::uint64_t{tailleInfo};
    if (champs && tailleInfo < TailleEnTeteV4) {
        // Three masks of four bytes each, one per colour, sit between the header and the palette.
        finEnTetes += 3 * 4;
    }
    if (bits <= 8) {
        const std::uint32_t declarees = !core && tailleInfo >= 36 ? lu32(info + 32) : 0;
        // A count of 0 stands for the full palette, 1 << bits: 16 colours at 4 bits, 256 at 8.
        const std::uint32_t couleurs = declarees != 0 ? declarees : 1u << bits;
        if (couleurs > 256) {
            throw ErreurImage(
                chemin, raison(PHRASE("Bmp", "palette de %1 couleurs (256 au plus)"), couleurs));
        }
        // A palette entry takes 3 bytes after the 12-byte header and 4 after the longer ones.
        finEnTetes += std::uint64_t{couleurs} * (core ? 3 : 4);
    }
    const std::uint64_t debut = std::max<std::uint64_t>(finEnTetes, lu32(o + 10));
    // Rows are padded to a multiple of 4 bytes: 10 pixels of 24 bits make 240 bits, (240 + 31) /
    // 32 = 8 words, so 32 bytes.
    const std::uint64_t ligne = (std::uint64_t(t.largeur) * bits + 31) / 32 * 4;
    const std::uint32_t compresses = !core && tailleInfo >= 24 ? lu32(info + 20) : 0;
    const std::uint64_t pixels =
        rle ? std::max<std::uint64_t>(compresses, 1) : ligne * std::uint64_t(t.hauteur);
    if (tailleFichier < debut + pixels) {
        throw ErreurImage(chemin, raison(PHRASE("Bmp", "pixels absents ou incomplets : le fichier "
                                                       "compte %1 octets, l'image en demande %2"),
                                         tailleFichier, debut + pixels));
    }
}

} // namespace

void verifierTaillePiece(const std::filesystem::path& chemin, TailleImage taille) {
    const auto permis = [](int cote) { return cote >= 1 && cote <= CoteMaxImagePiece; };
    if (!permis(taille.largeur) || !permis(taille.hauteur)) {
        throw ErreurImage(chemin, raison(PHRASE("Bmp", "dimensions impossibles pour une pièce : "
                                                       "%1 x %2 pixels (de 1 à %3 de côté)"),
                                         taille.largeur, taille.hauteur, CoteMaxImagePiece));
    }
}

TailleImage tailleBmp(const std::uint8_t* o, std::size_t lus, std::uintmax_t tailleFichier,
                      const std::filesystem::path& chemin) {
    if (lus < 2 || o[0] != 'B' || o[1] != 'M') {
        throw ErreurImage(chemin, raison(PHRASE("Bmp", "ce n'est pas un fichier BMP")));
    }
    // The 4 bytes after the file header hold the length of the picture header, which decides how
    // the rest is read.
    if (lus < TailleEnTeteFichier + 4) {
        throw ErreurImage(chemin, raison(PHRASE("Bmp", "en-tête tronqué")));
    }
    const std::uint8_t* info = o + TailleEnTeteFichier;
    const std::uint32_t tailleInfo = lu32(info);
    TailleImage t;
    if (tailleInfo == TailleEnTeteCore) {
        if (lus < TailleEnTeteFichier + TailleEnTeteCore) {
            throw ErreurImage(chemin, raison(PHRASE("Bmp", "en-tête tronqué")));
        }
        t.largeur = static_cast<int>(lu16(info + 4));
        t.hauteur = static_cast<int>(lu16(info + 6));
    } else if (tailleInfo >= TailleEnTeteMin32) {
        // No field beyond the first 40 bytes of the picture header is used, so a longer header
        // needs only those to have been read.
        if (lus < TailleEnTeteFichier + std::min(tailleInfo, TailleEnTeteInfo)) {
            throw ErreurImage(chemin, raison(PHRASE("Bmp", "en-tête tronqué")));
        }
        const std::int32_t largeur = ls32(info + 4);
        const std::int32_t hauteur = ls32(info + 8);
        // A negative height marks rows stored top-down; its size is the same.
        if (largeur < 0 || hauteur == INT32_MIN) {
            throw ErreurImage(chemin, raison(PHRASE("Bmp", "dimensions invalides")));
        }
        t.largeur = largeur;
        // The negation cannot overflow, since INT32_MIN was refused above: -200 gives 200.
        t.hauteur = hauteur < 0 ? -hauteur : hauteur;
    } else {
        throw ErreurImage(chemin, raison(PHRASE("Bmp", "en-tête de format inconnu")));
    }
    if (t.largeur == 0 || t.hauteur == 0) {
        throw ErreurImage(chemin, raison(PHRASE("Bmp", "image vide")));
    }
    // Comes before verifierPixels, so that the row and picture lengths are computed from bounded
    // sides.
    verifierTaillePiece(chemin, t);
    verifierPixels(o, tailleInfo, t, tailleFichier, chemin);
    return t;
}

TailleImage lireTailleBmp(const std::filesystem::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) {
        throw ErreurImage(chemin, raison(PHRASE("Bmp", "fichier introuvable ou inaccessible")));
    }
    std::array<std::uint8_t, TailleDebutBmp> o{};
    f.read(reinterpret_cast<char*>(o.data()), static_cast<std::streamsize>(o.size()));
    const auto lus = static_cast<std::size_t>(f.gcount());
    // A file shorter than the buffer leaves the stream in a failed state, in which seekg and tellg
    // would fail too.
    f.clear();
    f.seekg(0, std::ios::end);
    const std::streamoff fin = f.tellg();
    // When the end cannot be found, tellg gives -1 and the number of bytes read stands in for the
    // length.
    return tailleBmp(o.data(), lus, fin > 0 ? static_cast<std::uintmax_t>(fin) : lus, chemin);
}

} // namespace brivanto
