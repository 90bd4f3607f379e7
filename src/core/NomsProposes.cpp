// The title and the password of a proposed level (see Proposeur.h).

#include "core/Alea.h"
#include "core/Cp1252.h"
#include "core/Proposeur.h"

#include <array>
#include <cctype>

namespace brivanto {

namespace {

// Masculine nouns and adjectives that agree with all of them; the longest pair makes 20 bytes.
constexpr std::array<const char*, 16> Noms = {
    "Reflet",  "Rayon",   "Prisme",    "Miroir", "Éclat", "Faisceau", "Dédale", "Détour",
    "Passage", "Couloir", "Carrefour", "Halo",   "Phare", "Cristal",  "Zénith", "Ricochet",
};
// "Carrefour tranquille" is the longest pair: 9 + 1 + 10 bytes once each accent takes a single
// byte.
constexpr std::array<const char*, 16> Adjectifs = {
    "doré", "oblique", "brisé",  "secret",     "lointain", "étroit",  "perdu",   "caché",
    "vif",  "pâle",    "ardent", "tranquille", "furtif",   "rebelle", "sinueux", "double",
};

// The difficulty and the seed in 34 bits, shuffled by a Feistel network of four rounds on two
// halves of 17 bits: a one-to-one shuffle, undone by running the rounds backwards.
constexpr int BitsDemi = 17;
constexpr uint64_t MasqueDemi = (uint64_t{1} << BitsDemi) - 1;
constexpr int Tours = 4;

// The round's mixing value, cut to 17 bits. It need not be reversible itself, since the rounds
// only XOR it in, but both directions must pass the same `tour` for the same round.
uint64_t melangeTour(uint64_t moitie, int tour) {
    uint64_t etat = moitie * 0x2545f4914f6cdd1d + static_cast<uint64_t>(tour);
    return splitmix64(etat) & MasqueDemi;
}

// `v` must stay below 2^34: the upper half is not masked. A degree of 0 to 3 above 32 bits of seed
// just fits.
uint64_t brouiller(uint64_t v) {
    uint64_t gauche = v >> BitsDemi;
    uint64_t droite = v & MasqueDemi;
    for (int tour = 0; tour < Tours; ++tour) {
        const uint64_t suivante = gauche ^ melangeTour(droite, tour);
        gauche = droite;
        droite = suivante;
    }
    return (gauche << BitsDemi) | droite;
}

uint64_t debrouiller(uint64_t v) {
    uint64_t gauche = v >> BitsDemi;
    uint64_t droite = v & MasqueDemi;
    for (int tour = Tours - 1; tour >= 0; --tour) {
        // After a forward round the left half is the old right one, so the same mixing value can
        // be computed again and XORed out of the right half to give back the old left one.
        const uint64_t precedente = droite ^ melangeTour(gauche, tour);
        droite = gauche;
        gauche = precedente;
    }
    return (gauche << BitsDemi) | droite;
}

constexpr int Lettres = 6;
constexpr uint64_t Centaines = 100; // the two digits at the end

} // namespace

const char* nomDegre(DegreDifficulte degre) {
    switch (degre) {
    case DegreDifficulte::Facile:
        return "facile";
    case DegreDifficulte::Moyen:
        return "moyen";
    case DegreDifficulte::Difficile:
        return "difficile";
    case DegreDifficulte::Expert:
        break;
    }
    return "expert";
}

// Compares with nomDegre's own spellings, so the two cannot drift apart. The match is exact:
// "Facile" gives nothing.
std::optional<DegreDifficulte> degreDuNom(const std::string& nom) {
    for (int d = 0; d < NombreDegres; ++d) {
        if (nom == nomDegre(static_cast<DegreDifficulte>(d))) {
            return static_cast<DegreDifficulte>(d);
        }
    }
    return std::nullopt;
}

// The same degree and seed give the same title, in Windows-1252. The noun comes from the low bits
// of the hash and the adjective from bits 8 and up, so neither fixes the other. With 16 x 16 = 256
// pairs, different seeds can share a title.
std::string titrePropose(DegreDifficulte degre, uint32_t graine) {
    uint64_t etat = (static_cast<uint64_t>(degre) << 32 | graine) ^ 0x7469747265;
    const uint64_t h = splitmix64(etat);
    const std::string utf8 =
        std::string(Noms[h % Noms.size()]) + " " + Adjectifs[(h >> 8) % Adjectifs.size()];
    return utf8VersCp1252(utf8);
}

// Writes the shuffled number as six base-26 letters, then two decimal digits, filled from the
// right. A shuffled value of 2705 leaves 05 as digits and 27 for the letters: "AAAABB05". The form
// holds 26^6 x 100 = 30,891,577,600 values, more than 2^34, so nothing is cut off and two
// propositions never share a password.
std::string motDePassePropose(DegreDifficulte degre, uint32_t graine) {
    uint64_t v = brouiller(static_cast<uint64_t>(degre) << 32 | graine);
    std::string mot(Lettres + 2, ' ');
    mot[Lettres + 1] = static_cast<char>('0' + v % 10);
    mot[Lettres] = static_cast<char>('0' + v / 10 % 10);
    v /= Centaines;
    for (int i = Lettres - 1; i >= 0; --i) {
        mot[static_cast<std::size_t>(i)] = static_cast<char>('A' + v % 26);
        v /= 26;
    }
    return mot;
}

// The inverse of motDePassePropose: "AAAABB05" reads as 27, then 270, then 2705, which is then
// unshuffled. Letters are accepted in either case.
std::optional<ReferenceProposition> propositionDuMotDePasse(const std::string& motDePasse) {
    if (motDePasse.size() != Lettres + 2) {
        return std::nullopt;
    }
    uint64_t v = 0;
    for (int i = 0; i < Lettres; ++i) {
        const char c = static_cast<char>(
            std::toupper(static_cast<unsigned char>(motDePasse[static_cast<std::size_t>(i)])));
        if (c < 'A' || c > 'Z') {
            return std::nullopt;
        }
        v = v * 26 + static_cast<uint64_t>(c - 'A');
    }
    for (int i = Lettres; i < Lettres + 2; ++i) {
        const char c = motDePasse[static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    // Six letters and two digits say more than 34 bits: beyond them, no proposed level.
    if (v >> (2 * BitsDemi) != 0) {
        // "ZZZZZZ99" reads as 30,891,577,599, above 2^34, and ends here.
        return std::nullopt;
    }
    // Below 2^34, the unshuffled value leaves 0 to 3 above the seed's 32 bits.
    const uint64_t clair = debrouiller(v);
    return ReferenceProposition{static_cast<DegreDifficulte>(clair >> 32),
                                static_cast<uint32_t>(clair)};
}

} // namespace brivanto
