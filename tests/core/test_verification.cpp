// The designer's check of a level, and the player's hint from a position of play.

#include "core/Indice.h"
#include "core/Verification.h"

#include "fabrique_niveau.h"

#include <gtest/gtest.h>

namespace brivanto {
namespace {

// Emitter at (100, 200) pointing right, a mirror centred on (320, 220) that must turn to 225
// for the beam to go up into the target; loaded, the mirror starts at 0. The win costs 1 s of
// beam and 4 + 2 s of the player's moves.
Fabrique niveauAMiroir() {
    return Fabrique(100, 200, 0, 300, 20).miroir(300, 200, 0);
}

struct CasVerdict {
    const char* nom;
    Niveau niveau;
    Verdict verdict;
    const char* phrase;
};

class Verifier : public ::testing::TestWithParam<CasVerdict> {};

TEST_P(Verifier, DitSiEtPourquoi) {
    const CasVerdict& c = GetParam();
    const Verification v = verifierNiveau(c.niveau, TaillesPieces{});
    EXPECT_EQ(v.verdict, c.verdict);
    EXPECT_TRUE(v.horsPlateau.empty());
    EXPECT_EQ(v.accepte(), c.verdict == Verdict::Gagnable);
    const std::string texte = texteVerification(v, c.niveau);
    EXPECT_NE(texte.find(c.phrase), std::string::npos) << texte;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Verifier,
    ::testing::Values(
        CasVerdict{"gagnable", niveauAMiroir().temps(60, 10), Verdict::Gagnable,
                   "Étape 1 : miroir 1 → 225°"},
        // The winning trace needs one second of the emitter.
        CasVerdict{"emetteurTropCourt", niveauAMiroir().temps(60, 0), Verdict::TempsEmetteur,
                   "le temps de l'émetteur ne suffit pas"},
        CasVerdict{"niveauTropCourt", niveauAMiroir().temps(6, 10), Verdict::TempsNiveau,
                   "le temps du niveau ne suffit pas (il faut 7 s, il en a 6)"},
        CasVerdict{"lesDeux", niveauAMiroir().temps(6, 0), Verdict::DeuxTemps, "ni le temps"},
        // A wall of steel between the emitter and the mirror.
        CasVerdict{
            "acier",
            niveauAMiroir().obstacle(200, 190, Indestructible).obstacle(200, 220, Indestructible),
            Verdict::AucunChemin, "aucun réglage des miroirs"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Verification, UnePieceHorsDuPlateauEstSignalee) {
    const Niveau n = Fabrique(100, 200, 0, 300, 20).miroir(300, 200, 0).obstacle(790, 100, 1);
    const Verification v = verifierNiveau(n, TaillesPieces{});
    EXPECT_EQ(v.verdict, Verdict::Gagnable);
    ASSERT_EQ(v.horsPlateau.size(), 1u);
    EXPECT_EQ(v.horsPlateau[0], (RefPiece{SortePiece::Obstacle, 0}));
    EXPECT_FALSE(v.accepte());
    EXPECT_NE(texteVerification(v, n).find("l'obstacle 1"), std::string::npos);
    // At the edge exactly, a piece is on the board.
    const Niveau bord = Fabrique(0, 0, 0, 760, 560).miroir(759, 300, 0);
    EXPECT_TRUE(piecesHorsPlateau(bord, TaillesPieces{}).empty());
}

// --- The hint ---------------------------------------------------------------------------------

TEST(Indice, UnMiroirATournerPuisAllumer) {
    ModeleJeu m;
    m.charger(niveauAMiroir().temps(60, 10), TaillesPieces{});
    Indice i = indiceDepuis(m);
    ASSERT_EQ(i.sorte, Indice::Sorte::Tourner);
    EXPECT_EQ(i.reglage.miroir, 0);
    EXPECT_EQ(i.reglage.angle, 225);
    m.amenerMiroir(0, 225);
    EXPECT_EQ(indiceDepuis(m).sorte, Indice::Sorte::Allumer);
    m.setDessinEnMarche(true);
    m.changerActif(true);
    EXPECT_TRUE(m.avancer(IntervalleDessinMs).gagne);
}

TEST(Indice, DepuisUnePartieEntameeLesBriquesDetruitesLeRestent) {
    // A brick on the way: first blown up by the beam at 0 (mirror at 180 lets it through),
    // then the mirror turned up to the target.
    ModeleJeu m;
    m.charger(niveauAMiroir().obstacle(180, 205, Destructible).temps(30, 10), TaillesPieces{});
    m.setDessinEnMarche(true);
    m.amenerMiroir(0, 180);
    m.changerActif(true);
    // The brick goes two seconds after the first trace; then off, ten seconds in all.
    m.avancer(2100);
    ASSERT_FALSE(m.plateau().obstacles[0].visible);
    m.changerActif(false);
    m.avancer(7900);
    const Indice i = indiceDepuis(m);
    ASSERT_EQ(i.sorte, Indice::Sorte::Tourner);
    EXPECT_EQ(i.reglage.angle, 225);
    // From here the win needs no explosion: its cost fits the 20 s left; with less, it would not.
    const Niveau reste = m.niveauRestant();
    EXPECT_TRUE(reste.obstacles.empty());
    EXPECT_EQ(reste.tpsNiveau, 20);
}

TEST(Indice, UnePositionPerdueLeDit) {
    ModeleJeu m;
    m.charger(niveauAMiroir().temps(60, 3), TaillesPieces{});
    m.changerActif(true);
    m.avancer(3000);
    ASSERT_TRUE(m.emetteurEpuise());
    EXPECT_EQ(indiceDepuis(m).sorte, Indice::Sorte::Impossible);
}

} // namespace
} // namespace brivanto
