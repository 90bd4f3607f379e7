// Building a level with the mouse in the editor: what a release on the free board does with
// each tool, the grid, the slots that erased pieces leave, and the limits of the tables.

#include "test_editeur_commun.h"

#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"
#include "platform/BanqueImages.h"

#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// NbMiroirs counts slots, erased mirrors included: with one of three erased it still says 3. This
// counts the mirrors that are on the board, 2 in that case.
int miroirsVisibles(const TfrmEditeur& e) {
    int n = 0;
    for (const PieceJeu* m : e.Miroirs)
        n += surPlateau(m);
    return n;
}

// relache is the released point and coinAttendu the piece's top left corner, 20 less on both axes
// for a mirror. With the grid, (127, 58) is first brought down to (120, 50), giving (100, 30);
// without it the corner is (107, 38).
struct CasGrille {
    const char* nom;
    bool grille;
    QPoint relache;
    QPoint coinAttendu;
};

class PlacementMiroir : public ::testing::TestWithParam<CasGrille> {};

TEST_P(PlacementMiroir, CentreSurLePointAligneOuNon) {
    const CasGrille& c = GetParam();
    Banc banc({niveauSimple("Vide")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    if (!c.grille)
        e.mnuGrille->trigger();
    ASSERT_EQ(e.Grille, c.grille);
    cliquer(banc.programme().palette().tbtMiroir);
    // Cleared so that finding it true after the click shows that the placement itself asked for
    // the beam to be traced again.
    e.setRetracer(false);

    cliquerPlateau(e, c.relache);
    ASSERT_EQ(e.NbMiroirs(), 1);
    TMiroir* m = miroir(e, 0);
    EXPECT_TRUE(surPlateau(m));
    EXPECT_EQ(m->pos(), c.coinAttendu);
    EXPECT_EQ(m->Angle(), 0);
    EXPECT_TRUE(m->Edition);
    EXPECT_TRUE(e.Retracer());
    // The tool stays: the next click adds another mirror.
    EXPECT_EQ(e.Outil, 1);
    EXPECT_TRUE(banc.programme().palette().tbtMiroir->isChecked());
    cliquerPlateau(e, c.relache + QPoint(100, 0));
    EXPECT_EQ(e.NbMiroirs(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PlacementMiroir,
    ::testing::Values(CasGrille{"surLaGrille", true, {127, 58}, {100, 30}},
                      CasGrille{"sansGrille", false, {127, 58}, {107, 38}},
                      CasGrille{"surLaGrilleDejaAligne", true, {130, 60}, {110, 40}}),
    [](const auto& info) { return std::string(info.param.nom); });

// A release outside the board after a press inside it places the piece on the edge it passed,
// part of it on the board, however far the pointer went.
TEST(EditeurPlacement, UnRelachementHorsDuPlateauPoseLaPieceSurSonBord) {
    Banc banc({niveauSimple("Vide")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    cliquer(banc.programme().palette().tbtMiroir);
    // The handler is called directly because the points lie outside the board. The centre is held
    // to the edge: (-7, -13) becomes (0, 0), hence the corner (-20, -20), and (-3000, 900) becomes
    // (0, 600), hence (-20, 580).
    e.FormMouseUp(Qt::LeftButton, -7, -13);
    e.FormMouseUp(Qt::LeftButton, -3000, 900);
    ASSERT_EQ(e.NbMiroirs(), 2);
    EXPECT_EQ(e.Miroirs[0]->pos(), QPoint(-20, -20));
    EXPECT_EQ(e.Miroirs[1]->pos(), QPoint(-20, 580));
}

// A piece dragged far past an edge with the mouse stays where it can be grabbed: the press on
// the part of it still on the board drags it back.
TEST(EditeurPlacement, UnePieceGlisseeAuLoinResteAPortee) {
    Banc banc({niveauSimple("Loin", {{300, 300, 0}})});
    TfrmEditeur& e = ouvrirEditeur(banc);
    TMiroir* m = miroir(e, 0);
    // Both points are in the zone's pixels, not in board units, so callers convert them first with
    // surPiece or versEcran.
    const auto glisser = [&](QPoint depuis, QPoint vers) {
        QTest::mousePress(e.zone(), Qt::LeftButton, Qt::NoModifier, depuis);
        QTest::mouseMove(e.zone(), vers);
        QTest::mouseRelease(e.zone(), Qt::LeftButton, Qt::NoModifier, vers);
    };
    // Far above the window's top, beyond the board's.
    glisser(surPiece(m, {20, 20}), surPiece(m, {20, -2000}));
    EXPECT_EQ(m->pos(), QPoint(300, -20));
    // Its lower half is on the board, under the pointer.
    ASSERT_EQ(e.zone()->pieceEn(QPoint(320, 10)), m);
    glisser(e.zone()->versEcran(QPoint(320, 10)), e.zone()->versEcran(QPoint(420, 310)));
    // The press was 30 below the corner at y = -20. Keeping that offset would give (400, 280);
    // centring on the pointer gives 310 - 20 = 290.
    EXPECT_EQ(m->pos(), QPoint(400, 290)) << "its centre under the pointer";
}

// The flag is lowered before every click, so each tool has to raise it on its own. Slots and
// visible mirrors are both checked, since erasing the existing mirror would leave NbMiroirs at 1.
TEST(EditeurPlacement, BoutonDroitNePlaceRienMaisMarqueLeRayon) {
    Banc banc({niveauSimple("Vide", {{300, 300, 0}})});
    TfrmEditeur& e = ouvrirEditeur(banc);
    TfrmPalette& p = banc.programme().palette();
    for (QToolButton* outil : {p.tbtMiroir, p.tbtObsDestruct, p.tbtObsIndes, p.btnGomme}) {
        cliquer(outil);
        e.setRetracer(false);
        cliquerPlateau(e, {200, 100}, Qt::RightButton);
        EXPECT_TRUE(e.Retracer());
    }
    EXPECT_EQ(e.NbMiroirs(), 1);
    EXPECT_EQ(e.NbObstacles(), 0);
    EXPECT_EQ(miroirsVisibles(e), 1);
    // The arrow and the eraser place nothing either, even with the left button.
    for (QToolButton* outil : {p.tbtFleche, p.btnGomme}) {
        cliquer(outil);
        e.setRetracer(false);
        cliquerPlateau(e, {200, 100});
        EXPECT_TRUE(e.Retracer());
    }
    EXPECT_EQ(e.NbMiroirs(), 1);
    EXPECT_EQ(e.NbObstacles(), 0);
}

// The emitter and the target: one object each, placed again after the eraser took them, the
// tool falling back to the arrow.
struct CasPieceUnique {
    // The cases are built before any palette or editor exists, so they hold a pointer to member
    // for the button and a function for the piece, both applied to the real objects inside the
    // test.
    const char* nom;
    QToolButton* TfrmPalette::*bouton;
    PieceJeu* (*piece)(TfrmEditeur&);
};

class PieceUnique : public ::testing::TestWithParam<CasPieceUnique> {};

// The button's state follows the piece: disabled while it is on the board, enabled once it is
// erased, disabled again after the placing. Comparing pointers shows that the same object comes
// back rather than a second one.
TEST_P(PieceUnique, EffaceeReplaceeLeMemeObjetEtRetourALaFleche) {
    const CasPieceUnique& c = GetParam();
    Banc banc({niveau("Un", "UN", 60, {100, 200, 3, 42}, {600, 200, 2})});
    TfrmEditeur& e = ouvrirEditeur(banc);
    TfrmPalette& p = banc.programme().palette();
    QToolButton* bouton = p.*c.bouton;
    PieceJeu* avant = c.piece(e);
    ASSERT_FALSE(bouton->isEnabled());

    cliquer(p.btnGomme);
    cliquer(avant);
    EXPECT_FALSE(surPlateau(avant));
    EXPECT_TRUE(bouton->isEnabled());

    cliquer(bouton);
    ASSERT_NE(e.Outil, 0);
    // Qt sets this attribute when a widget is given its own cursor and clears it when the cursor
    // is unset, so it tells whether the zone still shows a tool's cursor.
    EXPECT_TRUE(e.zone()->testAttribute(Qt::WA_SetCursor));
    cliquerPlateau(e, {304, 207});
    EXPECT_EQ(c.piece(e), avant);
    EXPECT_TRUE(surPlateau(avant));
    EXPECT_TRUE(avant->Edition);
    // 40 x 40 pictures, centred on the point snapped to (300, 200).
    EXPECT_EQ(avant->pos(), QPoint(280, 180));
    EXPECT_FALSE(bouton->isEnabled());
    EXPECT_FALSE(bouton->isChecked());
    EXPECT_TRUE(p.tbtFleche->isChecked());
    EXPECT_EQ(e.Outil, 0);
    EXPECT_FALSE(e.zone()->testAttribute(Qt::WA_SetCursor));

    // Its button disabled, no second one can be chosen.
    cliquer(bouton);
    EXPECT_EQ(e.Outil, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PieceUnique,
    ::testing::Values(CasPieceUnique{"emetteur", &TfrmPalette::tbtEmetteur,
                                     [](TfrmEditeur& e) -> PieceJeu* { return laser(e); }},
                      CasPieceUnique{"cible", &TfrmPalette::tbtCible,
                                     [](TfrmEditeur& e) -> PieceJeu* { return cible(e); }}),
    [](const auto& info) { return std::string(info.param.nom); });

// Placing resets the emitter's angle and the target's kind to 0, whatever the level held, but the
// emitter keeps its time of 42. The eraser stays selected after the first piece, so one choice of
// the tool removes both.
TEST(EditeurPlacement, EmetteurReplaceVersLaDroiteSansToucherSonTemps) {
    Banc banc({niveau("Un", "UN", 60, {100, 200, 3, 42}, {600, 200, 2})});
    TfrmEditeur& e = ouvrirEditeur(banc);
    TfrmPalette& p = banc.programme().palette();
    cliquer(p.btnGomme);
    cliquer(laser(e));
    cliquer(cible(e));
    cliquer(p.tbtEmetteur);
    cliquerPlateau(e, {300, 200});
    EXPECT_EQ(laser(e)->Angle(), 0);
    EXPECT_EQ(laser(e)->Temps(), 42);
    cliquer(p.tbtCible);
    cliquerPlateau(e, {500, 200});
    EXPECT_EQ(cible(e)->Sorte(), 0);
}

// Erasing hides the mirror and keeps its slot, so the count stays at 3. The next mirror takes slot
// 1 with the same object; the table grows to 4 once no slot is free.
TEST(EditeurPlacement, UnMiroirEfficeLaisseSonSlotAuSuivant) {
    Banc banc({niveauSimple("Trois", {{100, 50, 0}, {150, 50, 0}, {200, 50, 0}})});
    TfrmEditeur& e = ouvrirEditeur(banc);
    TfrmPalette& p = banc.programme().palette();
    TMiroir* second = miroir(e, 1);
    cliquer(p.btnGomme);
    cliquer(second);
    EXPECT_FALSE(surPlateau(second));
    EXPECT_EQ(e.NbMiroirs(), 3);

    cliquer(p.tbtMiroir);
    cliquerPlateau(e, {400, 400});
    EXPECT_EQ(e.NbMiroirs(), 3);
    EXPECT_EQ(miroir(e, 1), second);
    EXPECT_TRUE(surPlateau(second));
    EXPECT_EQ(second->pos(), QPoint(380, 380));
    // Slot 3 is still empty, which shows that reusing slot 1 created no further object.
    EXPECT_EQ(miroir(e, 3), nullptr);

    cliquerPlateau(e, {450, 400});
    EXPECT_EQ(e.NbMiroirs(), 4);
    ASSERT_NE(miroir(e, 3), nullptr);
    EXPECT_TRUE(surPlateau(miroir(e, 3)));
}

// A mirror placed is a new mirror: in the slot of an erased one it comes out at 0 whatever
// the erased one's angle was.
struct CasAngle {
    const char* nom;
    std::vector<int> tours; // MAJAngle calls that bring the mirror to its angle before erasing
    int angleAvant;
    int angleAttendu;
};

class AngleReutilise : public ::testing::TestWithParam<CasAngle> {};

TEST_P(AngleReutilise, PlaceDansLeSlotDUnMiroirEfface) {
    const CasAngle& c = GetParam();
    Banc banc({niveauSimple("Un", {{100, 50, 0}})});
    TfrmEditeur& e = ouvrirEditeur(banc);
    TfrmPalette& p = banc.programme().palette();
    TMiroir* m = miroir(e, 0);
    for (int angle : c.tours)
        m->MAJAngle(angle);
    // Makes sure the mirror really left 0 before it is erased; otherwise the final 0 would say
    // nothing about a reset.
    ASSERT_EQ(m->Angle(), c.angleAvant);
    cliquer(p.btnGomme);
    cliquer(m);
    cliquer(p.tbtMiroir);
    cliquerPlateau(e, {300, 300});
    EXPECT_EQ(miroir(e, 0), m);
    EXPECT_EQ(m->Angle(), c.angleAttendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, AngleReutilise,
                         ::testing::Values(CasAngle{"de135", {45, 90, 135}, 135, 0},
                                           CasAngle{"de45", {45}, 45, 0},
                                           CasAngle{"de180", {45, 90, 135, 180}, 180, 0},
                                           CasAngle{"de300", {300}, 300, 0}),
                         [](const auto& info) { return std::string(info.param.nom); });

// The other way to get a mirror: no slot to reuse, so the object is new and its angle comes from
// its creation, not from a reset.
TEST(EditeurPlacement, UnMiroirNeufArriveA0) {
    Banc banc({niveauSimple("Vide")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    cliquer(banc.programme().palette().tbtMiroir);
    cliquerPlateau(e, {300, 300});
    ASSERT_EQ(e.NbMiroirs(), 1);
    EXPECT_EQ(miroir(e, 0)->Angle(), 0);
}

TEST(EditeurPlacement, ObstaclesDesDeuxSortesCentresSelonLeurImage) {
    Banc banc({niveauSimple("Vide")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    TfrmPalette& p = banc.programme().palette();
    // The grid is switched off so that the centring shows to the unit: a 30 x 30 picture released
    // at (203, 101) has its corner at (188, 86).
    e.mnuGrille->trigger();
    cliquer(p.tbtObsDestruct);
    cliquerPlateau(e, {203, 101});
    cliquer(p.tbtObsIndes);
    cliquerPlateau(e, {303, 101});
    ASSERT_EQ(e.NbObstacles(), 2);
    const QImage& obs2 = banc.programme().images().image(QStringLiteral("images/Obs2.bmp"));
    ASSERT_EQ(obs2.size(), QSize(30, 30));
    EXPECT_EQ(obstacle(e, 0)->Sorte(), 0);
    EXPECT_EQ(obstacle(e, 1)->Sorte(), 1);
    EXPECT_EQ(e.Obstacles[1]->image(), obs2);
    EXPECT_EQ(e.Obstacles[0]->pos(), QPoint(203 - 15, 101 - 15));
    EXPECT_EQ(e.Obstacles[1]->pos(), QPoint(303 - 15, 101 - 15));
    EXPECT_TRUE(e.Obstacles[1]->Edition);
    EXPECT_EQ(e.Outil, 5);
}

// Going to a smaller level lowers the count from 3 to 1 and hides the surplus objects without
// destroying them. The next block takes slot 1, right after the count, and the old object must
// take on the new kind, 1 instead of 0.
TEST(EditeurPlacement, UnSlotLaisseParUnNiveauPlusGrandEstRepris) {
    Banc banc({niveauSimple("Grand", {}, {{100, 300, 0}, {150, 300, 0}, {200, 300, 0}}),
               niveauSimple("Petit", {}, {{100, 300, 1}})});
    TfrmEditeur& e = ouvrirEditeur(banc);
    TObstacle* ancien = obstacle(e, 1);
    e.mnuSuivant->trigger();
    ASSERT_EQ(e.NbObstacles(), 1);
    ASSERT_FALSE(surPlateau(ancien));
    cliquer(banc.programme().palette().tbtObsIndes);
    cliquerPlateau(e, {400, 100});
    EXPECT_EQ(e.NbObstacles(), 2);
    EXPECT_EQ(obstacle(e, 1), ancien);
    EXPECT_TRUE(surPlateau(ancien));
    EXPECT_EQ(ancien->Sorte(), 1);
    EXPECT_TRUE(ancien->Edition);
}

// The tables' limits: 10 mirrors, and 99 obstacles (one short of the table, as ever).
struct CasLimite {
    // miroirs and obstacles are what the level holds at the start, the other two numbers what the
    // counts must be after one click with outil.
    const char* nom;
    int miroirs, obstacles;
    QToolButton* TfrmPalette::*outil;
    int miroirsAttendus, obstaclesAttendus;
};

class Limites : public ::testing::TestWithParam<CasLimite> {};

TEST_P(Limites, AuDelaRienNeSePlace) {
    const CasLimite& c = GetParam();
    std::vector<PieceStockee> miroirs, obstacles;
    for (int i = 0; i < c.miroirs; ++i)
        miroirs.push_back({static_cast<uint16_t>(50 + 45 * i), 50, 0});
    // Rows of 20, 32 apart: the 99th block, i = 98, lands at (606, 388). All of them stay clear of
    // (700, 120), where the click falls, so the click is on free board.
    for (int i = 0; i < c.obstacles; ++i)
        obstacles.push_back({static_cast<uint16_t>(30 + 32 * (i % 20)),
                             static_cast<uint16_t>(260 + 32 * (i / 20)),
                             static_cast<uint8_t>(i % 2)});
    Banc banc({niveauSimple("Plein", miroirs, obstacles)});
    TfrmEditeur& e = ouvrirEditeur(banc);
    cliquer(banc.programme().palette().*c.outil);
    e.setRetracer(false);
    cliquerPlateau(e, {700, 120});
    EXPECT_EQ(e.NbMiroirs(), c.miroirsAttendus);
    EXPECT_EQ(e.NbObstacles(), c.obstaclesAttendus);
    // A refused placement still asks for the beam to be traced again, as an accepted one does.
    EXPECT_TRUE(e.Retracer());
    // Counts pieces whose corner matches the click at (700, 120): (680, 100) for a mirror, (685,
    // 105) for an obstacle. From 9 mirrors to 10 that must find 1; from 10 to 10, none. Slots that
    // were never filled are null, hence the test before pos().
    int nouveaux = 0;
    for (const PieceJeu* m : e.Miroirs)
        nouveaux += m && m->pos() == QPoint(680, 100);
    for (const PieceJeu* o : e.Obstacles)
        nouveaux += o && o->pos() == QPoint(685, 105);
    EXPECT_EQ(nouveaux, (c.miroirsAttendus + c.obstaclesAttendus) - (c.miroirs + c.obstacles));
}

// Both limits are tried from either side: 9 mirrors accept a tenth and 10 refuse another, 98
// obstacles accept one more and 99 refuse it with either kind of block.
INSTANTIATE_TEST_SUITE_P(
    Cas, Limites,
    ::testing::Values(CasLimite{"onziemeMiroir", 10, 0, &TfrmPalette::tbtMiroir, 10, 0},
                      CasLimite{"dixiemeMiroir", 9, 0, &TfrmPalette::tbtMiroir, 10, 0},
                      CasLimite{"centiemeObstacle", 0, 99, &TfrmPalette::tbtObsDestruct, 0, 99},
                      CasLimite{"centiemeIndestructible", 0, 99, &TfrmPalette::tbtObsIndes, 0, 99},
                      CasLimite{"quatreVingtDixNeuvieme", 0, 98, &TfrmPalette::tbtObsIndes, 0, 99}),
    [](const auto& info) { return std::string(info.param.nom); });

// Adding a level hides the three mirrors but leaves the count at 3, unlike a move to a smaller
// saved level, which lowers it. Two placings therefore take slots 0 and 1 in turn, and the third
// object stays hidden without the count changing.
TEST(EditeurPlacement, LesMiroirsDUnNiveauAjouteReprennentLesSlotsDansLOrdre) {
    Banc banc({niveauSimple("Un", {{100, 50, 0}, {150, 50, 0}, {200, 50, 0}})});
    TfrmEditeur& e = ouvrirEditeur(banc);
    const TMiroir* anciens[] = {miroir(e, 0), miroir(e, 1), miroir(e, 2)};
    e.mnuAjout->trigger();
    ASSERT_EQ(miroirsVisibles(e), 0);
    ASSERT_EQ(e.NbMiroirs(), 3);
    cliquer(banc.programme().palette().tbtMiroir);
    cliquerPlateau(e, {300, 300});
    cliquerPlateau(e, {400, 300});
    EXPECT_EQ(e.NbMiroirs(), 3);
    EXPECT_TRUE(surPlateau(anciens[0]));
    EXPECT_TRUE(surPlateau(anciens[1]));
    EXPECT_FALSE(surPlateau(anciens[2]));
    EXPECT_EQ(anciens[0]->pos(), QPoint(280, 280));
    EXPECT_EQ(anciens[1]->pos(), QPoint(380, 280));
}

} // namespace
} // namespace brivanto::test
