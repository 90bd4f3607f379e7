// Mirrors by keyboard and wheel on the play window: Tab and Shift+Tab choose, the arrows turn by
// 5 degrees (45 with Shift) through the mirror's turning operation, Space switches the emitter,
// the wheel turns the mirror under the pointer; the turned mirror's angle shows beside it.

#include "Banc.h"

#include "game/TfrmBrivanto.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"

#include <QAction>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

struct Clavier : ::testing::Test {
    // Three mirrors, the middle one at 90.
    Banc banc{{niveau("Trois", "T", 60, {20, 200, 0, 255}, {700, 20, 0},
                      {{200, 200, 0}, {400, 200, 18}, {600, 200, 0}})}};
    TfrmBrivanto& jeu = banc.fenetreJeu();

    void SetUp() override {
        banc.programme().demarrer();
        jeu.ChargeNiveau(1);
    }
    void touche(int t, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(jeu.zone(), static_cast<Qt::Key>(t), m);
    }
    void roue(TMiroir* m, int delta) {
        const QPointF p = surPiece(m, {20, 20});
        QWheelEvent ev(p, jeu.zone()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(jeu.zone(), &ev);
    }
};

TEST_F(Clavier, TabEtMajTabChoisissentLesMiroirsEnRond) {
    EXPECT_EQ(jeu.miroirEnEvidence(), -1);
    const std::pair<int, int> suite[] = {{Qt::Key_Tab, 0},     {Qt::Key_Tab, 1},
                                         {Qt::Key_Tab, 2},     {Qt::Key_Tab, 0},
                                         {Qt::Key_Backtab, 2}, {Qt::Key_Backtab, 1}};
    for (const auto& [t, attendu] : suite) {
        touche(t);
        EXPECT_EQ(jeu.miroirEnEvidence(), attendu);
    }
    // A level loaded again forgets the choice.
    jeu.ChargeNiveau(1);
    EXPECT_EQ(jeu.miroirEnEvidence(), -1);
    touche(Qt::Key_Backtab);
    EXPECT_EQ(jeu.miroirEnEvidence(), 2);
}

TEST_F(Clavier, LesFlechesTournentParCinqOuQuaranteCinqDegres) {
    touche(Qt::Key_Tab);
    touche(Qt::Key_Tab); // the mirror at 90
    TMiroir* m = miroir(jeu, 1);
    ASSERT_EQ(m->Angle(), 90);
    struct Cas {
        int touche;
        Qt::KeyboardModifiers modifs;
        int angle;
    };
    for (const Cas& c : {Cas{Qt::Key_Left, Qt::NoModifier, 95}, Cas{Qt::Key_Right, {}, 90},
                         Cas{Qt::Key_Right, {}, 85}, Cas{Qt::Key_Left, Qt::ShiftModifier, 130},
                         Cas{Qt::Key_Right, Qt::ShiftModifier, 85}}) {
        jeu.setRetracer(false);
        touche(c.touche, c.modifs);
        EXPECT_EQ(m->Angle(), c.angle);
        EXPECT_TRUE(jeu.Retracer());
        EXPECT_EQ(jeu.zone()->angleMontre(), 1);
    }
    // The others did not move.
    EXPECT_EQ(miroir(jeu, 0)->Angle(), 0);
    EXPECT_EQ(miroir(jeu, 2)->Angle(), 0);
    // Round the circle: the face rule keeps the reflecting face, as a drag does.
    touche(Qt::Key_Tab);
    touche(Qt::Key_Right);
    EXPECT_EQ(miroir(jeu, 2)->Angle(), 355);
}

TEST_F(Clavier, SansMiroirChoisiLesFlechesNeFontRien) {
    touche(Qt::Key_Left);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(miroir(jeu, i)->Angle(), i == 1 ? 90 : 0);
}

TEST_F(Clavier, EspaceBasculeLEmetteurCommeUnClic) {
    touche(Qt::Key_Space);
    EXPECT_TRUE(laser(jeu)->Actif());
    touche(Qt::Key_Space);
    EXPECT_FALSE(laser(jeu)->Actif());
}

TEST_F(Clavier, LaMoletteTourneLeMiroirSousLePointeur) {
    TMiroir* m = miroir(jeu, 2);
    roue(m, 120);
    EXPECT_EQ(m->Angle(), 5);
    EXPECT_EQ(jeu.zone()->angleMontre(), 2);
    roue(m, -240);
    EXPECT_EQ(m->Angle(), 355);
    // Half notches add up.
    roue(m, 60);
    EXPECT_EQ(m->Angle(), 355);
    roue(m, 60);
    EXPECT_EQ(m->Angle(), 0);
    // The angle shown goes after a moment.
    jeu.avancer(1400);
    EXPECT_EQ(jeu.zone()->angleMontre(), -1);
}

TEST_F(Clavier, SansNiveauLesTouchesNeFontRien) {
    Banc vide({niveau("Un", "UN", 60, {20, 200, 0, 255}, {700, 20, 0}, {{200, 200, 0}})});
    vide.programme().demarrer();
    QTest::keyClick(vide.fenetreJeu().zone(), Qt::Key_Tab);
    EXPECT_EQ(vide.fenetreJeu().miroirEnEvidence(), -1);
}

} // namespace
} // namespace brivanto::test

namespace brivanto::test {
namespace {

// P and the Pause key stand the game and hide the board; minimising the window does too, and
// the board comes back only when the player says so.
TEST_F(Clavier, PEtLaToucheDePauseSuspendentLaPartie) {
    jeu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&jeu));
    for (const Qt::Key k : {Qt::Key_P, Qt::Key_Pause}) {
        SCOPED_TRACE(k);
        touche(k);
        ASSERT_TRUE(jeu.partie().enPause());
        EXPECT_TRUE(jeu.plateauCache());
        EXPECT_EQ(jeu.texteAccueil(), QStringLiteral("Pause"));
        EXPECT_TRUE(jeu.mnuPause->isChecked());
        EXPECT_FALSE(jeu.mnuIndice->isEnabled());
        jeu.avancer(5000);
        EXPECT_EQ(jeu.modele().tempsNiveauRestant(), 60);
        touche(k);
        EXPECT_FALSE(jeu.partie().enPause());
    }
    jeu.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(jeu.partie().enPause());
    jeu.setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(jeu.partie().enPause()) << "back on screen, the game waits for P";
}

} // namespace
} // namespace brivanto::test
