#pragma once
// A General MIDI soundfont cut down to a tune's instruments (core/PoliceReduite.h), held in a
// file of the process's own that has no name on any disk: a synthesiser that loads fonts by
// path opens it as /proc/self/fd/N, and keeps only the samples the tune can sound.

#include "core/LectureMidi.h"

#include <string>
#include <vector>

namespace brivanto {

class FichierPoliceAir {
public:
    // Not ready when `police` is empty, cannot be read or cut down, or no such file can be made.
    FichierPoliceAir(const std::string& police, const std::vector<Instrument>& instruments);
    ~FichierPoliceAir();
    FichierPoliceAir(const FichierPoliceAir&) = delete;
    FichierPoliceAir& operator=(const FichierPoliceAir&) = delete;

    bool pret() const { return descripteur_ >= 0; }
    // The path the synthesiser opens; empty when not ready.
    std::string chemin() const;

private:
    int descripteur_ = -1;
};

} // namespace brivanto
