// The tune rendered ahead of time: byte for byte what the MIDI decoder plays, kept on disk under
// a name of its own, played from there once written, and never in the way when it cannot be.

#include "core/EnteteWav.h"
#include "core/LectureMidi.h"
#include "platform/CacheAir.h"
#include "platform/Chemins.h"
#include "platform/LecteurMedia.h"
#include "platform/RenduAir.h"
#include "platform/SystemeSon.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <SDL_mixer.h>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "banc_midi.h"

using namespace brivanto;
using brivanto::test::midiUneNote;
namespace fs = std::filesystem;

namespace {

// The data folder is a macro that expands to a string literal, so the preprocessor joins it to
// "/sons/" and only the file name is added at run time.
QString son(const char* nom) {
    return QStringLiteral(BRIVANTO_DOSSIER_DONNEES "/sons/") + nom;
}

// A file that cannot be opened reads as an empty array, the same as an empty file. Tests can
// therefore poll a rendering that is not there yet: it merely compares unequal to the bytes
// awaited.
QByteArray lire(const fs::path& fichier) {
    QFile f(QString::fromStdString(fichier.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so writing over a file replaces it whole. A failed ASSERT_TRUE leaves this
// helper only: the test is marked as failed but its next line still runs.
void ecrire(const fs::path& fichier, const QByteArray& contenu) {
    QFile f(QString::fromStdString(fichier.string()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

// With the error code, a folder that does not exist gives no entries instead of throwing, so a
// cache that was never made counts as empty.
std::set<std::string> noms(const fs::path& dossier) {
    std::set<std::string> n;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dossier, ec))
        n.insert(e.path().filename().string());
    return n;
}

// The renderings in `dossier` that a player would accept.
std::vector<fs::path> rendus(const fs::path& dossier) {
    std::vector<fs::path> r;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dossier, ec)) {
        // The header is judged against the file's real size. A name such as "air-x.wav.a1b2c3" has
        // the extension ".a1b2c3" and is left out whatever it holds.
        const QByteArray octets = lire(e.path());
        if (e.path().extension() == ".wav" &&
            tramesWav(reinterpret_cast<const uint8_t*>(octets.constData()),
                      static_cast<std::size_t>(octets.size()), 44100, 2,
                      static_cast<std::uint64_t>(octets.size())))
            r.push_back(e.path());
    }
    return r;
}

// Skips the whole buffers of silence a recording starts with: the device runs before the tune.
QByteArray sansSilenceInitial(const QByteArray& octets, int tampon) {
    // Only whole buffers are dropped, so what remains still starts on a buffer boundary. With
    // buffers of 4096 bytes, two silent ones and a first sound 100 bytes into the third, 8192
    // bytes go and the 100 zeros stay. `tampon` must be above zero, or the loop would not advance.
    qsizetype debut = 0;
    while (debut + tampon <= octets.size() &&
           octets.mid(debut, tampon).count('\0') == static_cast<qsizetype>(tampon))
        debut += tampon;
    return octets.mid(debut);
}

// The tune is parsed from the request's own copy, so `midi` is filled first. The frame limit is
// the tune's length plus 30 seconds for the last notes to fade: half a second at 44100 Hz gives
// 30.5 x 44100 = 1,345,050 frames.
DemandeRendu demande(const QByteArray& midi, const std::string& police) {
    DemandeRendu d;
    d.midi.assign(midi.begin(), midi.end());
    const LectureMidi air = lireMidi(d.midi.data(), d.midi.size());
    d.police = police;
    d.instruments = air.instruments;
    d.tramesMax = std::llround((air.duree + 30) * d.frequence);
    return d;
}

// --- What the rendering holds ---------------------------------------------------------------

TEST(RenduAirTest, SonneOctetPourOctetCommeLeDecodeurEnregistreParLePiloteDisque) {
    QTemporaryDir dossier;
    // SDL takes the disk driver's file and delay from the environment when it opens the device, so
    // both variables are set before the SystemeSon is built.
    const fs::path enregistrement = cheminDeQt(dossier.filePath(QStringLiteral("vivant.raw")));
    // SDL's disk driver writes what the device plays to a file, a buffer every millisecond.
    ::setenv("SDL_DISKAUDIOFILE", enregistrement.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    const QByteArray midi = lire(cheminDeQt(son("movra.mid")));
    std::string police;
    constexpr qsizetype Secondes = 20;
    // A frame is 4 bytes, two channels of two bytes each, so a second is 176,400 bytes and the 20
    // seconds compared are 3,528,000.
    constexpr qsizetype OctetsParSeconde = 44100 * 4;
    {
        // The inner block destroys the player and then the sound system before the recording is
        // read, so nothing is still writing to it. Only the soundfont's path is carried out, for
        // the rendering to use the same one.
        SystemeSon systeme("disk");
        ASSERT_FALSE(systeme.silencieux()) << systeme.raisonSilence();
        ASSERT_EQ(systeme.frequence(), 44100);
        police = systeme.policeSons();
        ASSERT_FALSE(police.empty()) << "no General MIDI soundfont installed";
        LecteurMedia lecteur(systeme);
        lecteur.setNomFichier(cheminDeQt(son("movra.mid")));
        lecteur.ouvrir();
        // The comparison means something only if the recording comes from the live decoder; a
        // player already on a rendering would be compared with itself.
        ASSERT_FALSE(lecteur.depuisRendu()) << "this system keeps no renderings";
        lecteur.jouer();
        // The device has been writing since it was opened, so the wait counts from the size
        // reached here. It asks for 21 seconds, one more than is compared, to make up for the
        // silent buffers cut off later.
        const qint64 debut = QFileInfo(dossier.filePath(QStringLiteral("vivant.raw"))).size();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return QFileInfo(dossier.filePath(QStringLiteral("vivant.raw"))).size() >
                       debut + (Secondes + 1) * OctetsParSeconde;
            },
            120'000));
    }
    ::unsetenv("SDL_DISKAUDIOFILE");
    ::unsetenv("SDL_DISKAUDIODELAY");

    const fs::path fichier = cheminDeQt(dossier.filePath(QStringLiteral("air.wav")));
    ASSERT_TRUE(ecrireAirRendu(demande(midi, police), fichier));
    const QByteArray rendu = lire(fichier);
    ASSERT_GT(rendu.size(), static_cast<qsizetype>(TailleEnteteWav));
    // Only the header's bytes are handed over, while the last argument gives the size of the whole
    // file, so the frame count can be checked without the sound data.
    const auto trames = tramesWav(reinterpret_cast<const uint8_t*>(rendu.constData()),
                                  TailleEnteteWav, 44100, 2, rendu.size());
    ASSERT_TRUE(trames);
    const LectureMidi air = lireMidi(reinterpret_cast<const uint8_t*>(midi.constData()),
                                     static_cast<std::size_t>(midi.size()));
    EXPECT_GE(*trames, air.duree * 44100) << "the whole tune";
    EXPECT_LE(*trames, (air.duree + 30) * 44100) << "and its last notes ringing out, no more";

    // Both streams lose their leading silence in steps of the same size, the device's buffer in
    // bytes, so that they start at the same point of the tune.
    constexpr int Tampon = SystemeSon::TramesParTampon * 4;
    const QByteArray vivant = sansSilenceInitial(lire(enregistrement), Tampon);
    const QByteArray ecrit = sansSilenceInitial(rendu.mid(TailleEnteteWav), Tampon);
    ASSERT_GE(vivant.size(), Secondes * OctetsParSeconde);
    const QByteArray a = vivant.left(Secondes * OctetsParSeconde);
    const QByteArray b = ecrit.left(Secondes * OctetsParSeconde);
    // Counting equal bytes, rather than comparing the arrays, lets a failure say where the sound
    // departs: a mismatch at byte 8194 is reported as frame 2048.
    qsizetype difference = 0;
    while (difference < a.size() && a[difference] == b[difference])
        ++difference;
    EXPECT_EQ(difference, a.size()) << "first difference at frame " << difference / 4;
}

TEST(RenduAirTest, UneDemandeQuiNeSeRendPasNeLaisseAucunFichier) {
    QTemporaryDir dossier;
    const QByteArray midi = midiUneNote();
    const std::string police = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    struct Cas {
        const char* quoi;
        DemandeRendu demande;
        fs::path fichier;
    };
    DemandeRendu sansPolice = demande(midi, cheminDeQt(dossier.filePath("absente.sf2")).string());
    // Each bad request starts from a good one and has a single thing spoiled afterwards, so a
    // refusal can be put down to that one thing.
    DemandeRendu sansAir = demande(midi, police);
    sansAir.midi.clear();
    DemandeRendu pasUnAir = demande(midi, police);
    pasUnAir.midi.assign(10, 'x');
    const fs::path ici = cheminDeQt(dossier.path());
    const Cas cas[] = {
        {"no soundfont", sansPolice, ici / "a.wav"},
        {"no tune", sansAir, ici / "b.wav"},
        {"not a MIDI file", pasUnAir, ici / "c.wav"},
        {"no such folder", demande(midi, police), ici / "absent" / "d.wav"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_FALSE(ecrireAirRendu(c.demande, c.fichier));
    }
    // Checked once after all the cases, this covers temporary files as well as finished ones, and
    // shows that the folder "absent" was not created either.
    EXPECT_TRUE(noms(ici).empty());

    // The stop is asked for before the call, so the token is already set when the rendering starts
    // and the outcome does not hang on timing.
    std::stop_source arret;
    arret.request_stop();
    EXPECT_FALSE(ecrireAirRendu(demande(midi, police), ici / "e.wav", arret.get_token()));
    EXPECT_TRUE(noms(ici).empty()) << "a rendering stopped leaves nothing begun";
}

// --- The name it is kept under --------------------------------------------------------------

TEST(CacheAirTest, LeNomChangeAvecToutCeQuiFaitLesOctets) {
    QTemporaryDir dossier;
    const fs::path ici = cheminDeQt(dossier.path());
    const fs::path police = ici / "police.sf2";
    // A thousand letters are no soundfont: naming a rendering needs the file to be there, not to
    // be playable.
    ecrire(police, QByteArray(1000, 'p'));
    const QByteArray midi = midiUneNote();
    const fs::path nom = fichierAirRendu(ici, midi, police.string(), 44100, 1024);
    ASSERT_FALSE(nom.empty());
    EXPECT_EQ(nom.parent_path(), ici);
    EXPECT_EQ(nom.extension(), ".wav");
    EXPECT_EQ(nom.filename().string().rfind("air-", 0), 0u);
    EXPECT_EQ(fichierAirRendu(ici, midi, police.string(), 44100, 1024), nom) << "stable";

    EXPECT_NE(fichierAirRendu(ici, midiUneNote(1'000'000), police.string(), 44100, 1024), nom);
    EXPECT_NE(fichierAirRendu(ici, midi, police.string(), 48000, 1024), nom);
    EXPECT_NE(fichierAirRendu(ici, midi, police.string(), 44100, 512), nom);
    // Same path, one byte more: the name must follow the font file itself and not just where it
    // is. The sizes differ too, so the test does not depend on how finely the disk records times.
    ecrire(police, QByteArray(1001, 'p'));
    EXPECT_NE(fichierAirRendu(ici, midi, police.string(), 44100, 1024), nom) << "another font";
    EXPECT_TRUE(fichierAirRendu(ici, midi, (ici / "absente.sf2").string(), 44100, 1024).empty());
}

TEST(CacheAirTest, LeDossierSuitXdgCacheHomePuisHome) {
    const QByteArray xdg = qgetenv("XDG_CACHE_HOME"), home = qgetenv("HOME");
    struct Cas {
        const char* xdg;
        const char* home;
        fs::path attendu;
    };
    // An empty or relative XDG_CACHE_HOME is passed over in favour of HOME, and with neither
    // usable the result is an empty path.
    const Cas cas[] = {
        {"/cache", "/maison", "/cache/brivanto"},
        {"", "/maison", "/maison/.cache/brivanto"},
        {"relatif", "/maison", "/maison/.cache/brivanto"},
        {"", "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        qputenv("XDG_CACHE_HOME", c.xdg);
        qputenv("HOME", c.home);
        EXPECT_EQ(dossierRendusParDefaut(), c.attendu);
    }
    // A variable that was not set reads back as a null array, unlike one set to nothing. That is
    // how XDG_CACHE_HOME is removed again below instead of being left empty.
    qputenv("XDG_CACHE_HOME", xdg);
    qputenv("HOME", home);
    if (xdg.isNull())
        qunsetenv("XDG_CACHE_HOME");
}

// What renderings killed half way left goes whatever its age: no rendering holds it any more.
// One that a living rendering writes stays (RestesDuProgramme, on real programs).
TEST(CacheAirTest, UnNouveauRenduRetireLesAutresEtCeQueLesRendusTuesOntLaisse) {
    QTemporaryDir dossier;
    const fs::path ici = cheminDeQt(dossier.path());
    for (const char* nom : {"air-ancien.wav", "air-vieux.wav.a1b2c3", "air-recent.wav.d4e5f6",
                            "air-garde.wav", "autre.txt", "air-notes.txt"})
        ecrire(ici / nom, "x");
    fs::last_write_time(ici / "air-vieux.wav.a1b2c3",
                        fs::file_time_type::clock::now() - std::chrono::hours(2));
    // Both a two-hour-old leftover and a fresh one must go, along with the other finished
    // rendering. "air-notes.txt" stays although it starts with "air-", as it is no rendering.
    oublierAutresRendus(ici, ici / "air-garde.wav");
    EXPECT_EQ(noms(ici), (std::set<std::string>{"air-garde.wav", "autre.txt", "air-notes.txt"}));
}

// --- The player and its renderings ----------------------------------------------------------

class LecteurRenduTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can count on a working
    // sound device and on a system that accepted the cache folder.
    void SetUp() override {
        ASSERT_FALSE(systeme.silencieux()) << systeme.raisonSilence();
        ASSERT_EQ(systeme.dossierRendus(), cache);
        ecrire(air, midiUneNote());
    }

    // Loops the tune as the play window does, until `condition` holds.
    bool jouerEnBoucleJusqua(LecteurMedia& lecteur, const std::function<bool()>& condition,
                             int ms = 20'000) {
        // The connection is made before the first play so that no end is missed. It lasts as long
        // as the player, so the tune goes on looping after this function returns.
        QObject::connect(&lecteur, &LecteurMedia::notification, &lecteur,
                         [&lecteur] { lecteur.jouer(); });
        lecteur.jouer();
        return QTest::qWaitFor(condition, ms);
    }

    void ouvrir(LecteurMedia& lecteur, const fs::path& fichier) {
        lecteur.setNomFichier(fichier);
        lecteur.ouvrir();
    }

    // The order of these members matters: the paths are built from the temporary folder and the
    // system from the cache path. Destruction runs backwards, so the system is gone before the
    // folder is removed.
    QTemporaryDir dossier;
    fs::path cache = cheminDeQt(dossier.filePath(QStringLiteral("cache/brivanto")));
    fs::path air = cheminDeQt(dossier.filePath(QStringLiteral("note.mid")));
    SystemeSon systeme{std::string(), cache};
};

TEST_F(LecteurRenduTest, SansRenduLAirPasseParLeDecodeurPuisParSonRenduDesQuIlEstEcrit) {
    LecteurMedia lecteur(systeme);
    ouvrir(lecteur, air);
    EXPECT_FALSE(lecteur.depuisRendu());
    QSignalSpy fins(&lecteur, &LecteurMedia::notification);
    ASSERT_TRUE(jouerEnBoucleJusqua(lecteur, [&] { return lecteur.depuisRendu(); }));
    EXPECT_EQ(rendus(cache).size(), 1u);
    EXPECT_GE(fins.count(), 1) << "the switch waits for the tune to start again";
    EXPECT_TRUE(Mix_PlayingMusic());
    // Two further ends are awaited: the first may close the pass under way, the second needs the
    // rendering to have been started again.
    const int avant = fins.count();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fins.count() >= avant + 2; }, 5000))
        << "and the rendering loops as the tune did";
}

TEST_F(LecteurRenduTest, UnAirDejaRenduSeJoueDepuisSonFichierEtFinitAuBoutDeSaDuree) {
    {
        // The first player is opened but never played: opening alone is enough to get the
        // rendering written. It is destroyed before the second one looks for the file.
        LecteurMedia premier(systeme);
        ouvrir(premier, air);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rendus(cache).size() == 1; }, 20'000));
    }
    LecteurMedia lecteur(systeme);
    ouvrir(lecteur, air);
    EXPECT_TRUE(lecteur.depuisRendu());
    QSignalSpy fins(&lecteur, &LecteurMedia::notification);
    QElapsedTimer chrono;
    chrono.start();
    lecteur.jouer();
    EXPECT_TRUE(Mix_PlayingMusic());
    ASSERT_TRUE(fins.wait(5000));
    // The clock starts just before playing, and 450 ms leaves a little slack below the note's 500.
    // A rendering cut short would end sooner.
    EXPECT_GE(chrono.elapsed(), 450) << "the one note's half second";
    lecteur.fermer();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(LecteurRenduTest, UnRenduAbimeEstRetireLAirSeJoueQuandMemeEtLeRenduEstRefait) {
    {
        LecteurMedia premier(systeme);
        ouvrir(premier, air);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rendus(cache).size() == 1; }, 20'000));
    }
    const fs::path fichier = rendus(cache).front();
    // These bytes are the reference for every case below, which relies on the same tune and font
    // rendering to the same bytes each time.
    const QByteArray bon = lire(fichier);
    struct Cas {
        const char* quoi;
        QByteArray contenu;
    };
    // Ten frames of 4 bytes make the 40 zero bytes added below, so this file agrees with its own
    // header and only the tune's length can give it away. The array copies the header before the
    // temporary is destroyed.
    const QByteArray entete10(reinterpret_cast<const char*>(enteteWav(44100, 2, 10).data()),
                              TailleEnteteWav);
    const Cas cas[] = {
        {"cut short", bon.left(bon.size() / 2)},
        {"not a WAVE file", QByteArray(bon.size(), 'z')},
        {"too short for the tune", entete10 + QByteArray(40, '\0')},
        {"empty", QByteArray()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The previous case ended by waiting for the good rendering to return, so each damaged
        // file replaces a complete one.
        ecrire(fichier, c.contenu);
        LecteurMedia lecteur(systeme);
        ouvrir(lecteur, air);
        EXPECT_FALSE(lecteur.depuisRendu());
        QSignalSpy fins(&lecteur, &LecteurMedia::notification);
        lecteur.jouer();
        EXPECT_TRUE(fins.wait(5000)) << "played through the decoder";
        EXPECT_TRUE(QTest::qWaitFor([&] { return lire(fichier) == bon; }, 20'000))
            << "rendered anew";
    }
}

TEST_F(LecteurRenduTest, FermerPendantLeRenduNeLaisseRienDEntame) {
    LecteurMedia lecteur(systeme);
    ouvrir(lecteur, cheminDeQt(son("movra.mid")));
    lecteur.jouer();
    // The folder is looked at straight after closing, with no wait, so fermer() must have ended
    // the rendering and removed its partial file by the time it returns.
    lecteur.fermer();
    EXPECT_TRUE(noms(cache).empty());
    EXPECT_FALSE(lecteur.depuisRendu());
}

TEST(RenduImpossibleTest, SansDossierPossibleLAirSeJoueParLeDecodeur) {
    QTemporaryDir dossier;
    const fs::path air = cheminDeQt(dossier.filePath(QStringLiteral("note.mid")));
    ecrire(air, midiUneNote());
    // A file where the folder should be: it cannot be made.
    const fs::path bloque = cheminDeQt(dossier.filePath(QStringLiteral("bloque")));
    ecrire(bloque, "x");
    SystemeSon systeme(std::string(), bloque / "brivanto");
    LecteurMedia lecteur(systeme);
    lecteur.setNomFichier(air);
    lecteur.ouvrir();
    QSignalSpy fins(&lecteur, &LecteurMedia::notification);
    QObject::connect(&lecteur, &LecteurMedia::notification, &lecteur,
                     [&lecteur] { lecteur.jouer(); });
    lecteur.jouer();
    // Three ends show that the tune keeps looping through the decoder, with time for a rendering
    // to have taken over if one could be written.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fins.count() >= 3; }, 10'000));
    EXPECT_FALSE(lecteur.depuisRendu());
    // The blocking file is still there and nothing was written beside it as a substitute.
    EXPECT_EQ(noms(cheminDeQt(dossier.path())), (std::set<std::string>{"bloque", "note.mid"}));
}

TEST(RenduImpossibleTest, LeSystemeNeGardeDeRendusQueSIlSaitLesFaireSonner) {
    // Only the path is compared, no tune being opened here. Each system below is a temporary,
    // destroyed at the end of its line before the next one is built.
    const fs::path cache = "/tmp/brivanto-rendus-essai";
    EXPECT_TRUE(SystemeSon().dossierRendus().empty()) << "no folder given";
    EXPECT_EQ(SystemeSon(std::string(), cache).dossierRendus(), cache);
    EXPECT_TRUE(SystemeSon("pilote-inexistant", cache).dossierRendus().empty()) << "silent";
    // Soundfonts the user chose are loaded by the decoder itself, which the renderer does not
    // follow.
    qputenv("SDL_SOUNDFONTS", "/usr/share/sounds/sf2/TimGM6mb.sf2");
    EXPECT_TRUE(SystemeSon(std::string(), cache).dossierRendus().empty()) << "SDL_SOUNDFONTS";
    qunsetenv("SDL_SOUNDFONTS");
}

} // namespace
