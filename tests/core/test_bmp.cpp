/*
 * Writes small BMP files byte by byte and checks what lireTailleBmp makes of them: the size it
 * returns, or the ErreurImage it throws and the wording of its text. Files come from
 * banc::octetsBmp, are then cut or patched at fixed header offsets, and pass through the fixture's
 * ecrire to reach the disk. The cases cover the header forms, broken files, sizes beyond
 * CoteMaxImagePiece and pixels that are missing or incomplete. Each table row runs under its own
 * SCOPED_TRACE, so a failure names the picture concerned.
 */
#include "banc_bmp.h"
#include "core/Bmp.h"
#include "banc_dossier.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace brivanto {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture object for each test, so dossier_ is not shared from one test to
// the next.
class TailleBmp : public testing::Test {
protected:
    // Returns the full path because the tests both read the file back and look for its path or
    // name in the error text.
    fs::path ecrire(const std::string& nom, const std::vector<uint8_t>& octets) {
        const fs::path p = dossier_ / nom;
        banc::ecrireOctets(p, octets);
        return p;
    }

    banc::DossierTemporaire dossier_;
};

TEST_F(TailleBmp, EnTetesConnus) {
    struct Cas {
        const char* nom;
        uint32_t tailleEnTete;
        int32_t largeur, hauteur;
        TailleImage attendu;
    };
    // A negative height marks rows stored from the top down; the size read must drop the sign, so
    // -7 gives 7.
    const Cas cas[] = {
        {"info.bmp", 40, 40, 40, {40, 40}},       {"impair.bmp", 40, 41, 3, {41, 3}},
        {"haut-en-bas.bmp", 40, 30, -7, {30, 7}}, {"core.bmp", 12, 9, 5, {9, 5}},
        {"v5.bmp", 124, 12, 34, {12, 34}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(
            lireTailleBmp(ecrire(c.nom, banc::octetsBmp(c.largeur, c.hauteur, c.tailleEnTete))),
            c.attendu);
    }
}

TEST_F(TailleBmp, FichiersIllisibles) {
    std::vector<uint8_t> tronque = banc::octetsBmp(40, 40);
    // Thirty bytes end inside the 40-byte header that follows the 14-byte file header.
    tronque.resize(30);
    std::vector<uint8_t> png = banc::octetsBmp(4, 4);
    // Only the two signature bytes change, so the refusal can't come from the sizes or the pixels.
    png[0] = 0x89;
    png[1] = 'P';
    const fs::path cas[] = {
        dossier_ / "absent.bmp",
        ecrire("vide.bmp", {}),
        ecrire("tronque.bmp", tronque),
        ecrire("png.bmp", png),
        ecrire("entete-inconnu.bmp", banc::octetsBmp(4, 4, 8)),
        ecrire("largeur-negative.bmp", banc::octetsBmp(-4, 4)),
    };
    for (const fs::path& p : cas) {
        SCOPED_TRACE(p.string());
        try {
            lireTailleBmp(p);
            ADD_FAILURE() << "aucune erreur";
        } catch (const ErreurImage& e) {
            const std::string texte = e.what();
            // rfind from position 0 can match only at the very start, so this tests a prefix.
            EXPECT_EQ(texte.rfind("Image illisible\n", 0), 0u) << texte;
            EXPECT_NE(texte.find(p.filename().string()), std::string::npos) << texte;
        }
    }
}

// Sizes no piece picture can have: refused from the header alone, naming the picture, so that
// no size near 2^31 reaches the tracer's sums.
TEST_F(TailleBmp, DimensionsImpossiblesPourUnePiece) {
    struct Cas {
        const char* nom;
        uint32_t tailleEnTete;
        int32_t largeur, hauteur;
    };
    const Cas cas[] = {
        {"large.bmp", 40, CoteMaxImagePiece + 1, 30},
        {"haute.bmp", 40, 30, CoteMaxImagePiece + 1},
        {"geante.bmp", 40, INT32_MAX, INT32_MAX},
        {"presque-2-31.bmp", 40, (1 << 30) + 12345, 40},
        {"haut-en-bas-geante.bmp", 40, 40, -INT32_MAX},
        {"core-geante.bmp", 12, 65535, 65535},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The header alone: no pixel follows a claim that large.
        std::vector<uint8_t> octets = banc::octetsBmp(1, 1, c.tailleEnTete);
        // The width follows the 14-byte file header and the 4-byte header size, at offset 18.
        const size_t champ = 14 + 4;
        // The 12-byte header holds 2-byte sides, width at 18 and height at 20; the longer one
        // holds 4-byte sides, at 18 and 22.
        for (int i = 0; i < (c.tailleEnTete == 12 ? 2 : 4); ++i) {
            octets[champ + i] = static_cast<uint8_t>(static_cast<uint32_t>(c.largeur) >> (8 * i));
            // The cast to unsigned keeps the two's complement bits: -INT32_MAX is written 01 00 00
            // 80.
            octets[champ + (c.tailleEnTete == 12 ? 2 : 4) + i] =
                static_cast<uint8_t>(static_cast<uint32_t>(c.hauteur) >> (8 * i));
        }
        const fs::path p = ecrire(c.nom, octets);
        try {
            lireTailleBmp(p);
            ADD_FAILURE() << "aucune erreur";
        } catch (const ErreurImage& e) {
            const std::string texte = e.what();
            EXPECT_NE(texte.find(p.string() + " : dimensions impossibles pour une pièce"),
                      std::string::npos)
                << texte;
        }
    }
    // The limit itself is accepted, which pins the refusal to start one pixel above it.
    EXPECT_EQ(lireTailleBmp(ecrire("plus-grande.bmp",
                                   banc::octetsBmp(CoteMaxImagePiece, CoteMaxImagePiece))),
              (TailleImage{CoteMaxImagePiece, CoteMaxImagePiece}));
}

// Writes the lowest byte first, as BMP fields are stored; position + 4 must not pass the end,
// since nothing checks it.
void poser32(std::vector<uint8_t>& o, size_t position, uint32_t valeur) {
    for (size_t i = 0; i < 4; ++i) {
        o[position + i] = static_cast<uint8_t>(valeur >> (8 * i));
    }
}

// A picture of 8 bits a pixel: its palette of 256 colours, then its rows of pixels or, run-length
// coded, only the end-of-picture mark.
std::vector<uint8_t> octetsBmp8(int32_t largeur, int32_t hauteur, bool rle = false) {
    std::vector<uint8_t> o = banc::octetsBmp(largeur, hauteur);
    // Drops the pixels octetsBmp wrote and keeps the headers, to which the palette is then added.
    o.resize(TailleDebutBmp);
    o[28] = 8;
    const uint32_t debut = TailleDebutBmp + 256 * 4;
    // Offset 10 tells where the pixels start, here just after the 1024 bytes of palette.
    poser32(o, 10, debut);
    o.resize(debut, 0);
    if (rle) {
        // Coding 1 is 8-bit run-length, and offset 34 gives the coded length: the two bytes of the
        // end mark.
        poser32(o, 30, 1);
        poser32(o, 34, 2);
        o.insert(o.end(), {0, 1});
    } else {
        // Rows are padded to a multiple of 4 bytes: 5 x 3 pixels take 8 x 3 = 24 bytes. The height
        // must be positive here.
        o.resize(debut + static_cast<uint32_t>((largeur + 3) / 4 * 4 * hauteur), 0);
    }
    return o;
}

// The game loads whole pictures and finds none where the pixels are missing: the size read from
// the headers is refused there too, and taken wherever the pixels are all there.
TEST_F(TailleBmp, PixelsAbsentsOuIncomplets) {
    const std::vector<uint8_t> complete = banc::octetsBmp(40, 40);
    // Takes the bytes by value, so the picture being cut stays whole for the other cases.
    const auto coupee = [](std::vector<uint8_t> o, size_t taille) {
        o.resize(taille);
        return o;
    };
    std::vector<uint8_t> annonceePlusLoin = complete;
    // No byte is missing, but the pixels are said to start at the very end of the file.
    poser32(annonceePlusLoin, 10, static_cast<uint32_t>(complete.size()));
    std::vector<uint8_t> codageInconnu = complete;
    poser32(codageInconnu, 30, 4);
    const std::vector<uint8_t> palette = octetsBmp8(5, 3);
    const std::vector<uint8_t> rle = octetsBmp8(5, 3, true);

    const char* const pixels = "pixels absents ou incomplets";
    struct Cas {
        const char* nom;
        std::vector<uint8_t> octets;
        const char* raison; // nullptr: accepted
    };
    // A row of the 40-pixel picture takes 120 bytes, 3 a pixel without padding, so cutting 120
    // removes exactly one row.
    const Cas cas[] = {
        {"complete.bmp", complete, nullptr},
        {"en-tete-seul.bmp", coupee(complete, TailleDebutBmp), pixels},
        {"une-ligne-de-moins.bmp", coupee(complete, complete.size() - 120), pixels},
        {"un-octet-de-moins.bmp", coupee(complete, complete.size() - 1), pixels},
        {"pixels-annonces-plus-loin.bmp", annonceePlusLoin, pixels},
        {"core-complete.bmp", banc::octetsBmp(9, 5, 12), nullptr},
        {"core-en-tete-seul.bmp", coupee(banc::octetsBmp(9, 5, 12), 26), pixels},
        {"palette.bmp", palette, nullptr},
        {"palette-coupee.bmp", coupee(palette, TailleDebutBmp + 100), pixels},
        {"palette-sans-pixels.bmp", coupee(palette, TailleDebutBmp + 256 * 4), pixels},
        {"rle8.bmp", rle, nullptr},
        {"rle8-sans-pixels.bmp", coupee(rle, rle.size() - 2), pixels},
        {"codage-inconnu.bmp", codageInconnu, "codage des pixels inconnu"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path p = ecrire(c.nom, c.octets);
        try {
            const TailleImage t = lireTailleBmp(p);
            EXPECT_EQ(c.raison, nullptr) << "acceptée en " << t.largeur << " x " << t.hauteur;
        } catch (const ErreurImage& e) {
            // Must stop the test here: a null raison would otherwise be appended to a string
            // below.
            ASSERT_NE(c.raison, nullptr) << e.what();
            EXPECT_EQ(
                std::string(e.what()).rfind("Image illisible\n" + p.string() + " : " + c.raison, 0),
                0u)
                << e.what();
        }
    }
}

} // namespace
} // namespace brivanto
