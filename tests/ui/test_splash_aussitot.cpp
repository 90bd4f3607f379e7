// The program's start-up puts the splash on screen before it builds anything slow; the play
// window's first showing then waits for that very splash.

#include "Banc.h"

#include "game/TfrmBrivanto.h"
#include "game/TfrmPresent.h"
#include "platform/LecteurMedia.h"

#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// Shows a splash, hands it to a bench that builds the program around it, then starts the program
// and samples both windows while start-up runs. The raw pointer follows that one splash through
// its change of owner, from the local unique_ptr to the play window, its parent at the end.
TEST(SplashAussitot, PeintAvantLeProgrammeEtAttenduParLaFenetreDeJeu) {
    auto splash = std::make_unique<TfrmPresent>(nullptr);
    TfrmPresent* vu = splash.get();
    splash->montrerAussitot();
    EXPECT_TRUE(vu->peint());
    EXPECT_TRUE(vu->isVisible());
    EXPECT_TRUE(vu->tmrAttend->isActive()) << "its 3.5 s run from its showing";

    bool visibleAvantLeProgramme = false;
    // The callback runs inside the bench's constructor, so it sees the splash while construction
    // is still going on.
    Banc banc(
        {niveau("Un", "UN", 60, {20, 20, 0, 255}, {700, 20, 0})}, false,
        [&](const QString&) { visibleAvantLeProgramme = vu->isVisible(); },
        ProgrammeBrivanto::SortieSon::Muet, std::move(splash));
    EXPECT_TRUE(visibleAvantLeProgramme);
    EXPECT_TRUE(vu->isVisible()) << "still up while the program is built";
    EXPECT_FALSE(banc.fenetreJeu().isVisible());

    // Starts true so that the test fails if no tick ever catches the splash on screen. Each such
    // tick overwrites it, so the last one decides.
    bool jeuVisibleSousLeSplash = true;
    QTimer sonde;
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        if (vu->isVisible())
            jeuVisibleSousLeSplash =
                banc.fenetreJeu().windowHandle() && banc.fenetreJeu().windowHandle()->isVisible();
    });
    sonde.start(1);
    banc.programme().demarrer();
    sonde.stop();
    EXPECT_EQ(banc.splashs, 1) << "one splash: the one already up";
    EXPECT_FALSE(jeuVisibleSousLeSplash);
    EXPECT_TRUE(banc.fenetreJeu().isVisible());
    EXPECT_FALSE(vu->isVisible());
    EXPECT_EQ(banc.fenetreJeu().frmPresent, vu) << "kept for \"A propos\"";
    EXPECT_EQ(vu->parentWidget(), &banc.fenetreJeu());
}

} // namespace
} // namespace brivanto::test
