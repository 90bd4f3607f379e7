// The shipped level set: sixty well-formed levels, none won or lost at the first switching on,
// ten lessons in their order, ten hard ones at the end, and a difficulty that rises.

#include "core/Difficulte.h"
#include "core/ModeleJeu.h"
#include "core/Proposeur.h"
#include "core/QualiteNiveau.h"
#include "core/Regles.h"
#include "core/Solveur.h"

#include "campagne.h"
#include "fabrique_niveau.h"
#include "banc_plateaux.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace brivanto {
namespace {

struct Mesure {
    Niveau niveau;
    ResultatSolveur solution;
    Difficulte difficulte;
};

// Each shipped level with its cheapest win and its figure, worked out once for all the tests.
const std::vector<Mesure>& mesures() {
    static const std::vector<Mesure> m = [] {
        std::vector<Mesure> toutes;
        for (const Niveau& n : campagne()) {
            const ResultatSolveur r = resoudre(n, {});
            toutes.push_back({n, r, mesurerDifficulte(n, {}, r)});
        }
        return toutes;
    }();
    return m;
}

std::string nom(std::size_t k) {
    return "niveau " + std::to_string(k + 1) + " « " + mesures()[k].niveau.titre + " »";
}

int sorties(const Niveau& n, uint8_t sorte) {
    return static_cast<int>(
        std::count_if(n.obstacles.begin(), n.obstacles.end(),
                      [&](const PieceStockee& o) { return o.valeur == sorte; }));
}

TEST(Campagne, SoixanteNiveauxBienFormes) {
    const std::vector<Mesure>& m = mesures();
    ASSERT_GE(m.size(), 60u);
    std::set<std::string> motsDePasse;
    for (std::size_t k = 0; k < m.size(); ++k) {
        SCOPED_TRACE(nom(k));
        const Niveau& n = m[k].niveau;
        EXPECT_FALSE(n.titre.empty());
        EXPECT_LE(n.titre.size(), 20u) << "one byte a character in the file";
        std::string mot = n.motDePasse;
        std::transform(mot.begin(), mot.end(), mot.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        EXPECT_TRUE(motsDePasse.insert(mot).second) << "password used twice: " << mot;
        EXPECT_TRUE(dansLAire(n));
    }
}

// Every level is won within its clocks and needs at least one mirror turned; few settings win,
// so no level is won by chance. The first switching on, the mirrors as they come, neither wins
// (the emitter's time allowing) nor breaks the emitter, even once the bricks it meets are gone.
TEST(Campagne, RienNeSeGagneParHasardNiNeSePerdAuPremierAllumage) {
    const std::vector<Mesure>& m = mesures();
    for (std::size_t k = 0; k < m.size(); ++k) {
        SCOPED_TRACE(nom(k));
        const Niveau& n = m[k].niveau;
        ASSERT_TRUE(m[k].solution.resoluble);
        EXPECT_TRUE(m[k].solution.complet);
        EXPECT_TRUE(m[k].difficulte.complete);
        EXPECT_GE(m[k].solution.changements, 1);
        EXPECT_LT(m[k].difficulte.partGagnante, PartGagnanteMax);
        const PremierAllumage premier = premierAllumage(n);
        EXPECT_FALSE(premier.gagne);
        EXPECT_FALSE(premier.renvoye);
    }
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Harder, for a group of ten: its median above the median of the group before, so that its
// typical level is harder, and its easiest level not below that median either, so that no
// group holds a level that would sit in the easier half of the group before. And no level is
// easier than the one five places before it.
TEST(Campagne, LaDifficulteMonte) {
    const std::vector<Mesure>& m = mesures();
    std::vector<double> notes;
    std::ostringstream tableau;
    for (std::size_t k = 0; k < m.size(); ++k) {
        notes.push_back(m[k].difficulte.note);
        tableau << nom(k) << " : " << texteDifficulte(m[k].difficulte) << "\n";
    }
    SCOPED_TRACE(tableau.str());
    for (std::size_t k = 5; k < notes.size(); ++k) {
        EXPECT_GE(notes[k], notes[k - 5]) << nom(k) << " est plus facile que " << nom(k - 5);
    }
    for (std::size_t debut = 10; debut + 10 <= notes.size(); debut += 10) {
        const std::vector<double> avant(notes.begin() + static_cast<long>(debut) - 10,
                                        notes.begin() + static_cast<long>(debut));
        const std::vector<double> groupe(notes.begin() + static_cast<long>(debut),
                                         notes.begin() + static_cast<long>(debut) + 10);
        SCOPED_TRACE("niveaux " + std::to_string(debut + 1) + " à " + std::to_string(debut + 10));
        EXPECT_GT(mediane(groupe), mediane(avant));
        EXPECT_GE(*std::min_element(groupe.begin(), groupe.end()), mediane(avant));
    }
}

// The proposer's difficulties stand for the groups of the shipped set: each group's figures
// lie in the range of its difficulty.
TEST(Campagne, ChaqueGroupeTombeDansLaPlageDeSaDifficulte) {
    const struct {
        std::size_t premier, dernier;
        DegreDifficulte degre;
    } groupes[] = {
        {1, 20, DegreDifficulte::Facile},
        {21, 40, DegreDifficulte::Moyen},
        {41, 50, DegreDifficulte::Difficile},
        {51, 60, DegreDifficulte::Expert},
    };
    const std::vector<Mesure>& m = mesures();
    ASSERT_GE(m.size(), 60u);
    for (const auto& g : groupes) {
        const PlageDifficulte plage = plageDifficulte(g.degre);
        for (std::size_t k = g.premier - 1; k < g.dernier; ++k) {
            EXPECT_TRUE(plage.contient(m[k].difficulte.note))
                << nom(k) << " (" << nomDegre(g.degre)
                << ") : " << texteDifficulte(m[k].difficulte);
        }
    }
}

// A player's first move is often to switch the emitter on and look. One second of beam, the
// mirrors as they come, then off: the level can still be won, so no level is lost before the
// player has seen anything, to be told so only when a clock runs out.
TEST(Campagne, UnPremierCoupDOeilNePerdJamaisLeNiveau) {
    const std::vector<Mesure>& m = mesures();
    for (std::size_t k = 0; k < m.size(); ++k) {
        SCOPED_TRACE(nom(k));
        EXPECT_TRUE(coupDOeilSansPerte(m[k].niveau));
    }
}

// How a replay of a cheapest win ended.
struct Issue {
    bool gagne = false;
    std::vector<CausePerte> pertes;
};

// The solver's cheapest win played on the game's model as the solver counts a player's time:
// four seconds to turn each mirror it turns, two to switch the emitter on, then the beam left
// on until the level is won or lost.
Issue rejouer(const Niveau& n, const ResultatSolveur& r) {
    ModeleJeu jeu;
    jeu.charger(n, {});
    jeu.setDessinEnMarche(true);
    const auto attendre = [&](int ms) {
        const Evenements e = jeu.avancer(ms);
        return Issue{e.gagne, e.pertes};
    };
    for (const ReglageMiroir& reglage : r.etapes.front().miroirs) {
        if (!reglage.tourne) {
            continue;
        }
        if (const Issue i = attendre(OptionsSolveur{}.secondesParReglage * 1000);
            i.gagne || !i.pertes.empty()) {
            return i;
        }
        jeu.amenerMiroir(reglage.miroir, reglage.angle);
    }
    if (const Issue i = attendre(OptionsSolveur{}.secondesParBascule * 1000);
        i.gagne || !i.pertes.empty()) {
        return i;
    }
    jeu.changerActif(true);
    for (int t = 0; t < 600'000; t += IntervalleDessinMs) {
        if (const Issue i = attendre(IntervalleDessinMs); i.gagne || !i.pertes.empty()) {
            return i;
        }
    }
    return {};
}

// The solver and the game count time alike: each shipped level's cheapest win, replayed on the
// model with the clocks cut down to what the solver says it needs (no margin left), still
// wins; one second less on a limited clock loses, on that clock.
TEST(Campagne, LaSolutionDuSolveurSeRejoueSurLeModeleAuxSecondesPres) {
    const std::vector<Mesure>& m = mesures();
    for (std::size_t k = 0; k < m.size(); ++k) {
        SCOPED_TRACE(nom(k));
        const Niveau& livre = m[k].niveau;
        const ResultatSolveur& r = m[k].solution;
        ASSERT_TRUE(r.resoluble);
        EXPECT_TRUE(rejouer(livre, r).gagne);

        Niveau juste = livre;
        if (livre.emetteur.temps != TempsIllimite) {
            juste.emetteur.temps = static_cast<uint8_t>(r.secondesRayon);
        }
        if (livre.tpsNiveau != TempsIllimite) {
            juste.tpsNiveau = static_cast<uint8_t>(r.secondesNiveau);
        }
        ASSERT_TRUE(resoudre(juste, {}).resoluble);
        const Issue i = rejouer(juste, r);
        EXPECT_TRUE(i.gagne);
        EXPECT_TRUE(i.pertes.empty());

        if (juste.emetteur.temps != TempsIllimite) {
            Niveau court = juste;
            --court.emetteur.temps;
            const Issue perdu = rejouer(court, r);
            EXPECT_FALSE(perdu.gagne);
            EXPECT_EQ(perdu.pertes, std::vector<CausePerte>{CausePerte::EmetteurEpuise});
        }
        if (juste.tpsNiveau != TempsIllimite) {
            Niveau court = juste;
            --court.tpsNiveau;
            const Issue perdu = rejouer(court, r);
            EXPECT_FALSE(perdu.gagne);
            EXPECT_EQ(perdu.pertes, std::vector<CausePerte>{CausePerte::TempsEcoule});
        }
    }
}

// What each of the first ten levels shows, on top of what the ones before showed.
TEST(Campagne, LesDixPremiersApprennentChacunUneIdee) {
    const std::vector<Mesure>& m = mesures();
    ASSERT_GE(m.size(), 10u);
    const auto niveau = [&](int k) -> const Niveau& {
        return m[static_cast<std::size_t>(k - 1)].niveau;
    };
    const auto solution = [&](int k) -> const ResultatSolveur& {
        return m[static_cast<std::size_t>(k - 1)].solution;
    };
    const auto briques = [&](int k) {
        return static_cast<int>(solution(k).etapes.front().obstaclesDetruits.size());
    };
    // Mirrors of the win that the player turns over: the same line, the other face.
    const auto retournes = [&](int k) {
        const std::vector<int> depart = anglesDeDepart(niveau(k));
        int n = 0;
        for (const ReglageMiroir& r : solution(k).etapes.front().miroirs) {
            n += (r.angle - depart[static_cast<std::size_t>(r.miroir)] + 360) % 360 == 180;
        }
        return n;
    };
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(nom(static_cast<std::size_t>(k - 1)));
        // The clocks come in at lessons 6 and 7, bricks at 4, steel at 3.
        EXPECT_EQ(niveau(k).emetteur.temps == TempsIllimite, k < 6 || k == 7 || k == 8 || k == 9);
        EXPECT_EQ(niveau(k).tpsNiveau == TempsIllimite, k < 7 || k == 8 || k == 9);
        if (k < 4) {
            EXPECT_EQ(sorties(niveau(k), SorteDestructible), 0);
        }
        if (k < 3) {
            EXPECT_TRUE(niveau(k).obstacles.empty());
        }
    }
    // 1: one mirror. 2: one mirror, on the right line but showing its back.
    EXPECT_EQ(niveau(1).miroirs.size(), 1u);
    EXPECT_EQ(niveau(2).miroirs.size(), 1u);
    EXPECT_EQ(retournes(2), 1);
    // 3: steel, and the win needs more than the one mirror steel hides the target from.
    EXPECT_GT(sorties(niveau(3), SorteIndestructible), 0);
    EXPECT_GE(solution(3).changements, 2);
    // 4: one brick on the way. 5: two, one after the other.
    EXPECT_EQ(briques(4), 1);
    EXPECT_EQ(briques(5), 2);
    // 6: the emitter's time, within a few seconds. 7: the level's time.
    EXPECT_LE(m[5].difficulte.margeEmetteur, 2);
    EXPECT_LE(m[6].difficulte.margeNiveau, 30);
    // 8: the target behind the emitter: the beam turned straight back breaks it.
    {
        const Niveau& n = niveau(8);
        const int a = n.emetteur.orientation * 90;
        const int dx = n.cible.gauche - n.emetteur.gauche;
        const int dy = n.cible.haut - n.emetteur.haut;
        const int vers[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
        EXPECT_LT(dx * vers[n.emetteur.orientation][0] + dy * vers[n.emetteur.orientation][1], 0);
        PlateauEssai p(n);
        const int premier = solution(8).etapes.front().miroirs.front().miroir;
        p.miroirs[static_cast<std::size_t>(premier)].angle = (a + 270) % 360;
        EXPECT_EQ(p.tracer().resultat, rrLaser);
    }
    // 9: several mirrors. 10: all of it at once.
    EXPECT_GE(solution(9).changements, 3);
    EXPECT_GE(solution(10).changements, 3);
    EXPECT_GE(retournes(10), 1);
    EXPECT_GE(briques(10), 2);
    EXPECT_GT(sorties(niveau(10), SorteIndestructible), 0);
}

// The last ten: ten mirrors, all to turn; many obstacles; little time to spare on either clock,
// the emitter's just enough for one look at the beam.
TEST(Campagne, LesDixDerniersSontDurs) {
    const std::vector<Mesure>& m = mesures();
    ASSERT_GE(m.size(), 10u);
    for (std::size_t k = m.size() - 10; k < m.size(); ++k) {
        SCOPED_TRACE(nom(k));
        EXPECT_EQ(m[k].niveau.miroirs.size(), static_cast<std::size_t>(MaxMiroirs));
        EXPECT_EQ(m[k].solution.changements, MaxMiroirs);
        EXPECT_GE(m[k].niveau.obstacles.size(), 15u);
        EXPECT_EQ(m[k].difficulte.margeEmetteur, 2);
        EXPECT_GE(m[k].difficulte.margeNiveau, 0);
        EXPECT_LE(m[k].difficulte.margeNiveau, 4 * MaxMiroirs);
    }
}

} // namespace
} // namespace brivanto
