// The level proposer's promises, checked on its proposals with the game's own rules: each one
// fits the area every screen shows, is won within clocks set from its cheapest win plus the
// margins asked, needs the mirrors turned that were asked, is neither won nor lost at the first
// switching on, and comes back the same from the same seed.

#include "Generateur.h"

#include "core/Regles.h"
#include "core/Solveur.h"
#include "core/TexteUnNiveau.h"

#include "plateaux_essai.h"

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
            if (std::optional<Proposition> prop = proposer(g, p)) {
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

        const Plateau plateau = plateauDuNiveau(n, {});
        const auto dansLAire = [](const Boite& b) {
            return b.gauche >= 0 && b.haut >= 0 && b.gauche + b.largeur <= 780 &&
                   b.haut + b.hauteur <= 520;
        };
        for (int i = 0; i < plateau.nbMiroirs; ++i) {
            EXPECT_TRUE(dansLAire(plateau.miroirs[static_cast<std::size_t>(i)].boite));
        }
        for (int i = 0; i < plateau.nbObstacles; ++i) {
            EXPECT_TRUE(dansLAire(plateau.obstacles[static_cast<std::size_t>(i)]));
        }
        EXPECT_TRUE(dansLAire(plateau.emetteur));
        EXPECT_TRUE(dansLAire(plateau.cible));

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

        // Switched on as it comes, the level is neither won nor lost.
        const PremierAllumage premier = premierAllumage(n);
        EXPECT_FALSE(premier.gagne);
        EXPECT_FALSE(premier.renvoye);

        const std::optional<Proposition> encore = proposer(graine, p);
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

INSTANTIATE_TEST_SUITE_P(Parametres, Conception,
                         ::testing::Values(CasConception{"deuxMiroirsSansHorloge",
                                                         parametres(2, 90, 0, 0, 0, -1, -1, 1)},
                                           CasConception{"briquesEtHorloges",
                                                         parametres(3, 90, 2, 1, 0, 2, 30, 2)},
                                           CasConception{"diagonalesMursEtLeurres",
                                                         parametres(4, 45, 1, 2, 2, 1, 20, 3)}),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
} // namespace brivanto
