// The checks of a good level, which the shipped set and the proposer share: each fault of a
// small level is found, and only that fault and what it brings with it.

#include "core/QualiteNiveau.h"

#include "fabrique_niveau.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brivanto {
namespace {

// The emitter fires right along y = 260; the mirror on its way must be turned to 315 degrees
// to send the beam down onto the target.
Fabrique unMiroir(int angle) {
    return Fabrique(80, 240, 0, 400, 440).miroir(400, 240, angle);
}

struct CasQualite {
    const char* nom;
    Niveau niveau;
    std::vector<DefautNiveau> defauts;
};

std::ostream& operator<<(std::ostream& o, const CasQualite& c) {
    return o << c.nom;
}

class Qualite : public ::testing::TestWithParam<CasQualite> {};

TEST_P(Qualite, ChaqueDefautEstTrouve) {
    const Niveau& n = GetParam().niveau;
    const ResultatSolveur r = resoudre(n, {});
    const Difficulte d = mesurerDifficulte(n, {}, r);
    const std::vector<DefautNiveau> defauts = defautsNiveau(n, r, d);
    std::string textes;
    for (const DefautNiveau f : defauts) {
        textes += std::string(texteDefaut(f)) + " ; ";
    }
    EXPECT_EQ(defauts, GetParam().defauts) << textes;
}

using enum DefautNiveau;

INSTANTIATE_TEST_SUITE_P(
    Cas, Qualite,
    ::testing::Values(
        CasQualite{"bon", unMiroir(0), {}},
        // A steel block sticking out past x = 780: the rest plays as before.
        CasQualite{"horsAire", unMiroir(0).obstacle(760, 0, Indestructible), {HorsAire}},
        // Steel between the emitter and the mirror: nothing wins, before a look or after it.
        CasQualite{"insoluble",
                   unMiroir(0).obstacle(250, 245, Indestructible),
                   {Insoluble, PerduAuCoupDOeil}},
        // The mirror starts where it wins: a look wins too, which loses nothing.
        CasQualite{"gagneDEmblee", unMiroir(315), {RienATourner, GagneAuPremierAllumage}},
        // A mirror just past the emitter sends the beam back into it: a look breaks it.
        CasQualite{"renvoye",
                   Fabrique(80, 240, 0, 400, 440).miroir(160, 240, 275),
                   {RenvoyeAuPremierAllumage, PerduAuCoupDOeil}},
        // One second of beam, all the win needs: a look spends it.
        CasQualite{"emetteurSansMarge", unMiroir(0).temps(TempsIllimite, 1), {PerduAuCoupDOeil}},
        // The target next to the mirror: one angle in ten or so wins.
        CasQualite{"gagneParHasard",
                   Fabrique(80, 240, 0, 400, 290).miroir(400, 240, 0),
                   {GagneParHasard}}),
    [](const auto& info) { return std::string(info.param.nom); });

// The emitter left on: each brick the beam rests on blows up in turn, steel stops it for good.
TEST(Qualite, LeRayonLaisseAllumeAbatLesBriquesEtPasLAcier) {
    Plateau p = plateauDuNiveau(Fabrique(80, 240, 0, 700, 240)
                                    .obstacle(300, 245, Destructible)
                                    .obstacle(200, 245, Destructible)
                                    .obstacle(500, 245, Indestructible),
                                {});
    std::vector<int> detruits;
    EXPECT_EQ(tirerJusquAuBout(p, &detruits), rrObstacle);
    EXPECT_EQ(detruits, (std::vector<int>{1, 0}));
    EXPECT_EQ(p.rayon().obstacleTouche, 2);

    p.obstacles[2].visible = false;
    detruits.clear();
    EXPECT_EQ(tirerJusquAuBout(p, &detruits), rrCible);
    EXPECT_TRUE(detruits.empty());
}

} // namespace
} // namespace brivanto
