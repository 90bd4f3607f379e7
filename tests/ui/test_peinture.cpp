// The board repaints only when what it shows changes: a second of the clocks moves the gauges
// and leaves the board's pixels alone, and what the window shows is then still exactly what a
// painting of the board from scratch gives.

#include "Banc.h"

#include "board/ZonePlateau.h"
#include "game/TfrmBrivanto.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "platform/Jauge.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QPaintEvent>
#include <gtest/gtest.h>
#include <qpa/qplatformbackingstore.h>

namespace brivanto::test {
namespace {

struct CompteurPeintures : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::Paint)
            ++n;
        return false;
    }
};

// What the window shows of its board, from the window's own store of pixels.
QImage montre(TfrmBrivanto& jeu) {
    const QImage fenetre = jeu.backingStore()->handle()->toImage();
    return fenetre.copy(QRect(jeu.zone()->mapTo(&jeu, QPoint(0, 0)), jeu.zone()->size()))
        .convertToFormat(QImage::Format_RGB32);
}

// (A painting too, which the counts below leave out.)
QImage peintDeNeuf(TfrmBrivanto& jeu) {
    return jeu.zone()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Emitter at (100, 200) pointing right with 20 s, a 60 s level, the mirror at (300, 200) lets
// the beam through at 0.
struct Peinture : ::testing::Test {
    Banc banc{{niveau("Horloge", "PASSE", 60, {100, 200, 0, 20}, {300, 20, 0}, {{300, 200, 0}})}};
    TfrmBrivanto& jeu = banc.fenetreJeu();
    CompteurPeintures zone, jauge;

    void SetUp() override {
        banc.programme().demarrer();
        jeu.ChargeNiveau(1);
        laser(jeu)->UserClick();
        jeu.avancer(IntervalleDessinMs);
        ASSERT_TRUE(jeu.modele().plateau().rayonAffiche());
        QCoreApplication::processEvents();
        jeu.zone()->installEventFilter(&zone);
        jeu.gauTpsNiveau->installEventFilter(&jauge);
    }
};

TEST_F(Peinture, UneSecondeBougeLesJaugesSansRepeindreLePlateau) {
    for (int seconde = 1; seconde <= 3; ++seconde) {
        SCOPED_TRACE(seconde);
        const int avant = jauge.n, peintures = zone.n;
        jeu.avancer(1000);
        QCoreApplication::processEvents();
        EXPECT_EQ(zone.n, peintures);
        EXPECT_GT(jauge.n, avant) << "the level's gauge shows the second";
        EXPECT_EQ(montre(jeu), peintDeNeuf(jeu));
    }
}

TEST_F(Peinture, CeQuiChangeSurLePlateauLeRepeint) {
    struct Cas {
        const char* quoi;
        std::function<void()> faire;
    };
    const Cas cas[] = {{"a mirror turned, the beam traced again",
                        [&] {
                            miroir(jeu, 0)->MAJAngle(45);
                            jeu.avancer(IntervalleDessinMs);
                        }},
                       {"the emitter off, its beam gone", [&] { laser(jeu)->UserClick(); }},
                       {"the emitter on again", [&] {
                            laser(jeu)->UserClick();
                            jeu.avancer(IntervalleDessinMs);
                        }}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const int avant = zone.n;
        const QImage ancienne = montre(jeu);
        c.faire();
        QCoreApplication::processEvents();
        EXPECT_GT(zone.n, avant);
        EXPECT_NE(montre(jeu), ancienne);
        EXPECT_EQ(montre(jeu), peintDeNeuf(jeu));
    }
}

} // namespace
} // namespace brivanto::test
