// The editor's undo and redo over its level model.

#include "core/HistoriqueEdition.h"

#include "fabrique_niveau.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace brivanto {
namespace {

struct Historique : ::testing::Test {
    NiveauEdite n;
    HistoriqueEdition h;
    void SetUp() override {
        n.charger(Fabrique(100, 200, 0, 300, 20).miroir(300, 200, 0), TaillesPieces{});
    }
    // A change as the editor makes one: noted with the level before it.
    template <class F> void changer(F f) {
        const NiveauEdite avant = n;
        f();
        if (!n.memeContenu(avant))
            h.noter(avant);
    }
};

TEST_F(Historique, AnnulerEtRetablirSuiventLesChangements) {
    changer([&] { n.plateau().tournerMiroir(0, 45); });
    changer([&] { n.plateau().glisser({SortePiece::Miroir, 0}, 40, 20, false); });
    changer([&] { n.titre = "Autre"; });
    EXPECT_FALSE(h.peutRetablir());
    ASSERT_TRUE(h.annuler(n));
    EXPECT_EQ(n.titre, "Essai");
    ASSERT_TRUE(h.annuler(n));
    EXPECT_EQ(n.plateau().miroirs[0].boite.gauche, 300);
    EXPECT_EQ(n.plateau().miroirs[0].angle, 45);
    EXPECT_TRUE(n.plateau().retracer) << "the beam is traced again";
    ASSERT_TRUE(h.retablir(n));
    EXPECT_EQ(n.plateau().miroirs[0].boite.gauche, 320);
    // A new change forgets what was undone.
    changer([&] { n.plateau().effacer({SortePiece::Miroir, 0}); });
    EXPECT_FALSE(h.peutRetablir());
    EXPECT_FALSE(h.retablir(n));
    ASSERT_TRUE(h.annuler(n));
    EXPECT_TRUE(n.plateau().miroirs[0].boite.visible);
}

TEST_F(Historique, UnGesteSansEffetNeComptePas) {
    changer([&] { n.plateau().tournerMiroir(0, 180); }); // the same line: nothing turns
    changer([] {});
    EXPECT_FALSE(h.peutAnnuler());
}

TEST_F(Historique, AuMoinsCentPas) {
    for (int i = 1; i <= 250; ++i)
        changer([&] { n.tpsNiveau = static_cast<uint8_t>(i); });
    int pas = 0;
    while (h.annuler(n))
        ++pas;
    // The oldest changes go first when the history is full.
    EXPECT_EQ(pas, static_cast<int>(HistoriqueEdition::Capacite));
    EXPECT_GE(pas, 100);
    EXPECT_EQ(n.tpsNiveau, 250 - pas);
    h.vider();
    EXPECT_FALSE(h.peutAnnuler());
    EXPECT_FALSE(h.peutRetablir());
}

// A drag of many moves is one change; a gesture that changed nothing is none; a gesture a box
// left open (its release never came) ends as a change of its own when the next one begins.
TEST_F(Historique, UnGesteEstUnSeulChangement) {
    h.debutGeste(n);
    for (int x = 0; x < 50; x += 10)
        n.plateau().glisser({SortePiece::Miroir, 0}, 20 + x, 20, false);
    EXPECT_TRUE(h.finGeste(n));
    h.debutGeste(n);
    EXPECT_FALSE(h.finGeste(n));
    h.debutGeste(n);
    n.titre = "Ouvert";
    h.debutGeste(n); // the release of the first never came
    n.tpsNiveau = 42;
    EXPECT_TRUE(h.finGeste(n));
    ASSERT_TRUE(h.annuler(n));
    EXPECT_EQ(n.titre, "Ouvert");
    EXPECT_NE(n.tpsNiveau, 42);
    ASSERT_TRUE(h.annuler(n));
    EXPECT_EQ(n.titre, "Essai");
    ASSERT_TRUE(h.annuler(n));
    EXPECT_EQ(n.plateau().miroirs[0].boite.gauche, 300);
    EXPECT_FALSE(h.peutAnnuler());
}

// A command is one change; within a gesture, part of it; one that throws still counts what it
// changed before.
TEST_F(Historique, UneCommandeEstUnChangementSaufDansUnGeste) {
    EXPECT_TRUE(h.modifier(n, [&] { n.titre = "Un"; }));
    EXPECT_FALSE(h.modifier(n, [] {}));
    h.debutGeste(n);
    EXPECT_FALSE(h.modifier(n, [&] { n.titre = "Deux"; }));
    n.tpsNiveau = 9;
    EXPECT_TRUE(h.finGeste(n));
    EXPECT_THROW(h.modifier(n,
                            [&] {
                                n.titre = "Trois";
                                throw std::runtime_error("dialogue");
                            }),
                 std::runtime_error);
    EXPECT_FALSE(h.gesteOuvert());
    ASSERT_TRUE(h.annuler(n));
    EXPECT_EQ(n.titre, "Deux");
    ASSERT_TRUE(h.annuler(n));
    EXPECT_EQ(n.titre, "Un");
}

} // namespace
} // namespace brivanto
