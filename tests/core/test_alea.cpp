// The proposer's own random numbers: the published generator, and draws that cover their
// range evenly.

#include "core/Alea.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace brivanto {
namespace {

// The published xoshiro256** seeded through splitmix64, worked out apart from this code.
TEST(Alea, SuitXoshiro256EtoileEtoile) {
    Alea zero(0);
    for (const uint64_t attendu :
         {0x99ec5f36cb75f2b4u, 0xbf6e1f784956452au, 0x1a5f849d4933e6e0u, 0x6aa594f1262d2d2cu}) {
        EXPECT_EQ(zero.suivant(), attendu);
    }
    Alea autre(1234567);
    for (const uint64_t attendu :
         {0x30a3a1c363600467u, 0x19405f0f579929cau, 0x115beaac046ddbd9u, 0xeb17caf48f27d7f6u}) {
        EXPECT_EQ(autre.suivant(), attendu);
    }
}

// Every value of a range comes, its ends included, each about as often; the widest range
// works too.
TEST(Alea, EntreCouvreSaPlageAPartsEgales) {
    Alea alea(7);
    std::vector<int> compte(7, 0);
    for (int i = 0; i < 70000; ++i) {
        const int v = alea.entre(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        ++compte[static_cast<std::size_t>(v + 3)];
    }
    for (const int c : compte) {
        EXPECT_NEAR(c, 10000, 400);
    }
    bool negatif = false;
    bool positif = false;
    for (int i = 0; i < 100; ++i) {
        const int v = alea.entre(INT_MIN, INT_MAX);
        negatif |= v < 0;
        positif |= v > 0;
    }
    EXPECT_TRUE(negatif && positif);
    for (int i = 0; i < 1000; ++i) {
        const double x = alea.reel(90, 380);
        ASSERT_GE(x, 90);
        ASSERT_LT(x, 380);
    }
}

// Each value reaches each place about as often.
TEST(Alea, MelangerDonneChaqueOrdre) {
    Alea alea(11);
    std::vector<std::vector<int>> places(5, std::vector<int>(5, 0));
    for (int i = 0; i < 25000; ++i) {
        std::vector<int> v = {0, 1, 2, 3, 4};
        alea.melanger(v);
        for (std::size_t p = 0; p < v.size(); ++p) {
            ++places[static_cast<std::size_t>(v[p])][p];
        }
    }
    for (const std::vector<int>& valeur : places) {
        for (const int fois : valeur) {
            EXPECT_NEAR(fois, 5000, 300);
        }
    }
}

} // namespace
} // namespace brivanto
