// A soundfont from anywhere, as the tune's player cuts it down to the tune's instruments: left
// whole, or cut into a font that cuts down to itself.

#include "exiger.h"

#include "core/PoliceReduite.h"

#include <cstdint>
#include <vector>

using namespace brivanto;
using fuzz::exiger;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::vector<Instrument> voulus{{0, 0}, {128, 0}, {0, 12}};
    const auto reduite = reduirePolice(donnees, taille, voulus);
    if (reduite) {
        const auto encore = reduirePolice(reduite->data(), reduite->size(), voulus);
        exiger(encore && *encore == *reduite, "une police réduite se réduit à elle-même");
    }
    return 0;
}
