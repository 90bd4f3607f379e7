#pragma once
// The reference file: one level at 511, password ABC, title Essai, 60 s, one mirror, an emitter
// pointing right with unlimited time and a target. Its 558 bytes are spelt out here by hand.

#include "core/FichierNiveaux.h"

#include <algorithm>

namespace brivanto::banc {

inline Niveau niveauExemple() {
    Niveau n;
    n.motDePasse = "ABC";
    n.titre = "Essai";
    n.tpsNiveau = 60;
    n.miroirs = {{300, 200, 45}};
    n.emetteur = {100, 200, 0, 255};
    n.cible = {500, 100, 0};
    return n;
}

inline Octets octetsExemple() {
    Octets f(558, 0);
    f[0] = 0x01;
    f[1] = 0x01;
    f[2] = 0xFF;
    const Octets enregistrement = {
        'A',  'B',  'C',  0,    0,    0,    0, 0,                      // password
        0x45, 0x73, 0x73, 0x61, 0x69, 0,    0, 0, 0, 0, 0, 0, 0, 0, 0, // title
        0,    0,    0,    0,    0,                                     //
        0x3C,                                                          // 60 s
        0x01, 0x01, 0x2C, 0x00, 0xC8, 0x2D,                            // one mirror
        0x00,                                                          // no obstacle
        0x00, 0x64, 0x00, 0xC8, 0x00, 0xFF,                            // emitter
        0x01, 0xF4, 0x00, 0x64, 0x00,                                  // target
    };
    std::copy(enregistrement.begin(), enregistrement.end(), f.begin() + 511);
    return f;
}

// A second level, without mirrors or obstacles (42 bytes).
inline Niveau niveauVide(const std::string& titre = "Vide") {
    Niveau n;
    n.motDePasse = "VIDE";
    n.titre = titre;
    n.tpsNiveau = 90;
    n.emetteur = {10, 20, 3, 30};
    n.cible = {700, 400, 1};
    return n;
}

// Puts `enregistrement` at `position` and points level k's index entry at it.
inline void placer(Octets& f, int k, size_t position, const Octets& enregistrement) {
    const size_t entree = 2 * static_cast<size_t>(k) - 1;
    f.resize(std::max({f.size(), position + enregistrement.size(), entree + 2}), 0);
    f.at(entree) = static_cast<uint8_t>(position / 256);
    f.at(entree + 1) = static_cast<uint8_t>(position % 256);
    std::copy(enregistrement.begin(), enregistrement.end(),
              f.begin() + static_cast<std::ptrdiff_t>(position));
}

// The reference file followed by a 42-byte second level at 558, count 2.
inline Octets octetsDeuxNiveaux() {
    Octets f = octetsExemple();
    placer(f, 2, 558, encoderNiveau(niveauVide()));
    f[0] = 2;
    return f;
}

} // namespace brivanto::banc
