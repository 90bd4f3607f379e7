// The seconds typed into the editor's time fields.

#include "core/TempsSaisi.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace brivanto {
namespace {

TEST(TempsSaisi, UnNombreEntierGardeSesHuitBitsDuBas) {
    const std::pair<const char*, int> cas[] = {
        {"0", 0},
        {"255", 255},
        {"0255", 255},
        {"300", 44},
        {" 12 ", 12},
        {"+7", 7},
        {"-1", 255},
        {"256", 0},
        // Far beyond any integer type, the lowest 8 bits still: 10^23 = 2^23 x 5^23.
        {"100000000000000000000000", 0},
        {"100000000000000000000001", 1},
    };
    for (const auto& [texte, valeur] : cas)
        EXPECT_EQ(tempsSaisi(texte), valeur) << texte;
}

TEST(TempsSaisi, CeQuiNEstPasUnEntierEstRefuseAvecLeMessageDuJoueur) {
    for (const char* texte : {"", " ", "abc", "12a", "1 2", "+", "-", "1.5"}) {
        try {
            tempsSaisi(texte);
            ADD_FAILURE() << "accepté : « " << texte << " »";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "« " + std::string(texte) + " » n'est pas une valeur entière correcte.");
        }
    }
}

} // namespace
} // namespace brivanto
