// The promises of a candidate of the level proposer, built from a designer's parameters as
// brivanto-conception asks for them, checked with the game's own rules: each one passes the
// checks of a good level, is won within clocks set from its cheapest win plus the margins
// asked, needs the mirrors turned that were asked, and comes back the same from the same seed.

#include "core/Proposeur.h"
#include "core/QualiteNiveau.h"
#include "core/Regles.h"
#include "core/Solveur.h"
#include "core/TexteUnNiveau.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brivanto {
namespace {

struct CasConception {
    const char* nom;
    ParametresConception p;
};

std::ostream& operator<<(std::ostream& o, const CasConception& c) {
    return o << c.nom;
}

class Conception : public ::testing::TestWithParam<CasConception> {
protected:
    // The first proposals from seed 1 on.
    static std::vector<std::pair<uint32_t, Proposition>> propositions(const ParametresConception& p,
                                                                      std::size_t voulues) {
        std::vector<std::pair<uint32_t, Proposition>> v;
        for (uint32_t g = 1; g <= 400 && v.size() < voulues; ++g) {
            if (std::optional<Proposition> prop = proposerCandidat(g, p)) {
                v.emplace_back(g, std::move(*prop));
            }
        }
        return v;
    }
};

TEST_P(Conception, ChaquePropositionTientSesPromesses) {
    const ParametresConception& p = GetParam().p;
    const auto props = propositions(p, 3);
    ASSERT_EQ(props.size(), 3u) << "too few seeds give a level";
    for (const auto& [graine, prop] : props) {
        SCOPED_TRACE("graine " + std::to_string(graine));
        const Niveau& n = prop.niveau;
        EXPECT_EQ(n.miroirs.size(), static_cast<std::size_t>(p.miroirs + p.leurres));

        // The solver, run again on the level alone, agrees with what was printed.
        const ResultatSolveur r = resoudre(n, {});
        ASSERT_TRUE(r.resoluble);
        EXPECT_EQ(r.changements, prop.solution.changements);
        EXPECT_GE(r.changements, p.tournesMin);
        EXPECT_EQ(prop.difficulte.margeEmetteur, p.margeEmetteur);
        EXPECT_EQ(prop.difficulte.margeNiveau, p.margeNiveau);
        EXPECT_EQ(n.emetteur.temps == TempsIllimite, p.margeEmetteur < 0);
        EXPECT_EQ(n.tpsNiveau == TempsIllimite, p.margeNiveau < 0);
        if (p.margeEmetteur >= 0) {
            EXPECT_EQ(n.emetteur.temps - r.secondesRayon, p.margeEmetteur);
        }

        // The checks of a good level, on the level alone.
        EXPECT_TRUE(defautsNiveau(n, r, mesurerDifficulte(n, {}, r)).empty());

        const std::optional<Proposition> encore = proposerCandidat(graine, p);
        ASSERT_TRUE(encore.has_value());
        EXPECT_EQ(texteDUnNiveau(encore->niveau), texteDUnNiveau(n));
    }
}

ParametresConception parametres(int miroirs, int pas, int briques, int murs, int leurres,
                                int margeEmetteur, int margeNiveau, int tournesMin) {
    ParametresConception p;
    p.miroirs = miroirs;
    p.pasAngle = pas;
    p.briques = briques;
    p.murs = murs;
    p.leurres = leurres;
    p.margeEmetteur = margeEmetteur;
    p.margeNiveau = margeNiveau;
    p.tournesMin = tournesMin;
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Parametres, Conception,
    ::testing::Values(CasConception{"deuxMiroirsSansHorloge",
                                    parametres(2, 90, 0, 0, 0, -1, -1, 1)},
                      CasConception{"briquesEtHorloges", parametres(3, 90, 2, 1, 0, 2, 30, 2)},
                      CasConception{"obliquesMursEtLeurres", parametres(4, 10, 1, 2, 2, 2, 20, 3)}),
    [](const auto& info) { return std::string(info.param.nom); });

} // namespace
} // namespace brivanto
