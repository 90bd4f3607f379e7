// The signals that end the program: SDL leaves them alone, and ArretParSignal brings them to the
// UI thread.

#include "platform/ArretParSignal.h"
#include "platform/Chemins.h"
#include "platform/LecteurMedia.h"
#include "platform/SystemeSon.h"

#include <QSignalSpy>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace brivanto;

namespace {

void (*gestionnaire(int signal))(int) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

// As in a program started from a terminal (a shell's background job starts with SIGINT
// ignored).
void signauxParDefaut() {
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        std::signal(s, SIG_DFL);
}

TEST(Signaux, LeSystemeDeSonLaisseLesSignauxAuProgramme) {
    signauxParDefaut();
    {
        SystemeSon son("dummy");
        ASSERT_FALSE(son.silencieux()) << son.raisonSilence();
        EXPECT_EQ(gestionnaire(SIGINT), SIG_DFL) << "SDL's own handler would swallow Ctrl+C";
        EXPECT_EQ(gestionnaire(SIGTERM), SIG_DFL);
    }
    EXPECT_EQ(gestionnaire(SIGINT), SIG_DFL);
}

TEST(Signaux, ChaqueSignalDArretArriveSurLeFilDeLInterface) {
    signauxParDefaut();
    for (int s : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(s);
        ArretParSignal arret;
        QSignalSpy arrets(&arret, &ArretParSignal::arret);
        EXPECT_EQ(arret.signalRecu(), 0);
        ::raise(s);
        ::raise(SIGTERM); // a second one changes nothing
        ASSERT_TRUE(arrets.wait(2000));
        QCoreApplication::processEvents();
        EXPECT_EQ(arrets.count(), 1);
        EXPECT_EQ(arrets.at(0).at(0).toInt(), s);
        EXPECT_EQ(arret.signalRecu(), s);
        EXPECT_TRUE(ArretParSignal::arretDemande());
    }
    EXPECT_FALSE(ArretParSignal::arretDemande()) << "forgotten with the object";
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        EXPECT_EQ(gestionnaire(s), SIG_DFL) << "the previous handlers come back";
}

// A waited play blocks the UI thread for the sound's length (1.3 s at a level's start): a
// signal must not wait for its end.
TEST(Signaux, UnSonAttenduCedeAuSignal) {
    signauxParDefaut();
    SystemeSon son("dummy");
    ASSERT_FALSE(son.silencieux()) << son.raisonSilence();
    LecteurMedia lecteur(son);
    lecteur.setNomFichier(cheminDeQt(QStringLiteral(BRIVANTO_DOSSIER_DONNEES "/sons/cheer.wav")));
    lecteur.ouvrir();
    ArretParSignal arret;
    std::thread envoi([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::kill(::getpid(), SIGTERM);
    });
    lecteur.setAttendre(true);
    lecteur.jouer();
    envoi.join();
    EXPECT_TRUE(lecteur.enLecture()) << "the wait ended before the sound";
    EXPECT_TRUE(ArretParSignal::arretDemande());
    lecteur.fermer();
}

TEST(Signaux, UnSignalIgnoreAuDepartLeReste) {
    signauxParDefaut();
    std::signal(SIGHUP, SIG_IGN);
    {
        ArretParSignal arret;
        EXPECT_EQ(gestionnaire(SIGHUP), SIG_IGN) << "nohup keeps the program through a logout";
        EXPECT_NE(gestionnaire(SIGTERM), SIG_DFL);
    }
    EXPECT_EQ(gestionnaire(SIGHUP), SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
}

} // namespace
