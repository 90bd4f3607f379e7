// The tune's soundfont cut down to its instruments: the presets asked for and nothing else, each
// with the very zones, modulators, generators and sample points it has in the whole font.

#include "banc_police.h"

#include "core/LectureMidi.h"
#include "core/PoliceReduite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brivanto {
namespace {

using banc::EchantillonEssai;
using banc::InstrumentEssai;
using banc::PoliceEssai;
using banc::PresetEssai;
using banc::Zone;

// SoundFont generator operator numbers. 41 and 53 hold an index into the instruments and the
// samples, so a reduction has to renumber them; 17 and 48 carry plain values that must come
// through unchanged.
constexpr uint16_t GenInstrument = 41, GenEchantillon = 53, GenPan = 17, GenVolume = 48;

// A ramp from `depart` in steps of 7. Each test sample gets its own start, so points copied from
// the wrong place show up as a mismatch: rampe(50, -300) runs from -300 to 43.
std::vector<int16_t> rampe(int n, int depart) {
    std::vector<int16_t> v;
    for (int i = 0; i < n; ++i)
        v.push_back(static_cast<int16_t>(depart + 7 * i));
    return v;
}

// Piano (0, 0) on sample 0; marimba (0, 12) on a stereo pair, samples 1 and 2, with a global
// zone; a drum kit (128, 0) on sample 3; a flute (0, 73) on sample 0 too.
PoliceEssai policeGm() {
    PoliceEssai p;
    // The marimba samples are typed 4 (left) and 2 (right) and link to each other by index, 1 to 2
    // and 2 to 1. Those links go stale once sample 0 is dropped.
    p.echantillons = {{"Piano", rampe(60, 100)},
                      {"MarimbaG", rampe(50, -300), 4, 2},
                      {"MarimbaD", rampe(50, 300), 2, 1},
                      {"Caisse", rampe(80, 5)}};
    // IMarimba's first zone names no sample, which makes it the global zone. 0xFE0C is -500 as a
    // signed 16-bit value, hard left, against 500, hard right.
    p.instruments = {{"IPiano", {{{{GenEchantillon, 0}}, 1}}},
                     {"IMarimba",
                      {{{{GenVolume, 20}}, 2},
                       {{{GenPan, 0xFE0C}, {GenEchantillon, 1}}, 0},
                       {{{GenPan, 500}, {GenEchantillon, 2}}, 1}}},
                     {"IBatterie", {{{{GenEchantillon, 3}}, 0}}}};
    // Piano and Flute both point at instrument 0, the case of an instrument and sample shared by
    // two presets. Flute comes after the drum kit on purpose of order: the kept presets are
    // expected in font order.
    p.presets = {{"Piano", 0, 0, {{{{GenInstrument, 0}}, 0}}},
                 {"Marimba", 0, 12, {{{{GenVolume, 5}}, 1}, {{{GenInstrument, 1}}, 1}}},
                 {"Batterie", 128, 0, {{{{GenInstrument, 2}}, 0}}},
                 {"Flute", 0, 73, {{{{GenInstrument, 0}}, 0}}}};
    return p;
}

// What a font holds, read back with the sample points between each sample's start and end.
struct Lue {
    // Also used for instruments, whose records have no bank or program; both then stay 0.
    struct Preset {
        std::string nom;
        int banque, programme;
        std::vector<std::vector<uint8_t>> zones; // each zone's generators then modulators
    };
    struct Echantillon {
        std::string nom;
        std::vector<int16_t> points, apres; // its points, the 46 after them
        // Relative to the start because a reduction moves samples within the pool: absolute
        // positions would differ even for an intact loop.
        int boucleDebut, boucleFin;         // from the sample's start
        uint16_t sorte, lien;
    };
    std::vector<Preset> presets, instruments;
    std::vector<Echantillon> echantillons;
};

uint32_t l16(const uint8_t* p) {
    return static_cast<uint32_t>(p[0] | (p[1] << 8));
}
uint32_t l32(const uint8_t* p) {
    return l16(p) | (l16(p + 2) << 16);
}

// Splits a run of RIFF chunks into (id, body) pairs in file order. A chunk is a 4-byte id, a
// little-endian 4-byte size, then the body; the size leaves out the 8 header bytes.
std::vector<std::pair<std::string, std::vector<uint8_t>>> morceaux(const uint8_t* p,
                                                                   std::size_t n) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> v;
    for (std::size_t pos = 0; pos + 8 <= n;) {
        const uint32_t t = l32(p + pos + 4);
        v.emplace_back(std::string(reinterpret_cast<const char*>(p + pos), 4),
                       std::vector<uint8_t>(p + pos + 8, p + pos + 8 + t));
        // An odd-sized body is followed by one padding byte that its size does not count: a body
        // of 5 bytes advances by 14, not 13.
        pos += 8 + t + (t % 2);
    }
    return v;
}

// Rebuilds a comparable view of a font. The first 12 bytes (RIFF, size, form type) are skipped;
// what follows are LIST chunks whose body opens with a 4-byte list type, then the sub-chunks.
Lue lire(const std::vector<uint8_t>& o) {
    Lue l;
    std::vector<uint8_t> smpl;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> pdta;
    for (const auto& [id, corps] : morceaux(o.data() + 12, o.size() - 12)) {
        const std::string sorte(corps.begin(), corps.begin() + 4);
        const auto sous = morceaux(corps.data() + 4, corps.size() - 4);
        if (sorte == "sdta")
            smpl = sous.at(0).second;
        if (sorte == "pdta")
            pdta = sous;
    }
    // The pdta tables are taken by position, in the order SoundFont fixes: 0 to 3 are the preset
    // headers, bags, modulators and generators, 4 to 7 the same for instruments, 8 the sample
    // headers.
    const auto t = [&](int k) { return pdta.at(static_cast<std::size_t>(k)).second; };
    // Walks presets and instruments alike, since both are header, bag, then generator and
    // modulator lists. `taille` is the header record size and `champ` the offset in it of the
    // first bag index.
    const auto niveau = [&](const std::vector<uint8_t>& entetes, std::size_t taille,
                            std::size_t champ, const std::vector<uint8_t>& sacs,
                            const std::vector<uint8_t>& mods, const std::vector<uint8_t>& gens,
                            bool preset) {
        std::vector<Lue::Preset> v;
        // The last record is a terminator, not an entry, hence i + 2: five 38-byte records make
        // 190 bytes, and i stops at 3. The terminator still serves, as the record after the last
        // entry.
        for (std::size_t i = 0; (i + 2) * taille <= entetes.size(); ++i) {
            const uint8_t* e = entetes.data() + i * taille;
            Lue::Preset pr{std::string(reinterpret_cast<const char*>(e)),
                           preset ? static_cast<int>(l16(e + 22)) : 0,
                           preset ? static_cast<int>(l16(e + 20)) : 0,
                           {}};
            // A header stores just its first bag; its zones end where the next header's begin.
            // Equal indexes give an entry with no zone.
            for (uint32_t s = l16(e + champ); s < l16(e + taille + champ); ++s) {
                const uint8_t* b = sacs.data() + 4 * s;
                // A bag is two 16-bit indexes, generator then modulator, and its lists end at the
                // next bag's indexes. Generators take 4 bytes and modulators 10, so zones compare
                // byte for byte without decoding.
                std::vector<uint8_t> z(gens.begin() + 4 * l16(b), gens.begin() + 4 * l16(b + 4));
                z.insert(z.end(), mods.begin() + 10 * l16(b + 2), mods.begin() + 10 * l16(b + 6));
                pr.zones.push_back(z);
            }
            v.push_back(pr);
        }
        return v;
    };
    l.presets = niveau(t(0), 38, 24, t(1), t(2), t(3), true);
    l.instruments = niveau(t(4), 22, 20, t(5), t(6), t(7), false);
    const std::vector<uint8_t> shdr = t(8);
    // Sample headers are 46 bytes and also end with a terminator record. This 46 is unrelated to
    // the 46 points read after each sample below.
    for (std::size_t i = 0; (i + 2) * 46 <= shdr.size(); ++i) {
        const uint8_t* e = shdr.data() + i * 46;
        const uint32_t debut = l32(e + 20), fin = l32(e + 24);
        Lue::Echantillon ech{std::string(reinterpret_cast<const char*>(e)),
                             {},
                             {},
                             static_cast<int>(l32(e + 28) - debut),
                             static_cast<int>(l32(e + 32) - debut),
                             static_cast<uint16_t>(l16(e + 44)),
                             static_cast<uint16_t>(l16(e + 42))};
        // `fin` is exclusive: a 60-point sample puts 60 values in `points` and the next 46 in
        // `apres`. The bound on smpl stops the read at the pool's end, so missing trailing points
        // leave `apres` shorter than 46.
        for (uint32_t k = debut; k < fin + 46 && 2 * k + 1 < smpl.size(); ++k)
            (k < fin ? ech.points : ech.apres)
                .push_back(static_cast<int16_t>(l16(smpl.data() + 2 * k)));
        l.echantillons.push_back(ech);
    }
    return l;
}

// One generator record as stored in the file, operator then value, both little-endian: gen(41, 0)
// gives 29 00 00 00 in hexadecimal.
std::vector<uint8_t> gen(uint16_t oper, uint16_t valeur) {
    return {static_cast<uint8_t>(oper), static_cast<uint8_t>(oper >> 8),
            static_cast<uint8_t>(valeur), static_cast<uint8_t>(valeur >> 8)};
}

std::optional<std::vector<uint8_t>> reduire(const std::vector<uint8_t>& police,
                                            const std::vector<Instrument>& voulus) {
    return reduirePolice(police.data(), police.size(), voulus);
}

// Checks the builder and the reader against each other first; the tests below compare fonts
// through both.
TEST(PoliceReduite, LaPoliceEntiereSeRelitCommeElleEstConstruite) {
    const Lue l = lire(banc::construirePolice(policeGm()));
    ASSERT_EQ(l.presets.size(), 4u);
    EXPECT_EQ(l.presets[1].nom, "Marimba");
    EXPECT_EQ(l.instruments.size(), 3u);
    ASSERT_EQ(l.echantillons.size(), 4u);
    EXPECT_EQ(l.echantillons[3].points, rampe(80, 5));
}

TEST(PoliceReduite, NeGardeQueLesPresetsDemandesAvecLeursZonesEtLeursEchantillons) {
    const std::vector<uint8_t> entiere = banc::construirePolice(policeGm());
    // No preset (5, 5) exists in the font. A wanted preset that is absent is skipped as long as
    // another one is found.
    const auto reduite = reduire(entiere, {{0, 12}, {5, 5}});
    ASSERT_TRUE(reduite);
    const Lue avant = lire(entiere), apres = lire(*reduite);
    ASSERT_EQ(apres.presets.size(), 1u);
    EXPECT_EQ(apres.presets[0].nom, "Marimba");
    EXPECT_EQ(apres.presets[0].banque, 0);
    EXPECT_EQ(apres.presets[0].programme, 12);
    // The instrument is now the first: the preset's zone names it as 0.
    ASSERT_EQ(apres.presets[0].zones.size(), 2u);
    EXPECT_EQ(apres.presets[0].zones[0], avant.presets[1].zones[0]);
    // Expected zone: the instrument generator, 4 bytes, is rewritten from 1 to 0, and the bytes
    // after it are those of the whole font.
    std::vector<uint8_t> zone = gen(GenInstrument, 0);
    zone.insert(zone.end(), avant.presets[1].zones[1].begin() + 4, avant.presets[1].zones[1].end());
    EXPECT_EQ(apres.presets[0].zones[1], zone);
    ASSERT_EQ(apres.instruments.size(), 1u);
    EXPECT_EQ(apres.instruments[0].nom, "IMarimba");
    ASSERT_EQ(apres.instruments[0].zones.size(), 3u);
    EXPECT_EQ(apres.instruments[0].zones[0], avant.instruments[1].zones[0]);
    // Its two samples, renumbered 0 and 1, each naming the other.
    ASSERT_EQ(apres.echantillons.size(), 2u);
    // Sample k of the reduced font was k + 1 in the whole one, as the piano sample went away. The
    // link follows: 1 - k gives 1 for the left sample and 0 for the right.
    for (std::size_t k = 0; k < 2; ++k) {
        const Lue::Echantillon &a = avant.echantillons[k + 1], &b = apres.echantillons[k];
        EXPECT_EQ(b.nom, a.nom);
        EXPECT_EQ(b.points, a.points);
        EXPECT_EQ(b.apres, a.apres);
        EXPECT_EQ(b.boucleDebut, a.boucleDebut);
        EXPECT_EQ(b.boucleFin, a.boucleFin);
        EXPECT_EQ(b.sorte, a.sorte);
        EXPECT_EQ(b.lien, 1 - k);
        // The pan keeps its raw value while the sample index becomes k. These two generators fill
        // 8 bytes, so the original's modulators are copied from offset 8.
        std::vector<uint8_t> z = gen(GenPan, k == 0 ? 0xFE0C : 500);
        const std::vector<uint8_t> e = gen(GenEchantillon, static_cast<uint16_t>(k));
        z.insert(z.end(), e.begin(), e.end());
        const std::vector<uint8_t>& original = avant.instruments[1].zones[k + 1];
        z.insert(z.end(), original.begin() + 8, original.end());
        EXPECT_EQ(apres.instruments[0].zones[k + 1], z);
    }
    EXPECT_LT(reduite->size(), entiere.size());
}

TEST(PoliceReduite, UnEchantillonPartageEstGardeUneFois) {
    // Flute is asked for second but expected last: the result follows the font's order, not the
    // request's. Three presets then need two instruments and two samples.
    const auto reduite = reduire(banc::construirePolice(policeGm()), {{0, 0}, {0, 73}, {128, 0}});
    ASSERT_TRUE(reduite);
    const Lue l = lire(*reduite);
    ASSERT_EQ(l.presets.size(), 3u);
    EXPECT_EQ(l.presets[2].nom, "Flute");
    EXPECT_EQ(l.instruments.size(), 2u);
    ASSERT_EQ(l.echantillons.size(), 2u);
    EXPECT_EQ(l.echantillons[0].nom, "Piano");
    EXPECT_EQ(l.echantillons[1].nom, "Caisse");
    EXPECT_EQ(l.echantillons[1].points, rampe(80, 5));
    // The last sample keeps its 46 zero points too; a pool cut right after its final point would
    // read back as an empty list.
    EXPECT_EQ(l.echantillons[1].apres, std::vector<int16_t>(46, 0));
}

// A reduced font must itself be readable by the reduction, and renumbering already compact indexes
// must change no byte.
TEST(PoliceReduite, ReduireUneSecondeFoisNeChangeRien) {
    const std::vector<Instrument> voulus{{0, 12}, {128, 0}};
    const auto une = reduire(banc::construirePolice(policeGm()), voulus);
    ASSERT_TRUE(une);
    const auto deux = reduire(*une, voulus);
    ASSERT_TRUE(deux);
    EXPECT_EQ(*deux, *une);
}

TEST(PoliceReduite, CeQuElleNeLitPasEntierEstLaisseALaPoliceEntiere) {
    const std::vector<Instrument> voulus{{0, 0}};
    const std::vector<uint8_t> bonne = banc::construirePolice(policeGm());
    EXPECT_FALSE(reduire(bonne, {{1, 1}})) << "aucun preset demandé";
    PoliceEssai p24 = policeGm();
    p24.points24 = true;
    EXPECT_FALSE(reduire(banc::construirePolice(p24), voulus)) << "échantillons de 24 bits";
    PoliceEssai rom = policeGm();
    // 0x8000 is the flag for a sample held in ROM, here added to type 1, mono: its points are not
    // in the file.
    rom.echantillons[0].sorte = 0x8001;
    EXPECT_FALSE(reduire(banc::construirePolice(rom), voulus)) << "échantillon en ROM";
    PoliceEssai instrumentAbsent = policeGm();
    // The font has instruments 0 to 2, so 3 is the first index out of range and lands on the
    // terminator record. The sample index 4 below does the same after samples 0 to 3.
    instrumentAbsent.presets[0].zones[0].generateurs[0].valeur = 3;
    EXPECT_FALSE(reduire(banc::construirePolice(instrumentAbsent), voulus));
    PoliceEssai echantillonAbsent = policeGm();
    echantillonAbsent.instruments[0].zones[0].generateurs[0].valeur = 4;
    EXPECT_FALSE(reduire(banc::construirePolice(echantillonAbsent), voulus));
    // Empty, one byte short of the 12-byte header, cut in the middle, and missing just the final
    // byte.
    for (std::size_t n : {std::size_t{0}, std::size_t{11}, bonne.size() / 2, bonne.size() - 1})
        EXPECT_FALSE(reduire(std::vector<uint8_t>(bonne.begin(), bonne.begin() + n), voulus)) << n;
    std::vector<uint8_t> autre = bonne;
    // Bytes 8 to 11 hold the RIFF form type; the rest stays a valid font, so the refusal rests on
    // this alone.
    std::copy_n("WAVE", 4, autre.begin() + 8);
    EXPECT_FALSE(reduire(autre, voulus));
}

// A type 0 MIDI file of one track holding `evenements` (each preceded by its delta time).
std::vector<uint8_t> midi(std::vector<uint8_t> evenements) {
    // The end-of-track event, with its zero delta, goes in before the length is taken, because the
    // track size counts it.
    evenements.insert(evenements.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<uint8_t> v{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
    const auto n = static_cast<uint32_t>(evenements.size());
    // MIDI lengths are big-endian, unlike the RIFF ones above, so the high byte goes first.
    for (int k = 3; k >= 0; --k)
        v.push_back(static_cast<uint8_t>(n >> (8 * k)));
    v.insert(v.end(), evenements.begin(), evenements.end());
    return v;
}

TEST(InstrumentsDeLAir, LesProgrammesDeChaqueCanalSurSaBanqueEtLeursReplis) {
    // Channel 1: bank 8, program 12 (running status for the second controller); channel 10:
    // kit 16; a note on channel 3 that never changes program.
    const std::vector<uint8_t> o =
        midi({0x00, 0xB0, 0x00, 0x08, 0x00, 0x20, 0x01, 0x00, 0xC0, 0x0C, 0x00,
              0xC9, 0x10, 0x00, 0x92, 0x40, 0x50, 0x60, 0x82, 0x40, 0x40});
    const LectureMidi l = lireMidi(o.data(), o.size());
    ASSERT_TRUE(l.defaut.empty()) << l.defaut;
    // The starting presets (0, 0) and (128, 0) come first, then each program change adds its
    // preset and a fallback on bank 0: (8, 12) then (0, 12), (128, 16) then (0, 16). Controller
    // 32's value 1 does not alter bank 8.
    const std::vector<Instrument> attendus{{0, 0}, {128, 0}, {8, 12}, {0, 12}, {128, 16}, {0, 16}};
    EXPECT_EQ(l.instruments, attendus);
}

TEST(InstrumentsDeLAir, SansChangementDeProgrammeLesPresetsDeDepart) {
    const std::vector<uint8_t> o = midi({0x00, 0x90, 0x40, 0x50, 0x60, 0x80, 0x40, 0x40});
    const LectureMidi l = lireMidi(o.data(), o.size());
    // The drum preset is listed although channel 10 plays nothing here.
    const std::vector<Instrument> attendus{{0, 0}, {128, 0}};
    EXPECT_EQ(l.instruments, attendus);
}

} // namespace
} // namespace brivanto
