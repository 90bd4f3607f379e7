#pragma once
// What the game needs to know of a Standard MIDI File before it plays it: whether it can be
// played at all, how long the tune lasts, and which instruments it may ask for. The MIDI decoder
// accepts anything at open and only fails, silently, when it plays; the tune's length tells when
// a play has ended; its instruments are all the synthesiser needs of the soundfont.

#include "core/Phrase.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brivanto {

// A preset as MIDI selects it: bank (128 for percussion) and program.
struct Instrument {
    int banque = 0;
    int programme = 0;
    bool operator==(const Instrument&) const = default;
};

struct LectureMidi {
    std::string defaut;  // why the file cannot be played, in French; empty if it can
    Phrase phraseDefaut; // the same, to translate
    double duree = 0.0;  // seconds up to the last track's end
    // Every preset the tune may select, each once: those its program changes name on the bank
    // their channel has selected, the same programs on bank 0 and the percussion kit 0 (where a
    // synthesiser falls back when a bank lacks a program), and the presets every channel holds
    // before any program change (bank 0 program 0; channel 10 the kit 0).
    std::vector<Instrument> instruments;
};

// Walks every track of the file through. Never reads outside the `taille` bytes given.
LectureMidi lireMidi(const std::uint8_t* octets, std::size_t taille);

} // namespace brivanto
