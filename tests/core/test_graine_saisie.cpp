// The seed a player types for a proposed level.

#include "core/GraineSaisie.h"

#include <gtest/gtest.h>

namespace brivanto {
namespace {

TEST(GraineSaisie, DesChiffresDe0A4294967295EtRienDAutre) {
    const struct {
        const char* texte;
        std::optional<uint32_t> graine;
    } cas[] = {
        {"0", 0u},
        {"42", 42u},
        {"  42 ", 42u},
        {"0007", 7u},
        {"4294967295", 4294967295u},
        {"0000000004294967295", 4294967295u},
        {"4294967296", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"\t7", std::nullopt},
        {"\xd9\xa3", std::nullopt}, // an Arabic-Indic digit is no decimal digit here
    };
    for (const auto& c : cas) {
        EXPECT_EQ(graineSaisie(c.texte), c.graine) << "« " << c.texte << " »";
    }
}

} // namespace
} // namespace brivanto
