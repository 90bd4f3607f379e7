// The game model driven tick by tick, without any window: winning, each way of losing,
// obstacles blown in order, countdowns paused and resumed and never held back by retraces,
// and what a load leaves.

#include "core/ModeleJeu.h"

#include "fabrique_niveau.h"

#include <gtest/gtest.h>

namespace brivanto {
namespace {

// Emitter at (100, 200) pointing right (beam from (120, 220)); a mirror centred on (320, 220);
// the target above it. The mirror at 225 wins, at 270 sends the beam back into the emitter, at
// 0 lets it leave the board. Loaded, the mirror (stored 0) starts at 0.
Fabrique niveauAMiroir() {
    return Fabrique(100, 200, 0, 300, 20).miroir(300, 200, 0);
}

void tourner(ModeleJeu& m, int i, int angle) {
    m.amenerMiroir(i, angle);
    ASSERT_EQ(m.plateau().miroirs[static_cast<std::size_t>(i)].angle, angle);
}

struct Modele : ::testing::Test {
    ModeleJeu m;
    void charger(const Niveau& n) { m.charger(n, TaillesPieces{}); }
    // The decompte ticks an obstacle's running countdown receives, `n` of them.
    void decomptes(int i, int n) {
        for (int k = 0; k < n; ++k) {
            m.decompte(i);
        }
    }
};

TEST_F(Modele, LeRayonSurLaCibleGagneAuTickSuivant) {
    charger(niveauAMiroir());
    tourner(m, 0, 225);
    const Evenements allumage = m.changerActif(true);
    EXPECT_TRUE(allumage.joue(Son::Laser));
    EXPECT_TRUE(m.retracer());
    const Evenements tick = m.tickDessin();
    EXPECT_TRUE(tick.gagne);
    EXPECT_EQ(tick.perte, CausePerte::Aucune);
    EXPECT_EQ(m.dernierTir(), rrCible);
    EXPECT_FALSE(m.retracer());
    // The winning beam stays on show while the question is open.
    EXPECT_TRUE(m.plateau().rayonAffiche());
    // Nothing changed since: the next tick traces nothing and reports nothing.
    EXPECT_FALSE(m.tickDessin().gagne);
}

TEST_F(Modele, SansEmetteurAllumeLeTickNeTraceRien) {
    charger(niveauAMiroir());
    tourner(m, 0, 225);
    ASSERT_TRUE(m.retracer());
    EXPECT_FALSE(m.tickDessin().gagne);
    EXPECT_FALSE(m.plateau().rayonAffiche());
    // The mark waits for the emitter.
    EXPECT_TRUE(m.retracer());
}

TEST_F(Modele, LeRayonRenvoyeDansLEmetteurLeCasse) {
    charger(niveauAMiroir());
    tourner(m, 0, 270);
    m.changerActif(true);
    const Evenements e = m.tickDessin();
    EXPECT_EQ(e.perte, CausePerte::RayonRenvoye);
    EXPECT_TRUE(e.joue(Son::LasCasse));
    EXPECT_EQ(m.tempsEmetteur(), 0);
    // The beam that lost stays on show while the loss is told.
    EXPECT_TRUE(m.plateau().rayonAffiche());
    EXPECT_TRUE(m.emetteurEpuise());
    // Still on: the loss, not the break, decides what follows.
    EXPECT_TRUE(m.actif());
}

TEST_F(Modele, LEmetteurNeDepenseSonTempsQueAllume) {
    charger(niveauAMiroir().temps(60, 3));
    m.changerActif(true);
    m.secondeEmetteur();
    m.secondeEmetteur();
    m.changerActif(false);
    EXPECT_EQ(m.tempsEmetteur(), 1);
    EXPECT_FALSE(m.emetteurEpuise());
    m.changerActif(true);
    m.secondeEmetteur();
    m.secondeEmetteur(); // never below 0
    EXPECT_EQ(m.tempsEmetteur(), 0);
    EXPECT_TRUE(m.emetteurEpuise());
    // Switched off, it cannot come on again.
    m.changerActif(false);
    EXPECT_FALSE(m.changerActif(true).joue(Son::Laser));
    EXPECT_FALSE(m.actif());
}

TEST_F(Modele, UnTempsIllimiteNeSEcouleJamais) {
    charger(niveauAMiroir().temps(TempsIllimite, TempsIllimite));
    m.changerActif(true);
    for (int s = 0; s < 600; ++s) {
        m.secondeEmetteur();
        ASSERT_FALSE(m.secondeNiveau());
    }
    EXPECT_EQ(m.tempsEmetteur(), TempsIllimite);
    EXPECT_EQ(m.tempsNiveauRestant(), TempsIllimite);
}

TEST_F(Modele, LeTempsDuNiveauSEcouleSecondeParSeconde) {
    charger(niveauAMiroir().temps(3, TempsIllimite));
    EXPECT_FALSE(m.secondeNiveau());
    EXPECT_FALSE(m.secondeNiveau());
    EXPECT_EQ(m.tempsNiveauRestant(), 1);
    EXPECT_TRUE(m.secondeNiveau());
    // Asked again (a loss answered No), it is still up.
    EXPECT_TRUE(m.secondeNiveau());
    EXPECT_EQ(m.tempsNiveauRestant(), 0);
}

// Two bricks on the way to the mirror, a steel block beside the path.
Fabrique niveauABriques() {
    return niveauAMiroir()
        .obstacle(180, 205, Destructible)
        .obstacle(240, 205, Destructible)
        .obstacle(400, 400, Indestructible);
}

TEST_F(Modele, LesBriquesSautentDansLOrdreDuRayonPuisLeRayonGagne) {
    charger(niveauABriques());
    tourner(m, 0, 225);
    m.changerActif(true);
    for (int brique = 0; brique < 2; ++brique) {
        SCOPED_TRACE(brique);
        const Evenements e = m.tickDessin();
        ASSERT_EQ(m.dernierTir(), rrObstacle);
        ASSERT_EQ(m.obstacleTouche(), brique);
        EXPECT_FALSE(e.gagne);
        EXPECT_EQ(m.etatObstacle(brique), EtatObstacle::Explosion);
        EXPECT_EQ(m.etatObstacle(1 - brique),
                  brique == 0 ? EtatObstacle::Intact : EtatObstacle::Detruit);
        decomptes(brique, PasExplosion - 1);
        EXPECT_EQ(m.compteur(brique), 1);
        EXPECT_TRUE(m.plateau().obstacles[static_cast<std::size_t>(brique)].visible);
        const Evenements fin = m.decompte(brique);
        EXPECT_EQ(fin.obstacleDetruit, brique);
        EXPECT_EQ(m.etatObstacle(brique), EtatObstacle::Detruit);
        EXPECT_FALSE(m.plateau().obstacles[static_cast<std::size_t>(brique)].visible);
        EXPECT_FALSE(m.plateau().rayonAffiche());
        EXPECT_TRUE(m.retracer());
    }
    EXPECT_TRUE(m.tickDessin().gagne);
    EXPECT_EQ(m.etatObstacle(2), EtatObstacle::Intact);
}

TEST_F(Modele, UnRayonDetourneMetLaBriqueEnPauseEtSonRetourLaRelance) {
    // A brick above the mirror, on the reflected path to the target.
    charger(niveauAMiroir().obstacle(305, 100, Destructible));
    tourner(m, 0, 225);
    m.changerActif(true);
    m.tickDessin();
    ASSERT_EQ(m.dernierTir(), rrObstacle);
    decomptes(0, 10);
    EXPECT_EQ(m.compteur(0), PasExplosion - 10);
    tourner(m, 0, 180); // the beam now goes on to the right and leaves the board
    m.tickDessin();
    ASSERT_EQ(m.dernierTir(), rrSortie);
    EXPECT_EQ(m.etatObstacle(0), EtatObstacle::Pause);
    decomptes(0, 30); // a paused countdown does not move
    EXPECT_EQ(m.compteur(0), PasExplosion - 10);
    tourner(m, 0, 225);
    m.tickDessin();
    EXPECT_EQ(m.etatObstacle(0), EtatObstacle::Explosion);
    decomptes(0, 9);
    EXPECT_EQ(m.etatObstacle(0), EtatObstacle::Explosion);
    EXPECT_EQ(m.decompte(0).obstacleDetruit, 0);
    EXPECT_TRUE(m.tickDessin().gagne);
}

TEST_F(Modele, LesRetracesNeRetardentPasLExplosion) {
    charger(niveauAMiroir().obstacle(305, 100, Destructible));
    tourner(m, 0, 225);
    m.changerActif(true);
    // Between every two countdown ticks the pointer moves over the mirror and the beam is
    // traced again on the same brick: the brick still goes at the twentieth tick.
    for (int k = 1; k <= PasExplosion; ++k) {
        m.setRetracer(true);
        m.tickDessin();
        ASSERT_EQ(m.dernierTir(), rrObstacle);
        const Evenements e = m.decompte(0);
        EXPECT_EQ(e.obstacleDetruit, k == PasExplosion ? 0 : -1) << k;
    }
}

TEST_F(Modele, LAcierArreteLeRayonSansJamaisDecompter) {
    charger(niveauAMiroir().obstacle(180, 205, Indestructible));
    m.changerActif(true);
    m.tickDessin();
    ASSERT_EQ(m.dernierTir(), rrObstacle);
    EXPECT_FALSE(m.decompteEnMarche(0));
    decomptes(0, 100);
    EXPECT_EQ(m.etatObstacle(0), EtatObstacle::Intact);
}

TEST_F(Modele, UnChargementRemetToutAuDepart) {
    charger(niveauABriques().temps(30, 20));
    tourner(m, 0, 225);
    m.changerActif(true);
    m.tickDessin();
    decomptes(0, 5);
    m.secondeNiveau();
    m.secondeEmetteur();
    ASSERT_TRUE(m.decompteEnMarche(0));

    // The next level puts steel where the brick was: it must not go off by itself.
    charger(niveauAMiroir().obstacle(180, 205, Indestructible).temps(30, 20));
    EXPECT_FALSE(m.actif());
    EXPECT_FALSE(m.decompteEnMarche(0));
    EXPECT_EQ(m.compteur(0), PasExplosion);
    decomptes(0, PasExplosion);
    EXPECT_EQ(m.etatObstacle(0), EtatObstacle::Intact);
    EXPECT_EQ(m.tempsNiveauRestant(), 30);
    EXPECT_EQ(m.tempsEmetteur(), 20);
    EXPECT_FALSE(m.plateau().rayonAffiche());
}

TEST_F(Modele, UnNiveauCommenceToujoursDeMemeQuoiQuOnAitJoueAvant) {
    // Stored at 135, a new mirror comes out at its opposite, 315, whatever came before.
    const Niveau n = Fabrique(100, 200, 0, 300, 20).miroir(300, 200, 135);
    charger(n);
    EXPECT_EQ(m.plateau().miroirs[0].angle, 315);
    tourner(m, 0, 140);
    charger(n);
    EXPECT_EQ(m.plateau().miroirs[0].angle, 315);
    const Evenements e = m.charger(n, TaillesPieces{});
    EXPECT_TRUE(e.joue(Son::Miroir));
}

TEST_F(Modele, TournerSurLaMemeDroiteNeChangeRien) {
    charger(niveauAMiroir());
    m.changerActif(true);
    m.tickDessin();
    ASSERT_TRUE(m.plateau().rayonAffiche());
    EXPECT_FALSE(m.tournerMiroir(0, 180).joue(Son::Miroir));
    EXPECT_TRUE(m.plateau().rayonAffiche());
    EXPECT_FALSE(m.retracer());
    EXPECT_TRUE(m.tournerMiroir(0, 5).joue(Son::Miroir));
    EXPECT_FALSE(m.plateau().rayonAffiche());
    EXPECT_TRUE(m.retracer());
}

} // namespace
} // namespace brivanto
