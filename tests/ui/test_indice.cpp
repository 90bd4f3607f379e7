// The player's hint on the play window: the next mirror turned to its angle in the cheapest win
// left, from the position as it is; or a box when nothing is left to do but switch on, or when
// no win is left.

#include "Banc.h"

#include "game/TfrmBrivanto.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// Emitter at (100, 200) pointing right, the target above a mirror centred on (320, 220).
Niveau niveauAMiroir(uint8_t temps, uint8_t tempsLaser, std::vector<PieceStockee> obstacles = {}) {
    return niveau("Indice", "I", temps, {100, 200, 0, tempsLaser}, {300, 20, 0}, {{300, 200, 0}},
                  std::move(obstacles));
}

TEST(Indice, UnMiroirTourneEtLeNiveauSeGagne) {
    Banc banc({niveauAMiroir(60, 20)});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer(); // the beam is traced on a board on show
    jeu.ChargeNiveau(1);
    banc.dialogues().scripter({});
    jeu.mnuIndice->trigger();
    EXPECT_TRUE(banc.dialogues().boites().empty());
    EXPECT_EQ(miroir(jeu, 0)->Angle(), 225);
    EXPECT_EQ(jeu.miroirEnEvidence(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Nothing left to turn: the hint says to switch on.
    jeu.mnuIndice->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites()[0].titre, QStringLiteral("Indice"));
    EXPECT_NE(banc.dialogues().boites()[0].texte.indexOf(QStringLiteral("allumez")), -1);
    banc.dialogues().scripter({{false, {}}});
    laser(jeu)->UserClick();
    jeu.avancer(IntervalleDessinMs);
    EXPECT_EQ(jeu.DernierTir(), rrCible);
}

TEST(Indice, DepuisUnNiveauEntameLesBriquesDetruitesComptent) {
    // A brick on the beam before the mirror: blown up first with the mirror letting the beam
    // through (at 180), then the mirror turned.
    Banc banc({niveauAMiroir(40, 20, {{180, 205, 0}})});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer(); // the beam is traced on a board on show
    jeu.ChargeNiveau(1);
    TMiroir* m = miroir(jeu, 0);
    for (int a = 5; m->Angle() != 180; a += 5)
        m->MAJAngle(a);
    laser(jeu)->UserClick();
    jeu.avancer(IntervalleDessinMs);
    TObstacle* brique = obstacle(jeu, 0);
    jeu.avancer(SecondesExplosion * 1000);
    ASSERT_FALSE(brique->isVisible());
    laser(jeu)->UserClick(); // off
    banc.dialogues().scripter({});
    jeu.mnuIndice->trigger();
    EXPECT_TRUE(banc.dialogues().boites().empty());
    EXPECT_EQ(m->Angle(), 225);
    EXPECT_FALSE(brique->isVisible()) << "the brick stays destroyed";
    banc.dialogues().scripter({{false, {}}});
    laser(jeu)->UserClick();
    jeu.avancer(IntervalleDessinMs);
    EXPECT_EQ(jeu.DernierTir(), rrCible);
}

TEST(Indice, UnePositionPerdueDitDeRecommencer) {
    // Time enough for the beam, not for a turn as well, once 10 s have gone.
    Banc banc({niveauAMiroir(12, 20)});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer(); // the beam is traced on a board on show
    jeu.ChargeNiveau(1);
    for (int s = 0; s < 10; ++s)
        jeu.avancer(1000);
    banc.dialogues().scripter({});
    jeu.mnuIndice->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    const BoiteMessage& b = banc.dialogues().boites()[0];
    EXPECT_EQ(b.titre, QStringLiteral("Indice"));
    EXPECT_NE(b.texte.indexOf(QStringLiteral("Ctrl+R")), -1);
    EXPECT_EQ(miroir(jeu, 0)->Angle(), 0) << "nothing turned";
}

} // namespace
} // namespace brivanto::test
