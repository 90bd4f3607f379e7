// One timer: the play window's, which tells the model how much time has passed. No piece, no
// board and no gauge runs a timer of its own; a retrace or an activation never puts a clock's
// beat back (an explosion is not held back by the pointer moving over a mirror, the level clock
// keeps its second), and a level load leaves no countdown running, whichever way it comes.

#include "Banc.h"

#include "board/ZonePlateau.h"
#include "game/TfrmBrivanto.h"
#include "game/TfrmNouvPart.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"
#include "platform/Cadence.h"
#include "platform/Jauge.h"

#include <QAction>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// Emitter at (100, 200) pointing right; a mirror at 0 far on the right lets the beam through;
// in obstacle slot 0, on the beam, a brick (level 1) or a steel block (level 2).
Niveau niveauAObstacle(std::string titre, uint8_t sorte) {
    return niveau(std::move(titre), "PASSE", 60, {100, 200, 0, 255}, {300, 20, 0}, {{600, 200, 0}},
                  {{200, 205, sorte}});
}

struct Minuteries : ::testing::Test {
    Banc banc{{niveauAObstacle("Brique", 0), niveauAObstacle("Acier", 1)}};
    TfrmBrivanto& jeu = banc.fenetreJeu();

    void SetUp() override {
        banc.programme().demarrer();
        jeu.ChargeNiveau(1);
    }
    // The emitter on and the beam on the brick: its countdown runs.
    TObstacle* briqueSousLeRayon() {
        laser(jeu)->UserClick();
        jeu.avancer(IntervalleDessinMs);
        EXPECT_TRUE(jeu.modele().decompteEnMarche(0));
        return obstacle(jeu, 0);
    }
};

TEST_F(Minuteries, SeuleLaFenetreDeJeuALHeure) {
    jeu.tmrDessine->setManuelle(false); // the program's own timer, as it runs
    briqueSousLeRayon();
    jeu.avancer(300); // an explosion and the emitter under way
    miroir(jeu, 0)->MAJAngle(5);
    jeu.roueSurMiroir(0, 1); // its angle on show for a moment
    QList<QTimer*> actives;
    for (QTimer* t : jeu.findChildren<QTimer*>())
        if (t->isActive())
            actives << t;
    ASSERT_EQ(actives.size(), 1) << "the window's one timer";
    EXPECT_EQ(actives[0]->parent(), jeu.tmrDessine);
    for (QObject* o : jeu.ordrePieces())
        EXPECT_TRUE(o->findChildren<QTimer*>().isEmpty()) << o->metaObject()->className();
    for (QWidget* w : {static_cast<QWidget*>(jeu.zone()), static_cast<QWidget*>(jeu.gauTpsNiveau),
                       static_cast<QWidget*>(jeu.gauTpsLaser)})
        EXPECT_TRUE(w->findChildren<QTimer*>().isEmpty()) << w->metaObject()->className();
}

TEST_F(Minuteries, UnRetraceNeRetardePasLExplosion) {
    TObstacle* o = briqueSousLeRayon();
    // Every 30 ms the pointer moves over the mirror and the beam is traced again on the brick:
    // the brick still goes two seconds after the beam first reached it.
    for (int t = 0; t + 30 < SecondesExplosion * 1000; t += 30) {
        miroir(jeu, 0)->UMouseMove(0, 5, 5);
        jeu.avancer(30);
        ASSERT_TRUE(o->isVisible()) << t;
        ASSERT_EQ(jeu.DernierTir(), rrObstacle);
    }
    jeu.avancer(SecondesExplosion * 1000 % 30 == 0 ? 30 : SecondesExplosion * 1000 % 30);
    EXPECT_FALSE(o->isVisible());
}

TEST_F(Minuteries, LActivationNeDecalePasLHorlogeDuNiveau) {
    ASSERT_TRUE(jeu.modele().horlogeEnMarche());
    jeu.avancer(600);
    jeu.FormActivate();
    jeu.avancer(400);
    EXPECT_EQ(jeu.modele().tempsNiveauRestant(), 59) << "the level clock's second restarted";
}

// The window's own timer beats only at the instants the mid-end names; between two beats it
// sleeps. What comes between (a click, a box) is passed on at its own instant.
struct Cadencee : Minuteries {
    Cadence& cadence() { return *jeu.tmrDessine; }
    // The clock moves on by `ms`, the timer beating at each planned instant on the way.
    void laisserBattre(int ms) {
        const Instant fin = cadence().maintenant() + ms;
        for (;;) {
            const Instant prochain = jeu.partie().prochainChangement();
            if (prochain < 0 || prochain > fin)
                break;
            cadence().passer(static_cast<int>(prochain - cadence().maintenant()));
            jeu.tmrDessineTimer();
        }
        cadence().passer(static_cast<int>(fin - cadence().maintenant()));
    }
};

TEST_F(Cadencee, UnClicPendantQueLaMinuterieDortCompteASonInstant) {
    // The level's start was the last beat; 730 ms later, with nothing to beat for, a click.
    cadence().passer(730);
    QTest::mouseClick(jeu.zone(), Qt::LeftButton, Qt::NoModifier, surPiece(laser(jeu), {20, 20}));
    ASSERT_TRUE(jeu.modele().actif());
    // Traced at the redraw tick of 750 ms, the brick goes two seconds later, not earlier.
    laisserBattre(2019);
    EXPECT_TRUE(obstacle(jeu, 0)->isVisible());
    laisserBattre(1);
    EXPECT_FALSE(obstacle(jeu, 0)->isVisible());
}

TEST_F(Cadencee, ApresUneBoiteLaSecondeDuNiveauEstEntiere) {
    laisserBattre(900);
    // Ctrl+R, and the box up for three seconds before its No.
    banc.dialogues().scripter({{false, {}}});
    banc.dialogues().setSurBoite([this](const BoiteMessage&) { laisserBattre(3000); });
    jeu.mnuRecom->trigger();
    banc.dialogues().setSurBoite({});
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(jeu.modele().tempsNiveauRestant(), 60);
    laisserBattre(999);
    EXPECT_EQ(jeu.modele().tempsNiveauRestant(), 60);
    laisserBattre(1);
    EXPECT_EQ(jeu.modele().tempsNiveauRestant(), 59);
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
    jeu.avancer(100);
    ASSERT_EQ(o->Compteur(), 19);
    GetParam().charger(banc, jeu);
    ASSERT_EQ(jeu.NumNiveau(), GetParam().niveauAttendu);
    EXPECT_FALSE(jeu.modele().decompteEnMarche(0));
    EXPECT_EQ(o->Compteur(), 20);
    EXPECT_TRUE(o->isVisible());
    // Nothing goes off by itself afterwards, even steel.
    jeu.avancer(2300);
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
