#pragma once
// While it lives, the MIDI decoder loads the tune's soundfont cut down to the tune's instruments
// (FichierPoliceAir), instead of the whole General MIDI font: the decoder keeps every sample of
// the font it loads for as long as the tune is open.

#include "platform/FichierPoliceAir.h"

#include <string>
#include <vector>

namespace brivanto {

class PoliceAir {
public:
    // `police`: the whole font, as given to the decoder; nothing changes when it is empty or
    // cannot be cut down, and the decoder loads it whole.
    PoliceAir(const std::string& police, const std::vector<Instrument>& instruments);
    // The decoder is given the whole font back; the cut one is freed (the decoder has read it).
    ~PoliceAir();
    PoliceAir(const PoliceAir&) = delete;
    PoliceAir& operator=(const PoliceAir&) = delete;

    bool reduite() const { return fichier_.pret(); }

private:
    std::string police_;
    FichierPoliceAir fichier_;
};

} // namespace brivanto
