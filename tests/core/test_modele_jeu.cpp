// The game model driven by the time that passes, without any window: winning, each way of
// losing and in which order, obstacles blown in order, countdowns paused and resumed and never
// held back by retraces, the clocks' own seconds, and what a load leaves.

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

// Two bricks on the way to the mirror, a steel block beside the path.
Fabrique niveauABriques() {
    return niveauAMiroir()
        .obstacle(180, 205, Destructible)
        .obstacle(240, 205, Destructible)
        .obstacle(400, 400, Indestructible);
}

struct Modele : ::testing::Test {
    ModeleJeu m;
    // A level on a board on show, as the play window has it after a load.
    void charger(const Niveau& n) {
        m.charger(n, TaillesPieces{});
        m.setDessinEnMarche(true);
    }
    void tourner(int i, int angle) {
        m.amenerMiroir(i, angle);
        ASSERT_EQ(m.plateau().miroirs[static_cast<std::size_t>(i)].angle, angle);
    }
    // Time passes, `ms` at a time, up to `total` or to the first end of the level.
    Evenements attendre(int total, int pas = 10) {
        Evenements tout;
        for (int t = 0; t < total && !tout.fin(); t += pas) {
            tout.ajouter(m.avancer(pas));
        }
        return tout;
    }
};

TEST_F(Modele, LeRayonSurLaCibleGagneAuTickSuivantEtArreteLHorloge) {
    charger(niveauAMiroir().temps(30, TempsIllimite));
    tourner(0, 225);
    const Evenements allumage = m.changerActif(true);
    EXPECT_TRUE(allumage.joue(Son::Laser));
    EXPECT_TRUE(m.retracer());
    const Evenements tick = m.avancer(IntervalleDessinMs);
    EXPECT_TRUE(tick.trace);
    EXPECT_TRUE(tick.gagne);
    EXPECT_TRUE(tick.pertes.empty());
    EXPECT_EQ(m.dernierTir(), rrCible);
    EXPECT_FALSE(m.retracer());
    EXPECT_FALSE(m.horlogeEnMarche());
    // The winning beam stays on show while the question is open; nothing changed since, so
    // nothing is traced or reported, and the stopped clock loses nothing.
    EXPECT_TRUE(m.plateau().rayonAffiche());
    EXPECT_FALSE(attendre(60'000, 100).fin());
    EXPECT_EQ(m.tempsNiveauRestant(), 30);
}

TEST_F(Modele, LeRedessinNeTourneQueSurUnPlateauMontreEtUnEmetteurAllume) {
    charger(niveauAMiroir());
    tourner(0, 225);
    EXPECT_FALSE(m.avancer(500).trace) << "the emitter is off";
    EXPECT_TRUE(m.retracer()) << "the mark waits for the emitter";
    m.setDessinEnMarche(false);
    m.changerActif(true);
    EXPECT_FALSE(m.avancer(500).trace) << "the board is hidden";
    m.setDessinEnMarche(true);
    EXPECT_TRUE(m.avancer(IntervalleDessinMs).gagne);
}

TEST_F(Modele, LeRayonRenvoyeDansLEmetteurLeCasse) {
    charger(niveauAMiroir());
    tourner(0, 270);
    m.changerActif(true);
    const Evenements e = m.avancer(IntervalleDessinMs);
    ASSERT_EQ(e.pertes, std::vector<CausePerte>{CausePerte::RayonRenvoye});
    EXPECT_TRUE(e.joue(Son::LasCasse));
    EXPECT_EQ(m.tempsEmetteur(), 0);
    EXPECT_FALSE(m.horlogeEnMarche());
    // The beam that lost stays on show while the loss is told; the emitter is still on.
    EXPECT_TRUE(m.plateau().rayonAffiche());
    EXPECT_TRUE(m.actif());
    EXPECT_TRUE(m.perteTient(CausePerte::RayonRenvoye));
}

TEST_F(Modele, LEmetteurNeDepenseSonTempsQueAllumeEtSecondeParSeconde) {
    charger(niveauAMiroir().temps(TempsIllimite, 3));
    m.avancer(5000);
    EXPECT_EQ(m.tempsEmetteur(), 3) << "off, it spends nothing";
    m.changerActif(true);
    m.avancer(2000);
    m.changerActif(false);
    EXPECT_EQ(m.tempsEmetteur(), 1);
    m.avancer(5000);
    EXPECT_EQ(m.tempsEmetteur(), 1);
    // The part of a second spent before a switching off counts at the next switching on.
    m.changerActif(true);
    m.avancer(900);
    m.changerActif(false);
    m.avancer(5000);
    m.changerActif(true);
    m.avancer(99);
    EXPECT_EQ(m.tempsEmetteur(), 1);
    m.avancer(1);
    EXPECT_EQ(m.tempsEmetteur(), 0);
    m.avancer(3000);
    EXPECT_EQ(m.tempsEmetteur(), 0) << "never below 0";
    // Switched off, it cannot come on again.
    m.changerActif(false);
    EXPECT_FALSE(m.changerActif(true).joue(Son::Laser));
    EXPECT_FALSE(m.actif());
}

// Switched on and off faster than once a second, the emitter still spends its time: 0.4 s
// on at a time, five taps are two seconds of beam.
TEST_F(Modele, DesAllumagesPlusCourtsQuUneSecondeDepensentLeTemps) {
    charger(niveauAMiroir().temps(TempsIllimite, 3));
    for (int tape = 0; tape < 5; ++tape) {
        m.changerActif(true);
        m.avancer(400);
        m.changerActif(false);
        m.avancer(300);
    }
    EXPECT_EQ(m.tempsEmetteur(), 1);
}

TEST_F(Modele, UnTempsIllimiteNeSEcouleJamais) {
    charger(niveauAMiroir().temps(TempsIllimite, TempsIllimite));
    m.changerActif(true);
    EXPECT_FALSE(attendre(600'000, 1000).fin());
    EXPECT_EQ(m.tempsEmetteur(), TempsIllimite);
    EXPECT_EQ(m.tempsNiveauRestant(), TempsIllimite);
}

TEST_F(Modele, LeTempsDuNiveauSEcouleDepuisLeChargement) {
    charger(niveauAMiroir().temps(3, TempsIllimite));
    EXPECT_TRUE(m.horlogeEnMarche());
    EXPECT_FALSE(m.avancer(999).fin());
    EXPECT_EQ(m.tempsNiveauRestant(), 3);
    EXPECT_FALSE(m.avancer(1).fin());
    EXPECT_EQ(m.tempsNiveauRestant(), 2);
    const Evenements fin = m.avancer(2000);
    EXPECT_EQ(fin.pertes, std::vector<CausePerte>{CausePerte::TempsEcoule});
    EXPECT_EQ(m.tempsNiveauRestant(), 0);
    EXPECT_FALSE(m.horlogeEnMarche());
    EXPECT_TRUE(m.perteTient(CausePerte::TempsEcoule));
    // A loss answered No: the clock started again finds the time still up a second later.
    m.demarrerHorloge();
    EXPECT_FALSE(m.avancer(999).fin());
    EXPECT_EQ(m.avancer(1).pertes, std::vector<CausePerte>{CausePerte::TempsEcoule});
}

// The emitter empties at its own second; the loss is told at the level clock's next second,
// after the level's own time, and only while that clock runs.
TEST_F(Modele, LEmetteurVideSeDitALaSecondeDuNiveauApresLeTempsDuNiveau) {
    charger(niveauAMiroir().temps(2, 1));
    m.avancer(500);
    m.changerActif(true); // its second ends at 1500, the level's seconds at 1000 and 2000
    Evenements e = m.avancer(1000);
    EXPECT_TRUE(e.pertes.empty());
    EXPECT_EQ(m.tempsEmetteur(), 0);
    e = m.avancer(500);
    EXPECT_EQ(e.pertes,
              (std::vector<CausePerte>{CausePerte::TempsEcoule, CausePerte::EmetteurEpuise}));

    // With the level clock stopped, an empty emitter is not told.
    charger(niveauAMiroir().temps(TempsIllimite, 1));
    m.arreterHorloge();
    m.changerActif(true);
    EXPECT_FALSE(attendre(5000).fin());
    EXPECT_EQ(m.tempsEmetteur(), 0);
    m.demarrerHorloge();
    EXPECT_EQ(attendre(1000).pertes, std::vector<CausePerte>{CausePerte::EmetteurEpuise});
}

TEST_F(Modele, UnAppelQuiFinitSurUneVictoireGardeLeResteDuTemps) {
    charger(niveauAMiroir().obstacle(305, 100, Destructible).temps(TempsIllimite, 20));
    tourner(0, 225);
    m.changerActif(true);
    m.avancer(IntervalleDessinMs); // the beam rests on the brick
    ASSERT_EQ(m.dernierTir(), rrObstacle);
    // Two seconds later the brick goes and the next redraw wins; the call stops there.
    const Evenements e = m.avancer(10'000);
    EXPECT_EQ(e.obstaclesDetruits, std::vector<int>{0});
    ASSERT_TRUE(e.gagne);
    EXPECT_EQ(m.tempsEmetteur(), 18);
    // The eight seconds left over still run: the emitter, still on, spends them.
    m.avancer(0);
    EXPECT_EQ(m.tempsEmetteur(), 10);
}

// Each brick goes twenty countdown ticks of 100 ms after the trace that reached it; at that
// instant the redraw comes after the countdown, so the beam goes on at once.
TEST_F(Modele, LesBriquesSautentDansLOrdreDuRayonDeuxSecondesChacunePuisLeRayonGagne) {
    charger(niveauABriques());
    tourner(0, 225);
    m.changerActif(true);
    ASSERT_TRUE(m.avancer(IntervalleDessinMs).trace);
    ASSERT_EQ(m.dernierTir(), rrObstacle);
    ASSERT_EQ(m.obstacleTouche(), 0);
    EXPECT_EQ(m.etatObstacle(0), EtatObstacle::Explosion);
    EXPECT_EQ(m.etatObstacle(1), EtatObstacle::Intact);
    for (int brique = 0; brique < 2; ++brique) {
        SCOPED_TRACE(brique);
        m.avancer(SecondesExplosion * 1000 - 1);
        EXPECT_EQ(m.compteur(brique), 1);
        EXPECT_TRUE(m.plateau().obstacles[static_cast<std::size_t>(brique)].visible);
        const Evenements e = m.avancer(1);
        EXPECT_EQ(e.obstaclesDetruits, std::vector<int>{brique});
        EXPECT_EQ(m.etatObstacle(brique), EtatObstacle::Detruit);
        EXPECT_FALSE(m.plateau().obstacles[static_cast<std::size_t>(brique)].visible);
        EXPECT_TRUE(e.trace);
        if (brique == 0) {
            EXPECT_EQ(m.obstacleTouche(), 1);
            EXPECT_EQ(m.etatObstacle(1), EtatObstacle::Explosion);
        } else {
            EXPECT_TRUE(e.gagne);
        }
    }
    EXPECT_EQ(m.etatObstacle(2), EtatObstacle::Intact);
}

TEST_F(Modele, UnRayonDetourneMetLaBriqueEnPauseEtSonRetourLaRelance) {
    // A brick above the mirror, on the reflected path to the target.
    charger(niveauAMiroir().obstacle(305, 100, Destructible));
    tourner(0, 225);
    m.changerActif(true);
    m.avancer(IntervalleDessinMs);
    ASSERT_EQ(m.dernierTir(), rrObstacle);
    m.avancer(1000);
    EXPECT_EQ(m.compteur(0), PasExplosion - 10);
    tourner(0, 180); // the beam now goes on to the right and leaves the board
    m.avancer(IntervalleDessinMs);
    ASSERT_EQ(m.dernierTir(), rrSortie);
    EXPECT_EQ(m.etatObstacle(0), EtatObstacle::Pause);
    m.avancer(3000); // a paused countdown does not move
    EXPECT_EQ(m.compteur(0), PasExplosion - 10);
    tourner(0, 225);
    m.avancer(IntervalleDessinMs);
    EXPECT_EQ(m.etatObstacle(0), EtatObstacle::Explosion);
    // It goes on from where it stopped: a second more.
    m.avancer(999);
    EXPECT_EQ(m.etatObstacle(0), EtatObstacle::Explosion);
    const Evenements fin = m.avancer(1);
    EXPECT_EQ(fin.obstaclesDetruits, std::vector<int>{0});
    EXPECT_TRUE(fin.gagne);
}

TEST_F(Modele, LesRetracesNeRetardentPasLExplosion) {
    charger(niveauAMiroir().obstacle(305, 100, Destructible));
    tourner(0, 225);
    m.changerActif(true);
    m.avancer(IntervalleDessinMs);
    // Every 30 ms the pointer moves over the mirror and the beam is traced again on the same
    // brick: the brick still goes two seconds after the first trace.
    Evenements e;
    for (int t = 0; t < SecondesExplosion * 1000 && e.obstaclesDetruits.empty(); t += 30) {
        m.pointeurSurMiroir(0, 0, 5, 5);
        e = m.avancer(30);
        ASSERT_TRUE(e.obstaclesDetruits.empty() || t + 30 >= SecondesExplosion * 1000) << t;
    }
    EXPECT_EQ(e.obstaclesDetruits, std::vector<int>{0});
}

TEST_F(Modele, LAcierArreteLeRayonSansJamaisDecompter) {
    charger(niveauAMiroir().obstacle(180, 205, Indestructible));
    m.changerActif(true);
    m.avancer(IntervalleDessinMs);
    ASSERT_EQ(m.dernierTir(), rrObstacle);
    EXPECT_FALSE(m.decompteEnMarche(0));
    m.avancer(10'000);
    EXPECT_EQ(m.etatObstacle(0), EtatObstacle::Intact);
}

TEST_F(Modele, LePointeurTourneUnMiroirAvecLeSeulBoutonGauche) {
    charger(niveauAMiroir());
    m.setRetracer(false);
    // Straight above the mirror's centre (20.5, 20.5): 90 degrees, then the face rule.
    const std::pair<EtatsPointeur, int> cas[] = {
        {0, 0},
        {BoutonGauche | ToucheShift, 0},
        {BoutonGauche | BoutonDroit, 0},
        {BoutonGauche, 270},
    };
    for (const auto& [etats, angle] : cas) {
        SCOPED_TRACE(int{etats});
        m.pointeurSurMiroir(0, etats, 20, -30);
        EXPECT_EQ(m.plateau().miroirs[0].angle, angle);
        EXPECT_TRUE(m.retracer()) << "every move marks the beam";
        m.setRetracer(false);
    }
}

TEST_F(Modele, UnChargementRemetToutAuDepart) {
    charger(niveauABriques().temps(30, 20));
    tourner(0, 225);
    m.changerActif(true);
    m.avancer(IntervalleDessinMs + 500);
    ASSERT_TRUE(m.decompteEnMarche(0));

    // The next level puts steel where the brick was: it must not go off by itself.
    charger(niveauAMiroir().obstacle(180, 205, Indestructible).temps(30, 20));
    EXPECT_FALSE(m.actif());
    EXPECT_FALSE(m.decompteEnMarche(0));
    EXPECT_EQ(m.compteur(0), PasExplosion);
    EXPECT_EQ(m.tempsNiveauRestant(), 30);
    EXPECT_EQ(m.tempsEmetteur(), 20);
    EXPECT_FALSE(m.plateau().rayonAffiche());
    m.avancer(10'000);
    EXPECT_EQ(m.etatObstacle(0), EtatObstacle::Intact);
    EXPECT_EQ(m.tempsNiveauRestant(), 20) << "its clock counts from the load";
}

TEST_F(Modele, MasquerArreteTout) {
    charger(niveauABriques().temps(30, 20));
    tourner(0, 225);
    m.changerActif(true);
    m.avancer(IntervalleDessinMs);
    m.masquer();
    EXPECT_FALSE(m.actif());
    EXPECT_FALSE(m.horlogeEnMarche());
    EXPECT_FALSE(m.decompteEnMarche(0));
    EXPECT_FALSE(m.avancer(60'000).fin());
    EXPECT_EQ(m.compteur(0), PasExplosion);
    EXPECT_EQ(m.tempsNiveauRestant(), 30);
    // A stopped clock does not start again on an empty board... but does once a level is on.
    ModeleJeu vide;
    vide.demarrerHorloge();
    EXPECT_FALSE(vide.horlogeEnMarche());
}

TEST_F(Modele, UnNiveauCommenceToujoursDeMemeQuoiQuOnAitJoueAvant) {
    // Stored at 135, a new mirror comes out at its opposite, 315, whatever came before.
    const Niveau n = Fabrique(100, 200, 0, 300, 20).miroir(300, 200, 135);
    charger(n);
    EXPECT_EQ(m.plateau().miroirs[0].angle, 315);
    tourner(0, 140);
    charger(n);
    EXPECT_EQ(m.plateau().miroirs[0].angle, 315);
    const Evenements e = m.charger(n, TaillesPieces{});
    EXPECT_TRUE(e.joue(Son::Miroir));
}

TEST_F(Modele, TournerSurLaMemeDroiteNeChangeRien) {
    charger(niveauAMiroir());
    m.changerActif(true);
    m.avancer(IntervalleDessinMs);
    ASSERT_TRUE(m.plateau().rayonAffiche());
    EXPECT_FALSE(m.tournerMiroir(0, 180).joue(Son::Miroir));
    EXPECT_TRUE(m.plateau().rayonAffiche());
    EXPECT_FALSE(m.retracer());
    EXPECT_TRUE(m.tournerMiroir(0, 5).joue(Son::Miroir));
    EXPECT_FALSE(m.plateau().rayonAffiche());
    EXPECT_TRUE(m.retracer());
}

// A window may sleep until the next tick that can change something: the redraw tick counts
// only while a trace waits for it.
TEST_F(Modele, LeProchainChangementNAttendLeRedessinQueSiUnTraceLAttend) {
    EXPECT_EQ(m.prochainChangement(), -1) << "no level";
    charger(niveauABriques());
    EXPECT_EQ(m.prochainChangement(), IntervalleSecondeMs) << "the level's second";
    tourner(0, 225);
    EXPECT_EQ(m.prochainChangement(), IntervalleSecondeMs) << "the emitter off: no trace";
    m.changerActif(true);
    EXPECT_EQ(m.prochainChangement(), IntervalleDessinMs);
    ASSERT_TRUE(m.avancer(IntervalleDessinMs).trace);
    EXPECT_EQ(m.prochainChangement(), IntervalleDecompteMs) << "the brick's countdown";
    m.avancer(10);
    EXPECT_EQ(m.prochainChangement(), IntervalleDecompteMs - 10);
    m.setRetracer(true);
    EXPECT_EQ(m.prochainChangement(), IntervalleDessinMs - 10);
    m.setDessinEnMarche(false);
    EXPECT_EQ(m.prochainChangement(), IntervalleDecompteMs - 10) << "the board hidden";
}

// Waiting each time until that tick, or passing the time in small steps, plays the same
// level: the same events, in the same order, to the same end; a mirror turned on the way
// included.
TEST_F(Modele, AttendreLeProchainChangementJoueLeMemeNiveauQuePasAPas) {
    ModeleJeu pasAPas;
    for (ModeleJeu* modele : {&m, &pasAPas}) {
        modele->charger(niveauABriques().temps(60, 30), TaillesPieces{});
        modele->setDessinEnMarche(true);
        modele->amenerMiroir(0, 225);
        modele->changerActif(true);
    }
    Evenements sauts, pas;
    int attentes = 0;
    for (int total = 0; !sauts.fin() && total < 60'000; ++attentes) {
        const int delai = m.prochainChangement();
        ASSERT_GE(delai, 0);
        sauts.ajouter(m.avancer(delai));
        for (int t = 0; t < delai; t += 5)
            pas.ajouter(pasAPas.avancer(std::min(5, delai - t)));
        total += delai;
        ASSERT_EQ(pas.pertes, sauts.pertes);
        ASSERT_EQ(pas.obstaclesDetruits, sauts.obstaclesDetruits);
        ASSERT_EQ(pas.sons, sauts.sons);
        ASSERT_EQ(pas.gagne, sauts.gagne);
        ASSERT_EQ(pasAPas.tempsEmetteur(), m.tempsEmetteur());
        ASSERT_EQ(pasAPas.tempsNiveauRestant(), m.tempsNiveauRestant());
        ASSERT_EQ(pasAPas.compteur(0), m.compteur(0));
        ASSERT_EQ(pasAPas.compteur(1), m.compteur(1));
        ASSERT_EQ(pasAPas.dernierTir(), m.dernierTir());
        // Once the first brick is gone the mirror is turned away, once the second is gone
        // back to the winning angle, on both.
        const int angle = m.plateau().miroirs[0].angle;
        const int nouvel = m.compteur(0) == 0 && m.compteur(1) > 0 && angle == 225 ? 0
                           : m.compteur(1) == 0 && angle == 0                      ? 225
                                                                                   : angle;
        if (nouvel != angle) {
            for (ModeleJeu* modele : {&m, &pasAPas}) {
                modele->amenerMiroir(0, nouvel);
                modele->setRetracer(true);
            }
        }
    }
    EXPECT_TRUE(sauts.gagne);
    EXPECT_LT(attentes, 80) << "far fewer waits than 50 ms beats";
}

TEST(Evenements, ChaqueSonUneFoisDansLOrdreSansRienPerdre) {
    Evenements e;
    for (Son s : {Son::Miroir, Son::Laser, Son::Miroir, Son::LasCasse, Son::Laser})
        e.jouer(s);
    EXPECT_EQ(e.sons, (std::vector<Son>{Son::Miroir, Son::Laser, Son::LasCasse}));
    Evenements autres;
    autres.jouer(Son::LasCasse);
    autres.pertes.push_back(CausePerte::TempsEcoule);
    e.ajouter(autres);
    EXPECT_EQ(e.sons.size(), 3u);
    EXPECT_TRUE(e.perdu(CausePerte::TempsEcoule));
    EXPECT_TRUE(e.fin());
}

} // namespace
} // namespace brivanto
