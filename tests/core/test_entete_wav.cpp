// The header a rendered tune is kept under, and what reading it back refuses.

#include "core/EnteteWav.h"

#include <gtest/gtest.h>

using namespace brivanto;

// Writes a header, then reads it back with the file size that goes with it: 2 channels of 16 bits
// make 4 bytes a frame, so 1024 frames need 4096 bytes after the header. Zero frames is a valid
// file that is only a header.
TEST(EnteteWavTest, SeRelitAvecSesTrames) {
    for (std::uint32_t trames : {0u, 1u, 1024u, 4'200'000u}) {
        SCOPED_TRACE(trames);
        const auto e = enteteWav(44100, 2, trames);
        EXPECT_EQ(std::string(e.begin(), e.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(e.begin() + 8, e.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(std::string(e.begin() + 36, e.begin() + 40), "data");
        const std::uint64_t taille = TailleEnteteWav + 4ull * trames;
        EXPECT_EQ(tramesWav(e.data(), e.size(), 44100, 2, taille), trames);
    }
}

TEST(EnteteWavTest, LesChampsSontCeuxDUnPcm16BitsPetitBoutiste) {
    const auto e = enteteWav(48000, 2, 10);
    // Bytes are assembled by hand, lowest first, so the check does not depend on the machine's own
    // byte order: 48000 is 0xBB80 and is stored as 80 BB 00 00.
    const auto lu32 = [&e](int i) {
        return std::uint32_t(e[i]) | std::uint32_t(e[i + 1]) << 8 | std::uint32_t(e[i + 2]) << 16 |
               std::uint32_t(e[i + 3]) << 24;
    };
    const auto lu16 = [&e](int i) { return std::uint32_t(e[i]) | std::uint32_t(e[i + 1]) << 8; };
    EXPECT_EQ(lu32(4), 36u + 40u);    // what follows "RIFF" and its size
    EXPECT_EQ(lu32(16), 16u);         // the format chunk's size
    EXPECT_EQ(lu16(20), 1u);          // PCM
    EXPECT_EQ(lu16(22), 2u);          // channels
    EXPECT_EQ(lu32(24), 48000u);      // frames per second
    EXPECT_EQ(lu32(28), 48000u * 4u); // bytes per second
    EXPECT_EQ(lu16(32), 4u);          // bytes per frame
    EXPECT_EQ(lu16(34), 16u);         // bits per sample
    EXPECT_EQ(lu32(40), 40u);         // the samples' bytes
}

TEST(EnteteWavTest, UnFichierQuiNEstPasCeluiAttenduEstRefuse) {
    const auto bon = enteteWav(44100, 2, 100);
    // 100 frames of 4 bytes follow the header.
    const std::uint64_t taille = TailleEnteteWav + 400;
    struct Cas {
        const char* quoi;
        int frequence;
        int canaux;
        std::uint64_t tailleFichier;
        int octet = -1; // changed in the header, if any
    };
    // The sizes are wrong by a whole frame, by part of one, and below the header itself, where
    // subtracting the header's size from an unsigned number would wrap round.
    const Cas cas[] = {
        {"another rate", 48000, 2, taille},
        {"another channel count", 44100, 1, taille},
        {"cut short", 44100, 2, taille - 4},
        {"cut inside a frame", 44100, 2, taille - 1},
        {"grown", 44100, 2, taille + 4},
        {"no samples' room at all", 44100, 2, TailleEnteteWav - 1},
        {"not RIFF", 44100, 2, taille, 0},
        {"not PCM", 44100, 2, taille, 20},
        {"another sample size", 44100, 2, taille, 34},
        {"a data size that disagrees", 44100, 2, taille, 41},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // One flipped bit is enough: at byte 41 the data size goes from 0x0190 to 0x1190, 400 to
        // 4496, and no longer matches the file.
        auto e = bon;
        if (c.octet >= 0)
            e[c.octet] ^= 0x10;
        EXPECT_FALSE(tramesWav(e.data(), e.size(), c.frequence, c.canaux, c.tailleFichier));
    }
    EXPECT_FALSE(tramesWav(bon.data(), TailleEnteteWav - 1, 44100, 2, taille))
        << "a header read short";
}
