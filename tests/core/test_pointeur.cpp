// Who holds the pointer from a press to its release, and what makes a click and a double
// click; what ends a hold early.

#include "core/Pointeur.h"

#include <gtest/gtest.h>

namespace brivanto {
namespace {

const RefPiece Miroir0{SortePiece::Miroir, 0};
const RefPiece Emetteur{SortePiece::Emetteur, 0};

TEST(Pointeur, UnAppuiEtUnRelachementSurLaPieceFontUnClic) {
    Pointeur p;
    p.appuyer(Bouton::Gauche, Emetteur);
    EXPECT_EQ(p.piece(), Emetteur);
    const Pointeur::Relachement r = p.relacher(Bouton::Gauche, true, false);
    EXPECT_TRUE(r.clic);
    EXPECT_TRUE(r.fin);
    EXPECT_FALSE(p.tenu());
    // Released away from the piece, after a drag: no click.
    p.appuyer(Bouton::Gauche, Emetteur);
    EXPECT_FALSE(p.relacher(Bouton::Gauche, false, false).clic);
    // The right button never clicks.
    p.appuyer(Bouton::Droit, Emetteur);
    EXPECT_FALSE(p.relacher(Bouton::Droit, true, false).clic);
}

TEST(Pointeur, LaPieceAppuyeeGardeLePointeurJusquAuDernierBouton) {
    Pointeur p;
    p.appuyer(Bouton::Gauche, Miroir0);
    p.appuyer(Bouton::Droit, Emetteur); // a second button joins, the holder stays
    EXPECT_EQ(p.piece(), Miroir0);
    EXPECT_FALSE(p.relacher(Bouton::Droit, true, true).fin);
    EXPECT_EQ(p.piece(), Miroir0);
    EXPECT_TRUE(p.relacher(Bouton::Gauche, true, false).clic);
}

TEST(Pointeur, LePlateauLibreAppuyeNeDonneRienAuxPieces) {
    Pointeur p;
    p.appuyer(Bouton::Gauche, std::nullopt);
    EXPECT_TRUE(p.tenu());
    EXPECT_EQ(p.piece(), std::nullopt) << "a sweep from the free board reaches no piece";
    const Pointeur::Relachement r = p.relacher(Bouton::Gauche, false, false);
    EXPECT_TRUE(r.surPlateau);
    EXPECT_FALSE(r.clic);
}

TEST(Pointeur, UnDoubleClicEstUnClicPuisUnDoubleClicSansSecondClic) {
    Pointeur p;
    p.appuyer(Bouton::Gauche, Emetteur);
    EXPECT_TRUE(p.relacher(Bouton::Gauche, true, false).clic);
    EXPECT_TRUE(p.doubleCliquer(Bouton::Gauche, Emetteur));
    EXPECT_FALSE(p.relacher(Bouton::Gauche, true, false).clic);
    // A double click on the free board is the board's.
    EXPECT_FALSE(p.doubleCliquer(Bouton::Gauche, std::nullopt));
}

// A box opening during a press, a focus lost, a load: the hold ends with no click, and the
// next press starts afresh wherever it is (the emitter double-clicked in the editor, its
// dialog closed, no longer follows a drag of another piece).
TEST(Pointeur, LacherFinitLaPriseSansClic) {
    Pointeur p;
    p.appuyer(Bouton::Gauche, Emetteur);
    p.relacher(Bouton::Gauche, true, false);
    ASSERT_TRUE(p.doubleCliquer(Bouton::Gauche, Emetteur));
    EXPECT_TRUE(p.lacher());
    EXPECT_FALSE(p.tenu());
    EXPECT_FALSE(p.lacher());
    // The release the dialog took arrives late, or never: it does nothing.
    const Pointeur::Relachement tardif = p.relacher(Bouton::Gauche, true, false);
    EXPECT_FALSE(tardif.clic || tardif.surPlateau || tardif.fin);
    p.appuyer(Bouton::Gauche, Miroir0);
    EXPECT_EQ(p.piece(), Miroir0);
    EXPECT_TRUE(p.relacher(Bouton::Gauche, true, false).clic);
}

} // namespace
} // namespace brivanto
