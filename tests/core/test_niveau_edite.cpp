// The editor's level model: what the tools do on the free board, which slot a new piece
// takes, and the level it gives back to the file.

#include "core/NiveauEdite.h"
#include "core/NomsImages.h"

#include "banc_bmp.h"
#include "fabrique_niveau.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace brivanto {
namespace {

namespace fs = std::filesystem;

// Pictures of known sizes in a folder of the test's own; the emitter pointing up is taller.
struct NiveauEditeEssai : ::testing::Test {
    fs::path dossier;
    // GoogleTest builds a new fixture for each test, so the level starts empty and no piece is
    // carried over from one test to the next.
    NiveauEdite n;

    void SetUp() override {
        // The test's own name is part of the folder name, so tests of this fixture running side by
        // side do not delete each other's pictures in TearDown.
        dossier =
            fs::temp_directory_path() /
            ("niveau_edite_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dossier / "images");
        const auto bmp = [&](const std::string& nom, int l, int h) {
            banc::ecrireOctets(dossier / nom, banc::octetsBmp(l, h));
        };
        bmp(nomImageLaser(0), 40, 40);
        // The sizes differ on purpose: a box of 30 x 50 shows that the picture for 90 degrees was
        // read, and a width of 20 instead of 30 shows that the obstacle took the picture of kind
        // 1.
        bmp(nomImageLaser(90), 30, 50);
        bmp(nomImageCible(0), 40, 40);
        bmp(nomImageObstacle(0), 30, 30);
        bmp(nomImageObstacle(1), 20, 20);
    }
    void TearDown() override { fs::remove_all(dossier); }

    // Plays one release of the mouse button at (x, y) with the given tool and returns the tool
    // held afterwards. The sizes object is built again on each call, so it carries nothing from
    // one release to the next; the test that deletes a picture between two releases counts on
    // that.
    uint8_t relacher(uint8_t outil, int x, int y, bool grille = false, bool gauche = true) {
        TaillesBmp tailles(dossier);
        return n.relacher(outil, gauche, x, y, grille, tailles);
    }
    const Plateau& p() const { return n.plateau(); }
};

// The picture is 40 x 40, so off the grid the corner is 127 - 20 = 107 and 58 - 20 = 38. On the
// grid the centre comes down to the tens below, (120, 50), which puts the corner at (100, 30). The
// two mirrors overlap and still take two slots.
TEST_F(NiveauEditeEssai, UnMiroirSePoseCentreSurLeRelachementAlignableSurLaGrille) {
    relacher(OutilMiroir, 127, 58, true);
    relacher(OutilMiroir, 127, 58, false);
    ASSERT_EQ(p().nbMiroirs, 2);
    EXPECT_EQ(p().miroirs[0].boite.gauche, 100);
    EXPECT_EQ(p().miroirs[0].boite.haut, 30);
    EXPECT_EQ(p().miroirs[1].boite.gauche, 107);
    EXPECT_EQ(p().miroirs[1].boite.haut, 38);
    EXPECT_EQ(p().miroirs[1].angle, 0);
    EXPECT_TRUE(p().retracer);
}

TEST_F(NiveauEditeEssai, UnAutreBoutonNePoseRienMaisRetraceLeRayon) {
    // Cleared first, so that the last check can tell that the release itself set the mark. The
    // tool comes back unchanged because nothing was placed.
    n.plateau().retracer = false;
    EXPECT_EQ(relacher(OutilMiroir, 100, 100, false, false), OutilMiroir);
    EXPECT_EQ(p().nbMiroirs, 0);
    EXPECT_TRUE(p().retracer);
}

TEST_F(NiveauEditeEssai, UnMiroirPoseRemplitLePremierSlotEfface) {
    for (int x : {100, 200, 300}) {
        relacher(OutilMiroir, x, 100);
    }
    // Leaves slot 1 at an angle other than 0 before it is erased; otherwise the final check on the
    // angle would pass even if the slot kept its old value.
    n.plateau().tournerMiroir(1, 135);
    n.plateau().effacer({SortePiece::Miroir, 1});
    // Erasing hides the piece without closing the gap, so the count is one of slots in use, hidden
    // ones included. The mirrors after it keep their indices, and the next one placed goes into
    // the hole: 400 - 20 = 380 for its left side.
    EXPECT_EQ(p().nbMiroirs, 3);
    relacher(OutilMiroir, 400, 400);
    EXPECT_EQ(p().nbMiroirs, 3);
    EXPECT_TRUE(p().miroirs[1].boite.visible);
    EXPECT_EQ(p().miroirs[1].boite.gauche, 380);
    // A new mirror, whatever the erased one's angle was.
    EXPECT_EQ(p().miroirs[1].angle, 0);
}

// One mirror more than the table holds is released, and the extra one is dropped without an error.
TEST_F(NiveauEditeEssai, LesPlacesSontComptees) {
    for (int i = 0; i < MaxMiroirs + 1; ++i) {
        relacher(OutilMiroir, 50 + 10 * i, 100);
    }
    EXPECT_EQ(p().nbMiroirs, MaxMiroirs);
    for (int i = 0; i < MaxObstacles; ++i) {
        relacher(i % 2 ? OutilObsIndes : OutilObsDestruct, 5 * i, 300);
    }
    // MaxObstacles releases fill MaxObstacles - 1 slots: the last release places nothing. Odd
    // indices were placed with the steel tool, hence the kind and the 20 pixel width expected of
    // obstacle 1.
    EXPECT_EQ(p().nbObstacles, MaxObstacles - 1);
    EXPECT_EQ(p().sortesObstacles[1], SorteIndestructible);
    EXPECT_EQ(p().obstacles[1].largeur, 20);
}

TEST_F(NiveauEditeEssai, LEmetteurEtLaCibleSePosentUneFoisEtRendentLaFleche) {
    EXPECT_FALSE(n.emetteurPresent());
    // A level has one emitter, so placing it hands back the arrow and the next release cannot
    // place a second. The corner is 100 - 20 = 80.
    EXPECT_EQ(relacher(OutilEmetteur, 100, 100), OutilFleche);
    EXPECT_TRUE(n.emetteurPresent());
    EXPECT_EQ(p().emetteur.gauche, 80);
    EXPECT_EQ(p().angleEmetteur, 0);
    EXPECT_EQ(relacher(OutilCible, 300, 100), OutilFleche);
    EXPECT_TRUE(n.ciblePresente());
    n.plateau().effacer({SortePiece::Cible, 0});
    EXPECT_FALSE(n.ciblePresente());
}

TEST_F(NiveauEditeEssai, UneImageIllisibleNeChangeRien) {
    relacher(OutilObsIndes, 100, 100);
    // The first release worked with this picture, so the failure below comes from its removal. The
    // size has to be read before a slot is taken or a piece shown: when the read throws, the count
    // stays at 1 and the target stays absent.
    fs::remove(dossier / nomImageObstacle(1));
    n.plateau().retracer = false;
    EXPECT_THROW(relacher(OutilObsIndes, 200, 200), ErreurImage);
    EXPECT_EQ(p().nbObstacles, 1);
    fs::remove(dossier / nomImageCible(0));
    EXPECT_THROW(relacher(OutilCible, 200, 200), ErreurImage);
    EXPECT_FALSE(n.ciblePresente());
}

TEST_F(NiveauEditeEssai, LaBoiteDLaserSuitSonOrientation) {
    relacher(OutilEmetteur, 100, 100);
    TaillesBmp tailles(dossier);
    // Turning the emitter reads the size of the picture for the new angle and keeps the left side
    // where it was. The width goes from 40 to 30 with the left at 80, so the centre moves from 100
    // to 95 across.
    n.orienterEmetteur(90, 12, tailles);
    EXPECT_EQ(p().angleEmetteur, 90);
    EXPECT_EQ(p().tempsEmetteur, 12);
    EXPECT_EQ(p().emetteur.largeur, 30);
    EXPECT_EQ(p().emetteur.hauteur, 50);
    EXPECT_EQ(p().emetteur.gauche, 80);
}

TEST_F(NiveauEditeEssai, UnNiveauIntactSeRedonneOctetPourOctet) {
    // Stored at 135 and 45: shown at 315 and 45.
    const Niveau depart = Fabrique(100, 200, 90, 300, 20)
                              .miroir(300, 200, 135)
                              .miroir(500, 200, 45)
                              .obstacle(50, 50, Destructible);
    n.charger(depart, TaillesPieces{});
    // The angle on show is not the one stored: 135 is turned to its opposite, 315. The level given
    // back must still hold the stored value, so saving a level nobody touched changes nothing in
    // it.
    EXPECT_EQ(p().miroirs[0].angle, 315);
    EXPECT_EQ(n.versNiveau(), depart);
    EXPECT_EQ(n.titre, "Essai");

    n.plateau().tournerMiroir(1, 50);
    n.plateau().effacer({SortePiece::Obstacle, 0});
    n.plateau().glisser({SortePiece::Miroir, 0}, -400, 0, false);
    // The stored value is the angle divided by 5. The first mirror keeps 135 / 5 = 27 although it
    // shows 315, while the second, turned from 45 to 50, gives 10. The erased obstacle is left out
    // of the level, though its slot remains on the board.
    const Niveau apres = n.versNiveau();
    ASSERT_EQ(apres.miroirs.size(), 2u);
    EXPECT_EQ(apres.miroirs[0].valeur, 27); // moved, not turned
    EXPECT_EQ(apres.miroirs[0].gauche, 0);  // dragged beyond the left edge
    EXPECT_EQ(apres.miroirs[1].valeur, 10);
    EXPECT_TRUE(apres.obstacles.empty());
}

TEST_F(NiveauEditeEssai, UnNouveauNiveauEstVide) {
    n.charger(Fabrique(100, 200, 0, 300, 20).miroir(300, 200), TaillesPieces{});
    // Emptying hides the pieces and clears the texts and the time, as opposed to building a new
    // model; the slots used so far stay counted.
    n.vider();
    EXPECT_FALSE(n.emetteurPresent());
    EXPECT_FALSE(n.ciblePresente());
    EXPECT_FALSE(p().miroirs[0].boite.visible);
    EXPECT_EQ(p().nbMiroirs, 1); // the slot waits for the next mirror
    EXPECT_TRUE(n.titre.empty());
    EXPECT_EQ(n.tpsNiveau, 0);
}

// The eraser is the one tool a click on a piece answers to, whatever the piece.
TEST_F(NiveauEditeEssai, LaGommeEfface) {
    n.charger(Fabrique(100, 200, 0, 300, 20).miroir(300, 200).obstacle(50, 50, Destructible),
              TaillesPieces{});
    const RefPiece pieces[] = {{SortePiece::Miroir, 0},
                               {SortePiece::Obstacle, 0},
                               {SortePiece::Emetteur, 0},
                               {SortePiece::Cible, 0}};
    for (const RefPiece& piece : pieces) {
        // Goes through the tool numbers from the arrow up to just before the eraser, so it depends
        // on the eraser's number being higher than those of the tools to be checked.
        for (uint8_t outil = OutilFleche; outil < OutilGomme; ++outil)
            EXPECT_FALSE(n.cliquer(piece, outil));
        EXPECT_TRUE(p().boite(piece).visible);
        n.plateau().retracer = false;
        EXPECT_TRUE(n.cliquer(piece, OutilGomme));
        EXPECT_FALSE(p().boite(piece).visible);
        EXPECT_TRUE(p().retracer) << "the beam is traced again without it";
        EXPECT_FALSE(n.cliquer(piece, OutilGomme)) << "gone already";
    }
    EXPECT_EQ(p().nbMiroirs, 1);
    EXPECT_EQ(p().nbObstacles, 1);
    // Both the emitter and the target are gone by now; the emitter is the one reported because it
    // comes first in the order of the checks.
    EXPECT_EQ(pieceManquante(n)->manque, Manque::Emetteur);
}

// Dragging moves a piece's centre to the pointer with the left button alone; Ctrl turns a
// mirror instead; any other state changes nothing (a mirror still marks the beam).
TEST_F(NiveauEditeEssai, LePointeurDeplaceOuTourne) {
    n.charger(Fabrique(100, 200, 0, 300, 20).miroir(300, 200).obstacle(50, 50, Destructible),
              TaillesPieces{});
    const RefPiece miroir{SortePiece::Miroir, 0};
    const RefPiece obstacle{SortePiece::Obstacle, 0};
    n.plateau().retracer = false;
    // The pointer's position is relative to the piece's top left corner, as the later moves show.
    // Ctrl without the left button turns nothing, yet the mirror marks the beam to be traced
    // again.
    EXPECT_FALSE(n.pointeurSur(miroir, ToucheCtrl, 30, 5, true));
    EXPECT_TRUE(p().retracer);
    // Straight above the centre asks for 90 degrees; the face rule takes the opposite, 270. The
    // mirror turns where it stands, so its left side stays at 300.
    EXPECT_TRUE(n.pointeurSur(miroir, ToucheCtrl | BoutonGauche, 20, -30, true));
    EXPECT_EQ(p().miroirs[0].angle, 270);
    EXPECT_EQ(p().miroirs[0].boite.gauche, 300);
    EXPECT_TRUE(n.pointeurSur(miroir, BoutonGauche, 35, 20, true)); // 35 snaps to 30: +10
    EXPECT_EQ(p().miroirs[0].boite.gauche, 310);
    EXPECT_FALSE(n.pointeurSur(miroir, BoutonGauche, 27, 20, true)) << "27 snaps to 20: no move";
    for (EtatsPointeur etats : {EtatsPointeur{0}, EtatsPointeur(BoutonGauche | ToucheShift),
                                EtatsPointeur(BoutonGauche | ToucheCtrl), BoutonDroit}) {
        n.plateau().retracer = false;
        EXPECT_FALSE(n.pointeurSur(obstacle, etats, 100, 100, false)) << int{etats};
        EXPECT_FALSE(p().retracer);
    }
    // The obstacle is 30 x 30, its centre 15 from its corner: 50 + 7 - 15 = 42 across and 50 + 23
    // - 15 = 58 down.
    EXPECT_TRUE(n.pointeurSur(obstacle, BoutonGauche, 7, 23, false));
    EXPECT_EQ(p().obstacles[0].gauche, 42);
    EXPECT_EQ(p().obstacles[0].haut, 58);
    EXPECT_TRUE(p().retracer);
}

// However far past an edge the pointer places or drags a piece, the piece's centre stops on
// that edge: part of it stays on the board, where the designer can grab it again. Within the
// board the centre comes under the pointer.
TEST_F(NiveauEditeEssai, UnePiecePoseeOuGlisseeResteAPortee) {
    struct Cas {
        const char* nom;
        int x, y;             // the pointer on the board
        int centreX, centreY; // where the piece's centre ends
    };
    // The coordinates given as numbers are multiples of ten, so snapping to the grid does not
    // shift them and one expected centre serves with and without the grid. On the left edge a
    // centre at 0 means a corner at -20 for a piece 40 wide.
    const Cas cas[] = {
        {"dedans", 20, 220, 20, 220},
        {"gauche", -700, 220, 0, 220},
        {"haut", 320, -800, 320, 0},
        {"droite", 2300, 220, LargeurPlateau, 220},
        {"bas", 320, 2200, 320, HauteurPlateau},
        {"coin", -700, -800, 0, 0},
    };
    const std::pair<RefPiece, uint8_t> pieces[] = {{{SortePiece::Miroir, 0}, OutilMiroir},
                                                   {{SortePiece::Obstacle, 0}, OutilObsIndes},
                                                   {{SortePiece::Emetteur, 0}, OutilEmetteur},
                                                   {{SortePiece::Cible, 0}, OutilCible}};
    for (const Cas& c : cas) {
        for (const auto& [piece, outil] : pieces) {
            for (const bool grille : {false, true}) {
                for (const bool glisse : {false, true}) {
                    SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(int(piece.sorte)) +
                                 (grille ? " grille" : "") + (glisse ? " glissee" : " posee"));
                    // Every piece with its corner at (300, 200).
                    n.charger(
                        Fabrique(300, 200, 0, 300, 200).miroir(300, 200).obstacle(300, 200, 1),
                        TaillesPieces{});
                    if (glisse) {
                        // A drag takes the pointer relative to the piece's corner, so (300, 200)
                        // is subtracted from the position on the board.
                        n.pointeurSur(piece, BoutonGauche, c.x - 300, c.y - 200, grille);
                    } else {
                        // Without this the emitter and target tools would place nothing, since
                        // their piece is already there. It also frees slot 0, where the released
                        // mirror or obstacle is then looked up.
                        n.vider();
                        relacher(outil, c.x, c.y, grille);
                    }
                    const Boite& b = p().boite(piece);
                    ASSERT_TRUE(b.visible);
                    EXPECT_EQ(b.gauche + b.largeur / 2, c.centreX);
                    EXPECT_EQ(b.haut + b.hauteur / 2, c.centreY);
                }
            }
        }
    }
}

// The emitter's and the target's tools place the level's one piece: with it on the board, in
// whatever way it came back, the arrow takes over and a release places nothing.
TEST_F(NiveauEditeEssai, LOutilDUnePieceDejaPoseeRendLaFleche) {
    relacher(OutilCible, 300, 100);
    EXPECT_EQ(n.outilPossible(OutilCible), OutilFleche);
    EXPECT_EQ(n.outilPossible(OutilEmetteur), OutilEmetteur);
    EXPECT_EQ(n.outilPossible(OutilMiroir), OutilMiroir);
    // The whole box is copied, so the comparison after the refused release covers size and
    // visibility as well as position.
    const Boite avant = p().cible;
    EXPECT_EQ(relacher(OutilCible, 600, 400), OutilFleche);
    EXPECT_EQ(p().cible, avant) << "the target stays where it is";
    n.plateau().effacer({SortePiece::Cible, 0});
    EXPECT_EQ(n.outilPossible(OutilCible), OutilCible);
}

TEST_F(NiveauEditeEssai, LeRayonNeSeTraceQuAuNiveauCompletEtAfficheQuandIlLeFaut) {
    n.charger(Fabrique(100, 200, 0, 300, 20).miroir(300, 200), TaillesPieces{});
    // Sets the angle as given; a turn through the face rule could end at the opposite angle, 45,
    // instead.
    n.plateau().amenerMiroir(0, 225); // up to the target
    // A tick with the board not on show traces nothing and leaves the mark set, so the beam is
    // traced at the first tick that does show it. That tick clears the mark, which is why the one
    // after it returns false.
    EXPECT_FALSE(n.tickDessin(false));
    EXPECT_TRUE(p().retracer);
    EXPECT_TRUE(n.tickDessin(true));
    EXPECT_EQ(n.dernierTir(), rrCible);
    EXPECT_FALSE(p().retracer);
    EXPECT_FALSE(n.tickDessin(true)) << "nothing changed";
    n.plateau().effacer({SortePiece::Emetteur, 0});
    EXPECT_FALSE(n.tickDessin(true));
}

TEST(Manques, LePremierManqueDansLOrdreDuConcepteur) {
    NiveauEdite n;
    n.charger(Fabrique(100, 200, 0, 300, 20), TaillesPieces{});
    // Asks again at each call, since the answer changes with the level between the checks.
    const auto premier = [&] { return premierManque(n); };
    n.titre.clear();
    n.motDePasse.clear();
    n.tpsNiveau = 0;
    EXPECT_EQ(premier()->manque, Manque::Titre);
    n.titre = "Titre";
    EXPECT_EQ(premier()->manque, Manque::MotDePasse);
    n.motDePasse = "PASSE";
    EXPECT_EQ(premier()->manque, Manque::TempsNiveau);
    n.tpsNiveau = 30;
    // The target is erased before the emitter on purpose: it is reported while it is the one thing
    // lacking, then the emitter takes precedence once both are gone.
    n.plateau().effacer({SortePiece::Cible, 0});
    EXPECT_EQ(premier()->manque, Manque::Cible);
    n.plateau().effacer({SortePiece::Emetteur, 0});
    EXPECT_EQ(premier()->manque, Manque::Emetteur);
    n.plateau().emetteur.visible = true;
    n.plateau().cible.visible = true;
    EXPECT_FALSE(premier().has_value());
    // Characters are looked at once nothing is lacking. Œ and € are accepted here, so the check is
    // not limited to ASCII, and the answer carries the first refused character whole, not one of
    // its bytes.
    n.titre = "Œuvre € ✓";
    EXPECT_EQ(premier()->manque, Manque::CaractereTitre);
    EXPECT_EQ(premier()->caractere, "✓");
    n.titre = "Œuvre";
    // The length is given because a string built from the literal alone would stop at the zero
    // byte and hold just "A", which would not exercise the refusal.
    n.motDePasse = std::string("A\0B", 3);
    EXPECT_EQ(premier()->manque, Manque::CaractereMotDePasse);
}

TEST(PositionEdition, UnSeulNiveauAjouteAttendSonEnregistrement) {
    PositionEdition p;
    p.charge(1, 3);
    EXPECT_FALSE(p.precedentPossible());
    EXPECT_TRUE(p.suivantPossible());
    p.charge(3, 3);
    EXPECT_TRUE(p.precedentPossible());
    EXPECT_FALSE(p.suivantPossible());
    ASSERT_TRUE(p.peutAjouter());
    // The argument is the number of levels in the file: with 3 there, the added one becomes number
    // 4 of 4. Until it is saved, a second level cannot be added.
    p.ajoute(3);
    EXPECT_EQ(p.numero(), 4);
    EXPECT_EQ(p.nombre(), 4);
    EXPECT_TRUE(p.ajoutEnAttente());
    EXPECT_FALSE(p.peutAjouter());
    EXPECT_FALSE(p.suivantPossible());
    EXPECT_TRUE(p.precedentPossible());
    p.enregistre();
    EXPECT_TRUE(p.peutAjouter());
    // Going back before a save drops the added level: the file's count comes back.
    p.ajoute(4);
    // The added level was number 5 of 5; loading number 4 of 4 replaces both figures and ends the
    // wait for a save.
    p.charge(4, 4);
    EXPECT_FALSE(p.ajoutEnAttente());
    // With no level loaded the number is 0, and neither direction is open.
    p.aucun(0);
    EXPECT_EQ(p.numero(), 0);
    EXPECT_FALSE(p.precedentPossible());
    EXPECT_FALSE(p.suivantPossible());
}

} // namespace
} // namespace brivanto
