/*
 * Turns a described font into the bytes of a RIFF file. construirePolice walks the presets, then
 * the instruments, then the samples, appending fixed-size records to one byte vector per table,
 * and finally wraps these vectors in chunks and lists. An index stored in a record comes from the
 * current size of the table it points into, so a header is written before its own zones are added.
 * The nine tables each end on a terminal record, whose indices mark where the last real entry
 * stops.
 */
#pragma once
// A small SoundFont 2 built in memory, record by record, and the same font read back: enough of
// the format for the tests to say which presets, instruments and samples a font holds.

#include "banc_bmp.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace brivanto::banc {

// Both halves are written as they stand: an instrument or sample index in `valeur` is not checked
// against the font.
struct Generateur {
    uint16_t oper;
    uint16_t valeur;
};
struct Zone {
    std::vector<Generateur> generateurs;
    int modulateurs = 0; // each made of ten bytes of its rank
};
struct PresetEssai {
    std::string nom;
    uint16_t banque, programme;
    std::vector<Zone> zones; // a zone ending on generator 41 plays that instrument
};
struct InstrumentEssai {
    std::string nom;
    std::vector<Zone> zones; // a zone ending on generator 53 plays that sample
};
struct EchantillonEssai {
    std::string nom;
    std::vector<int16_t> points;
    uint16_t sorte = 1; // 1 mono, 2 right, 4 left, 0x8000 in ROM
    uint16_t lien = 0;
};
struct PoliceEssai {
    std::vector<PresetEssai> presets;
    std::vector<InstrumentEssai> instruments;
    std::vector<EchantillonEssai> echantillons;
    bool points24 = false; // an "sm24" chunk
};

// The field is 20 bytes wide: a shorter name is padded with zeros, a longer one is cut, and one of
// 20 characters or more leaves no final zero.
inline void pousserNom(std::vector<uint8_t>& v, const std::string& nom) {
    for (std::size_t i = 0; i < 20; ++i)
        v.push_back(i < nom.size() ? static_cast<uint8_t>(nom[i]) : 0);
}
inline void pousserMorceau(std::vector<uint8_t>& v, const char* id,
                           const std::vector<uint8_t>& corps) {
    v.insert(v.end(), id, id + 4);
    // The size leaves out the padding byte: a body of 5 bytes is announced as 5 but takes 6, which
    // keeps the next chunk on an even offset.
    ajouter32(v, static_cast<uint32_t>(corps.size()));
    v.insert(v.end(), corps.begin(), corps.end());
    if (corps.size() % 2)
        v.push_back(0);
}
inline std::vector<uint8_t> liste(const char* sorte,
                                  const std::vector<std::vector<uint8_t>>& morceaux) {
    // The list's type belongs to its body, so the size pousserMorceau writes counts these four
    // bytes too.
    std::vector<uint8_t> v(sorte, sorte + 4);
    for (const auto& m : morceaux)
        v.insert(v.end(), m.begin(), m.end());
    return v;
}

// The zones of one level: bags, modulators, generators; `rang` numbers the modulators' bytes.
inline void pousserZones(const std::vector<Zone>& zones, std::vector<uint8_t>& sacs,
                         std::vector<uint8_t>& mods, std::vector<uint8_t>& gens, int& rang) {
    for (const Zone& z : zones) {
        // A generator takes 4 bytes and a modulator 10, so these are the indices of the zone's
        // first ones, taken before its own are added. After zones of 2 and 3 generators, the next
        // bag holds 5, which also ends the zone before it.
        ajouter16(sacs, static_cast<uint32_t>(gens.size() / 4));
        ajouter16(sacs, static_cast<uint32_t>(mods.size() / 10));
        // `rang` runs on across zones, presets and instruments, so a misplaced modulator shows in
        // its bytes: rank 1 gives 10 to 19. The cast wraps from rank 26 on.
        for (int m = 0; m < z.modulateurs; ++m, ++rang)
            for (int k = 0; k < 10; ++k)
                mods.push_back(static_cast<uint8_t>(rang * 10 + k));
        for (const Generateur& g : z.generateurs) {
            ajouter16(gens, g.oper);
            ajouter16(gens, g.valeur);
        }
    }
}

inline std::vector<uint8_t> construirePolice(const PoliceEssai& p) {
    std::vector<uint8_t> phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr, smpl;
    int rang = 1;
    for (const PresetEssai& pr : p.presets) {
        pousserNom(phdr, pr.nom);
        ajouter16(phdr, pr.programme);
        ajouter16(phdr, pr.banque);
        ajouter16(phdr, static_cast<uint32_t>(pbag.size() / 4));
        ajouter32(phdr, 0);
        ajouter32(phdr, 0);
        ajouter32(phdr, 0);
        pousserZones(pr.zones, pbag, pmod, pgen, rang);
    }
    pousserNom(phdr, "EOP");
    for (int k = 0; k < 4; ++k)
        phdr.push_back(0);
    // Taken before the terminal bag is added: with 3 zones in all it holds 3, the index that bag
    // will have.
    ajouter16(phdr, static_cast<uint32_t>(pbag.size() / 4));
    for (int k = 0; k < 12; ++k)
        phdr.push_back(0);
    for (const InstrumentEssai& in : p.instruments) {
        pousserNom(inst, in.nom);
        ajouter16(inst, static_cast<uint32_t>(ibag.size() / 4));
        pousserZones(in.zones, ibag, imod, igen, rang);
    }
    pousserNom(inst, "EOI");
    ajouter16(inst, static_cast<uint32_t>(ibag.size() / 4));
    for (auto* t : {&pbag, &ibag}) {
        const std::vector<uint8_t>& gens = t == &pbag ? pgen : igen;
        const std::vector<uint8_t>& mods = t == &pbag ? pmod : imod;
        // The terminal bags must come before the terminal generators and modulators below: with 5
        // generators this holds 5, while after the resize it would count 6.
        ajouter16(*t, static_cast<uint32_t>(gens.size() / 4));
        ajouter16(*t, static_cast<uint32_t>(mods.size() / 10));
    }
    for (auto* t : {&pmod, &imod})
        t->resize(t->size() + 10, 0);
    for (auto* t : {&pgen, &igen})
        t->resize(t->size() + 4, 0);
    for (const EchantillonEssai& e : p.echantillons) {
        const auto debut = static_cast<uint32_t>(smpl.size() / 2);
        for (int16_t x : e.points)
            ajouter16(smpl, static_cast<uint16_t>(x));
        const auto fin = static_cast<uint32_t>(smpl.size() / 2);
        // The format wants 46 zero points after each sample. `fin` is taken before them, so they
        // stay outside the sample, and the next one starts 46 points further on.
        for (int k = 0; k < 46; ++k)
            ajouter16(smpl, 0);
        pousserNom(shdr, e.nom);
        ajouter32(shdr, debut);
        ajouter32(shdr, fin);
        // The loop leaves out a point at each end: 100 points starting at 0 loop from 1 to 99. A
        // loop that is not empty takes at least three points.
        ajouter32(shdr, debut + 1);
        ajouter32(shdr, fin - 1);
        ajouter32(shdr, 44100);
        shdr.push_back(60);
        shdr.push_back(0);
        ajouter16(shdr, e.lien);
        ajouter16(shdr, e.sorte);
    }
    pousserNom(shdr, "EOS");
    shdr.resize(shdr.size() + 26, 0);

    std::vector<uint8_t> ifil, infos, sdta, pdta, corps;
    ajouter16(ifil, 2);
    ajouter16(ifil, 1);
    pousserMorceau(infos, "ifil", ifil);
    pousserMorceau(infos, "INAM", {'E', 's', 's', 'a', 'i', 0});
    pousserMorceau(sdta, "smpl", smpl);
    // One byte for each 16-bit point, the padding points included.
    if (p.points24)
        pousserMorceau(sdta, "sm24", std::vector<uint8_t>(smpl.size() / 2, 0));
    const char* ids[] = {"phdr", "pbag", "pmod", "pgen", "inst", "ibag", "imod", "igen", "shdr"};
    const std::vector<uint8_t>* tables[] = {&phdr, &pbag, &pmod, &pgen, &inst,
                                            &ibag, &imod, &igen, &shdr};
    // Names and tables are paired by position, in the order the format sets for this list.
    for (int k = 0; k < 9; ++k)
        pousserMorceau(pdta, ids[k], *tables[k]);
    corps = {'s', 'f', 'b', 'k'};
    std::vector<uint8_t> l;
    pousserMorceau(l, "LIST", liste("INFO", {infos}));
    pousserMorceau(l, "LIST", liste("sdta", {sdta}));
    pousserMorceau(l, "LIST", liste("pdta", {pdta}));
    corps.insert(corps.end(), l.begin(), l.end());
    std::vector<uint8_t> riff;
    pousserMorceau(riff, "RIFF", corps);
    return riff;
}

} // namespace brivanto::banc
