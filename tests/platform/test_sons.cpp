// The sound files the build lays in sons/: each effect is a clean 16-bit mono WAV of the
// right length, audible, unclipped, with silent edges; the tune is a multi-track General MIDI
// file of one to two minutes that ends on a bar line; all of them open in the media player.

#include "platform/Chemins.h"
#include "platform/LecteurMedia.h"
#include "platform/SystemeSon.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

using namespace brivanto;

namespace {

QString son(const char* nom) {
    return QStringLiteral(BRIVANTO_DOSSIER_DONNEES "/sons/") + nom;
}

// A file that cannot be opened gives an empty array. The parsers answer that with their default
// result, so a missing file fails a test's first assertion on the parsed header.
QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes the bytes last to first, so the one at `p` ends up lowest: 44 AC (hex) gives 0xAC44, or
// 44100. The caller keeps `p + n` within the array and `n` at 4 or less, the width of the result.
uint32_t petitBout(const QByteArray& o, qsizetype p, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(o[p + i]);
    return v;
}

// The same for MIDI's order, highest byte first: 01 E0 (hex) gives 480.
uint32_t grandBout(const QByteArray& o, qsizetype p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | static_cast<uint8_t>(o[p + i]);
    return v;
}

struct Wav {
    int format = 0, canaux = 0, frequence = 0, bits = 0;
    std::vector<int16_t> echantillons;
};

// Walks the RIFF chunks; an empty result (frequence 0) on a malformed file.
Wav lireWav(const QByteArray& o) {
    Wav w;
    if (o.size() < 12 || !o.startsWith("RIFF") || o.mid(8, 4) != "WAVE")
        return w;
    qsizetype p = 12;
    while (p + 8 <= o.size()) {
        const QByteArray id = o.mid(p, 4);
        const qsizetype n = petitBout(o, p + 4, 4);
        // A chunk that claims more bytes than the file holds discards what was read before it too,
        // so a truncated file never passes as a shorter sound.
        if (p + 8 + n > o.size())
            return {};
        if (id == "fmt ") {
            w.format = static_cast<int>(petitBout(o, p + 8, 2));
            w.canaux = static_cast<int>(petitBout(o, p + 10, 2));
            w.frequence = static_cast<int>(petitBout(o, p + 12, 4));
            w.bits = static_cast<int>(petitBout(o, p + 22, 2));
        } else if (id == "data") {
            // The bound leaves out an odd last byte. The cast to 16 bits restores the sign: FF FF
            // reads as 65535 and becomes -1.
            for (qsizetype i = 0; i + 1 < n; i += 2)
                w.echantillons.push_back(static_cast<int16_t>(petitBout(o, p + 8 + i, 2)));
        }
        // RIFF pads a chunk of odd length with one byte that its size does not count: for n = 5
        // the next chunk starts 14 bytes further on, not 13.
        p += 8 + n + (n & 1);
    }
    return w;
}

struct EffetAttendu {
    const char* fichier;
    double dureeMin, dureeMax; // seconds
};

// Short enough for what waits on them; the click is heard on every step of a drag.
constexpr EffetAttendu Effets[] = {
    {"Debut.wav", 1.0, 1.5}, {"laser.wav", 0.4, 0.6}, {"LasCasse.wav", 1.0, 1.5},
    {"cheer.wav", 1.7, 2.3}, {"perdu.wav", 1.5, 2.0}, {"miroir.wav", 0.06, 0.12},
};

class EffetTest : public ::testing::TestWithParam<EffetAttendu> {};

TEST_P(EffetTest, EstUnWavPropreDeLaBonneDuree) {
    const EffetAttendu& attendu = GetParam();
    const Wav w = lireWav(lire(son(attendu.fichier)));
    ASSERT_GT(w.frequence, 0) << "fichier absent ou illisible";
    EXPECT_EQ(w.format, 1) << "PCM";
    EXPECT_EQ(w.canaux, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_TRUE(w.frequence == 44100 || w.frequence == 22050) << w.frequence;
    ASSERT_FALSE(w.echantillons.empty());

    // One sample per instant holds only for mono, which is checked above: 22050 samples at 44100
    // Hz last 0.5 s.
    const double duree = static_cast<double>(w.echantillons.size()) / w.frequence;
    EXPECT_GE(duree, attendu.dureeMin);
    EXPECT_LE(duree, attendu.dureeMax);

    int crete = 0;
    double energie = 0.0;
    int satures = 0;
    for (int16_t e : w.echantillons) {
        // Widened to int first, because 32768, the magnitude of the lowest sample, does not fit in
        // 16 bits.
        crete = std::max(crete, std::abs(static_cast<int>(e)));
        energie += static_cast<double>(e) * e;
        if (e >= 32767 || e <= -32767)
            ++satures;
    }
    // Root mean square as a fraction of full scale. A lone loud click can satisfy the peak check
    // but hardly moves this figure.
    const double efficace = std::sqrt(energie / w.echantillons.size()) / 32768.0;
    EXPECT_EQ(satures, 0) << "écrêté";
    EXPECT_LT(crete, 32768 * 0.9) << "pas de marge sous la pleine échelle";
    EXPECT_GT(crete, 32768 * 0.5) << "trop faible";
    EXPECT_GT(efficace, 0.02) << "presque silencieux";

    // Fades at both ends: no click when the sound starts or is done.
    const int bord = 32768 / 100;
    // `bord` is 327 by integer division, so an end sample passes up to 326 either way, about 1% of
    // full scale.
    EXPECT_LT(std::abs(static_cast<int>(w.echantillons.front())), bord);
    EXPECT_LT(std::abs(static_cast<int>(w.echantillons.back())), bord);
}

TEST_P(EffetTest, SOuvreEtSeJoueDansLeLecteur) {
    SystemeSon systeme;
    ASSERT_FALSE(systeme.silencieux()) << systeme.raisonSilence();
    LecteurMedia lecteur(systeme);
    lecteur.setNomFichier(cheminDeQt(son(GetParam().fichier)));
    lecteur.ouvrir();
    // A waited play returns when the sound is over, which is why the player must no longer be
    // playing on the next check.
    lecteur.setAttendre(true);
    lecteur.jouer();
    EXPECT_FALSE(lecteur.enLecture());
}

// GoogleTest allows no dot in a test name, so the extension is cut: "laser.wav" gives "laser".
INSTANTIATE_TEST_SUITE_P(Sons, EffetTest, ::testing::ValuesIn(Effets), [](const auto& info) {
    std::string nom = info.param.fichier;
    return nom.substr(0, nom.find('.'));
});

// --- The tune -------------------------------------------------------------------------------

struct Piste {
    uint32_t fin = 0; // tick of its end-of-track
    std::set<int> canauxJoues;
    std::set<int> canauxProgrammes;
    std::vector<std::pair<uint32_t, uint32_t>> tempos; // tick, microseconds per quarter
    int notes = 0;
    int velociteMax = 0;
};

struct Midi {
    int format = -1;
    int division = 0;
    std::vector<Piste> pistes;
};

// Seven bits per byte, highest first, the top bit saying that another byte follows: 81 48 (hex)
// gives 1 * 128 + 72 = 200. `p` is left just past the last byte read.
uint32_t longueurVariable(const QByteArray& o, qsizetype& p) {
    uint32_t v = 0;
    uint8_t b;
    do {
        b = static_cast<uint8_t>(o[p++]);
        v = (v << 7) | (b & 0x7F);
    } while (b & 0x80);
    return v;
}

Midi lireMidi(const QByteArray& o) {
    Midi m;
    if (o.size() < 14 || !o.startsWith("MThd"))
        return m;
    m.format = static_cast<int>(grandBout(o, 8, 2));
    m.division = static_cast<int>(grandBout(o, 12, 2));
    // The header's own length field places the first track: a length of 6 gives 14.
    qsizetype p = 8 + grandBout(o, 4, 4);
    while (p + 8 <= o.size()) {
        const qsizetype fin = p + 8 + grandBout(o, p + 4, 4);
        if (o.mid(p, 4) != "MTrk" || fin > o.size()) {
            // Steps over a chunk of another kind. When the chunk runs past the end of the file,
            // the same assignment ends the loop.
            p = fin;
            continue;
        }
        Piste t;
        uint32_t tick = 0;
        uint8_t statut = 0;
        qsizetype q = p + 8;
        while (q < fin) {
            // Events store the time since the previous one; the sum gives the absolute tick.
            tick += longueurVariable(o, q);
            // Running status: a byte below 0x80 here is already data, and the event reuses the
            // previous status. After 90 3C 64, a delta followed by 3E 64 is another note on the
            // same channel.
            if (static_cast<uint8_t>(o[q]) & 0x80)
                statut = static_cast<uint8_t>(o[q++]);
            if (statut == 0xFF) {
                const uint8_t type = static_cast<uint8_t>(o[q++]);
                const uint32_t n = longueurVariable(o, q);
                if (type == 0x51)
                    t.tempos.emplace_back(tick, grandBout(o, q, 3));
                if (type == 0x2F)
                    t.fin = tick;
                q += n;
            } else if (statut == 0xF0 || statut == 0xF7) {
                // C++17 evaluates the right side first, so `q` already stands past the length
                // bytes when the length is added.
                q += longueurVariable(o, q);
            } else {
                const int canal = statut & 0x0F;
                const int sorte = statut & 0xF0;
                // Program change and channel pressure carry one data byte, the other channel
                // messages two; a wrong count would misread the rest of the track.
                const int donnees = (sorte == 0xC0 || sorte == 0xD0) ? 1 : 2;
                // A note-on with velocity 0 is a note-off, so it counts neither as a note nor as
                // use of the channel.
                if (sorte == 0x90 && o[q + 1] != 0) {
                    t.canauxJoues.insert(canal);
                    ++t.notes;
                    t.velociteMax = std::max(t.velociteMax, static_cast<int>(o[q + 1]));
                }
                if (sorte == 0xC0)
                    t.canauxProgrammes.insert(canal);
                q += donnees;
            }
        }
        m.pistes.push_back(std::move(t));
        p = fin;
    }
    return m;
}

TEST(AirTest, EstUnMidiMultipisteDUneADeuxMinutesQuiFinitSurUneBarreDeMesure) {
    const Midi m = lireMidi(lire(son("movra.mid")));
    ASSERT_EQ(m.format, 1);
    ASSERT_GT(m.division, 0);
    ASSERT_GE(m.pistes.size(), 5u) << "tempo, mélodie, basse, accords, percussions";

    std::map<uint32_t, uint32_t> tempos; // the tempo map, from whichever track holds it
    std::set<int> joues, programmes;
    int notes = 0;
    for (const Piste& t : m.pistes) {
        // The map sorts the changes by tick, as the sum below needs; at an equal tick the later
        // track's value wins.
        for (const auto& [tick, us] : t.tempos)
            tempos[tick] = us;
        joues.insert(t.canauxJoues.begin(), t.canauxJoues.end());
        programmes.insert(t.canauxProgrammes.begin(), t.canauxProgrammes.end());
        notes += t.notes;
        EXPECT_LE(t.velociteMax, 127);
        // Every track ends together, on a bar line of 4/4: the restart keeps the beat.
        EXPECT_EQ(t.fin, m.pistes.front().fin);
    }
    const uint32_t fin = m.pistes.front().fin;
    // With a division of 480, a bar is 1920 ticks.
    EXPECT_EQ(fin % (4u * m.division), 0u);

    EXPECT_TRUE(joues.count(9)) << "percussions sur le canal 10";
    EXPECT_GE(joues.size(), 4u);
    for (int canal : joues) {
        // Channels count from 0 here, so 9 is General MIDI's percussion channel, which needs no
        // program change to sound as drums.
        if (canal != 9) {
            EXPECT_TRUE(programmes.count(canal)) << "canal " << canal << " sans instrument";
        }
    }
    EXPECT_GT(notes, 200);

    ASSERT_FALSE(tempos.empty());
    double secondes = 0.0;
    // 500000 microseconds per quarter, 120 beats a minute, is MIDI's tempo until the first change.
    uint32_t tick = 0, us = 500000;
    for (const auto& [quand, valeur] : tempos) {
        // Each stretch is timed at the tempo in force before the change: 960 ticks at 480 per
        // quarter and 500000 microseconds make 1 s.
        secondes += static_cast<double>(quand - tick) * us / m.division / 1e6;
        tick = quand;
        us = valeur;
    }
    // The stretch from the last change to the end, which for a single tempo set at tick 0 is the
    // whole tune.
    secondes += static_cast<double>(fin - tick) * us / m.division / 1e6;
    EXPECT_GE(secondes, 60.0);
    EXPECT_LE(secondes, 120.0);
}

TEST(AirTest, SOuvreDansLeLecteurEtSeJoue) {
    SystemeSon systeme;
    ASSERT_FALSE(systeme.silencieux()) << systeme.raisonSilence();
    LecteurMedia lecteur(systeme);
    lecteur.setNomFichier(cheminDeQt(son("movra.mid")));
    lecteur.ouvrir();
    // Not a waited play, so it returns while the tune is still sounding.
    lecteur.jouer();
    EXPECT_TRUE(lecteur.enLecture());
    lecteur.fermer();
}

} // namespace
