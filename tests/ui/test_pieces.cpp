// The pieces' own behaviour on a real board: turning, dragging, the emitter's time, the
// obstacle's countdown (the time passed by the test, as the play window's timer passes it).

#include "Banc.h"
#include "test_editeur_commun.h"

#include "editor/TfrmEditeur.h"
#include "game/TfrmBrivanto.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

namespace brivanto::test {
namespace {

const EtatsPointeur Gauche = BoutonGauche;

// Pieces are addressed by their order here: obstacle 0, of kind 0, can be blown up, while obstacle
// 1, of kind 1, cannot. The emitter has only 3 seconds so that a test can use them up, and the
// level's 60 outlast every wait in these tests, so no loss interrupts them.
Niveau niveauDeBase() {
    return niveau("Base", "BASE", 60, {100, 200, 0, 3}, {600, 100, 0}, {{300, 200, 0}},
                  {{400, 400, 0}, {450, 400, 1}});
}

struct Plateau : ::testing::Test {
    // banc must stay declared before jeu: members are initialised in order of declaration, and jeu
    // is bound to a window that banc provides.
    Banc banc{{niveauDeBase()}};
    TfrmBrivanto& jeu = banc.fenetreJeu();
    void SetUp() override { jeu.ChargeNiveau(1); }
    // The same level on the editor's board, where the pieces are in edit mode.
    TfrmEditeur& editeur(bool grille) {
        TfrmEditeur& e = ouvrirEditeur(banc);
        // The menu item toggles, so it is triggered only when its state differs from the one asked
        // for; an unconditional trigger would invert a grid that is already right.
        if (e.mnuGrille->isChecked() != grille)
            e.mnuGrille->trigger();
        return e;
    }
};

// --- Mirror ----------------------------------------------------------------------------------

struct CasCurseur {
    // The pointer's position is relative to the mirror's own corner, not to the board, and the
    // mirror's centre is near (20, 20). So (20, -30) lies straight above it and (-30, 20) straight
    // to its left.
    int x, y;
    int attendu; // the angle asked of MAJAngle, from a mirror at 0
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasCurseur; without it a failing case would be shown as raw bytes.
void PrintTo(const CasCurseur& c, std::ostream* os) {
    *os << "curseur " << c.x << "," << c.y;
}

class TourneVersLeCurseur : public ::testing::TestWithParam<CasCurseur> {};

TEST_P(TourneVersLeCurseur, EnJeuLeBoutonGaucheSeul) {
    Banc banc({niveauDeBase()});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    jeu.ChargeNiveau(1);
    TMiroir* m = miroir(jeu, 0);
    ASSERT_EQ(m->Angle(), 0);
    // The check below reads the angle after the face rule has been applied, so opposite directions
    // give the same result: right (0) and left (180) both end at 0, up-right (45) and down-left
    // (225) both end at 45.
    m->UMouseMove(Gauche, GetParam().x, GetParam().y);
    // The face rule then keeps the face: from 0, 90 becomes 270 and 270 becomes 90.
    EXPECT_EQ(m->Angle(), GetParam().attendu);
    EXPECT_TRUE(jeu.Retracer());
}

INSTANTIATE_TEST_SUITE_P(Directions, TourneVersLeCurseur,
                         ::testing::Values(CasCurseur{60, 20, 0}, CasCurseur{20, -30, 270},
                                           CasCurseur{-30, 20, 0}, CasCurseur{20, 70, 90},
                                           CasCurseur{80, 22, 0},   // 358 degrees: 0
                                           CasCurseur{60, -20, 45}, // up-right
                                           CasCurseur{-20, 60, 45}));

TEST_F(Plateau, EnJeuSansLeBoutonGaucheSeulRienNeTourne) {
    TMiroir* m = miroir(jeu, 0);
    const int cas[] = {0,
                       BoutonGauche | ToucheShift,
                       BoutonGauche | ToucheCtrl,
                       BoutonGauche | ToucheAlt,
                       BoutonGauche | BoutonDroit,
                       BoutonDroit};
    for (int e : cas) {
        // Lowered on each pass, otherwise the mark left by the previous move would satisfy the
        // check on Retracer().
        jeu.setRetracer(false);
        // The pointer is straight above the centre, where the left button alone would turn the
        // mirror to 270; an angle still at 0 therefore shows that the combination was refused.
        m->UMouseMove(static_cast<EtatsPointeur>(e), 20, -30);
        EXPECT_EQ(m->Angle(), 0);
        EXPECT_TRUE(jeu.Retracer()) << "every move marks the beam";
    }
}

struct CasGrille {
    int x;
    int deplacement;
};

void PrintTo(const CasGrille& c, std::ostream* os) {
    *os << "x " << c.x;
}

class GlisserSurLaGrille : public ::testing::TestWithParam<CasGrille> {};

TEST_P(GlisserSurLaGrille, LeMiroirAvanceParPasDeDix) {
    Banc banc({niveauDeBase()});
    TfrmEditeur& e = ouvrirEditeur(banc);
    // The editor opens with the grid on, and the expected steps depend on it.
    ASSERT_TRUE(e.Grille);
    TMiroir* m = miroir(e, 0);
    m->UMouseMove(Gauche, GetParam().x, 20);
    EXPECT_EQ(m->Left(), 300 + GetParam().deplacement);
    EXPECT_EQ(m->Top(), 200);
}

// The pointer is cut to a multiple of ten towards zero, then the centre, at 20, is brought under
// it. 27 becomes 20 and nothing moves; 35 becomes 30, a shift of 10; both 5 and -5 become 0, a
// shift of -20, where rounding down would take -5 to -10 and shift by -30.
INSTANTIATE_TEST_SUITE_P(Cas, GlisserSurLaGrille,
                         ::testing::Values(CasGrille{27, 0}, CasGrille{35, 10}, CasGrille{5, -20},
                                           CasGrille{-5, -20}, CasGrille{20, 0}));

TEST_F(Plateau, EnEditionCtrlTourneEtMontreLeCurseurDeRotation) {
    TMiroir* m = miroir(editeur(false), 0);
    m->UMouseMove(ToucheCtrl, 20, -30);
    EXPECT_EQ(m->curseur(), 2);
    EXPECT_EQ(m->Angle(), 0) << "Ctrl alone only shows the cursor";
    EXPECT_EQ(m->pos(), QPoint(300, 200));
    m->UMouseMove(ToucheCtrl | BoutonGauche, 20, -30);
    EXPECT_EQ(m->Angle(), 270);
    EXPECT_EQ(m->pos(), QPoint(300, 200));
    m->UMouseMove(EtatsPointeur{0}, 20, 20);
    EXPECT_EQ(m->curseur(), 0);
    // Without the grid, the centre follows the pointer exactly.
    m->UMouseMove(Gauche, 27, 13);
    // The shift is the pointer less the centre at (20, 20): 27 - 20 gives +7 and 13 - 20 gives -7.
    EXPECT_EQ(m->pos(), QPoint(307, 193));
}

TEST_F(Plateau, LaGommeEffaceEnEditionSeulement) {
    TMiroir* m = miroir(jeu, 0);
    jeu.Outil = 6;
    m->UserClick();
    EXPECT_TRUE(m->isVisible()) << "play mode: nothing";
    TfrmEditeur& e = editeur(true);
    // The editor has its own pieces, so the pointer to the play window's mirror cannot be used for
    // this part.
    m = miroir(e, 0);
    e.Outil = 1;
    m->UserClick();
    EXPECT_TRUE(m->isVisible());
    e.Outil = 6;
    m->UserClick();
    EXPECT_FALSE(m->isVisible());
    // Erasing hides the mirror but leaves it in the count, so NbMiroirs() is not the number of
    // visible mirrors.
    EXPECT_EQ(e.NbMiroirs(), 1);
}

// --- Emitter ---------------------------------------------------------------------------------

TEST_F(Plateau, LEmetteurDepenseSonTempsSeulementAllume) {
    TLaser* l = laser(jeu);
    ASSERT_EQ(l->Temps(), 3);
    l->UserClick();
    EXPECT_TRUE(l->Actif());
    EXPECT_TRUE(jeu.Retracer());
    jeu.avancer(2000);
    l->UserClick();
    EXPECT_FALSE(l->Actif());
    EXPECT_EQ(l->Temps(), 1);
    jeu.avancer(3000);
    EXPECT_EQ(l->Temps(), 1) << "off, it spends nothing";
    l->UserClick();
    // Only 1 second is left for these 2, and the time must stop at 0 rather than go below it.
    jeu.avancer(2000);
    EXPECT_EQ(l->Temps(), 0);
    // Used up: a click cannot switch it on again.
    l->ChangeActif(false);
    // The emitter has just been forced off, so this click can only be an attempt to switch it on,
    // not a switch-off that would pass the check by itself.
    l->UserClick();
    EXPECT_FALSE(l->Actif());
}

TEST(Emetteur, UnTempsIllimiteNeDecomptePas) {
    Niveau illimite = niveauDeBase();
    illimite.emetteur.temps = 255;
    Banc banc({illimite});
    banc.fenetreJeu().ChargeNiveau(1);
    TLaser* l = laser(banc.fenetreJeu());
    l->ChangeActif(true);
    // Longer than the base level's 3 seconds, so a countdown that ignored the value 255 would
    // show.
    banc.fenetreJeu().avancer(5000);
    EXPECT_EQ(l->Temps(), 255);
    EXPECT_TRUE(l->Actif());
}

TEST_F(Plateau, LImageDeLEmetteurSuitSonOrientation) {
    TfrmEditeur& e = editeur(true);
    e.niveau().orienterEmetteur(270, 3, banc.programme().images());
    e.actualiser();
    EXPECT_EQ(laser(e)->Angle(), 270);
    EXPECT_EQ(e.Laser->image(),
              banc.programme().images().image(QStringLiteral("images/Laser4.bmp")));
}

TEST_F(Plateau, DoubleClicEnJeuBasculeUneSeuleFois) {
    TLaser* l = laser(jeu);
    l->UserClick();
    // If the double-click handler toggled as well, it would undo the click before it and leave the
    // emitter off.
    l->UserDblClick();
    EXPECT_TRUE(l->Actif());
}

TEST_F(Plateau, LEmetteurNeGlisseQuEnEditionAuBoutonGauche) {
    TLaser* l = laser(jeu);
    l->UserMouseMove(Gauche, 35, 35);
    EXPECT_EQ(l->pos(), QPoint(100, 200));
    TfrmEditeur& e = editeur(false);
    l = laser(e);
    l->UserMouseMove(BoutonGauche | ToucheCtrl, 35, 35);
    EXPECT_EQ(l->pos(), QPoint(100, 200));
    // Lowered so that the mark checked below can only come from this drag, not from the refused
    // one or from opening the editor.
    e.setRetracer(false);
    l->UserMouseMove(Gauche, 35, 35);
    EXPECT_EQ(l->pos(), QPoint(115, 215));
    EXPECT_TRUE(e.Retracer());
}

TEST_F(Plateau, LaCibleGlisseSurLaGrilleEtGardeSaSorte) {
    TCible* c = cible(editeur(true));
    const QSize taille = c->size();
    c->UserMouseMove(Gauche, 7, 23);
    // (7, 23) is taken as (0, 20): the centre comes under that point.
    EXPECT_EQ(c->pos(), QPoint(600 - taille.width() / 2, 100 + 20 - taille.height() / 2));
    EXPECT_EQ(c->Sorte(), 0);
    EXPECT_EQ(c->size(), taille);
    // Without the left button the target must stay where the first drag put it, hence the same
    // expected position.
    c->UserMouseMove(BoutonDroit, 30, 30);
    EXPECT_EQ(c->pos(), QPoint(600 - taille.width() / 2, 100 + 20 - taille.height() / 2));
}

// --- Obstacle --------------------------------------------------------------------------------

QImage imageDe(Banc& b, const char* nom) {
    return b.programme().images().image(QString::fromLatin1(nom));
}

TEST_F(Plateau, LObstacleExploseEnVingtImagesAvecUnePause) {
    TObstacle* o = obstacle(jeu, 0);
    ModeleJeu& m = jeu.session().modele();
    // The emitter stays off, so the redraw tick traces nothing and only the calls to destruction()
    // start or pause the countdown.
    m.destruction(0, true);
    EXPECT_TRUE(m.decompteEnMarche(0));
    jeu.avancer(1000); // ten frames of 100 ms
    EXPECT_EQ(o->Compteur(), 10);
    // The image number is 21 less the counter: 10 gives expl11, 9 gives expl12 and 0 gives expl21.
    EXPECT_EQ(o->image(), imageDe(banc, "images/expl11.bmp"));
    m.destruction(0, false);
    jeu.avancer(3000);
    EXPECT_EQ(o->Compteur(), 10);
    EXPECT_EQ(o->image(), imageDe(banc, "images/expl11.bmp")) << "the paused frame stays";
    m.destruction(0, true);
    jeu.avancer(100);
    EXPECT_EQ(o->image(), imageDe(banc, "images/expl12.bmp"));
    // Eight more frames bring the counter from 9 to 1, the last value at which the obstacle is
    // still visible.
    jeu.avancer(800);
    EXPECT_TRUE(o->isVisible());
    jeu.setRetracer(false);
    jeu.avancer(100);
    EXPECT_EQ(o->Compteur(), 0);
    EXPECT_EQ(o->image(), imageDe(banc, "images/expl21.bmp"));
    EXPECT_FALSE(o->isVisible());
    EXPECT_FALSE(m.decompteEnMarche(0));
    // The end of the explosion must mark the beam for tracing, since the way it blocked is now
    // open; the flag was lowered just before the last frame to prove it.
    EXPECT_TRUE(jeu.Retracer());
    m.destruction(0, true);
    EXPECT_FALSE(m.decompteEnMarche(0)) << "a destroyed obstacle stays destroyed";

    // A new load brings it back intact.
    jeu.ChargeNiveau(1);
    // The pointer taken before the reload is still used: loading a level resets the same piece,
    // with the full 20 frames, which is two seconds at 100 ms each.
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(o->Compteur(), 20);
    EXPECT_EQ(o->image(), imageDe(banc, "images/Obs1.bmp"));
}

TEST_F(Plateau, LObstacleIndestructibleNeDecompteJamais) {
    TObstacle* o = obstacle(jeu, 1);
    jeu.session().modele().destruction(1, true);
    EXPECT_FALSE(jeu.modele().decompteEnMarche(1));
    // Longer than the two seconds that destroy an ordinary obstacle, so an image still unchanged
    // means that no frame was played.
    jeu.avancer(3000);
    EXPECT_EQ(o->image(), imageDe(banc, "images/Obs2.bmp"));
}

TEST_F(Plateau, LaGommeCacheLObstacle) {
    TfrmEditeur& e = editeur(true);
    TObstacle* o = obstacle(e, 0);
    e.Outil = 6;
    o->UserClick();
    EXPECT_FALSE(o->isVisible());
}

} // namespace
} // namespace brivanto::test
