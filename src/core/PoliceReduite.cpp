/*
 * Cuts a font down to the presets asked for by splitting its RIFF bytes into chunks, then
 * following references downwards from presets to instruments to samples. copierZones copies the
 * kept records of one level and notes the indexes that point to the level below; vises turns those
 * into the list of records to keep there, and renumeroter rewrites them once the new numbers are
 * final. The samples are then copied with their offsets moved, and the chunks are written again
 * with new sizes. An inconsistency found on the way gives nullopt, not a partial font.
 */
#include "core/PoliceReduite.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>

namespace brivanto {

namespace {

// The sizes of the records of the font's "pdta" list, each table ending on a terminal record.
constexpr std::size_t TaillePreset = 38, TailleSac = 4, TailleModulateur = 10, TailleGenerateur = 4,
                      TailleInstrument = 22, TailleEchantillon = 46;
constexpr uint16_t GenInstrument = 41, GenEchantillon = 53;
// SoundFont 2 asks for 46 zero points after each sample; a synthesiser may read them.
constexpr uint32_t PointsApresFin = 46;
// A flag that is set beside the mono, left or right bits, so it is tested with & and not by
// equality.
constexpr uint16_t EchantillonRom = 0x8000;

// Built byte by byte, low byte first, so neither the host's byte order nor the alignment of `p`
// matters: bytes 34 12 (hex) give 0x1234.
uint16_t lire16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t lire32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void poser16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void poser32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

using Octets = std::vector<uint8_t>;

void ajouter(Octets& v, const uint8_t* p, std::size_t n) {
    v.insert(v.end(), p, p + n);
}

// Copies exactly four bytes without looking at the view's length, so `id` must hold at least four
// characters.
void ajouterId(Octets& v, std::string_view id) {
    ajouter(v, reinterpret_cast<const uint8_t*>(id.data()), 4);
}

void ajouter32(Octets& v, uint32_t x) {
    uint8_t b[4];
    poser32(b, x);
    ajouter(v, b, 4);
}

// A view into the font's bytes that owns nothing: the buffer given to reduirePolice must outlive
// it.
struct Morceau {
    std::string_view id;
    const uint8_t* corps;
    std::size_t taille;
};

// The chunks laid one after the other in `n` bytes; false if one runs past them.
bool morceaux(const uint8_t* p, std::size_t n, std::vector<Morceau>& sortie) {
    std::size_t pos = 0;
    // `pos` never exceeds `n`, so the unsigned subtraction cannot wrap. Fewer than 8 bytes left at
    // the end cannot hold a chunk header and are ignored.
    while (n - pos >= 8) {
        const uint32_t taille = lire32(p + pos + 4);
        // Compared with what is left, not as pos + 8 + taille, a sum that could overflow where
        // size_t has 32 bits.
        if (taille > n - pos - 8)
            return false;
        sortie.push_back(
            {std::string_view(reinterpret_cast<const char*>(p + pos), 4), p + pos + 8, taille});
        pos += 8 + std::size_t{taille};
        // A body of 5 bytes moves `pos` by 8 + 5 + 1 = 14. The padding byte may be absent after
        // the last chunk, hence the test against `n`.
        if (taille % 2 && pos < n)
            ++pos; // chunks start on even offsets
    }
    return true;
}

// One table of records of the "pdta" list, its terminal record included.
struct Table {
    const uint8_t* p = nullptr;
    std::size_t nombre = 0; // records, the terminal one included
    // No bounds check: callers compare their indexes with `nombre` first.
    const uint8_t* operator[](std::size_t i) const { return p + i * taille; }
    std::size_t taille = 0;
};

bool table(const std::vector<Morceau>& pdta, std::string_view id, std::size_t taille, Table& t) {
    for (const Morceau& m : pdta)
        if (m.id == id) {
            // Refuses a cut record and an empty table, so that `nombre` is at least 1 and the
            // terminal record at `nombre - 1` exists.
            if (m.taille % taille != 0 || m.taille < taille)
                return false;
            t = {m.corps, m.taille / taille, taille};
            return true;
        }
    return false;
}

// A chunk `id` holding `corps`.
void ajouterMorceau(Octets& v, std::string_view id, const Octets& corps) {
    ajouterId(v, id);
    ajouter32(v, static_cast<uint32_t>(corps.size()));
    v.insert(v.end(), corps.begin(), corps.end());
    if (corps.size() % 2)
        v.push_back(0);
}

// The zones of the records kept from one level (presets or instruments): their bags, each with
// its generators and modulators, copied; the generator `lien` (instrument, sample) names a record
// of the level below, whose indexes are noted to be renumbered once that level is chosen.
struct Niveau {
    Octets entetes, sacs, modulateurs, generateurs;
    // Offsets and not pointers, since `generateurs` moves in memory as it grows.
    std::vector<std::pair<std::size_t, uint16_t>> liens; // offset in `generateurs`, old index
};

// `champSac` is the offset, in a header, of the index of its first bag; its last bag is the one
// before the next header's first. Each index in `gardes` must therefore be below the terminal
// record's, as header i + 1 is read too. On false, `n` is left partly filled and must be dropped.
bool copierZones(const Table& entetes, std::size_t champSac, const std::vector<std::size_t>& gardes,
                 const Table& sacs, const Table& mods, const Table& gens, uint16_t lien,
                 std::size_t nombreDessous, Niveau& n) {
    for (std::size_t i : gardes) {
        const std::size_t premier = lire16(entetes[i] + champSac);
        const std::size_t dernier = lire16(entetes[i + 1] + champSac);
        // `dernier` itself must be a valid bag, because the loop reads bag s + 1 to learn where
        // the lists of bag s end.
        if (premier > dernier || dernier >= sacs.nombre)
            return false;
        const std::size_t debut = n.entetes.size();
        ajouter(n.entetes, entetes[i], entetes.taille);
        // The bags are packed again from 0: if the first header kept had bags 10 to 12, it now
        // starts at 0 and the next one at 3.
        poser16(n.entetes.data() + debut + champSac,
                static_cast<uint32_t>(n.sacs.size() / TailleSac));
        for (std::size_t s = premier; s < dernier; ++s) {
            const std::size_t g0 = lire16(sacs[s]), g1 = lire16(sacs[s + 1]);
            const std::size_t m0 = lire16(sacs[s] + 2), m1 = lire16(sacs[s + 1] + 2);
            if (g0 > g1 || g1 >= gens.nombre || m0 > m1 || m1 >= mods.nombre)
                return false;
            uint8_t sac[TailleSac];
            poser16(sac, static_cast<uint32_t>(n.generateurs.size() / TailleGenerateur));
            poser16(sac + 2, static_cast<uint32_t>(n.modulateurs.size() / TailleModulateur));
            ajouter(n.sacs, sac, TailleSac);
            for (std::size_t g = g0; g < g1; ++g) {
                if (lire16(gens[g]) == lien) {
                    const uint16_t vise = lire16(gens[g] + 2);
                    // The terminal record is not a valid target: with 4 records below, indexes 0
                    // to 2 pass and 3 is refused.
                    if (vise + std::size_t{1} >= nombreDessous)
                        return false;
                    // Noted before the generator is appended, so the current size is where it will
                    // start, and + 2 reaches its amount, which holds the index.
                    n.liens.emplace_back(n.generateurs.size() + 2, vise);
                }
                ajouter(n.generateurs, gens[g], TailleGenerateur);
            }
            for (std::size_t m = m0; m < m1; ++m)
                ajouter(n.modulateurs, mods[m], TailleModulateur);
        }
    }
    // The terminal records: the header's names the end of the bags, the bag's the end of both
    // lists; the last modulator and generator are copied as they are.
    const std::size_t debut = n.entetes.size();
    ajouter(n.entetes, entetes[entetes.nombre - 1], entetes.taille);
    poser16(n.entetes.data() + debut + champSac, static_cast<uint32_t>(n.sacs.size() / TailleSac));
    uint8_t sac[TailleSac];
    poser16(sac, static_cast<uint32_t>(n.generateurs.size() / TailleGenerateur));
    poser16(sac + 2, static_cast<uint32_t>(n.modulateurs.size() / TailleModulateur));
    ajouter(n.sacs, sac, TailleSac);
    ajouter(n.modulateurs, mods[mods.nombre - 1], TailleModulateur);
    ajouter(n.generateurs, gens[gens.nombre - 1], TailleGenerateur);
    return true;
}

// The records of the level below that `n` names, in their order, and their new numbers.
std::vector<std::size_t> vises(const Niveau& n, std::map<uint16_t, uint16_t>& numeros) {
    std::vector<std::size_t> v;
    for (const auto& lien : n.liens)
        numeros[lien.second] = 0;
    uint16_t k = 0;
    // The map has merged duplicates and sorted the old indexes, so references 7, 3, 7 give 3 → 0
    // and 7 → 1. The list returned has the same order, which makes a record's place in it its new
    // number.
    for (auto& [ancien, nouveau] : numeros) {
        nouveau = k++;
        v.push_back(ancien);
    }
    return v;
}

// Every index noted in `n` must be a key of `numeros`, otherwise at() throws; the map has to come
// from vises on the same level.
void renumeroter(Niveau& n, const std::map<uint16_t, uint16_t>& numeros) {
    for (const auto& [position, ancien] : n.liens)
        poser16(n.generateurs.data() + position, numeros.at(ancien));
}

} // namespace

std::optional<Octets> reduirePolice(const uint8_t* o, std::size_t taille,
                                    const std::vector<Instrument>& voulus) {
    if (taille < 12 || std::memcmp(o, "RIFF", 4) != 0 || std::memcmp(o + 8, "sfbk", 4) != 0)
        return std::nullopt;
    const uint32_t tailleRiff = lire32(o + 4);
    // The RIFF size counts from byte 8, so it includes the four bytes of "sfbk". Bytes beyond that
    // size are not read.
    if (tailleRiff < 4 || tailleRiff > taille - 8)
        return std::nullopt;
    std::vector<Morceau> listes;
    if (!morceaux(o + 12, tailleRiff - 4, listes))
        return std::nullopt;
    const Morceau* info = nullptr;
    std::vector<Morceau> sdta, pdta;
    for (const Morceau& l : listes) {
        // The first four bytes of a LIST body name its type; a shorter body has none and is
        // skipped.
        if (l.id != "LIST" || l.taille < 4)
            continue;
        const std::string_view sorte(reinterpret_cast<const char*>(l.corps), 4);
        if (sorte == "INFO")
            info = &l;
        else if (sorte == "sdta" && !morceaux(l.corps + 4, l.taille - 4, sdta))
            return std::nullopt;
        else if (sorte == "pdta" && !morceaux(l.corps + 4, l.taille - 4, pdta))
            return std::nullopt;
    }
    const Morceau* smpl = nullptr;
    for (const Morceau& m : sdta) {
        if (m.id == "sm24")
            return std::nullopt; // 24-bit samples: left to the whole font
        if (m.id == "smpl")
            smpl = &m;
    }
    Table phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr;
    if (!info || !smpl || !table(pdta, "phdr", TaillePreset, phdr) ||
        !table(pdta, "pbag", TailleSac, pbag) || !table(pdta, "pmod", TailleModulateur, pmod) ||
        !table(pdta, "pgen", TailleGenerateur, pgen) ||
        !table(pdta, "inst", TailleInstrument, inst) || !table(pdta, "ibag", TailleSac, ibag) ||
        !table(pdta, "imod", TailleModulateur, imod) ||
        !table(pdta, "igen", TailleGenerateur, igen) ||
        !table(pdta, "shdr", TailleEchantillon, shdr))
        return std::nullopt;

    std::vector<std::size_t> presets;
    for (std::size_t i = 0; i + 1 < phdr.nombre; ++i) {
        // A preset header holds the preset number at 20 and the bank at 22. Headers sharing a
        // wanted pair are all kept.
        const Instrument preset{lire16(phdr[i] + 22), lire16(phdr[i] + 20)};
        if (std::find(voulus.begin(), voulus.end(), preset) != voulus.end())
            presets.push_back(i);
    }
    // A wanted preset that the font lacks is passed over; only finding none at all gives up.
    if (presets.empty())
        return std::nullopt;
    Niveau p, i;
    if (!copierZones(phdr, 24, presets, pbag, pmod, pgen, GenInstrument, inst.nombre, p))
        return std::nullopt;
    std::map<uint16_t, uint16_t> numerosInstruments, numerosEchantillons;
    const std::vector<std::size_t> instruments = vises(p, numerosInstruments);
    if (!copierZones(inst, 20, instruments, ibag, imod, igen, GenEchantillon, shdr.nombre, i))
        return std::nullopt;
    renumeroter(p, numerosInstruments);
    // A stereo sample's other side goes with it.
    vises(i, numerosEchantillons);
    // The search restarts after each insertion, because a partner may sort before the current
    // sample: if 9 links to 4, the rest of the pass would not visit 4, nor test it for ROM. It
    // ends because the map only grows and its keys stay below the terminal record.
    for (bool ajoute = true; ajoute;) {
        ajoute = false;
        for (const auto& [ancien, nouveau] : numerosEchantillons) {
            const uint16_t sorte = lire16(shdr[ancien] + 44), lie = lire16(shdr[ancien] + 42);
            if (sorte & EchantillonRom)
                return std::nullopt;
            // The mask covers right (2), left (4) and linked (8); a mono sample's link field is
            // ignored. A link out of range is not followed, and is written as 0 further down.
            if ((sorte & 0x0E) && lie + std::size_t{1} < shdr.nombre &&
                !numerosEchantillons.count(lie)) {
                numerosEchantillons[lie] = 0;
                ajoute = true;
                break;
            }
        }
    }
    std::vector<std::size_t> echantillons;
    {
        // Numbered afresh, since partners added above shift those after them; the instruments'
        // generators can be rewritten only after this.
        uint16_t k = 0;
        for (auto& [ancien, nouveau] : numerosEchantillons) {
            nouveau = k++;
            echantillons.push_back(ancien);
        }
    }
    renumeroter(i, numerosEchantillons);

    // Each sample's points, then the 46 that follow it in the font (zeros where it ends first),
    // so that every point a synthesiser reads is the one it read in the whole font.
    const std::size_t points = smpl->taille / 2;
    Octets donnees, entetes;
    for (std::size_t e : echantillons) {
        const uint32_t debut = lire32(shdr[e] + 20), fin = lire32(shdr[e] + 24);
        // With debut <= fin <= points, the subtraction that gives `copies` cannot go below zero.
        if (debut > fin || fin > points)
            return std::nullopt;
        const std::size_t nouveauDebut = donnees.size() / 2;
        const std::size_t copies =
            std::min<std::size_t>(fin + std::size_t{PointsApresFin}, points) - debut;
        ajouter(donnees, smpl->corps + 2 * std::size_t{debut}, 2 * copies);
        // For a sample from 100 to 200 in a font of 220 points, 120 points are copied and 100 + 46
        // - 120 = 26 zeros follow, 146 in all.
        donnees.resize(donnees.size() + 2 * (fin - debut + std::size_t{PointsApresFin} - copies),
                       0);
        const int64_t decalage = static_cast<int64_t>(nouveauDebut) - debut;
        uint8_t entete[TailleEchantillon];
        std::memcpy(entete, shdr[e], TailleEchantillon);
        // Start, end, loop start and loop end are absolute positions in the sample data, so all
        // move by the same signed shift: a sample going from 5000 to 1200 shifts by -3800, and its
        // loop start 5100 becomes 1300.
        for (std::size_t champ : {20, 24, 28, 32}) {
            const int64_t v = int64_t{lire32(shdr[e] + champ)} + decalage;
            if (v < 0 || v > int64_t{UINT32_MAX})
                return std::nullopt;
            poser32(entete + champ, static_cast<uint32_t>(v));
        }
        const uint16_t lie = lire16(shdr[e] + 42);
        poser16(entete + 42, (lire16(shdr[e] + 44) & 0x0E) && numerosEchantillons.count(lie)
                                 ? numerosEchantillons.at(lie)
                                 : 0);
        ajouter(entetes, entete, TailleEchantillon);
        if (donnees.size() / 2 > UINT32_MAX)
            return std::nullopt;
    }
    ajouter(entetes, shdr[shdr.nombre - 1], TailleEchantillon);

    Octets sortie;
    ajouterId(sortie, "RIFF");
    // A placeholder, filled in at the end when the total size is known.
    ajouter32(sortie, 0);
    ajouterId(sortie, "sfbk");
    ajouterId(sortie, "LIST");
    ajouter32(sortie, static_cast<uint32_t>(info->taille));
    // The body copied already begins with its "INFO" type, so no id is added before it.
    ajouter(sortie, info->corps, info->taille);
    if (info->taille % 2)
        sortie.push_back(0);
    Octets liste;
    ajouterId(liste, "sdta");
    ajouterMorceau(liste, "smpl", donnees);
    ajouterMorceau(sortie, "LIST", liste);
    liste.clear();
    ajouterId(liste, "pdta");
    ajouterMorceau(liste, "phdr", p.entetes);
    ajouterMorceau(liste, "pbag", p.sacs);
    ajouterMorceau(liste, "pmod", p.modulateurs);
    ajouterMorceau(liste, "pgen", p.generateurs);
    ajouterMorceau(liste, "inst", i.entetes);
    ajouterMorceau(liste, "ibag", i.sacs);
    ajouterMorceau(liste, "imod", i.modulateurs);
    ajouterMorceau(liste, "igen", i.generateurs);
    ajouterMorceau(liste, "shdr", entetes);
    ajouterMorceau(sortie, "LIST", liste);
    // The inner chunks are shorter than the whole, so this test also covers the sizes that
    // ajouterMorceau narrowed to 32 bits.
    if (sortie.size() - 8 > UINT32_MAX)
        return std::nullopt;
    poser32(sortie.data() + 4, static_cast<uint32_t>(sortie.size() - 8));
    return sortie;
}

} // namespace brivanto
