// The difficulty measure: hand-made levels whose order is plain, the share of winning settings
// against trying every angle, and the rising curve of the shipped levels.

#include "core/Difficulte.h"
#include "core/Solveur.h"

#include "fabrique_niveau.h"
#include "banc_plateaux.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace brivanto {
namespace {

// --- Hand-made levels ------------------------------------------------------------------------

// The emitter (80, 300) to the right; a mirror at (400, 300) can send the beam up into a target
// at (400, 60). Each level below adds one thing that makes it harder.
Fabrique unMiroir() {
    return std::move(Fabrique(60, 280, 0, 380, 40).miroir(380, 280));
}

// Two reflections, up at (400, 300) then right at (400, 60) into a target at (720, 60); a
// steel block on the diagonal keeps the first mirror from reaching the target alone.
Fabrique deuxMiroirs() {
    return std::move(Fabrique(60, 280, 0, 700, 40)
                         .miroir(380, 280)
                         .miroir(380, 40)
                         .obstacle(545, 165, Indestructible));
}

// Each level harder than the one before, by one plain step; the parts each one shows.
struct CasOrdonne {
    const char* nom;
    Niveau niveau;
    int miroirs, obstacles;
    double part;
    int margeEmetteur, margeNiveau;
};

std::vector<CasOrdonne> niveauxOrdonnes() {
    // Won at the first switching on: the target straight ahead, the only mirror out of the way.
    const Niveau gagneDAvance = Fabrique(60, 280, 0, 660, 280).miroir(380, 60);
    const double un = 1.0 / 72;
    return {
        {"gagné d'avance", gagneDAvance, 0, 0, 1.0, -1, -1},
        {"un miroir", unMiroir(), 1, 0, un, -1, -1},
        {"deux miroirs", deuxMiroirs(), 2, 0, un * un, -1, -1},
        // 1 s + 2 s of beam; 3 s + 2 turns + 1 switching on = 13 s of level time.
        {"et une brique", deuxMiroirs().obstacle(225, 285, Destructible), 2, 1, un * un, -1, -1},
        {"et l'émetteur juste",
         deuxMiroirs().obstacle(225, 285, Destructible).temps(TempsIllimite, 4), 2, 1, un * un, 1,
         -1},
        {"et le niveau juste", deuxMiroirs().obstacle(225, 285, Destructible).temps(13, 4), 2, 1,
         un * un, 1, 0},
    };
}

TEST(Difficulte, NiveauxFaitsMainDansLeurOrdre) {
    double avant = -1;
    for (const CasOrdonne& c : niveauxOrdonnes()) {
        SCOPED_TRACE(c.nom);
        const Difficulte d = mesurerDifficulte(c.niveau, {});
        ASSERT_TRUE(d.resoluble);
        EXPECT_TRUE(d.complete);
        EXPECT_EQ(d.miroirsATourner, c.miroirs);
        EXPECT_EQ(d.etapes, 1);
        EXPECT_EQ(d.obstaclesEnOrdre, c.obstacles);
        EXPECT_NEAR(d.partGagnante, c.part, c.part * 1e-9);
        EXPECT_EQ(d.margeEmetteur, c.margeEmetteur);
        EXPECT_EQ(d.margeNiveau, c.margeNiveau);
        EXPECT_DOUBLE_EQ(d.note, noteDifficulte(d));
        EXPECT_GT(d.note, avant);
        avant = d.note;
    }
}

TEST(Difficulte, EnFrancais) {
    const Niveau n = deuxMiroirs().obstacle(225, 285, Destructible).temps(13, 4);
    EXPECT_EQ(texteDifficulte(mesurerDifficulte(n, {})),
              "Difficulté 12,6 : 2 miroirs à tourner, 1 étape, 1 obstacle à détruire, un réglage "
              "sur 5 184 gagne (12,3 bits), marges : émetteur 1 s, niveau 0 s");
}

// A level that cannot be won has no figure.
TEST(Difficulte, NiveauImpossible) {
    const Difficulte d = mesurerDifficulte(unMiroir().temps(TempsIllimite, 0), {});
    EXPECT_FALSE(d.resoluble);
    EXPECT_EQ(texteDifficulte(d), "Difficulté : sans objet, le niveau ne se gagne pas");
}

// Clocks squeeze more the less they leave, and the level's clock counts per mirror to turn.
TEST(Difficulte, LesMargesPesentDAutantPlusQuEllesSontMinces) {
    Difficulte d;
    d.resoluble = true;
    d.etapes = 1;
    d.miroirsATourner = 2;
    const auto note = [&](int emetteur, int niveau) {
        d.margeEmetteur = emetteur;
        d.margeNiveau = niveau;
        return noteDifficulte(d);
    };
    EXPECT_GT(note(1, -1), note(2, -1));
    EXPECT_GT(note(2, -1), note(10, -1));
    EXPECT_GT(note(10, -1), note(-1, -1));
    EXPECT_GT(note(-1, 0), note(-1, 10));
    EXPECT_GT(note(-1, 10), note(-1, -1));
    const double deuxMiroirs = note(-1, 20);
    d.miroirsATourner = 4;
    EXPECT_GT(note(-1, 20) - 2.0, deuxMiroirs) << "20 s for four mirrors is less than for two";
}

// --- Against trying every angle ------------------------------------------------------------

// The share of the 72^n settings that win with one switching on, each tried with the game's own
// tracer: the bricks the beam rests on blow up, the beam must reach the target without coming
// back into the emitter, and the emitter must have time left for it.
double partParEssais(const Niveau& n) {
    PlateauEssai p(n);
    int64_t gagnants = 0;
    int64_t total = 0;
    p.pourChaqueReglage([&] {
        for (Boite& o : p.obstacles) {
            o.visible = true;
        }
        std::vector<int> detruits;
        const TraceRayon t = p.tirer(detruits);
        const int rayon = 1 + 2 * static_cast<int>(detruits.size());
        gagnants += t.resultat == rrCible &&
                    (n.emetteur.temps == TempsIllimite || rayon <= n.emetteur.temps);
        ++total;
        return true;
    });
    return static_cast<double>(gagnants) / static_cast<double>(total);
}

TEST(Difficulte, PartGagnanteCommeLEssaiDeTousLesAngles) {
    std::mt19937 alea(20240701);
    int avecGain = 0;
    int plusieursGagnants = 0;
    int essais = 0;
    for (auto [nbMiroirs, nombre] : {std::pair{1, 60}, {2, 60}, {3, 2}}) {
        for (int k = 0; k < nombre; ++k, ++essais) {
            const Niveau n = plateauAleatoire(alea, nbMiroirs);
            const double attendue = partParEssais(n);
            const PartGagnante r = compterReglagesGagnants(n, {});
            ASSERT_TRUE(r.complete) << "essai " << essais;
            ASSERT_NEAR(r.part, attendue, 1e-12) << "essai " << essais;
            avecGain += attendue > 0;
            plusieursGagnants += attendue * std::pow(72.0, nbMiroirs) > 1.5;
        }
    }
    // The boards must be won often, and often by several settings.
    EXPECT_GT(avecGain, essais / 4);
    EXPECT_GT(plusieursGagnants, essais / 10);
}

} // namespace
} // namespace brivanto
