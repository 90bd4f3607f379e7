// The game's timers as the rules want them: a retrace or an activation never restarts a timer
// that runs (an explosion is not held back by the pointer moving over a mirror, the level clock
// keeps its beat), and a level load leaves no countdown running, whichever way it comes.

#include "Banc.h"

#include "game/TfrmBrivanto.h"
#include "game/TfrmNouvPart.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"

#include <QAction>
#include <QElapsedTimer>
#include <QListWidget>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// Lets `ms` milliseconds of wall time pass without running the event loop: no timer fires,
// but each gets that much nearer its next tick.
void laisserPasser(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
    }
}

// Emitter at (100, 200) pointing right; a mirror at 0 far on the right lets the beam through;
// in obstacle slot 0, on the beam, a brick (level 1) or a steel block (level 2).
Niveau niveauAObstacle(std::string titre, uint8_t sorte) {
    return niveau(std::move(titre), "PASSE", 60, {100, 200, 0, 255}, {300, 20, 0}, {{600, 200, 0}},
                  {{200, 205, sorte}});
}

struct Minuteries : ::testing::Test {
    Banc banc{{niveauAObstacle("Brique", 0), niveauAObstacle("Acier", 1)}};
    TfrmBrivanto& jeu = banc.jeu();

    void SetUp() override {
        banc.programme().demarrer();
        jeu.ChargeNiveau(1);
    }
    // The emitter on and the beam on the brick: its countdown runs.
    TObstacle* briqueSousLeRayon() {
        jeu.Laser->UserClick();
        jeu.tmrDessineTimer();
        TObstacle* o = jeu.Obstacles[0];
        EXPECT_TRUE(o->tmrDecompte->isActive());
        return o;
    }
};

TEST_F(Minuteries, UnRetraceNeRetardePasLExplosion) {
    TObstacle* o = briqueSousLeRayon();
    laisserPasser(60);
    // The pointer moves over the mirror: the beam is traced again, still on the brick.
    jeu.Miroirs[0]->UMouseMove(EtatsSouris(), 5, 5);
    jeu.tmrDessineTimer();
    ASSERT_EQ(jeu.DernierTir(), rrObstacle);
    ASSERT_TRUE(o->tmrDecompte->isActive());
    EXPECT_LT(o->tmrDecompte->remainingTime(), 80) << "the countdown's tick was put back";
}

TEST_F(Minuteries, LActivationNeDecalePasLHorlogeDuNiveau) {
    ASSERT_TRUE(jeu.tmrTpsNiveau->isActive());
    laisserPasser(200);
    jeu.FormActivate();
    // A second timer may run up to 5 % late; restarted, it would have nearly a whole second.
    EXPECT_LT(jeu.tmrTpsNiveau->remainingTime(), 900) << "the level clock's second restarted";
}

// The ways a level is loaded again while a countdown runs.
struct CasChargement {
    const char* nom;
    std::function<void(Banc&, TfrmBrivanto&)> charger;
    int niveauAttendu;
};

class ChargementPendantUnDecompte : public Minuteries,
                                    public ::testing::WithParamInterface<CasChargement> {};

TEST_P(ChargementPendantUnDecompte, NeLaisseAucunDecompteEnMarche) {
    TObstacle* o = briqueSousLeRayon();
    o->Decompte();
    GetParam().charger(banc, jeu);
    ASSERT_EQ(jeu.NumNiveau, GetParam().niveauAttendu);
    EXPECT_FALSE(o->tmrDecompte->isActive());
    EXPECT_EQ(o->Compteur(), 20);
    EXPECT_TRUE(o->isVisible());
    // Nothing goes off by itself afterwards, even steel.
    patienter(2300);
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(o->Compteur(), 20);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ChargementPendantUnDecompte,
    ::testing::Values(CasChargement{"recommencer",
                                    [](Banc& b, TfrmBrivanto& j) {
                                        b.dialogues().scripter({{true, {}}});
                                        j.mnuRecom->trigger();
                                    },
                                    1},
                      CasChargement{"niveauSuivant",
                                    [](Banc& b, TfrmBrivanto& j) {
                                        b.dialogues().scripter({{true, {}}});
                                        j.Gagne();
                                    },
                                    2},
                      CasChargement{"nouvellePartie",
                                    [](Banc& b, TfrmBrivanto& j) {
                                        b.dialogues().scripter({{true, QStringLiteral("passe")}});
                                        b.surNouvellePartie = [](TfrmNouvPart& d) {
                                            d.lsbTitres->setCurrentRow(1);
                                            d.btnOkClick();
                                        };
                                        j.mnuNouvelle->trigger();
                                    },
                                    2}),
    [](const auto& info) { return std::string(info.param.nom); });

} // namespace
} // namespace brivanto::test
