// The media player on a real SDL_mixer (dummy audio driver: real mixing and timing, no sound
// card), with the game's own sound files.

#include "platform/ErreurMedia.h"
#include "platform/LecteurMedia.h"
#include "platform/SystemeSon.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>

#include "banc_midi.h"
#include "platform/Chemins.h"
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>

using namespace brivanto;
using brivanto::test::midiUneNote;
using namespace std::chrono_literals;

namespace {

// The data folder macro joins "/sons/" at compile time, so it must expand to a plain string
// literal.
QString son(const char* nom) {
    return QStringLiteral(BRIVANTO_DOSSIER_DONNEES "/sons/") + nom;
}

// A driver SDL does not have: the device cannot open, as on a machine without sound.
constexpr const char* PiloteAbsent = "pilote-inexistant";

// A sound's length as SDL reads it from the file.
std::chrono::milliseconds dureeWav(const QString& fichier) {
    // Divides the byte count by the bytes played per second: 44100 bytes of 16-bit mono at 22050
    // Hz give 1000 * 44100 / (2 * 22050) = 1000 ms. A file SDL cannot load gives 0 ms, so a caller
    // that relies on the length has to rule that out.
    SDL_AudioSpec format;
    Uint8* echantillons = nullptr;
    Uint32 octets = 0;
    if (!SDL_LoadWAV(QFile::encodeName(fichier).constData(), &format, &echantillons, &octets))
        return 0ms;
    // Only the sample buffer is released here; the format and byte count used below are local
    // copies.
    SDL_FreeWAV(echantillons);
    const int parTrame = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    // The 1000LL makes the product 64 bits wide; in 32 unsigned bits it would wrap for files above
    // about 4.29 million bytes.
    return std::chrono::milliseconds(1000LL * octets / (parTrame * format.freq));
}

// ASSERT_TRUE needs a void function and leaves only this one, so after a failed open the calling
// test still goes on. The file is flushed and closed when f goes out of scope, before a player
// reads it.
void ecrire(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

void ouvrir(LecteurMedia& lecteur, const QString& fichier) {
    lecteur.setNomFichier(cheminDeQt(fichier));
    lecteur.ouvrir();
}

class LecteurMediaTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test of this fixture waits for
    // sounds on a silent system.
    void SetUp() override { ASSERT_FALSE(systeme.silencieux()) << systeme.raisonSilence(); }

    // Belongs to the fixture, so it outlives the players that are local to each test body.
    SystemeSon systeme; // SDL_AUDIODRIVER=dummy
    QTemporaryDir dossier;
};

// --- Wave effects ----------------------------------------------------------------------------

TEST_F(LecteurMediaTest, UnEffetJoueEnFondPuisNotifieSaFinUneFoisParLecture) {
    LecteurMedia lecteur(systeme);
    ouvrir(lecteur, son("miroir.wav"));
    EXPECT_TRUE(lecteur.ouvert());
    // The spy's wait() runs the event loop and counts only signals emitted after it is called; a
    // signal sent from inside jouer() would show up in the count checked just below instead.
    QSignalSpy fins(&lecteur, &LecteurMedia::notification);

    lecteur.jouer();
    EXPECT_TRUE(lecteur.enLecture());
    EXPECT_EQ(fins.count(), 0) << "la notification arrive plus tard, par la boucle d'événements";
    ASSERT_TRUE(fins.wait(3000));
    EXPECT_FALSE(lecteur.enLecture());

    // At its end, a new play rewinds and plays it again.
    lecteur.jouer();
    EXPECT_TRUE(lecteur.enLecture());
    ASSERT_TRUE(fins.wait(3000));
    // Leaves time for a surplus notification to arrive before the total is checked.
    QTest::qWait(200);
    EXPECT_EQ(fins.count(), 2);
}

TEST_F(LecteurMediaTest, JouerEnAttendantNeRevientQuALaFinDuSon) {
    const QString fichier = son("laser.wav");
    const auto duree = dureeWav(fichier);
    // A length of 0 would make the check on the elapsed time below pass without any waiting.
    ASSERT_GT(duree, 0ms);
    LecteurMedia lecteur(systeme);
    ouvrir(lecteur, fichier);
    QSignalSpy fins(&lecteur, &LecteurMedia::notification);

    lecteur.setAttendre(true);
    QElapsedTimer chrono;
    chrono.start();
    lecteur.jouer();
    // One mixing buffer (about 23 ms) may already be under way when the play starts.
    EXPECT_GE(chrono.elapsed(), (duree - 40ms).count());
    EXPECT_FALSE(lecteur.enLecture());
    // Succeeds only if the signal comes during this wait, so the end is still delivered by the
    // event loop after the blocking call has returned.
    ASSERT_TRUE(fins.wait(1000)) << "a waited play notifies its end too";

    // The wait flag held for that play only.
    lecteur.jouer();
    EXPECT_TRUE(lecteur.enLecture());
}

// Counts, on every mixer channel, the bytes taken from the samples being played: the measure
// of how much of a sound was heard, whatever the wall clock of a loaded machine says. SDL_mixer
// drops a channel's effects when its sound ends: arm it before each play.
class CompteurDeCanaux {
public:
    // Takes the callback off the channels before the object it points to goes away; the mixer
    // would otherwise keep calling it with a dangling pointer. Mix_AllocateChannels(-1) only asks
    // for the number of channels.
    ~CompteurDeCanaux() {
        for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
            Mix_UnregisterEffect(c, &CompteurDeCanaux::compter);
    }
    // Unregisters before registering, so a channel that still has the effect does not count its
    // bytes twice. The total is not reset: counts add up from one play to the next.
    void armer() {
        for (int c = 0; c < Mix_AllocateChannels(-1); ++c) {
            Mix_UnregisterEffect(c, &CompteurDeCanaux::compter);
            Mix_RegisterEffect(c, &CompteurDeCanaux::compter, nullptr, this);
        }
    }
    long long octets() const { return octets_; }

private:
    // Called by SDL_mixer while it mixes, on the audio thread, hence the atomic total that the
    // test thread reads. The samples themselves are left unchanged.
    static void compter(int, void*, int octets, void* moi) {
        static_cast<CompteurDeCanaux*>(moi)->octets_ += octets;
    }
    std::atomic<long long> octets_{0};
};

// Measures one full play in bytes, then calls jouer() again partway through a second play and
// compares the totals.
TEST_F(LecteurMediaTest, JouerPendantLaLectureLaLaisseContinuer) {
    const QString fichier = son("cheer.wav");
    LecteurMedia lecteur(systeme);
    ouvrir(lecteur, fichier);
    QSignalSpy fins(&lecteur, &LecteurMedia::notification);
    CompteurDeCanaux compteur;

    // The whole sound, as mixed.
    compteur.armer();
    lecteur.jouer();
    ASSERT_TRUE(fins.wait(10000));
    const long long entier = compteur.octets();
    ASSERT_GT(entier, 0);

    compteur.armer();
    lecteur.jouer();
    // The count still includes the first play: if that was 100000 bytes, this waits for 130000,
    // which is 30000 bytes into the second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return compteur.octets() >= entier * 13 / 10; }, 10000));
    lecteur.jouer(); // 30 % into the sound
    EXPECT_TRUE(lecteur.enLecture());
    ASSERT_TRUE(fins.wait(10000));
    // Restarted, it would have given 1.3 times its length; going on, exactly its length.
    EXPECT_EQ(compteur.octets(), 2 * entier);
    // A second sound started by the extra jouer() would get time to send its own end before the
    // count is read.
    QTest::qWait(300);
    EXPECT_EQ(fins.count(), 2);
}

TEST_F(LecteurMediaTest, OuvrirCoupeLEffetEncoreEnLectureSansLeNotifier) {
    LecteurMedia lecteur(systeme);
    ouvrir(lecteur, son("cheer.wav"));
    QSignalSpy fins(&lecteur, &LecteurMedia::notification);
    lecteur.jouer();
    QTest::qWait(100);

    // Opens another file on the same player without calling fermer() first: ouvrir() itself has to
    // stop the sound under way.
    ouvrir(lecteur, son("perdu.wav"));
    EXPECT_EQ(Mix_Playing(-1), 0) << "the cheer must be silenced";
    EXPECT_FALSE(lecteur.enLecture());
    EXPECT_FALSE(fins.wait(300));

    lecteur.jouer();
    // The timeout follows the file's real length, with 3 seconds to spare for a loaded machine.
    ASSERT_TRUE(fins.wait(static_cast<int>(dureeWav(son("perdu.wav")).count()) + 3000));
    EXPECT_EQ(fins.count(), 1);
}

// Covers fermer() on a player never opened, on one that is playing and on one already closed. None
// may throw, whereas jouer() on the closed player must.
TEST_F(LecteurMediaTest, FermerArreteLeSonEtNeLeveJamais) {
    LecteurMedia lecteur(systeme);
    EXPECT_NO_THROW(lecteur.fermer());

    ouvrir(lecteur, son("cheer.wav"));
    QSignalSpy fins(&lecteur, &LecteurMedia::notification);
    lecteur.jouer();
    // Shows that a channel was really busy, so the 0 after fermer() means that the sound was
    // stopped.
    ASSERT_EQ(Mix_Playing(-1), 1);
    lecteur.fermer();
    EXPECT_FALSE(lecteur.ouvert());
    EXPECT_FALSE(lecteur.enLecture());
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_NO_THROW(lecteur.fermer());
    EXPECT_FALSE(fins.wait(300));
    EXPECT_THROW(lecteur.jouer(), ErreurMedia);
}

TEST_F(LecteurMediaTest, JouerSansAvoirOuvertLeve) {
    LecteurMedia lecteur(systeme);
    lecteur.setNomFichier(cheminDeQt(son("cheer.wav")));
    try {
        lecteur.jouer();
        FAIL() << "jouer() sur un lecteur fermé doit lever";
    } catch (const ErreurMedia& e) {
        EXPECT_NE(std::string(e.what()).find("cheer.wav"), std::string::npos) << e.what();
    }
}

// Each player gets a channel of its own, so the short click ends while the longer effect goes on.
// The channel count drops from 2 to 1.
TEST_F(LecteurMediaTest, LeClicSonneEnMemeTempsQuUnEffet) {
    LecteurMedia effets(systeme), miroir(systeme);
    ouvrir(effets, son("cheer.wav"));
    ouvrir(miroir, son("miroir.wav"));
    QSignalSpy finClic(&miroir, &LecteurMedia::notification);
    effets.jouer();
    miroir.jouer();
    EXPECT_EQ(Mix_Playing(-1), 2);
    ASSERT_TRUE(finClic.wait(2000));
    EXPECT_TRUE(effets.enLecture());
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(LecteurMediaTest, UnLecteurDetruitAvantQueSaFinArriveNEstPasTouche) {
    auto lecteur = std::make_unique<LecteurMedia>(systeme);
    ouvrir(*lecteur, son("miroir.wav"));
    lecteur->jouer();
    // The end is posted while no event is handled, then the player goes.
    std::this_thread::sleep_for(400ms);
    lecteur.reset();
    // Runs the event loop, where an event still addressed to the destroyed player would be
    // handled.
    QTest::qWait(100);

    // Its channel went back to the pool in a sound state.
    LecteurMedia suivant(systeme);
    ouvrir(suivant, son("miroir.wav"));
    QSignalSpy fins(&suivant, &LecteurMedia::notification);
    suivant.jouer();
    EXPECT_TRUE(fins.wait(2000));
}

// --- MIDI tune ------------------------------------------------------------------------------

TEST_F(LecteurMediaTest, UnAirMidiNotifieSaFinAuBoutDeSaDureeSansAttendreLeSilenceFinal) {
    struct Cas {
        uint32_t tempo; // microseconds per quarter note, 0 for none
        int duree;      // the one note's length in ms
    };
    // The file's note lasts 480 ticks at 480 ticks per quarter note, so one quarter: 500 ms at the
    // default tempo, 1000 ms at 1'000'000 microseconds per quarter.
    for (const Cas& c : {Cas{0, 500}, Cas{1'000'000, 1000}}) {
        SCOPED_TRACE(c.duree);
        const QString fichier = dossier.filePath(QStringLiteral("note%1.mid").arg(c.duree));
        ecrire(fichier, midiUneNote(c.tempo));
        LecteurMedia lecteur(systeme);
        ouvrir(lecteur, fichier);
        QSignalSpy fins(&lecteur, &LecteurMedia::notification);

        QElapsedTimer chrono;
        chrono.start();
        lecteur.jouer();
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_EQ(Mix_Playing(-1), 0) << "a tune plays as music, not on a channel";
        EXPECT_TRUE(lecteur.enLecture());
        ASSERT_TRUE(fins.wait(6000));
        EXPECT_GE(chrono.elapsed(), c.duree - 50);
        // The decoder itself stops only after the note has rung out and two more seconds of
        // silence: a looped tune would pause that long at each turn.
        EXPECT_TRUE(Mix_PlayingMusic()) << "notified at the tune's end, not the decoder's";
        // The player counts as finished although the mixer's music is still running: its state
        // follows the length of the tune.
        EXPECT_FALSE(lecteur.enLecture());
    }
}

TEST_F(LecteurMediaTest, UnAirRejoueDepuisSaNotificationRepartDuDebut) {
    const QString fichier = dossier.filePath(QStringLiteral("note.mid"));
    ecrire(fichier, midiUneNote());
    LecteurMedia lecteur(systeme);
    ouvrir(lecteur, fichier);
    QSignalSpy fins(&lecteur, &LecteurMedia::notification);
    int tours = 0;
    QElapsedTimer chrono;
    // As the play window loops its tune.
    QObject::connect(&lecteur, &LecteurMedia::notification, [&] {
        // The first two notifications each start another play from inside the signal's handler and
        // the third does not, so there are three plays in all.
        if (++tours < 3)
            lecteur.jouer();
    });
    chrono.start();
    lecteur.jouer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tours == 3; }, 8000));
    // At least 1450 ms for three notes of 500 ms. A replay that did not start from the beginning
    // would end sooner.
    EXPECT_GE(chrono.elapsed(), 3 * 500 - 50) << "each turn plays the whole tune";
    QTest::qWait(300);
    EXPECT_EQ(fins.count(), 3);
}

TEST_F(LecteurMediaTest, FermerArreteLAirSansNotifier) {
    LecteurMedia lecteur(systeme);
    ouvrir(lecteur, son("movra.mid"));
    QSignalSpy fins(&lecteur, &LecteurMedia::notification);
    lecteur.jouer();
    QTest::qWait(200);
    ASSERT_TRUE(Mix_PlayingMusic());

    lecteur.fermer();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_FALSE(fins.wait(300));
}

// SDL_mixer plays one piece of music at a time, so the second player takes the music over from the
// first. The first must then report that it is no longer playing, and must stay silent about its
// end.
TEST_F(LecteurMediaTest, UnAirLanceParUnAutreLecteurCoupeLePremierSansLeNotifier) {
    const QString court = dossier.filePath(QStringLiteral("note.mid"));
    ecrire(court, midiUneNote());
    LecteurMedia premier(systeme), second(systeme);
    ouvrir(premier, son("movra.mid"));
    ouvrir(second, court);
    QSignalSpy finsPremier(&premier, &LecteurMedia::notification);
    QSignalSpy finsSecond(&second, &LecteurMedia::notification);

    premier.jouer();
    second.jouer();
    EXPECT_FALSE(premier.enLecture());
    EXPECT_TRUE(second.enLecture());
    ASSERT_TRUE(finsSecond.wait(5000));
    EXPECT_EQ(finsPremier.count(), 0);

    // Closing the first must not stop music it no longer owns.
    second.jouer();
    premier.fermer();
    EXPECT_TRUE(Mix_PlayingMusic());
}

// --- Files that cannot be opened, with and without a sound device --------------------------

struct CasFichier {
    const char* nom;
    QByteArray contenu; // written into the test's folder, unless `absent`
    // Empty contents cannot stand for this flag: vide.wav is written with zero bytes and expects
    // another reason than a file that does not exist.
    bool absent;
    const char* raison; // the second line of the message, when this layer words it
};

// The parameter is the audio driver's name handed to SystemeSon, so the same refusals are checked
// with and without a device.
class OuvertureRefuseeTest : public ::testing::TestWithParam<const char*> {};

TEST_P(OuvertureRefuseeTest, UnFichierQuiNeSeJouePasLeveUneErreurFrancaiseEtLaisseFerme) {
    SystemeSon systeme(GetParam());
    QTemporaryDir dossier;
    const QByteArray midiCoupe = midiUneNote().left(30);
    // A note's data with no status byte before it to run on.
    const QByteArray midiAbime(
        "MThd\0\0\0\x06\0\0\0\x01\x01\xE0MTrk\0\0\0\x07\0\x3C\x40\0\xFF\x2F\0", 29);
    const CasFichier cas[] = {
        {"absent.wav", {}, true, "Fichier introuvable"},
        {"absent.mid", {}, true, "Fichier introuvable"},
        {"vide.wav", {}, false, "Le fichier est vide"},
        {"texte.wav", "Ceci n'est pas un son.", false, nullptr},
        {"texte.mid", "Ceci n'est pas un air.", false, "Ce n'est pas un fichier MIDI"},
        {"coupe.mid", midiCoupe, false, "Fichier MIDI tronqué"},
        {"abime.mid", midiAbime, false, "Piste MIDI illisible"},
        {"image.bmp", "BM", false, "Aucun périphérique ne lit les fichiers de ce type"},
    };
    for (const CasFichier& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString chemin = dossier.filePath(QString::fromUtf8(c.nom));
        if (!c.absent)
            ecrire(chemin, c.contenu);
        LecteurMedia lecteur(systeme);
        ouvrir(lecteur, son("miroir.wav")); // a good file first: the failed open leaves it closed
        lecteur.setNomFichier(cheminDeQt(chemin));
        try {
            lecteur.ouvrir();
            ADD_FAILURE() << "ouvrir() aurait dû lever";
        } catch (const ErreurMedia& e) {
            const std::string entete =
                "Impossible d'ouvrir le fichier son « " + chemin.toStdString() + " »\n";
            const std::string texte = e.what();
            ASSERT_EQ(texte.substr(0, entete.size()), entete);
            const std::string raison = texte.substr(entete.size());
            EXPECT_FALSE(raison.empty());
            if (c.raison) {
                EXPECT_EQ(raison, c.raison);
            }
        }
        EXPECT_FALSE(lecteur.ouvert());
    }
}

TEST_P(OuvertureRefuseeTest, UnFichierIlliblePourLeProgrammeEstRefuse) {
    SystemeSon systeme(GetParam());
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("ferme.wav"));
    ASSERT_TRUE(QFile::copy(son("miroir.wav"), chemin));
    QFile::setPermissions(chemin, QFileDevice::Permissions());
    QFile essai(chemin);
    if (essai.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "les droits de ce compte passent outre (root)";
    LecteurMedia lecteur(systeme);
    lecteur.setNomFichier(cheminDeQt(chemin));
    try {
        lecteur.ouvrir();
        FAIL() << "ouvrir() aurait dû lever";
    } catch (const ErreurMedia& e) {
        EXPECT_NE(std::string(e.what()).find("Accès au fichier refusé"), std::string::npos);
    }
}

// The suffix function names each run after its driver: PiloteAbsent has a first character and
// gives Muet. GoogleTest needs these names to be distinct.
INSTANTIATE_TEST_SUITE_P(AvecEtSansPeripherique, OuvertureRefuseeTest,
                         ::testing::Values("", PiloteAbsent), [](const auto& info) {
                             return std::string(*info.param ? "Muet" : "Peripherique");
                         });

// --- No sound device ------------------------------------------------------------------------

TEST(SystemeSonMuetTest, SansPeripheriqueToutSOuvreMaisRienNeSeJoueNiNeNotifie) {
    SystemeSon systeme(PiloteAbsent);
    ASSERT_TRUE(systeme.silencieux());
    EXPECT_FALSE(systeme.raisonSilence().empty());

    LecteurMedia effets(systeme), air(systeme);
    QSignalSpy finsEffets(&effets, &LecteurMedia::notification);
    QSignalSpy finsAir(&air, &LecteurMedia::notification);
    ouvrir(effets, son("Debut.wav"));
    ouvrir(air, son("movra.mid"));
    EXPECT_TRUE(effets.ouvert());
    EXPECT_TRUE(air.ouvert());

    effets.setAttendre(true);
    QElapsedTimer chrono;
    chrono.start();
    effets.jouer();
    // A play that really waited would last the whole sound, well over this limit. If the file
    // could not be read the limit would be 0 and the check would fail rather than pass unnoticed.
    EXPECT_LT(chrono.elapsed(), dureeWav(son("Debut.wav")).count() / 2)
        << "a waited play returns at once";
    air.jouer();
    EXPECT_FALSE(effets.enLecture());
    EXPECT_FALSE(air.enLecture());
    EXPECT_FALSE(finsAir.wait(300)) << "a silent tune would otherwise loop without end";
    // The wait just above ran the event loop for both players, so a late end of the effect would
    // have been counted too.
    EXPECT_EQ(finsEffets.count(), 0);

    effets.fermer();
    // The silent system still tells a closed player from an open one: only the latter may be
    // played without an error.
    EXPECT_THROW(effets.jouer(), ErreurMedia);
}

// --- Lifetimes ------------------------------------------------------------------------------

TEST(SystemeSonTest, UnSystemeQuiDisparaitFermeSesLecteurs) {
    // Held by pointer so that it can be destroyed before the player, the reverse of the usual
    // order of scopes.
    auto systeme = std::make_unique<SystemeSon>();
    LecteurMedia lecteur(*systeme);
    ouvrir(lecteur, son("cheer.wav"));
    QSignalSpy fins(&lecteur, &LecteurMedia::notification);
    lecteur.jouer();

    systeme.reset();
    EXPECT_FALSE(lecteur.ouvert());
    EXPECT_FALSE(lecteur.enLecture());
    // The player outlives its system and must no longer reach for it: closing does nothing
    // harmful, while opening again is an error.
    EXPECT_NO_THROW(lecteur.fermer());
    EXPECT_THROW(lecteur.ouvrir(), ErreurMedia);
    EXPECT_FALSE(fins.wait(200));
}

// Waits, a sound test, until the device has mixed with nothing to play.
bool attendreVeille() {
    QElapsedTimer chrono;
    chrono.start();
    while (!SystemeSon::enVeille() && chrono.elapsed() < 3000)
        QTest::qWait(5);
    return SystemeSon::enVeille();
}

// With nothing to play the device rests; an effect or a tune wakes it, is heard whole and ends
// as before, and the device rests again.
TEST_F(LecteurMediaTest, RienAJouerMetLePeripheriqueEnVeilleEtChaqueLectureLeReveille) {
    ASSERT_TRUE(attendreVeille());
    const QString air = dossier.filePath(QStringLiteral("note.mid"));
    ecrire(air, midiUneNote(0));
    // Played in the background: awake at once, and the end notified as ever.
    const auto jouerJusquALaFin = [](LecteurMedia& lecteur) {
        QSignalSpy fins(&lecteur, &LecteurMedia::notification);
        lecteur.jouer();
        EXPECT_FALSE(SystemeSon::enVeille());
        EXPECT_TRUE(fins.wait(6000));
    };
    const QString effet = son("laser.wav");
    LecteurMedia lecteur(systeme);
    ouvrir(lecteur, effet);
    jouerJusquALaFin(lecteur);
    ASSERT_TRUE(attendreVeille());
    // Waited for, the whole sound is heard from the wake.
    lecteur.setAttendre(true);
    QElapsedTimer chrono;
    chrono.start();
    lecteur.jouer();
    EXPECT_GE(chrono.elapsed(), (dureeWav(effet) - 40ms).count());
    ASSERT_TRUE(attendreVeille());
    LecteurMedia musique(systeme);
    ouvrir(musique, air);
    jouerJusquALaFin(musique);
    EXPECT_FALSE(SystemeSon::enVeille()) << "the decoder rings out after the tune's end";
    musique.fermer();
    EXPECT_TRUE(attendreVeille());
}

// How many times SDL's audio thread has gone to sleep and woken so far; -1 if it is not found.
long reveilsFilAudio() {
    const QDir taches(QStringLiteral("/proc/self/task"));
    for (const QString& tache : taches.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile nom(taches.filePath(tache + QStringLiteral("/comm")));
        if (!nom.open(QIODevice::ReadOnly) || !nom.readAll().startsWith("SDLAudio"))
            continue;
        QFile etat(taches.filePath(tache + QStringLiteral("/status")));
        if (!etat.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& ligne : etat.readAll().split('\n'))
            if (ligne.startsWith("voluntary_ctxt_switches:"))
                return ligne.mid(ligne.indexOf(':') + 1).trimmed().toLong();
    }
    return -1;
}

TEST_F(LecteurMediaTest, AuReposLeFilAudioDeSdlDortJusquALaProchaineLecture) {
    LecteurMedia lecteur(systeme);
    ouvrir(lecteur, son("miroir.wav"));
    for (int tour = 0; tour < 2; ++tour) {
        SCOPED_TRACE(tour);
        ASSERT_TRUE(attendreVeille());
        QTest::qWait(50); // the thread is put to sleep from the event loop
        const long avant = reveilsFilAudio();
        ASSERT_GE(avant, 0);
        QTest::qWait(500);
        EXPECT_LE(reveilsFilAudio() - avant, 2) << "merely paused, it wakes about 21 times";
        // A play still sounds at once, whole, and ends.
        QSignalSpy fins(&lecteur, &LecteurMedia::notification);
        lecteur.jouer();
        EXPECT_FALSE(SystemeSon::enVeille());
        EXPECT_TRUE(fins.wait(2000));
    }
}

TEST(SystemeSonTest, UnSystemeQuiSeFermeAuReposLibereLeFilAudio) {
    // Closing waits for SDL's audio thread: held asleep, it would never come.
    for (int i = 0; i < 2; ++i) {
        SystemeSon systeme;
        ASSERT_FALSE(systeme.silencieux());
        ASSERT_TRUE(attendreVeille());
        QTest::qWait(50);
    }
    SystemeSon suivant;
    LecteurMedia lecteur(suivant);
    ouvrir(lecteur, son("miroir.wav"));
    QSignalSpy fins(&lecteur, &LecteurMedia::notification);
    lecteur.jouer();
    EXPECT_TRUE(fins.wait(2000));
}

TEST(SystemeSonTest, UnSecondSystemePartageLePeripheriqueEtSurvitAuPremier) {
    auto premier = std::make_unique<SystemeSon>();
    SystemeSon second;
    ASSERT_FALSE(second.silencieux());
    LecteurMedia lecteur(second);
    ouvrir(lecteur, son("miroir.wav"));
    // The first system goes while the second has a sound loaded; the device must stay open for the
    // play that follows.
    premier.reset();

    QSignalSpy fins(&lecteur, &LecteurMedia::notification);
    lecteur.jouer();
    EXPECT_TRUE(fins.wait(2000));
}

} // namespace
