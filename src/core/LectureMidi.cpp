/*
 * Checks a MIDI file's bytes and works out its length and presets without playing it. One pass
 * over the chunks reads the tracks' events, gathering tempo changes, presets and the latest tick a
 * track reaches. Ticks become seconds only after that pass, since a tempo found in one track
 * applies to the others too. A refusal returns at once with its reason set and the duration still
 * 0.
 */
#include "core/LectureMidi.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace brivanto {

namespace {

// Reads a big-endian number: the bytes 07 A1 20 give 500000. It checks no bounds, so callers make
// sure the bytes are there first.
uint32_t grandBout(const uint8_t* o, size_t position, int octets) {
    uint32_t v = 0;
    for (int i = 0; i < octets; ++i)
        v = (v << 8) | o[position + static_cast<size_t>(i)];
    return v;
}

constexpr int CanalPercussions = 9;
constexpr int BanquePercussions = 128;

void ajouterInstrument(std::vector<Instrument>& v, Instrument i) {
    if (std::find(v.begin(), v.end(), i) == v.end())
        v.push_back(i);
}

void refuser(LectureMidi& r, const char* raison) {
    r.phraseDefaut = Phrase("LectureMidi", raison);
    r.defaut = enFrancais(r.phraseDefaut);
}

} // namespace

LectureMidi lireMidi(const uint8_t* o, size_t taille) {
    LectureMidi r;
    if (taille < 14 || std::memcmp(o, "MThd", 4) != 0 || grandBout(o, 4, 4) < 6) {
        refuser(r, PHRASE("LectureMidi", "Ce n'est pas un fichier MIDI"));
        return r;
    }
    const uint32_t format = grandBout(o, 8, 2);
    const uint32_t pistes = grandBout(o, 10, 2);
    const uint32_t division = grandBout(o, 12, 2);
    if (format > 2 || pistes == 0 || division == 0) {
        refuser(r, PHRASE("LectureMidi", "En-tête MIDI invalide"));
        return r;
    }
    std::vector<std::pair<uint64_t, uint32_t>> tempos; // tick, microseconds per quarter
    ajouterInstrument(r.instruments, {0, 0});
    ajouterInstrument(r.instruments, {BanquePercussions, 0});
    uint64_t fin = 0;
    uint32_t trouvees = 0;
    // Positions are 64-bit: a chunk's 32-bit length added to one cannot wrap.
    uint64_t position = 8 + uint64_t{grandBout(o, 4, 4)};
    while (position + 8 <= taille) {
        const uint64_t bout = position + 8 + uint64_t{grandBout(o, position + 4, 4)};
        // A chunk running past the end stops the walk; the count of tracks found then tells
        // whether a declared one is missing.
        if (bout > taille)
            break;
        if (std::memcmp(o + position, "MTrk", 4) != 0) {
            position = bout;
            continue;
        }
        ++trouvees;
        uint64_t p = position + 8;
        uint64_t tick = 0;
        uint8_t courant = 0;  // running status: the last channel message's status byte
        int banques[16] = {}; // each channel's bank select (controller 0)
        bool abimee = false;
        // Past the chunk's end this marks the track damaged and returns 0, whose clear high bit
        // also ends a number being read by `variable`.
        auto octet = [&]() -> uint8_t {
            if (p >= bout) {
                abimee = true;
                return 0;
            }
            return o[p++];
        };
        // Seven bits per byte, high bit set while more follow: 81 48 gives 1 x 128 + 72 = 200. A
        // fourth byte that still announces another is damage.
        auto variable = [&]() {
            uint32_t v = 0;
            for (int n = 0; n < 4; ++n) {
                const uint8_t b = octet();
                v = (v << 7) | (b & 0x7F);
                if (!(b & 0x80))
                    return v;
            }
            abimee = true;
            return v;
        };
        while (p < bout && !abimee) {
            tick += variable();
            // A byte with its high bit clear is left unread: it is the first data byte of a
            // message that reuses the last status.
            const bool nouveauStatut = p < bout && (o[p] & 0x80);
            const uint8_t statut = nouveauStatut ? octet() : courant;
            if (statut == 0xFF) {
                const uint8_t type = octet();
                const uint32_t longueur = variable();
                if (p + longueur > bout)
                    abimee = true;
                else if (type == 0x51 && longueur == 3)
                    tempos.emplace_back(tick, grandBout(o, p, 3));
                // May step past the chunk's end; `p` is 64-bit and cannot wrap, so the check after
                // the loop sees it.
                p += longueur;
                if (type == 0x2F)
                    break;
            } else if (statut == 0xF0 || statut == 0xF7) {
                p += variable();
            } else if (statut >= 0x80 && statut < 0xF0) {
                courant = statut;
                const int sorte = statut & 0xF0;
                const int canal = statut & 0x0F;
                // Program change and channel pressure carry one data byte, the other channel
                // messages two.
                const uint64_t donnees = (sorte == 0xC0 || sorte == 0xD0) ? 1 : 2;
                if (p + donnees <= bout) {
                    if (sorte == 0xB0 && o[p] == 0)
                        banques[canal] = o[p + 1] & 0x7F;
                    if (sorte == 0xC0) {
                        const int programme = o[p] & 0x7F;
                        ajouterInstrument(
                            r.instruments,
                            {canal == CanalPercussions ? BanquePercussions : banques[canal],
                             programme});
                        // The fallback on bank 0, listed as well because the chosen bank may lack
                        // this program.
                        ajouterInstrument(r.instruments, {0, programme});
                    }
                }
                p += donnees;
            } else {
                abimee = true; // data with no status to run on, or a status files cannot hold
            }
        }
        if (abimee || p > bout) {
            refuser(r, PHRASE("LectureMidi", "Piste MIDI illisible"));
            return r;
        }
        fin = std::max(fin, tick);
        position = bout;
    }
    if (trouvees < pistes) {
        refuser(r, PHRASE("LectureMidi", "Fichier MIDI tronqué"));
        return r;
    }
    if (division & 0x8000) { // SMPTE time: frames per second and ticks per frame
        // The high byte is a negative frame rate: a division of 0xE728 means 25 frames of 40
        // ticks, so 5000 ticks last 5 seconds. A rate of 29 stands for 29.97.
        const int images = -static_cast<int8_t>(division >> 8);
        const int ticks = static_cast<int>(division & 0xFF);
        if (images > 0 && ticks > 0)
            r.duree = static_cast<double>(fin) / (images == 29 ? 29.97 : images) / ticks;
        return r;
    }
    // Tracks were read one after another, so their tempos are not in time order. Stability lets
    // the last one read win at equal ticks, the earlier ones covering no time.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    uint64_t tick = 0;
    uint32_t microsecondes = 500000; // 120 per minute until told otherwise
    for (const auto& [quand, valeur] : tempos) {
        if (quand >= fin)
            break;
        // Each stretch is counted at the tempo in force before the change: 960 ticks at 480 per
        // quarter and 500000 microseconds make 1 second.
        r.duree += static_cast<double>(quand - tick) * microsecondes / division / 1e6;
        tick = quand;
        microsecondes = valeur;
    }
    // The stretch from the last tempo change to the end, or the whole tune when there was none.
    r.duree += static_cast<double>(fin - tick) * microsecondes / division / 1e6;
    return r;
}

} // namespace brivanto
