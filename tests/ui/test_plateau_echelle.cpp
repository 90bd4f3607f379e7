// The board on any screen: level pixels drawn at the window's scale, the mouse mapped back, so
// that a click at a scaled position turns, drags and places exactly as at 1:1.

#include "Banc.h"
#include "test_editeur_commun.h"

#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"

#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// The window's client area at this size (the board's zone gets all but the menu and bar).
void dimensionner(TFeuilleJeu& f, QSize zone) {
    f.setWindowState(Qt::WindowNoState);
    const QSize autour = f.size() - f.zone()->size();
    f.resize(zone + autour);
    QCoreApplication::processEvents();
}

TEST(PlateauAEchelle, LaZoneNiveauRemplitLaFenetreCentreeSansDeformer) {
    Banc banc({});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer();
    struct Cas {
        QSize zone;
        double echelle;
        QPoint coin; // where the level's (0, 0) lands
    };
    for (const Cas& c : {Cas{{800, 600}, 1.0, {0, 0}}, Cas{{1600, 1300}, 2.0, {0, 50}},
                         Cas{{1300, 900}, 1.5, {50, 0}}, Cas{{400, 400}, 0.5, {0, 50}}}) {
        SCOPED_TRACE(c.zone.width());
        dimensionner(jeu, c.zone);
        ASSERT_EQ(jeu.zone()->size(), c.zone);
        EXPECT_DOUBLE_EQ(jeu.zone()->echelle(), c.echelle);
        EXPECT_EQ(jeu.zone()->versEcran().map(QPointF(0, 0)).toPoint(), c.coin);
        // Every level pixel is reached from the middle of its place on screen.
        if (c.echelle >= 1) {
            for (int x = 0; x < 800; x += 7)
                for (int y : {0, 58, 299, 599}) {
                    const QPoint p(x, y);
                    ASSERT_EQ(jeu.zone()->versNiveau(jeu.zone()->versEcran(p)), p);
                }
        }
    }
}

// The same gestures at 1:1 and at 2:1 give the same board.
class AEchelle : public ::testing::TestWithParam<double> {
protected:
    QSize zone() const {
        const double e = GetParam();
        return QSize(qRound(800 * e), qRound(600 * e) + 40); // some black above and below
    }
};

TEST_P(AEchelle, PlacerEtGlisserDansLEditeurAvecLaGrille) {
    Banc banc({niveauSimple("Un")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    dimensionner(e, zone());
    ASSERT_TRUE(e.Grille);
    cliquer(banc.programme().palette().tbtMiroir);
    cliquerPlateau(e, {127, 58});
    ASSERT_EQ(e.NbMiroirs(), 1);
    EXPECT_EQ(e.Miroirs[0]->pos(), QPoint(100, 30));
    cliquer(banc.programme().palette().tbtFleche);
    // The target dragged from its middle 35 level pixels to the right: the grid moves it 30.
    const QPoint avant = e.Cible->pos();
    QTest::mousePress(e.zone(), Qt::LeftButton, Qt::NoModifier, surPiece(cible(e), {20, 20}));
    QTest::mouseMove(e.zone(), surPiece(cible(e), {55, 20}));
    QTest::mouseRelease(e.zone(), Qt::LeftButton, Qt::NoModifier, surPiece(cible(e), {55, 20}));
    EXPECT_EQ(e.Cible->pos(), avant + QPoint(30, 0));
    // A release on the black beyond the board places nothing.
    cliquer(banc.programme().palette().tbtMiroir);
    QTest::mouseClick(e.zone(), Qt::LeftButton, Qt::NoModifier, QPoint(e.zone()->width() / 2, 2));
    EXPECT_EQ(e.NbMiroirs(), 1);
}

TEST_P(AEchelle, TournerUnMiroirALaSouris) {
    Banc banc({niveau("Un", "UN", 60, {100, 200, 0, 255}, {300, 20, 0}, {{300, 200, 0}})});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer();
    jeu.ChargeNiveau(1);
    dimensionner(jeu, zone());
    TMiroir* m = miroir(jeu, 0);
    // Pressed on the mirror, dragged to its upper right: 45 degrees.
    QTest::mousePress(jeu.zone(), Qt::LeftButton, Qt::NoModifier, surPiece(m, {20, 20}));
    QTest::mouseMove(jeu.zone(), surPiece(m, {60, -20}));
    EXPECT_EQ(m->Angle(), 45);
    EXPECT_EQ(jeu.zone()->angleMontre(), 0) << "the angle shows while the mirror turns";
    QTest::mouseRelease(jeu.zone(), Qt::LeftButton, Qt::NoModifier, surPiece(m, {60, -20}));
    EXPECT_EQ(jeu.zone()->angleMontre(), -1);
    // A click on the emitter switches it on, and the beam is drawn where the model has it.
    QTest::mouseClick(jeu.zone(), Qt::LeftButton, Qt::NoModifier, surPiece(laser(jeu), {20, 20}));
    EXPECT_TRUE(laser(jeu)->Actif());
    jeu.avancer(IntervalleDessinMs);
    EXPECT_TRUE(rayonEn(jeu, {200, 220}));
}

INSTANTIATE_TEST_SUITE_P(Echelles, AEchelle, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1.0 ? "1x" : "2x"; });

TEST(PlateauAEchelle, LesPiecesRestentNettes) {
    Banc banc({niveau("Un", "UN", 60, {100, 200, 0, 255}, {300, 20, 0}, {{300, 200, 45}})});
    banc.fenetreJeu().ChargeNiveau(1);
    const TMiroir& m = *miroir(banc.fenetreJeu(), 0);
    // A mirror is drawn again at the scale: a 2:1 mirror has the whole ring, not blocks.
    const QImage double_ = m.imageAEchelle(2.0);
    EXPECT_EQ(double_.size(), QSize(82, 82));
    EXPECT_EQ(m.imageAEchelle(1.0), m.image());
    // A picture grows by whole pixels: each of its pixels becomes a 2 x 2 block.
    const QImage& cible = banc.fenetreJeu().Cible->image();
    const QImage grande = banc.fenetreJeu().Cible->imageAEchelle(2.0);
    ASSERT_EQ(grande.size(), cible.size() * 2);
    for (QPoint p : {QPoint(0, 0), QPoint(13, 21), QPoint(20, 20), QPoint(39, 39)})
        for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            EXPECT_EQ(grande.pixel(2 * p + d), cible.pixel(p));
}

TEST(PlateauAEchelle, LePlateauVideDitCommentCommencer) {
    Banc banc({niveau("Un", "UN", 60, {100, 200, 0, 255}, {300, 20, 0})});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer();
    EXPECT_EQ(jeu.texteAccueil(), QStringLiteral("F2 : nouvelle partie"));
    const QImage vide = jeu.zone()->grab().toImage();
    int clairs = 0;
    for (int x = 0; x < vide.width(); x += 2)
        clairs += qGray(vide.pixel(x, vide.height() / 2)) > 100;
    EXPECT_GT(clairs, 0) << "the words show in the middle of the board";
    jeu.ChargeNiveau(1);
    EXPECT_TRUE(jeu.texteAccueil().isEmpty());
}

// A mirror turned thousands of times at a scale other than 1 leaves no trail of pictures: the
// board keeps its pieces' scaled pictures only while they show.
TEST(PlateauAEchelle, TournerUnMiroirNAccumulePasDImages) {
    Banc banc({niveau("Tourne", "T", 60, {100, 200, 0, 255}, {300, 20, 0},
                      {{300, 200, 0}, {500, 200, 0}}, {{400, 400, 0}, {450, 400, 1}})});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer();
    dimensionner(jeu, {1300, 900});
    jeu.ChargeNiveau(1);
    TMiroir* m = miroir(jeu, 0);
    const int pieces = static_cast<int>(jeu.ordrePieces().size());
    for (int tour = 0; tour < 3000; ++tour) {
        m->MAJAngle((m->Angle() + 5) % 360);
        jeu.zone()->repaint();
        ASSERT_LE(jeu.zone()->imagesEnCache(), pieces) << tour;
    }
}

} // namespace
} // namespace brivanto::test
