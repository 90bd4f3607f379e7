#pragma once
// A tiny MIDI file written by hand, for tests of the tune's player.

#include <QByteArray>
#include <cstdint>
#include <initializer_list>

namespace brivanto::test {

inline // One middle C, a quarter note long: half a second at the default 120 per minute, or as long
    // as `microsecondesParNoire` (if not 0) makes it.
    QByteArray
    midiUneNote(uint32_t microsecondesParNoire = 0) {
    QByteArray piste;
    auto octets = [&piste](std::initializer_list<int> liste) {
        for (int o : liste)
            piste.append(static_cast<char>(o));
    };
    if (microsecondesParNoire)
        octets({0x00, 0xFF, 0x51, 0x03, static_cast<int>(microsecondesParNoire >> 16) & 0xFF,
                static_cast<int>(microsecondesParNoire >> 8) & 0xFF,
                static_cast<int>(microsecondesParNoire) & 0xFF});
    octets({0x00, 0xC0, 0});                                        // piano
    octets({0x00, 0x90, 60, 100});                                  // note on
    octets({0x83, 0x60, 0x80, 60, 64});                             // 480 ticks later, note off
    octets({0x00, 0xFF, 0x2F, 0x00});                               // end of track
    QByteArray fichier("MThd\0\0\0\x06\0\0\0\x01\x01\xE0MTrk", 18); // format 0, 480 ticks
    for (int decalage : {24, 16, 8, 0})
        fichier.append(static_cast<char>(piste.size() >> decalage));
    return fichier + piste;
}

} // namespace brivanto::test
