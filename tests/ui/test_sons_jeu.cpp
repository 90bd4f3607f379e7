// The play window's sound through the real players on SDL's dummy driver: the two options, the
// tune's loop, the effect of each event, and what a missing sound does.

#include "Banc.h"

#include "../platform/banc_midi.h"
#include "core/Regles.h"
#include "editor/TfrmEditeur.h"
#include "game/TfrmBrivanto.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "platform/Chemins.h"
#include "platform/LecteurMedia.h"
#include "platform/Protection.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// These tests are about the sound: the device is opened, on SDL's dummy driver.
constexpr auto Peripherique = ProgrammeBrivanto::SortieSon::Peripherique;

// The emitter's time is unlimited, so it cannot run out during the waits for sounds.
Niveau niveauSimple() {
    return niveau("Son", "SON", 60, {100, 200, 0, 255}, {300, 20, 0}, {{300, 200, 0}});
}

// The beam sent back into the emitter: the break sound is played to its end before the loss is
// announced, then the loss's own sound.
TEST(SonsDuJeu, LeBrisDeLEmetteurSEntendJusquAuBoutAvantLaPerte) {
    Banc banc({niveauSimple()}, true, {}, Peripherique);
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer();
    jeu.ChargeNiveau(1);
    TMiroir* m = miroir(jeu, 0);
    while (m->Angle() != 270) // five degrees at a time, as a drag turns it
        m->MAJAngle((m->Angle() + 355) % 360);
    laser(jeu)->UserClick();
    banc.dialogues().scripter({{false, {}}});
    QElapsedTimer chrono;
    chrono.start();
    jeu.avancer(IntervalleDessinMs);
    const qint64 duree = chrono.elapsed();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites()[0].titre, QStringLiteral("Perdu"));
    EXPECT_GE(duree, 500) << "the break sound is heard whole first";
    EXPECT_TRUE(
        cheminLisible(jeu.PlayerWav->nomFichier()).endsWith(QStringLiteral("sons/perdu.wav")));
}

// Both are needed: a player can stay open after its sound has ended.
bool joue(const LecteurMedia* l) {
    return l->ouvert() && l->enLecture();
}

TEST(SonsDuJeu, LaMusiqueJoueDesLeDebutEtSeCoupeParSonOption) {
    Banc banc({niveauSimple()}, false, {}, Peripherique);
    TfrmBrivanto& jeu = banc.fenetreJeu();
    EXPECT_TRUE(joue(jeu.PlayerMidi));
    EXPECT_TRUE(
        cheminLisible(jeu.PlayerMidi->nomFichier()).endsWith(QStringLiteral("sons/movra.mid")));
    jeu.mnuMusique->trigger();
    EXPECT_FALSE(jeu.mnuMusique->isChecked());
    EXPECT_FALSE(jeu.PlayerMidi->ouvert()) << "unticking stops the tune at once";
    jeu.mnuMusique->trigger();
    EXPECT_TRUE(joue(jeu.PlayerMidi));
}

TEST(SonsDuJeu, LAirRecommenceQuandIlSeTermine) {
    // A short tune in place of the real one, so that its end comes quickly.
    Banc banc(
        {niveauSimple()}, false,
        [](const QString& dossier) {
            QFile f(dossier + QStringLiteral("sons/movra.mid"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(midiUneNote(100000));
        },
        Peripherique);
    TfrmBrivanto& jeu = banc.fenetreJeu();
    QSignalSpy fins(jeu.PlayerMidi, &LecteurMedia::notification);
    ASSERT_TRUE(fins.wait(5000));
    patienter(20);
    EXPECT_TRUE(joue(jeu.PlayerMidi)) << "the tune starts over";
    ASSERT_TRUE(fins.wait(5000));
    // Unticked while it plays: at its end it is closed, not restarted.
    jeu.mnuMusique->setChecked(false);
    jeu.PlayerMidiNotify();
    EXPECT_FALSE(jeu.PlayerMidi->ouvert());
}

TEST(SonsDuJeu, BruitagesAuxEvenementsEtLeurOption) {
    Banc banc({niveauSimple()}, true, {}, Peripherique);
    TfrmBrivanto& jeu = banc.fenetreJeu();
    jeu.ChargeNiveau(1);
    EXPECT_TRUE(
        cheminLisible(jeu.PlayerWav->nomFichier()).endsWith(QStringLiteral("sons/Debut.wav")));
    EXPECT_FALSE(jeu.PlayerWav->enLecture()) << "the level-start sound was waited for";

    laser(jeu)->UserClick();
    EXPECT_TRUE(
        cheminLisible(jeu.PlayerWav->nomFichier()).endsWith(QStringLiteral("sons/laser.wav")));
    EXPECT_TRUE(joue(jeu.PlayerWav));

    TMiroir* m = miroir(jeu, 0);
    m->MAJAngle(5);
    EXPECT_TRUE(joue(jeu.PlayerMiroir)) << "the click plays with the effect";

    jeu.mnuBruitages->trigger();
    EXPECT_FALSE(jeu.mnuBruitages->isChecked());
    EXPECT_FALSE(jeu.PlayerWav->ouvert()) << "unticking cuts the effect off";
    EXPECT_TRUE(jeu.PlayerMiroir->ouvert()) << "the click's player stays open";
    patienter(200);
    m->MAJAngle(10);
    EXPECT_FALSE(jeu.PlayerMiroir->enLecture()) << "no click while effects are off";
    laser(jeu)->UserClick();
    laser(jeu)->UserClick();
    EXPECT_FALSE(jeu.PlayerWav->ouvert()) << "no effect while effects are off";

    jeu.mnuBruitages->trigger();
    EXPECT_FALSE(jeu.PlayerWav->ouvert()) << "ticking plays nothing by itself";
}

TEST(SonsDuJeu, LeDebutDuNiveauCoupeLaFanfare) {
    Banc banc({niveauSimple(), niveauSimple()}, true, {}, Peripherique);
    TfrmBrivanto& jeu = banc.fenetreJeu();
    jeu.ChargeNiveau(1);
    jeu.jouerEffet(QStringLiteral("sons/cheer.wav"), false);
    ASSERT_TRUE(joue(jeu.PlayerWav));
    jeu.ChargeNiveau(2);
    EXPECT_TRUE(
        cheminLisible(jeu.PlayerWav->nomFichier()).endsWith(QStringLiteral("sons/Debut.wav")));
}

TEST(SonsDuJeu, LeClicNeSEntendQueSurLePlateauDeJeu) {
    Banc banc({niveauSimple()}, true, {}, Peripherique);
    banc.fenetreJeu().mnuEditeur->trigger();
    TfrmEditeur& e = banc.programme().editeur();
    ASSERT_FALSE(banc.fenetreJeu().PlayerMiroir->enLecture());
    miroir(e, 0)->MAJAngle(5);
    EXPECT_EQ(miroir(e, 0)->Angle(), 5);
    EXPECT_FALSE(banc.fenetreJeu().PlayerMiroir->enLecture());
    banc.dialogues().scripter({{false, {}}, {true, {}}}); // the turn is dropped, then quit
    e.close();
    banc.fenetreJeu().ChargeNiveau(1);
    patienter(400); // the click of the level's own mirror ends
    miroir(banc.fenetreJeu(), 0)->MAJAngle(5);
    EXPECT_TRUE(banc.fenetreJeu().PlayerMiroir->enLecture());
}

TEST(SonsDuJeu, UnEffetManquantEstSignaleEtArreteLaSuite) {
    Banc banc(
        {niveauSimple()}, true,
        [](const QString& dossier) { QFile::remove(dossier + QStringLiteral("sons/cheer.wav")); },
        Peripherique);
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer(); // the beam is traced on a board on show
    jeu.ChargeNiveau(1);
    banc.dialogues().scripter({{true, {}}});
    laser(jeu)->ChangeActif(true);
    while (miroir(jeu, 0)->Angle() != 225)
        miroir(jeu, 0)->MAJAngle((miroir(jeu, 0)->Angle() + 355) % 360);
    proteger([&] { jeu.avancer(IntervalleDessinMs); });
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites()[0].genre, BoiteMessage::Genre::Erreur);
    EXPECT_NE(banc.dialogues().boites()[0].texte.indexOf(QStringLiteral("cheer.wav")), -1);
    EXPECT_EQ(jeu.NumNiveau(), 1) << "no next-level question after the failed cheer";
}

// Unlike the cheer, whose absence is reported only when it is to be played, the mirror's click is
// needed at launch, and its absence makes the constructor throw.
TEST(SonsDuJeu, SansLeClicDesMiroirsLeProgrammeNePeutDemarrer) {
    EXPECT_THROW(Banc(
                     {niveauSimple()}, false,
                     [](const QString& dossier) {
                         QFile::remove(dossier + QStringLiteral("sons/miroir.wav"));
                     },
                     Peripherique),
                 std::exception);
}

} // namespace
} // namespace brivanto::test
