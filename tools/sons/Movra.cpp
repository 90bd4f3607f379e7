/*
 * Builds the tune as seven MIDI tracks from hand-written bars and returns the bytes of the
 * finished file. Forme strings the bar tables into sections, and a section's Habillage decides how
 * the track builders play it. parcourirMelodie and parcourirAccords walk that form, turn the text
 * into notes and chords, and hand them to a builder's callback with their absolute tick. The drum
 * track walks the bars by itself, since it reads neither melody nor chords. composerMovra gathers
 * the tracks, checks the bar count and gives them one common end.
 */
#include "Movra.h"

#include "Midi.h"
#include "Notation.h"

#include <span>
#include <stdexcept>
#include <string>

namespace brivanto::sons {

namespace {

// --- The tune -------------------------------------------------------------------------------

struct MesureEcrite {
    // Lengths must add up to eight eighths, rests included, or parcourirMelodie throws: "B4:2 D5:1
    // F5:1 G5:3 r:1" gives 2 + 1 + 1 + 3 + 1 = 8.
    const char* melodie; // see Notation.h
    // One chord, or several that share the bar equally, so their number must divide eight.
    const char* accords;
};

// The theme, then its answer that closes on the tonic and turns towards A minor.
constexpr MesureEcrite Theme[] = {
    {"E5:2 G5:1 E5:1 C5:2 D5:1 E5:1", "C"},  {"D5:2 B4:1 G4:1 B4:2 D5:2", "G/B"},
    {"C5:2 E5:1 A5:1 G5:2 E5:1 C5:1", "Am"}, {"B4:2 G4:1 B4:1 E5:4", "Em"},
    {"F5:2 A5:1 F5:1 C5:2 F5:1 A5:1", "F"},  {"G5:2 E5:1 C5:1 G4:2 C5:1 E5:1", "C/E"},
    {"F5:1 E5:1 D5:1 C5:1 A4:2 D5:2", "Dm"}, {"B4:2 D5:1 F5:1 G5:3 r:1", "G7"},
};

// The last bar gives C and E7 four eighths each; from the fifth eighth the melody runs B, G#, E,
// D, the four tones of E7, which leads into the A minor that opens Envolee.
constexpr MesureEcrite Reponse[] = {
    {"E5:2 G5:1 E5:1 C5:2 D5:1 E5:1", "C"},
    {"D5:2 B4:1 G4:1 B4:2 D5:2", "G/B"},
    {"C5:2 E5:1 A5:1 G5:2 E5:1 C5:1", "Am"},
    {"B4:2 C5:1 D5:1 E5:2 G5:2", "Em"},
    {"A5:3 G5:1 F5:2 A5:2", "F"},
    {"G5:2 F5:1 E5:1 D5:2 B4:2", "G"},
    {"C5:4 E5:1 G5:1 C6:2", "C"},
    {"C6:3 r:1 B5:1 G#5:1 E5:1 D5:1", "C E7"},
};

// The middle part, sung by the flute over sustained chords.
constexpr MesureEcrite Envolee[] = {
    {"E5:2 A5:4 B5:1 C6:1", "Am"},  {"C6:2 A5:4 F5:2", "F"},
    {"G5:2 E5:4 C5:1 E5:1", "C"},   {"D5:6 r:2", "G"},
    {"E5:2 A5:4 B5:1 C6:1", "Am"},  {"D6:2 C6:2 A5:2 F5:2", "F"},
    {"F#5:2 A5:2 C6:2 D6:2", "D7"}, {"B5:4 A5:1 G5:1 F5:1 D5:1", "G7"},
};

// The bridge, which climbs and comes down onto G7, ready for the theme when the tune restarts.
constexpr MesureEcrite Pont[] = {
    {"A5:1 C6:1 A5:1 F5:1 G5:2 A5:2", "F"}, {"B5:1 D6:1 B5:1 G5:1 A5:2 B5:2", "G"},
    {"G5:2 E5:1 G5:1 B5:3 A5:1", "Em"},     {"A5:2 E5:2 C5:2 E5:2", "Am"},
    {"F5:2 A5:1 D6:3 C6:2", "Dm"},          {"B5:2 G5:1 F5:1 D5:2 B4:2", "G7"},
    {"C5:2 E5:1 G5:1 A5:2 C6:2", "C Am"},   {"D6:2 C6:1 A5:1 B5:2 G5:1 F5:1", "Dm G7"},
};

enum class Habillage {
    Theme,   // marimba, bouncing piano, full drums
    Reprise, // the same, with the glockenspiel doubling the melody
    Envolee, // flute, held chords, brushed ride
};

struct Section {
    std::span<const MesureEcrite> mesures;
    Habillage habillage;
};

// Five sections of eight bars make the 40 that composerMovra checks against MesuresMovra, so a
// change of length here needs that constant changed too. The sections start at ticks 0, 15360,
// 30720, 46080 and 61440.
constexpr Section Forme[] = {
    {Theme, Habillage::Theme},   {Reponse, Habillage::Theme}, {Envolee, Habillage::Envolee},
    {Theme, Habillage::Reprise}, {Pont, Habillage::Theme},
};

// --- The arrangement ------------------------------------------------------------------------

constexpr uint16_t TicksParNoire = 480;
constexpr uint32_t Croche = TicksParNoire / 2;
constexpr int CrochesParMesure = 8;
// 240 ticks an eighth times 8 makes 1920 ticks a bar.
constexpr uint32_t DureeMesure = Croche * CrochesParMesure;

namespace Canal {
// Batterie has to be 9: counted from 0, that is General MIDI's percussion channel, where the note
// number picks the drum. That is why pisteBatterie sets no programme.
constexpr int Melodie = 0, Basse = 1, Piano = 2, Nappe = 3, Glockenspiel = 4, Batterie = 9;
}

namespace Programme { // General MIDI, counted from 0
constexpr int Glockenspiel = 9, Marimba = 12, Flute = 73, Basse = 33, Piano = 4, Nappe = 89;
}

namespace Frappe { // General MIDI percussion keys
constexpr int Grosse = 36, Baguette = 37, CharlestonFerme = 42, CharlestonOuvert = 46, Crash = 49,
              Ride = 51, Cabasa = 69;
}

// Controllers 7, 10, 91 and 93 are volume, pan, reverb send and chorus send, from 0 to 127, with
// 64 as the centre for pan. Placed at tick 0, they are set again whenever the tune restarts.
void reglages(PisteMidi& p, int canal, int volume, int panoramique, int reverbe, int chorus) {
    p.controle(0, canal, 7, volume);
    p.controle(0, canal, 10, panoramique);
    p.controle(0, canal, 91, reverbe);
    p.controle(0, canal, 93, chorus);
}

// Places each note of each bar; the caller decides instrument, octave and touch.
template <typename Jouer> void parcourirMelodie(Jouer jouer) {
    uint32_t debutMesure = 0;
    for (const Section& section : Forme) {
        for (std::size_t m = 0; m < section.mesures.size(); ++m) {
            int position = 0; // in eighths
            for (const NoteEcrite& n : lireMelodie(section.mesures[m].melodie)) {
                // A rest makes no call but still moves `position` on, so the note after it keeps
                // its place.
                if (n.hauteur != Silence)
                    jouer(section, debutMesure + position * Croche, position, n);
                position += n.croches;
            }
            // debutMesure advances by a fixed bar, so a miscounted bar would not shift the later
            // ones; it would only leave a gap or an overlap, easy to miss by ear.
            if (position != CrochesParMesure)
                throw std::logic_error(std::string("mesure de mélodie de mauvaise longueur : ") +
                                       section.mesures[m].melodie);
            debutMesure += DureeMesure;
        }
    }
}

// `debut` moves through the bar by each chord's share: "Dm G7" calls back at eighths 0 and 4, 960
// ticks apart. No length check is needed, as lireAccords refuses a number of chords that does not
// divide the bar.
template <typename Jouer> void parcourirAccords(Jouer jouer) {
    uint32_t debutMesure = 0;
    for (const Section& section : Forme) {
        for (std::size_t m = 0; m < section.mesures.size(); ++m) {
            uint32_t debut = debutMesure;
            for (const Accord& a : lireAccords(section.mesures[m].accords, CrochesParMesure)) {
                jouer(section, debut, a);
                debut += a.croches * Croche;
            }
            debutMesure += DureeMesure;
        }
    }
}

// The chord's tones, each placed in the octave that starts at `plancher`.
std::vector<int> disposition(const Accord& a, int plancher) {
    // Adding 24 keeps the left side of % positive. With a floor of 55, a G, the classes 0, 4, 7 of
    // C major give 60, 64, 55: the notes lie between plancher and plancher + 11, in chord order
    // rather than sorted by pitch.
    std::vector<int> notes;
    for (int classe : a.classes)
        notes.push_back(plancher + (classe - plancher % 12 + 24) % 12);
    return notes;
}

PisteMidi pisteMelodie() {
    PisteMidi p;
    p.nom("Melodie");
    reglages(p, Canal::Melodie, 115, 64, 50, 0);
    parcourirMelodie([&](const Section& s, uint32_t tick, int position, const NoteEcrite& n) {
        const bool flute = s.habillage == Habillage::Envolee;
        const uint32_t duree = n.croches * Croche;
        if (flute) {
            // Stopping 24 ticks early leaves a short breath between flute notes: an eighth sounds
            // for 216 of its 240 ticks.
            p.note(tick, duree - 24, Canal::Melodie, n.hauteur, position == 0 ? 88 : 80);
        } else {
            // Stress follows the place in the bar: eighths 0 and 4 get 96, 2 and 6 get 88, the odd
            // ones 78.
            const int touche = position % 4 == 0 ? 96 : position % 2 == 0 ? 88 : 78;
            p.note(tick, duree, Canal::Melodie, n.hauteur, touche);
        }
    });
    // Each section names its instrument at its first tick.
    uint32_t debut = 0;
    // These changes are added after the notes, which works because a track sorts its events when
    // written. The flute's change and its first note share tick 30720, so the order by rank
    // decides that the note gets the new sound.
    for (const Section& s : Forme) {
        p.programme(debut, Canal::Melodie,
                    s.habillage == Habillage::Envolee ? Programme::Flute : Programme::Marimba);
        debut += static_cast<uint32_t>(s.mesures.size()) * DureeMesure;
    }
    return p;
}

PisteMidi pisteGlockenspiel() {
    PisteMidi p;
    p.nom("Glockenspiel");
    p.programme(0, Canal::Glockenspiel, Programme::Glockenspiel);
    reglages(p, Canal::Glockenspiel, 96, 92, 60, 0);
    parcourirMelodie([&](const Section& s, uint32_t tick, int position, const NoteEcrite& n) {
        // Doubles an octave up only the notes that start on an even eighth. Of "E5:2 G5:1 E5:1
        // C5:2 D5:1 E5:1", the starts are 0, 2, 3, 4, 6, 7, so E5, G5, C5 and D5 are kept and
        // sound as 88, 91, 84 and 86.
        if (s.habillage == Habillage::Reprise && position % 2 == 0)
            p.note(tick, n.croches * Croche, Canal::Glockenspiel, n.hauteur + 12, 72);
    });
    return p;
}

PisteMidi pisteBasse() {
    PisteMidi p;
    p.nom("Basse");
    p.programme(0, Canal::Basse, Programme::Basse);
    reglages(p, Canal::Basse, 82, 64, 20, 0);
    parcourirAccords([&](const Section& s, uint32_t debut, const Accord& a) {
        const int fond = 36 + a.basse; // C2 to B2
        // The fifth is counted from the root but placed at or above the bass note. For G/B, fond
        // is 47 and (7 + 7 - 11 + 12) % 12 = 3, which gives 50, the D just above.
        const int quinte = fond + ((a.fondamentale + 7 - a.basse + 12) % 12);
        struct Coup {
            int croche, note, longueur, touche;
        };
        // Positions and lengths count eighths from the chord's start. The last pattern fills four
        // eighths, so it suits a chord that holds half the bar.
        std::vector<Coup> coups;
        if (s.habillage == Habillage::Envolee)
            coups = {{0, fond, a.croches / 2, 90}, {a.croches / 2, quinte, a.croches / 2, 82}};
        else if (a.croches == CrochesParMesure)
            coups = {{0, fond, 3, 96},
                     {3, fond, 1, 80},
                     {4, quinte, 2, 88},
                     {6, fond + 12, 1, 78},
                     {7, quinte, 1, 74}};
        else
            coups = {{0, fond, 3, 94}, {3, quinte, 1, 78}};
        // Ending 30 ticks early separates repeated notes: the opening three-eighth note stops at
        // 690, and the same pitch can be struck again at 720.
        for (const Coup& c : coups)
            p.note(debut + c.croche * Croche, c.longueur * Croche - 30, Canal::Basse, c.note,
                   c.touche);
    });
    return p;
}

PisteMidi pistePiano() {
    PisteMidi p;
    p.nom("Piano");
    p.programme(0, Canal::Piano, Programme::Piano);
    reglages(p, Canal::Piano, 82, 44, 40, 30);
    parcourirAccords([&](const Section& s, uint32_t debut, const Accord& a) {
        struct Coup {
            int croche, longueur, touche;
        };
        std::vector<Coup> coups;
        if (s.habillage == Habillage::Envolee)
            coups = {{0, a.croches, 52}};
        else if (a.croches == CrochesParMesure)
            coups = {{0, 2, 66}, {3, 2, 58}, {6, 2, 62}}; // 3 + 3 + 2: the bounce
        else
            coups = {{0, 2, 64}, {3, 1, 56}};
        // A floor of 55 keeps the chord between 55 and 66, and the 20 ticks taken off release one
        // strike before another can begin: two eighths sound for 460 ticks.
        for (const Coup& c : coups)
            for (int note : disposition(a, 55))
                p.note(debut + c.croche * Croche, c.longueur * Croche - 20, Canal::Piano, note,
                       c.touche);
    });
    return p;
}

PisteMidi pisteNappe() {
    PisteMidi p;
    p.nom("Nappe");
    p.programme(0, Canal::Nappe, Programme::Nappe);
    reglages(p, Canal::Nappe, 70, 84, 70, 40);
    parcourirAccords([&](const Section& s, uint32_t debut, const Accord& a) {
        const int touche = s.habillage == Habillage::Envolee ? 52 : 38;
        // Floor 48 is a C, so each note is 48 plus its pitch class. Chords are held for their full
        // share, so the G common to "C" and "G/B" ends and starts on one tick; this relies on
        // note-offs being written before note-ons.
        for (int note : disposition(a, 48))
            p.note(debut, a.croches * Croche, Canal::Nappe, note, touche);
    });
    return p;
}

PisteMidi pisteBatterie() {
    PisteMidi p;
    p.nom("Batterie");
    reglages(p, Canal::Batterie, 84, 64, 30, 0);
    constexpr uint32_t Coup = Croche / 2;
    uint32_t debutMesure = 0;
    for (const Section& s : Forme) {
        for (std::size_t m = 0; m < s.mesures.size(); ++m) {
            auto frappe = [&](int croche, int touche, int velocite) {
                p.note(debutMesure + croche * Croche, Coup, Canal::Batterie, touche, velocite);
            };
            const bool derniere = m + 1 == s.mesures.size();
            // A crash opens each section, softer at tick 0, where the tune also comes back in
            // after a restart.
            if (m == 0)
                frappe(0, Frappe::Crash, debutMesure == 0 ? 46 : 56);
            if (s.habillage == Habillage::Envolee) {
                frappe(0, Frappe::Grosse, 66);
                frappe(6, Frappe::Baguette, 46);
                for (int c = 0; c < CrochesParMesure; c += 2)
                    frappe(c, Frappe::Ride, 42);
                for (int c = 1; c < CrochesParMesure; c += 2)
                    frappe(c, Frappe::Cabasa, 30);
            } else {
                frappe(0, Frappe::Grosse, 76);
                frappe(4, Frappe::Grosse, 66);
                frappe(2, Frappe::Baguette, 56);
                frappe(6, Frappe::Baguette, 56);
                for (int c = 0; c < CrochesParMesure; ++c) {
                    // On the last eighth of a section the open hi-hat replaces the closed one and
                    // leads into the next crash. Envolee does not reach this branch.
                    if (derniere && c == 7)
                        frappe(c, Frappe::CharlestonOuvert, 50);
                    else
                        frappe(c, Frappe::CharlestonFerme, c % 2 == 0 ? 48 : 32);
                }
            }
            debutMesure += DureeMesure;
        }
    }
    return p;
}

PisteMidi pisteConduite() {
    PisteMidi p;
    p.nom("Movra");
    p.tempo(0, TempoMovra);
    // The denominator is an exponent: 2 stands for 2^2 = 4, hence 4/4.
    p.mesure(0, 4, 2);
    return p;
}

} // namespace

std::vector<uint8_t> composerMovra() {
    // pisteConduite stays first, since a format 1 file keeps its tempo map in the first track.
    std::vector<PisteMidi> pistes = {pisteConduite(), pisteMelodie(), pisteGlockenspiel(),
                                     pisteBasse(),    pistePiano(),   pisteNappe(),
                                     pisteBatterie()};
    // 40 bars of 1920 ticks put the common end at 76800, about 92 seconds at 104 quarter notes a
    // minute. The glockenspiel, silent after the fourth section, needs that end as much as the
    // others.
    uint32_t mesures = 0;
    for (const Section& s : Forme)
        mesures += static_cast<uint32_t>(s.mesures.size());
    if (mesures != MesuresMovra)
        throw std::logic_error("la forme de Movra ne compte pas le bon nombre de mesures");
    // Every track ends exactly on the last bar line, so the restart keeps the beat.
    for (PisteMidi& p : pistes)
        p.fin(mesures * DureeMesure);
    return fichierMidi(pistes, TicksParNoire);
}

} // namespace brivanto::sons
