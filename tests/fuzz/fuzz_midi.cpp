// A MIDI file from anywhere, as the tune's player walks it before playing: refused with a reason,
// or given a length that is a number of seconds.

#include "exiger.h"

#include "core/LectureMidi.h"

#include <cmath>
#include <cstdint>

using namespace brivanto;
using fuzz::exiger;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const LectureMidi r = lireMidi(donnees, taille);
    if (r.defaut.empty())
        exiger(std::isfinite(r.duree) && r.duree >= 0.0, "un air lisible a une durée");
    else
        exiger(r.duree == 0.0, "un fichier refusé n'a pas de durée");
    return 0;
}
