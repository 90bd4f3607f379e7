#include "platform/PoliceAir.h"

#include <SDL_mixer.h>
#include <malloc.h>

namespace brivanto {

PoliceAir::PoliceAir(const std::string& police, const std::vector<Instrument>& instruments)
    : police_(police), fichier_(police, instruments) {
    if (fichier_.pret())
        Mix_SetSoundFonts(fichier_.chemin().c_str());
}

PoliceAir::~PoliceAir() {
    if (!fichier_.pret())
        return;
    Mix_SetSoundFonts(police_.c_str());
    // Cutting the font down and loading it leave freed blocks amid the heap, which the
    // allocator keeps for the process unless told to give them back.
    malloc_trim(0);
}

} // namespace brivanto
