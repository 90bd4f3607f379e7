/*
 * Builds a MIDI file in memory. Each track collects events at absolute ticks, in any order, as
 * ready-made message bytes. `octets` then sorts them, turns the ticks into gaps between events and
 * wraps the result in a track chunk, and `fichierMidi` puts the file header before all the chunks.
 * `fin` must set an end no earlier than the last event, or `octets` throws.
 */
#include "Midi.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brivanto::sons {

namespace {

// Order of events sharing a tick: settings come before the notes they affect, and a note's end
// before a new start, so a repeated pitch is not cut off by its predecessor.
enum Rang { Meta = 0, Controle = 1, NoteOff = 2, NoteOn = 3 };

// Seven bits per byte, highest group first, with the top bit set on all but the last: 480 becomes
// 0x83 0x60. Five groups are enough for 32 bits, and 0 still gives one byte.
void longueurVariable(std::vector<uint8_t>& o, uint32_t v) {
    uint8_t groupes[5];
    int n = 0;
    do {
        groupes[n++] = static_cast<uint8_t>(v & 0x7F);
        v >>= 7;
    } while (v != 0);
    while (n > 1)
        o.push_back(static_cast<uint8_t>(groupes[--n] | 0x80));
    o.push_back(groupes[0]);
}

// Highest byte first: 500000 on 3 bytes gives 07 A1 20. Bits above the requested width are
// dropped.
void grandBout(std::vector<uint8_t>& o, uint32_t v, int octets) {
    for (int i = octets - 1; i >= 0; --i)
        o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A data byte with its top bit set would be read as a status byte, hence the limit of 127.
uint8_t septBits(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 127));
}

uint8_t statut(int base, int canal) {
    return static_cast<uint8_t>(base | (canal & 0x0F));
}

} // namespace

void PisteMidi::nom(const std::string& texte) {
    std::vector<uint8_t> d{0xFF, 0x03};
    longueurVariable(d, static_cast<uint32_t>(texte.size()));
    d.insert(d.end(), texte.begin(), texte.end());
    evenements_.push_back({0, Meta, std::move(d)});
}

// Stored as microseconds per quarter note: 120 per minute gives 500000. The three bytes need a
// tempo above about 3.6.
void PisteMidi::tempo(uint32_t tick, double noiresParMinute) {
    std::vector<uint8_t> d{0xFF, 0x51, 0x03};
    grandBout(d, static_cast<uint32_t>(std::lround(60'000'000.0 / noiresParMinute)), 3);
    evenements_.push_back({tick, Meta, std::move(d)});
}

// The denominator is an exponent: 6/8 is passed as 6 and 3.
void PisteMidi::mesure(uint32_t tick, int numerateur, int denominateurPuissanceDeDeux) {
    evenements_.push_back(
        {tick,
         Meta,
         {0xFF, 0x58, 0x04, septBits(numerateur), septBits(denominateurPuissanceDeDeux), 24, 8}});
}

void PisteMidi::programme(uint32_t tick, int canal, int numero) {
    evenements_.push_back({tick, Controle, {statut(0xC0, canal), septBits(numero)}});
}

void PisteMidi::controle(uint32_t tick, int canal, int numero, int valeur) {
    evenements_.push_back(
        {tick, Controle, {statut(0xB0, canal), septBits(numero), septBits(valeur)}});
}

// A start with velocity 0 would mean a note end, hence the minimum of 1. `duree` must be above 0,
// as ends sort before starts on the same tick.
void PisteMidi::note(uint32_t tick, uint32_t duree, int canal, int hauteur, int velocite) {
    evenements_.push_back(
        {tick, NoteOn, {statut(0x90, canal), septBits(hauteur), septBits(std::max(1, velocite))}});
    evenements_.push_back({tick + duree, NoteOff, {statut(0x80, canal), septBits(hauteur), 64}});
}

void PisteMidi::fin(uint32_t tick) {
    fin_ = tick;
}

std::vector<uint8_t> PisteMidi::octets() const {
    // Sorting a copy leaves the track unchanged; the stable sort keeps insertion order for equal
    // tick and rank.
    std::vector<Evenement> tries = evenements_;
    std::stable_sort(tries.begin(), tries.end(), [](const Evenement& a, const Evenement& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.rang < b.rang;
    });
    // Also keeps the unsigned subtraction before the end marker from wrapping around.
    if (!tries.empty() && tries.back().tick > fin_)
        throw std::logic_error("un événement MIDI tombe après la fin de sa piste");

    std::vector<uint8_t> corps;
    uint32_t maintenant = 0;
    for (const Evenement& e : tries) {
        longueurVariable(corps, e.tick - maintenant);
        corps.insert(corps.end(), e.donnees.begin(), e.donnees.end());
        maintenant = e.tick;
    }
    longueurVariable(corps, fin_ - maintenant);
    corps.insert(corps.end(), {0xFF, 0x2F, 0x00});

    std::vector<uint8_t> o{'M', 'T', 'r', 'k'};
    // The length covers the events and end marker, not the 8 bytes of chunk header.
    grandBout(o, static_cast<uint32_t>(corps.size()), 4);
    o.insert(o.end(), corps.begin(), corps.end());
    return o;
}

std::vector<uint8_t> fichierMidi(const std::vector<PisteMidi>& pistes, uint16_t ticksParNoire) {
    std::vector<uint8_t> o{'M', 'T', 'h', 'd'};
    // The header's length: three 16-bit fields follow.
    grandBout(o, 6, 4);
    grandBout(o, 1, 2); // format 1: tracks played together
    grandBout(o, static_cast<uint32_t>(pistes.size()), 2);
    grandBout(o, ticksParNoire, 2);
    for (const PisteMidi& p : pistes) {
        const std::vector<uint8_t> piste = p.octets();
        o.insert(o.end(), piste.begin(), piste.end());
    }
    return o;
}

} // namespace brivanto::sons
