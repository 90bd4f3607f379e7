// The designer's solver: small hand-made boards, random boards against trying every angle,
// its solutions played back with the game's own tracer, the shipped level set, and the level
// tool's resoudre command.

#include "banc_bmp.h"
#include "core/FichierNiveaux.h"
#include "core/Rayon.h"
#include "core/Solveur.h"
#include "core/TexteNiveaux.h"

#include "campagne.h"
#include "fabrique_niveau.h"
#include "banc_outil.h"
#include "banc_plateaux.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace brivanto {
namespace {

// Plays the solution as the player would: before each stage every mirror the stage names is
// set, and every other one is thrown to a random angle (the beam must not meet it); the beam
// then blows up exactly the stage's obstacles, in its order, never comes back into the
// emitter, and reaches the target in the last stage only.
void rejouer(const Niveau& niveau, const ResultatSolveur& r, const TaillesPieces& tailles = {}) {
    ASSERT_TRUE(r.resoluble);
    ASSERT_FALSE(r.etapes.empty());
    PlateauEssai p(niveau, tailles);
    std::mt19937 alea(7);
    int rayon = 0;
    int changements = 0;
    for (std::size_t e = 0; e < r.etapes.size(); ++e) {
        SCOPED_TRACE("étape " + std::to_string(e + 1));
        const EtapeSolution& etape = r.etapes[e];
        EXPECT_EQ(etape.gagnante, e + 1 == r.etapes.size());
        std::vector<bool> nomme(p.miroirs.size(), false);
        for (const ReglageMiroir& reglage : etape.miroirs) {
            ASSERT_LT(reglage.miroir, static_cast<int>(p.miroirs.size()));
            nomme[static_cast<std::size_t>(reglage.miroir)] = true;
            p.miroirs[static_cast<std::size_t>(reglage.miroir)].angle = reglage.angle;
            changements += reglage.tourne;
        }
        for (std::size_t i = 0; i < nomme.size(); ++i) {
            if (!nomme[i]) {
                p.miroirs[i].angle = 5 * std::uniform_int_distribution<int>(0, 71)(alea);
            }
        }
        std::vector<int> detruits;
        const TraceRayon t = p.tirer(detruits);
        EXPECT_EQ(detruits, etape.obstaclesDetruits);
        EXPECT_NE(t.resultat, rrLaser);
        EXPECT_EQ(t.resultat == rrCible, etape.gagnante) << nomResultat(t.resultat);
        rayon += etape.secondesRayon;
    }
    EXPECT_EQ(rayon, r.secondesRayon);
    EXPECT_EQ(changements, r.changements);
}

// --- Boards ----------------------------------------------------------------------------------

// The target walled in by steel blocks: three mirrors around it can do nothing.
Niveau cibleEmmuree() {
    Fabrique f(60, 280, 0, 400, 300);
    f.miroir(380, 80).miroir(680, 280).miroir(380, 480);
    for (int x : {365, 395, 425, 455}) {
        f.obstacle(x, 265, Indestructible).obstacle(x, 345, Indestructible);
    }
    for (int y : {295, 325}) {
        f.obstacle(365, y, Indestructible).obstacle(455, y, Indestructible);
    }
    return f;
}

// Emitter (80, 300) to the right: brick wall A (slot 1) straight ahead, then the mirror
// (400, 300) which can send the beam up through brick wall B (slot 0) into the target. Only one
// order is possible: B cannot be reached while A stands. Beam: 1 s + 2 x 2 s; level: 5 s +
// 4 s for the mirror + 2 s to switch on.
Fabrique deuxBriques() {
    Fabrique f(60, 280, 0, 380, 40);
    f.miroir(380, 280).obstacle(385, 135, Destructible).obstacle(200, 285, Destructible);
    return f;
}

// Emitter (320, 300) to the right, target behind it at (80, 300), mirror at (600, 300): the
// only way to the target sends the beam back into the emitter first.
Fabrique cibleDerriere() {
    return std::move(Fabrique(300, 280, 0, 60, 280).miroir(580, 280));
}

// The same, with two more mirrors for a detour above the emitter.
Niveau cibleDerriereAvecDetour() {
    return cibleDerriere().miroir(580, 80).miroir(60, 80);
}

// Emitter (100, 300) to the right; mirrors (500, 300) and (500, 69) can bring the beam back at
// 210 degrees towards the emitter, behind which lies the target. A brick wall (slot 0) shields
// the emitter on that way back: blowing it up lets the beam into the emitter.
Niveau bouclier() {
    return Fabrique(80, 280, 0, 11, 320)
        .miroir(480, 280)
        .miroir(480, 49)
        .obstacle(185, 227, Destructible);
}

// --- Tests -----------------------------------------------------------------------------------

TEST(Solveur, CibleEmmureeInsoluble) {
    const ResultatSolveur r = resoudre(cibleEmmuree(), {});
    EXPECT_FALSE(r.resoluble);
    EXPECT_TRUE(r.complet);
    EXPECT_TRUE(r.etapes.empty());
}

TEST(Solveur, DeuxObstaclesDetruitsDansLeSeulOrdrePossible) {
    const Niveau n = deuxBriques();
    const ResultatSolveur r = resoudre(n, {});
    ASSERT_TRUE(r.resoluble);
    std::vector<int> ordre;
    for (const EtapeSolution& e : r.etapes) {
        ordre.insert(ordre.end(), e.obstaclesDetruits.begin(), e.obstaclesDetruits.end());
    }
    EXPECT_EQ(ordre, (std::vector<int>{1, 0}));
    EXPECT_EQ(r.secondesRayon, 5);
    EXPECT_EQ(r.secondesNiveau, 11);
    rejouer(n, r);
}

// The path above needs 5 s of beam and 11 s of level time: the emitter must have at least 5,
// the level at least 11.
TEST(Solveur, LesDeuxHorlogesBornentLaSolution) {
    struct Cas {
        uint8_t niveau, emetteur;
        bool resoluble;
    };
    const Cas cas[] = {
        {TempsIllimite, TempsIllimite, true},
        {TempsIllimite, 5, true},
        {TempsIllimite, 4, false},
        {TempsIllimite, 0, false},
        {11, TempsIllimite, true},
        {10, TempsIllimite, false},
        {11, 5, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("niveau " + std::to_string(c.niveau) + ", émetteur " +
                     std::to_string(c.emetteur));
        const ResultatSolveur r = resoudre(deuxBriques().temps(c.niveau, c.emetteur), {});
        EXPECT_EQ(r.resoluble, c.resoluble);
        EXPECT_TRUE(r.complet);
    }
}

TEST(Solveur, RetourDansLEmetteurRefuse) {
    // Fixture check: the mirror at 270 does send the beam back into the emitter.
    Niveau n = cibleDerriere();
    PlateauEssai p(n);
    p.miroirs[0].angle = 270;
    ASSERT_EQ(p.tracer().resultat, rrLaser);

    EXPECT_FALSE(resoudre(n, {}).resoluble);

    n = cibleDerriereAvecDetour();
    const ResultatSolveur r = resoudre(n, {});
    ASSERT_TRUE(r.resoluble);
    ASSERT_EQ(r.etapes.size(), 1u);
    EXPECT_GE(r.etapes[0].miroirs.size(), 2u);
    rejouer(n, r);
}

// The loss also counts when it comes after an explosion, within the same switching on.
TEST(Solveur, RetourDansLEmetteurApresUneExplosionRefuse) {
    const Niveau n = bouclier();
    PlateauEssai p(n);
    p.miroirs[0].angle = 225;
    p.miroirs[1].angle = 330;
    TraceRayon t = p.tracer();
    ASSERT_EQ(t.resultat, rrObstacle);
    ASSERT_EQ(t.obstacleTouche, 0);
    p.obstacles[0].visible = false;
    ASSERT_EQ(p.tracer().resultat, rrLaser);

    const ResultatSolveur r = resoudre(n, {});
    EXPECT_FALSE(r.resoluble);
    EXPECT_TRUE(r.complet);
}

// The mirror's back faces the beam: it must be turned over, to 225, not to 45.
TEST(Solveur, MiroirARetourner) {
    const Niveau n = Fabrique(60, 280, 0, 380, 40).miroir(380, 280, 45);
    const ResultatSolveur r = resoudre(n, {});
    ASSERT_TRUE(r.resoluble);
    ASSERT_EQ(r.etapes.size(), 1u);
    EXPECT_EQ(r.etapes[0].miroirs, (std::vector<ReglageMiroir>{{0, 225, true}}));
    rejouer(n, r);
}

// Mirrors already in place cost nothing; a mirror the beam never meets is not named.
TEST(Solveur, MiroirsDejaEnPlaceEtMiroirsHorsDuChemin) {
    // Left to (400, 300), up to (400, 200), left into the target; a decoy below the emitter.
    // (A fresh board starts a mirror at 0 to 90 or 275 to 355 only.)
    const Niveau n = Fabrique(680, 280, 180, 20, 180)
                         .miroir(680, 480, 90)
                         .miroir(380, 280, 315)
                         .miroir(380, 180, 0);
    const ResultatSolveur r = resoudre(n, {});
    ASSERT_TRUE(r.resoluble);
    EXPECT_EQ(r.changements, 1);
    ASSERT_EQ(r.etapes.size(), 1u);
    ASSERT_EQ(r.etapes[0].miroirs.size(), 2u);
    EXPECT_EQ(r.etapes[0].miroirs[0], (ReglageMiroir{1, 315, false}));
    EXPECT_EQ(r.etapes[0].miroirs[1], (ReglageMiroir{2, 315, true}));
    rejouer(n, r);
}

// Two ways to the target: turn one mirror up into it, or four around the board.
TEST(Solveur, LeMoinsDeMiroirsATourner) {
    const Niveau n = Fabrique(60, 280, 0, 380, 40)
                         .miroir(380, 280)
                         .miroir(380, 480)
                         .miroir(680, 480)
                         .miroir(680, 40);
    // Fixture check: the long way does reach the target.
    PlateauEssai p(n);
    for (auto [i, angle] : {std::pair{0, 315}, {1, 135}, {2, 225}, {3, 315}}) {
        p.miroirs[static_cast<std::size_t>(i)].angle = angle;
    }
    ASSERT_EQ(p.tracer().resultat, rrCible);

    const ResultatSolveur r = resoudre(n, {});
    ASSERT_TRUE(r.resoluble);
    EXPECT_EQ(r.changements, 1);
    EXPECT_EQ(r.secondesNiveau, 1 + 4 + 2);
    ASSERT_EQ(r.etapes.size(), 1u);
    EXPECT_EQ(r.etapes[0].miroirs, (std::vector<ReglageMiroir>{{0, 225, true}}));
    rejouer(n, r);
}

// Piece sizes come from the pictures: a steel block beside the way up is passed at 30 x 30 and
// closes the way at 120 x 30.
TEST(Solveur, TaillesDesImages) {
    const Niveau n =
        Fabrique(60, 280, 0, 380, 40).miroir(380, 280).obstacle(300, 150, Indestructible);
    const ResultatSolveur r = resoudre(n, {});
    ASSERT_TRUE(r.resoluble);
    rejouer(n, r);

    TaillesPieces large;
    large.obstacles = {{30, 30}, {120, 30}};
    EXPECT_FALSE(resoudre(n, large).resoluble);
}

TEST(Solveur, BudgetDeRechercheEpuise) {
    OptionsSolveur o;
    o.maxNoeuds = 3;
    const ResultatSolveur r = resoudre(cibleDerriereAvecDetour(), {}, 800, 600, o);
    EXPECT_FALSE(r.complet);
    EXPECT_LE(r.noeuds, 4);
}

TEST(Solveur, AnglesDeDepartSelonLaRegleDesFaces) {
    const Niveau n =
        Fabrique(0, 0, 0, 100, 100).miroir(0, 0, 0).miroir(0, 0, 135).miroir(0, 0, 270);
    EXPECT_EQ(anglesDeDepart(n), (std::vector<int>{0, 315, 90}));
}

// --- Against trying every angle ------------------------------------------------------------

// Every angle of every mirror tried, one switching on each, explosions followed to the end:
// whether some setting wins within the clocks, and with how few turns.
struct Exhaustif {
    bool resoluble = false;
    int changements = 0;
    bool avecExplosion = false;
};

Exhaustif essayerTout(const Niveau& n) {
    const std::vector<int> depart = anglesDeDepart(n);
    PlateauEssai p(n);
    Exhaustif r;
    p.pourChaqueReglage([&] {
        int changements = 0;
        for (std::size_t i = 0; i < p.miroirs.size(); ++i) {
            changements += p.miroirs[i].angle != depart[i];
        }
        for (Boite& o : p.obstacles) {
            o.visible = true;
        }
        std::vector<int> bris;
        const TraceRayon t = p.tirer(bris);
        const int detruits = static_cast<int>(bris.size());
        const int rayon = 1 + 2 * detruits;
        const int niveau = rayon + 4 * changements + 2;
        if (t.resultat == rrCible &&
            (n.emetteur.temps == TempsIllimite || rayon <= n.emetteur.temps) &&
            (n.tpsNiveau == TempsIllimite || niveau <= n.tpsNiveau) &&
            (!r.resoluble || changements < r.changements)) {
            r = {true, changements, detruits > 0};
        }
        return true;
    });
    return r;
}

TEST(Solveur, CommeLEssaiDeTousLesAngles) {
    std::mt19937 alea(20240612);
    int resolus = 0;
    int avecExplosion = 0;
    int essais = 0;
    for (auto [nbMiroirs, nombre] : {std::pair{1, 24}, {2, 160}, {3, 6}}) {
        for (int k = 0; k < nombre; ++k, ++essais) {
            const Niveau n = plateauAleatoire(alea, nbMiroirs);
            const Exhaustif attendu = essayerTout(n);
            const ResultatSolveur r = resoudre(n, {});
            ASSERT_TRUE(r.complet) << "essai " << essais;
            ASSERT_EQ(r.resoluble, attendu.resoluble) << "essai " << essais;
            if (attendu.resoluble) {
                ASSERT_EQ(r.changements, attendu.changements) << "essai " << essais;
                rejouer(n, r);
                ++resolus;
                avecExplosion += attendu.avecExplosion;
            }
        }
    }
    // The boards must exercise both answers, and explosions on the way.
    EXPECT_GT(resolus, essais / 5);
    EXPECT_LT(resolus, essais * 4 / 5);
    EXPECT_GT(avecExplosion, 5);
}

// Every setting of the mirrors at every switching on, the bricks each one leaves blown up
// carried to the next: whether some sequence of switchings on wins, and how many sets of
// destroyed obstacles can be reached on the way.
struct PlusieursEtapes {
    bool gagnable = false;
    int etats = 0;
};

PlusieursEtapes essayerPlusieursEtapes(const Niveau& n) {
    PlateauEssai p(n);
    std::set<std::vector<bool>> vus{std::vector<bool>(p.obstacles.size(), true)};
    std::vector<std::vector<bool>> aTraiter(vus.begin(), vus.end());
    PlusieursEtapes r;
    while (!aTraiter.empty()) {
        const std::vector<bool> debut = aTraiter.back();
        aTraiter.pop_back();
        ++r.etats;
        const bool toutEssaye = p.pourChaqueReglage([&] {
            for (std::size_t k = 0; k < debut.size(); ++k) {
                p.obstacles[k].visible = debut[k];
            }
            std::vector<int> detruits;
            const TraceRayon t = p.tirer(detruits);
            if (t.resultat == rrCible) {
                return false;
            }
            std::vector<bool> fin;
            for (const Boite& o : p.obstacles) {
                fin.push_back(o.visible);
            }
            if (t.resultat != rrLaser && vus.insert(fin).second) {
                aTraiter.push_back(fin);
            }
            return true;
        });
        if (!toutEssaye) {
            r.gagnable = true;
            return r;
        }
    }
    return r;
}

// No level needs several switchings on: whatever several can win, one can.
TEST(Solveur, UnSeulAllumageSuffit) {
    std::mt19937 alea(20240613);
    int plusieursEtats = 0;
    int gagnables = 0;
    for (auto [nbMiroirs, nombre] : {std::pair{1, 150}, {2, 12}}) {
        for (int k = 0; k < nombre; ++k) {
            Niveau n = plateauAleatoire(alea, nbMiroirs);
            for (int b = std::uniform_int_distribution<int>(1, 3)(alea); b > 0; --b) {
                // More bricks, near the mirrors.
                const PieceStockee& m = n.miroirs[static_cast<std::size_t>(b) % n.miroirs.size()];
                n.obstacles.push_back(
                    {static_cast<uint16_t>(std::clamp(m.gauche + 60 * (b - 2), 0, 750)),
                     static_cast<uint16_t>(std::clamp(m.haut + 70 * (2 - b), 0, 490)),
                     Destructible});
            }
            n.tpsNiveau = TempsIllimite;
            n.emetteur.temps = TempsIllimite;
            const PlusieursEtapes attendu = essayerPlusieursEtapes(n);
            const ResultatSolveur r = resoudre(n, {});
            ASSERT_EQ(r.resoluble, attendu.gagnable) << "essai " << k;
            if (r.resoluble) {
                EXPECT_EQ(r.etapes.size(), 1u);
            }
            plusieursEtats += attendu.etats > 1;
            gagnables += attendu.gagnable;
        }
    }
    // The boards must leave bricks blown up between switchings on, and often be won.
    EXPECT_GT(plusieursEtats, 30);
    EXPECT_GT(gagnables, 30);
}

// --- brivanto-niveaux resoudre ---------------------------------------------------------------

// A temporary game folder: the level file beside an `images` folder with the shipped sizes.
class OutilResoudre : public testing::Test {
protected:
    void SetUp() override {
        EXIGER_PROCESSUS();
        banc::ecrireImagesDesPieces(dossier_.chemin());
    }

    std::filesystem::path ecrire(const std::vector<Niveau>& niveaux, const char* nom) {
        Octets octets{0};
        for (std::size_t k = 0; k < niveaux.size(); ++k) {
            ajouterNiveau(octets);
            ecrireNiveau(octets, static_cast<int>(k + 1), niveaux[k], static_cast<uint8_t>(k + 1));
        }
        const std::filesystem::path chemin = dossier_ / nom;
        ecrireFichierAtomique(chemin, octets);
        return chemin;
    }

    banc::Execution lancer(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "resoudre");
        return banc::lancerOutil(dossier_.chemin(), arguments);
    }

    banc::DossierTemporaire dossier_;
};

bool contient(const std::string& texte, const std::string& morceau) {
    return texte.find(morceau) != std::string::npos;
}

TEST_F(OutilResoudre, UnNiveauResolubleEtUnAutreNon) {
    const std::filesystem::path fichier =
        ecrire({deuxBriques().temps(TempsIllimite, 6), cibleEmmuree()}, "niveaux.dat");
    const banc::Execution tous = lancer({fichier.string()});
    EXPECT_EQ(tous.code, 1);
    EXPECT_EQ(tous.erreurs, "");
    for (const char* ligne : {
             "Niveau 1 « Essai » : résoluble en 1 étape, 1 miroir à tourner\n",
             "  Étape 1 : miroir 1 → 225° ; détruit l'obstacle 2 puis l'obstacle 1 ; atteint la "
             "cible ; rayon 5 s\n",
             "  Émetteur : 5 s de rayon, temps 6 s (marge 1 s)\n",
             "  Niveau : 5 s de rayon + 6 s de manœuvres = 11 s, temps illimité\n",
             "  Difficulté 8,5 : 1 miroir à tourner, 1 étape, 2 obstacles à détruire, 1,4 % des "
             "réglages gagnent (6,2 bits), marges : émetteur 1 s, niveau illimité\n",
             "Niveau 2 « Essai » : INSOLUBLE",
             "1 niveau résoluble sur 2.\n",
         }) {
        EXPECT_TRUE(contient(tous.sortie, ligne)) << ligne << "\n--- dans ---\n" << tous.sortie;
    }

    const banc::Execution premier = lancer({fichier.string(), "1"});
    EXPECT_EQ(premier.code, 0) << premier.erreurs;
    EXPECT_TRUE(contient(premier.sortie, "1 niveau résoluble sur 1.\n"));
    EXPECT_FALSE(contient(premier.sortie, "Niveau 2"));
    EXPECT_EQ(lancer({fichier.string(), "2"}).code, 1);
}

TEST_F(OutilResoudre, Echecs) {
    const std::filesystem::path fichier = ecrire({deuxBriques()}, "niveaux.dat");
    Niveau sansImage = deuxBriques();
    sansImage.cible.valeur = 2; // cible3.bmp is not there
    const std::filesystem::path autre = ecrire({sansImage}, "autre.dat");
    const std::filesystem::path vide = ecrire({}, "vide.dat");
    struct Cas {
        std::vector<std::string> arguments;
        int code;
        std::string message;
    };
    const Cas cas[] = {
        {{(dossier_ / "absent.dat").string()}, 1, "Fichier introuvable"},
        {{fichier.string(), "2"}, 1, "pas de niveau 2"},
        {{vide.string()}, 1, "aucun niveau"},
        {{autre.string()}, 1, "cible3.bmp"},
        {{}, 2, "Usage : brivanto-niveaux resoudre"},
        {{fichier.string(), "0"}, 2, "Usage : brivanto-niveaux resoudre"},
        {{fichier.string(), "1", "2"}, 2, "Usage : brivanto-niveaux resoudre"},
        {{fichier.string(), "--largeur"}, 2, "Usage : brivanto-niveaux resoudre"},
    };
    for (const Cas& c : cas) {
        const banc::Execution e = lancer(c.arguments);
        EXPECT_EQ(e.code, c.code) << c.message;
        EXPECT_TRUE(contient(e.erreurs, c.message)) << e.erreurs;
    }
}

// --- The shipped level set -------------------------------------------------------------------

TEST(Campagne, ChaqueSolutionRejoueeAtteintLaCible) {
    const std::vector<Niveau> niveaux = campagne();
    ASSERT_GE(niveaux.size(), 30u);
    for (std::size_t k = 0; k < niveaux.size(); ++k) {
        SCOPED_TRACE("niveau " + std::to_string(k + 1));
        const ResultatSolveur r = resoudre(niveaux[k], {});
        ASSERT_TRUE(r.resoluble);
        EXPECT_TRUE(r.complet);
        rejouer(niveaux[k], r);
    }
}

} // namespace
} // namespace brivanto
