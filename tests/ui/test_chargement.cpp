// Loading levels onto the play window: slot reuse, what a failed load leaves, the password
// screen before the pieces.

#include "Banc.h"
#include "test_editeur_commun.h"

#include "core/FichierNiveaux.h"
#include "game/TfrmBrivanto.h"
#include "game/TfrmNiveau.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"
#include "platform/Jauge.h"
#include "platform/Protection.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// Each test gives Banc a small set of levels, loads from it and reads the pieces, counts, clocks
// and message boxes back from the window. The helper's levels differ by their number of mirrors,
// which therefore tells the level on show, and mirror i stands at x = 100 + 50 * i, so the seventh
// is at 400. Tests that damage or shorten the file load a good level first, because that level is
// what the board must still show once the next load has thrown or ended in a box.
Niveau avecMiroirs(int n, uint8_t angle = 9) {
    std::vector<PieceStockee> miroirs;
    for (int i = 0; i < n; ++i)
        miroirs.push_back({static_cast<uint16_t>(100 + 50 * i), 300, angle});
    return niveau("Miroirs " + std::to_string(n), "M" + std::to_string(n), 60, {20, 20, 0, 255},
                  {700, 20, 0}, miroirs, {{400, 400, 0}, {450, 400, 1}});
}

// A slot that has held no mirror yet is null and counts as 0, so a caller can ask for ten slots
// whatever the level needs: five mirrors give 5.
int visibles(const TFeuilleJeu& p, int jusqua) {
    int n = 0;
    for (int i = 0; i < jusqua; ++i)
        n += p.Miroirs[i] && p.Miroirs[i]->isVisible();
    return n;
}

// The sizes 5, 3 and 7 make the slots shrink, then grow past their first number, so one run meets
// hiding, showing again and creating.
TEST(ChargeNiveau, ReutiliseLesMiroirsDUnNiveauALAutre) {
    Banc banc({avecMiroirs(5), avecMiroirs(3), avecMiroirs(7)});
    TfrmBrivanto& jeu = banc.fenetreJeu();

    jeu.ChargeNiveau(1);
    ASSERT_EQ(jeu.NbMiroirs(), 5);
    // The addresses kept here let the third load prove that slots 0 to 4 hold the very same
    // objects, not new mirrors with equal values.
    const TMiroir* premiers[5];
    for (int i = 0; i < 5; ++i)
        premiers[i] = miroir(jeu, i);
    EXPECT_EQ(visibles(jeu, 10), 5);

    jeu.ChargeNiveau(2);
    EXPECT_EQ(jeu.NbMiroirs(), 3);
    EXPECT_EQ(visibles(jeu, 3), 3);
    // Going from five mirrors to three hides slots 3 and 4 but keeps their objects. Slot 5, which
    // neither level has needed, is still null.
    ASSERT_NE(miroir(jeu, 3), nullptr);
    EXPECT_FALSE(jeu.Miroirs[3]->isVisible());
    EXPECT_FALSE(jeu.Miroirs[4]->isVisible());
    EXPECT_EQ(miroir(jeu, 5), nullptr);

    jeu.ChargeNiveau(3);
    EXPECT_EQ(jeu.NbMiroirs(), 7);
    EXPECT_EQ(visibles(jeu, 10), 7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(miroir(jeu, i), premiers[i]) << "slot " << i << " must be reused";
    EXPECT_EQ(miroir(jeu, 7), nullptr);
    EXPECT_EQ(jeu.Miroirs[6]->pos(), QPoint(400, 300));
}

// Stored values differ from piece to piece, so a value that lands on the wrong piece or in the
// wrong field shows up. Angles are stored in units: 90 degrees for the emitter, 5 for a mirror.
TEST(ChargeNiveau, PlaceChaquePieceAvecSesValeurs) {
    Banc banc({niveau("Essai", "ABC", 60, {100, 200, 3, 42}, {500, 100, 0}, {{300, 200, 45}},
                      {{250, 50, 0}, {260, 90, 1}})});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    jeu.ChargeNiveau(1);

    EXPECT_EQ(jeu.NumNiveau(), 1);
    EXPECT_EQ(jeu.NbNiveaux(), 1);
    EXPECT_EQ(jeu.Titre(), QStringLiteral("Essai"));
    EXPECT_EQ(jeu.MotDePasse(), QStringLiteral("ABC"));
    EXPECT_EQ(jeu.TpsNiveau(), 60);
    EXPECT_EQ(jeu.Laser->pos(), QPoint(100, 200));
    // Stored direction 3 gives 3 * 90 = 270 degrees. The 42 after it is the emitter's time, which
    // also sets the maximum of its gauge.
    EXPECT_EQ(laser(jeu)->Angle(), 270);
    EXPECT_EQ(laser(jeu)->Temps(), 42);
    EXPECT_FALSE(laser(jeu)->Actif());
    EXPECT_EQ(jeu.Cible->pos(), QPoint(500, 100));
    EXPECT_FALSE(jeu.Cible->image().isNull());
    // A new mirror starts at 1: stored 225 keeps its line but turns its face, to 45.
    EXPECT_EQ(miroir(jeu, 0)->Angle(), 45);
    EXPECT_EQ(jeu.Miroirs[0]->pos(), QPoint(300, 200));
    EXPECT_EQ(jeu.Miroirs[0]->curseur(), 2);
    EXPECT_EQ(obstacle(jeu, 1)->Sorte(), 1);
    EXPECT_EQ(obstacle(jeu, 0)->Compteur(), 20);
    EXPECT_TRUE(jeu.mnuRecom->isEnabled());
    EXPECT_TRUE(jeu.modele().horlogeEnMarche());
    EXPECT_EQ(jeu.gauTpsLaser->MaxValue(), 42);
    EXPECT_EQ(jeu.gauTpsNiveau->Progress(), 60);
    // isVisibleTo asks whether the gauge would show if the window did; the window itself has not
    // been shown here, so isVisible would answer no.
    EXPECT_TRUE(jeu.gauTpsNiveau->isVisibleTo(&jeu));
    EXPECT_EQ(banc.ecransNiveau, 1);
    EXPECT_EQ(banc.programme().frmNiveau().lblTitre->text(), QStringLiteral("Essai"));
    EXPECT_EQ(banc.programme().frmNiveau().lblPasse->text(), QStringLiteral("ABC"));
}

// The first load puts pieces on the board, so the second has something to hide before its password
// screen opens.
TEST(ChargeNiveau, MontreLEcranDuMotDePasseAvantLesPieces) {
    Banc banc({avecMiroirs(2), avecMiroirs(4)});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    jeu.ChargeNiveau(1);
    // Starts at true so that the test also fails if the callback never runs.
    bool piecesVisibles = true;
    // The callback runs while the level screen is up, in the middle of ChargeNiveau(2), a moment
    // that cannot be seen once the load has returned.
    banc.surEcranNiveau = [&] {
        piecesVisibles = jeu.Laser->isVisible() || jeu.Cible->isVisible() || visibles(jeu, 10) > 0;
    };
    jeu.ChargeNiveau(2);
    EXPECT_FALSE(piecesVisibles);
    EXPECT_EQ(visibles(jeu, 10), 4);
}

// The play window reads the file afresh at every load and says when the level it asks is no
// longer there; the level on show stays, the count is the file's.
TEST(ChargeNiveau, NiveauAuDelaDuCompteSeSignaleEtNeChangeQueLeCompte) {
    Banc banc({avecMiroirs(2)});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    jeu.ChargeNiveau(1);
    // The file goes from one level to two after the first load, so the count of 2 checked below
    // can only come from a new reading.
    banc.ecrireNiveaux({avecMiroirs(2), avecMiroirs(3)});
    try {
        jeu.ChargeNiveau(3);
        ADD_FAILURE() << "no error";
    } catch (const ErreurNiveaux& e) {
        EXPECT_EQ(e.sorte(), ErreurNiveaux::Sorte::FinDeFichier);
        EXPECT_NE(std::string(e.what()).find("le niveau 3 n'existe pas, le fichier en compte 2"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(jeu.NbNiveaux(), 2);
    EXPECT_EQ(jeu.NumNiveau(), 1);
    EXPECT_EQ(jeu.NbMiroirs(), 2);
    // Still 1, from the first load: the refused level is found out before its password screen
    // would open.
    EXPECT_EQ(banc.ecransNiveau, 1);
}

// The file shrank under the game: restarting the level, or going on to the next, reads it
// again and tells the player, with the usual box, instead of doing nothing.
TEST(ChargeNiveau, UnFichierQuiARaccourciSeSignaleAuRechargementEtAuNiveauSuivant) {
    // Both cases end up asking for level 2, one by restarting it and the other by winning level 1,
    // so they share the same expected message.
    struct Cas {
        const char* nom;
        int niveau;
        std::function<void(TfrmBrivanto&)> recharger;
        int boitesAvant; // the question that leads to the load
    };
    const Cas cas[] = {
        {"recommencer", 2, [](TfrmBrivanto& j) { j.mnuRecom->trigger(); }, 1},
        {"niveauSuivant", 1, [](TfrmBrivanto& j) { proteger([&] { j.Gagne(); }); }, 1}};
    // Each case builds its own Banc, because the previous one has left a shortened file and
    // recorded boxes behind.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc banc({avecMiroirs(2), avecMiroirs(3)});
        TfrmBrivanto& jeu = banc.fenetreJeu();
        jeu.ChargeNiveau(c.niveau);
        const int miroirs = jeu.NbMiroirs();
        // The file now holds one level: level 2 is gone, the one to restart or to go on to.
        banc.ecrireNiveaux({avecMiroirs(2)});
        // One yes is scripted, for the question that leads to the load. The error box that follows
        // needs no answer, hence the boitesAvant + 1 boxes expected.
        banc.dialogues().scripter({{true, {}}});
        // Gagne is called directly in the second case, so its lambda wraps it in proteger, which
        // turns the escaping exception into the error box. The menu action needs no such wrapping.
        c.recharger(jeu);
        const auto& boites = banc.dialogues().boites();
        ASSERT_EQ(boites.size(), static_cast<std::size_t>(c.boitesAvant + 1));
        const BoiteMessage& erreur = boites.back();
        EXPECT_EQ(erreur.genre, BoiteMessage::Genre::Erreur);
        EXPECT_TRUE(erreur.texte.startsWith(QStringLiteral("Lecture au delà de la fin de fichier")))
            << erreur.texte.toStdString();
        EXPECT_NE(erreur.texte.indexOf(QStringLiteral("le niveau 2 n'existe pas")), -1);
        EXPECT_EQ(jeu.NumNiveau(), c.niveau) << "the board keeps its level";
        EXPECT_EQ(jeu.NbMiroirs(), miroirs);
        EXPECT_EQ(jeu.NbNiveaux(), 1);
    }
}

// A load that fails leaves the level on show as it was, whatever the failure.
struct CasEchec {
    const char* nom;
    std::function<void(Banc&)> abimer;
    const char* texte;
};

class ChargementRate : public ::testing::TestWithParam<CasEchec> {};

// The levels have three and six mirrors, so even a partly applied second load would change the
// counts or the title.
TEST_P(ChargementRate, LaisseLeNiveauPrecedent) {
    Banc banc({avecMiroirs(3), avecMiroirs(6)});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    jeu.ChargeNiveau(1);
    // The damage comes after level 1 is loaded, since each load reads the file again and the
    // damage must touch only the second.
    GetParam().abimer(banc);
    try {
        jeu.ChargeNiveau(2);
        FAIL() << "the load should fail";
    } catch (const std::exception& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QString::fromUtf8(GetParam().texte)), -1)
            << e.what();
    }
    EXPECT_EQ(jeu.NumNiveau(), 1);
    EXPECT_EQ(jeu.NbMiroirs(), 3);
    EXPECT_EQ(visibles(jeu, 10), 3);
    EXPECT_TRUE(jeu.Laser->isVisible());
    EXPECT_EQ(jeu.Titre(), QStringLiteral("Miroirs 3"));
    EXPECT_EQ(banc.ecransNiveau, 1);
}

// The last argument names each case after its nom, which must therefore be unique and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Cas, ChargementRate,
    ::testing::Values(CasEchec{"tronque",
                               [](Banc& b) {
                                   Octets f = b.lireNiveaux();
                                   // Level 2 is the last in the file, so cutting seven bytes off
                                   // the end leaves it incomplete while level 1 stays whole.
                                   f.resize(f.size() - 7);
                                   b.ecrireNiveaux(f);
                               },
                               "Lecture au delà de la fin de fichier"},
                      CasEchec{"fichierAbsent",
                               [](Banc& b) {
                                   QFile::remove(b.dossier() + QStringLiteral("niveaux.dat"));
                               },
                               "Fichier introuvable"},
                      CasEchec{"tropDeMiroirs",
                               [](Banc& b) {
                                   Octets f = b.lireNiveaux();
                                   // Byte 29 of the level's record is overwritten with 11 as its
                                   // mirror count; the refusal must quote that number.
                                   f[positionNiveau(f, 2) + 29] = 11;
                                   b.ecrireNiveaux(f);
                               },
                               "11"},
                      CasEchec{"imageManquante",
                               [](Banc& b) {
                                   // Level 2 (6 mirrors, 2 obstacles) asks for a target picture
                                   // never made.
                                   Octets f = b.lireNiveaux();
                                   // Mirrors and obstacles take 5 bytes each, so the target's
                                   // picture byte lies at 37 + 30 + 10 + 4 = 81 from the start of
                                   // level 2. Picture files count from one: stored 8 asks for
                                   // cible9.bmp.
                                   f[positionNiveau(f, 2) + 37 + 5 * 6 + 5 * 2 + 4] = 8;
                                   b.ecrireNiveaux(f);
                               },
                               "cible9.bmp"}),
    [](const auto& info) { return std::string(info.param.nom); });

// Steel needs Obs2.bmp only: without Obs1.bmp, levels of steel load, one with a brick is refused
// before anything changes, in the game and in the editor.
TEST(ChargeNiveau, UneImageAbsenteNeGeneQueLesNiveauxQuiLaMontrent) {
    // Obstacle 0 is steel in all three levels and only obstacle 1 varies, so the refused level
    // mixes both sorts.
    const auto avec = [](const char* titre, uint8_t sorte) {
        return niveau(titre, "X", 60, {20, 20, 0, 255}, {600, 20, 0}, {{300, 200, 0}},
                      {{100, 300, 1}, {200, 300, sorte}});
    };
    Banc banc(
        {avec("Acier", 1), avec("Encore", 1), avec("Brique", 0)}, false,
        [](const QString& dossier) { QFile::remove(dossier + QStringLiteral("images/Obs1.bmp")); });
    TfrmBrivanto& jeu = banc.fenetreJeu();
    jeu.ChargeNiveau(1);
    jeu.ChargeNiveau(2);
    ASSERT_EQ(jeu.NumNiveau(), 2);
    EXPECT_TRUE(jeu.Obstacles[1]->isVisible());
    EXPECT_THROW(jeu.ChargeNiveau(3), ErreurImage);
    EXPECT_EQ(jeu.NumNiveau(), 2);
    EXPECT_EQ(jeu.Titre(), QStringLiteral("Encore"));
    EXPECT_TRUE(jeu.Obstacles[1]->isVisible());
    EXPECT_EQ(obstacle(jeu, 1)->Sorte(), 1);
    // Loading level 1 again shows that the refusal has not blocked later loads.
    jeu.ChargeNiveau(1);
    EXPECT_EQ(jeu.Titre(), QStringLiteral("Acier"));

    TfrmEditeur& e = ouvrirEditeur(banc);
    ASSERT_EQ(e.NumNiveau(), 1);
    e.mnuSuivant->trigger();
    ASSERT_EQ(e.NumNiveau(), 2);
    // The script is empty because an error box takes no yes or no. Unlike the direct call above,
    // which lets ErreurImage through, the editor's menu ends in a box.
    banc.dialogues().scripter({});
    e.mnuSuivant->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_NE(banc.dialogues().boites()[0].texte.indexOf(QStringLiteral("Obs1.bmp")), -1);
    EXPECT_EQ(e.NumNiveau(), 2);
    EXPECT_EQ(e.Titre(), QStringLiteral("Encore"));
    EXPECT_TRUE(e.Obstacles[1]->isVisible());
    EXPECT_TRUE(e.Laser->isVisible());
}

// Every mirror of a level starts as a new mirror turned to its stored angle, whatever was
// played before: stored at 135, it starts at 315 each time.
TEST(ChargeNiveau, UnNiveauCommenceToujoursDeMeme) {
    // 27 * 5 = 135, and a new mirror takes the opposite face, 135 + 180 = 315. Both levels are
    // identical, so a different start could only come from what was played before.
    const Niveau n = niveau("Reflet", "R", 60, {100, 200, 0, 255}, {300, 20, 0}, {{300, 200, 27}});
    Banc banc({n, n});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    jeu.ChargeNiveau(1);
    TMiroir* m = miroir(jeu, 0);
    EXPECT_EQ(m->Angle(), 315);
    // Thirty-six steps of 5 degrees lead from 315 through 0 to 135, half a turn away. The mirror
    // then shows its other face, the state that a reused slot must not hand on to the next level.
    for (int a = 320; a != 140; a = (a + 5) % 360)
        m->MAJAngle(a);
    // Two answers: one for the question after winning, one for the question before restarting.
    banc.dialogues().scripter({{true, {}}, {true, {}}});
    jeu.Gagne();
    ASSERT_EQ(jeu.NumNiveau(), 2);
    EXPECT_EQ(m->Angle(), 315);
    m->MAJAngle(320);
    jeu.mnuRecom->trigger();
    EXPECT_EQ(m->Angle(), 315);
    m->MAJAngle(310);
    // The editor has mirrors of its own, and they follow the same starting rule even though the
    // game's mirror was just left at 310.
    EXPECT_EQ(miroir(ouvrirEditeur(banc), 0)->Angle(), 315);
}

// The title is written to the level file and read back, so the accents survive only if both
// directions agree on the encoding.
TEST(ChargeNiveau, TexteAccentueDuFichier) {
    Banc banc({niveau("Dernière étape", "Zoe", 30, {20, 20, 0, 255}, {600, 20, 0})});
    banc.fenetreJeu().ChargeNiveau(1);
    EXPECT_EQ(banc.fenetreJeu().Titre(), QStringLiteral("Dernière étape"));
}

} // namespace
} // namespace brivanto::test
