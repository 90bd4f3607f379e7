// The designer's tools of the editor: trying the level on show (F9), undoing and redoing every
// change, checking the level (F7) and the question before saving one no player could win.

#include "Banc.h"
#include "test_editeur_commun.h"

#include "editor/TfrmChoixLaser.h"
#include "editor/TfrmConfNiv.h"
#include "game/TfrmBrivanto.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"
#include "platform/Jauge.h"

#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// Emitter at (100, 200) pointing right, the target above a mirror centred on (320, 220): the
// mirror at 225 wins, at 270 sends the beam back into the emitter.
Niveau niveauAMiroir(const char* titre, uint8_t temps = 60) {
    // The mirror is left at 0, neither the winning nor the losing angle, so each test has to turn
    // it to get an outcome.
    return niveau(titre, "PASSE", temps, {100, 200, 0, 20}, {300, 20, 0}, {{300, 200, 0}});
}

// --- Trying the level ------------------------------------------------------------------------

struct Essai : ::testing::Test {
    Banc banc{{niveauAMiroir("Premier"), niveauAMiroir("Second")}};
    TfrmBrivanto& jeu = banc.fenetreJeu();
    TfrmEditeur* e = nullptr;

    // The player is on level 2, mirror turned to 45, when the editor opens on it; the designer
    // then moves the mirror and changes the title, saving nothing.
    void SetUp() override {
        banc.programme().demarrer();
        jeu.ChargeNiveau(2);
        miroir(jeu, 0)->MAJAngle(45);
        e = &ouvrirEditeur(banc);
        e->niveau().titre = "Modifié";
        // Mirror and target 40 pixels to the right: the level still wins with the mirror at 225.
        e->niveau().plateau().glisser({SortePiece::Miroir, 0}, 20 + 40, 20, false);
        e->niveau().plateau().glisser({SortePiece::Cible, 0}, 20 + 40, 20, false);
        e->actualiser();
        ASSERT_EQ(e->Miroirs[0]->Left(), 340);
    }
    // What the editor shows, to compare before and after a try.
    Niveau montre() { return e->niveau().versNiveau(); }

    void essayer() {
        e->mnuEssayer->trigger();
        ASSERT_TRUE(jeu.enEssai());
        ASSERT_TRUE(jeu.isVisible());
        ASSERT_FALSE(e->isVisible());
    }
    void retrouver(const Niveau& avant) {
        EXPECT_FALSE(jeu.enEssai());
        EXPECT_TRUE(e->isVisible());
        EXPECT_FALSE(jeu.isVisible());
        EXPECT_EQ(montre(), avant) << "the editor's level, unsaved edits included";
        EXPECT_EQ(e->Titre(), QStringLiteral("Modifié"));
        // The play window's own game is as it was.
        EXPECT_EQ(jeu.NumNiveau(), 2);
        EXPECT_EQ(jeu.Titre(), QStringLiteral("Second"));
        EXPECT_EQ(miroir(jeu, 0)->Angle(), 45);
        EXPECT_EQ(jeu.Miroirs[0]->Left(), 300);
    }
};

TEST_F(Essai, LeNiveauTelQuIlEstSeJoueSansEcranDeMotDePasse) {
    const Niveau avant = montre();
    const int ecrans = banc.ecransNiveau;
    essayer();
    EXPECT_EQ(banc.ecransNiveau, ecrans);
    EXPECT_EQ(jeu.Titre(), QStringLiteral("Modifié"));
    EXPECT_EQ(jeu.Miroirs[0]->Left(), 340) << "the unsaved edit is played";
    EXPECT_TRUE(jeu.modele().horlogeEnMarche());
    EXPECT_TRUE(jeu.gauTpsNiveau->isVisibleTo(&jeu));
    EXPECT_FALSE(jeu.mnuNouvelle->isEnabled());
    // Escape ends it.
    QTest::keyClick(jeu.zone(), Qt::Key_Escape);
    retrouver(avant);
    EXPECT_TRUE(jeu.mnuNouvelle->isEnabled());
}

TEST_F(Essai, UneVictoireTermineLEssai) {
    const Niveau avant = montre();
    essayer();
    for (int a = 5; miroir(jeu, 0)->Angle() != 225; a += 5)
        miroir(jeu, 0)->MAJAngle(a);
    banc.dialogues().scripter({});
    laser(jeu)->UserClick();
    jeu.avancer(IntervalleDessinMs);
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites()[0].titre, QStringLiteral("Essai"));
    EXPECT_EQ(banc.dialogues().boites()[0].texte, QStringLiteral("C'est gagné"));
    retrouver(avant);
    // A try is not the player's progress.
    EXPECT_TRUE(banc.programme().preferences().clesGagnees(banc.fichierNiveaux()).isEmpty());
}

TEST_F(Essai, UnePerteTermineLEssaiQuelleQueSoitLaReponse) {
    for (bool reponse : {true, false}) {
        SCOPED_TRACE(reponse);
        const Niveau avant = montre();
        essayer();
        banc.dialogues().scripter({{reponse, {}}});
        laser(jeu)->UserClick();
        for (int a = 5; miroir(jeu, 0)->Angle() != 270; a += 5)
            miroir(jeu, 0)->MAJAngle(a % 360);
        jeu.avancer(IntervalleDessinMs);
        ASSERT_EQ(banc.dialogues().boites().size(), 1u);
        EXPECT_EQ(banc.dialogues().boites()[0].titre, QStringLiteral("Perdu"));
        retrouver(avant);
    }
}

// The editor hidden behind the try keeps its timer enabled but does not beat: only the play
// window's timer runs, and the editor's beats again as soon as it shows.
TEST_F(Essai, LEditeurCacheNeBatPlusEtReprendASonRetour) {
    ASSERT_TRUE(e->tmrDessine->isActive());
    essayer();
    EXPECT_TRUE(e->tmrDessine->Enabled());
    EXPECT_FALSE(e->tmrDessine->isActive());
    QTest::keyClick(jeu.zone(), Qt::Key_Escape);
    ASSERT_TRUE(e->isVisible());
    EXPECT_TRUE(e->tmrDessine->isActive());
    // Minimised and restored by the window system: the same (spontaneous events, which only
    // the window system sends, go by notify as QTest sends its own).
    const auto parSysteme = [this](QEvent&& ev) {
        QSpontaneKeyEvent::setSpontaneous(&ev);
        QCoreApplication::instance()->notify(e, &ev);
    };
    parSysteme(QHideEvent());
    EXPECT_FALSE(e->tmrDessine->isActive());
    EXPECT_TRUE(e->tmrDessine->Enabled());
    parSysteme(QShowEvent());
    EXPECT_TRUE(e->tmrDessine->isActive());
    // Disabled, as a closing editor does, it stays off whatever shows.
    e->tmrDessine->setEnabled(false);
    parSysteme(QShowEvent());
    EXPECT_FALSE(e->tmrDessine->isActive());
}

TEST_F(Essai, UnNiveauSansEmetteurNePeutSEssayer) {
    // With its emitter erased the level cannot fire, so the menu must raise the box and leave the
    // game out of its try mode.
    e->niveau().plateau().effacer({SortePiece::Emetteur, 0});
    banc.dialogues().scripter({});
    e->mnuEssayer->trigger();
    EXPECT_FALSE(jeu.enEssai());
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites()[0].titre, QStringLiteral("Laser manquant"));
}

// --- Undo and redo ---------------------------------------------------------------------------

struct Historique : ::testing::Test {
    Banc banc{{niveauAMiroir("Un"), niveauAMiroir("Deux")}};
    TfrmEditeur& e = ouvrirEditeur(banc);
    TfrmPalette& palette = banc.programme().palette();

    void SetUp() override {
        // Switches the grid off if it is on, so the positions used below do not depend on that
        // setting.
        if (e.mnuGrille->isChecked())
            e.mnuGrille->trigger();
    }
    // A change made, undone, redone: the level is each time as it should be.
    void verifierPas(const std::function<void()>& changer) {
        // `versNiveau` gives a snapshot of the whole level, so a piece, a title or an emitter
        // setting that is not restored shows up in the same comparison.
        const Niveau avant = e.niveau().versNiveau();
        changer();
        const Niveau apres = e.niveau().versNiveau();
        ASSERT_NE(apres, avant) << "the gesture changed nothing";
        ASSERT_TRUE(e.mnuAnnuler->isEnabled());
        // A single undo has to bring back the first snapshot, so a gesture recorded as several
        // steps fails here.
        e.mnuAnnuler->trigger();
        EXPECT_EQ(e.niveau().versNiveau(), avant);
        ASSERT_TRUE(e.mnuRetablir->isEnabled());
        e.mnuRetablir->trigger();
        EXPECT_EQ(e.niveau().versNiveau(), apres);
    }
};

TEST_F(Historique, ChaqueSorteDeChangementSAnnuleEtSeRetablit) {
    SCOPED_TRACE("placer");
    verifierPas([&] {
        cliquer(palette.tbtObsIndes);
        cliquerPlateau(e, {500, 400});
        cliquer(palette.tbtFleche);
    });
    SCOPED_TRACE("glisser: one drag is one step");
    verifierPas([&] {
        TObstacle* o = obstacle(e, 0);
        QTest::mousePress(e.zone(), Qt::LeftButton, Qt::NoModifier, surPiece(o, {15, 15}));
        for (int x = 20; x <= 60; x += 10)
            QTest::mouseMove(e.zone(), surPiece(o, {x, 15}));
        QTest::mouseRelease(e.zone(), Qt::LeftButton, Qt::NoModifier, surPiece(o, {15, 15}));
    });
    SCOPED_TRACE("tourner");
    verifierPas([&] {
        TMiroir* m = miroir(e, 0);
        QTest::mousePress(e.zone(), Qt::LeftButton, Qt::ControlModifier, surPiece(m, {20, 20}));
        QTest::mouseMove(e.zone(), surPiece(m, {60, -20}));
        QTest::mouseRelease(e.zone(), Qt::LeftButton, Qt::ControlModifier, surPiece(m, {60, -20}));
    });
    SCOPED_TRACE("effacer");
    verifierPas([&] {
        cliquer(palette.btnGomme);
        cliquer(miroir(e, 0));
        cliquer(palette.tbtFleche);
    });
    SCOPED_TRACE("propriétés");
    verifierPas([&] {
        PendantModale<TfrmConfNiv> modale([](TfrmConfNiv& d) {
            d.edtTitre->setText(QStringLiteral("Nouveau titre"));
            d.btnOkClick();
        });
        e.mnuPropri->trigger();
    });
    SCOPED_TRACE("dialogue du laser");
    verifierPas([&] {
        PendantModale<TfrmChoixLaser> modale([](TfrmChoixLaser& d) {
            d.btnLaser3->setChecked(true);
            d.btnOkClick();
        });
        QTest::mouseDClick(e.zone(), Qt::LeftButton, Qt::NoModifier, surPiece(laser(e), {20, 20}));
    });
}

TEST_F(Historique, EnregistrerGardeLHistoireChangerDeNiveauLaRecommence) {
    e.niveau().plateau().glisser({SortePiece::Cible, 0}, 60, 20, false);
    e.finGeste(); // as if released: no gesture was open, so this is no step
    EXPECT_FALSE(e.mnuAnnuler->isEnabled());
    cliquer(palette.tbtObsIndes);
    cliquerPlateau(e, {500, 400});
    cliquerPlateau(e, {550, 400});
    banc.dialogues().scripter({{true, {}}});
    e.mnuSauve->trigger();
    EXPECT_TRUE(e.mnuAnnuler->isEnabled()) << "a save keeps the history";
    e.mnuAnnuler->trigger();
    EXPECT_EQ(e.NbObstacles(), 1) << "the second obstacle undone, slot and all";
    e.mnuSuivant->trigger();
    EXPECT_FALSE(e.mnuAnnuler->isEnabled());
    EXPECT_FALSE(e.mnuRetablir->isEnabled());
    cliquerPlateau(e, {500, 400});
    e.mnuPrec->trigger();
    EXPECT_FALSE(e.mnuAnnuler->isEnabled());
    cliquerPlateau(e, {500, 400});
    e.mnuAjout->trigger();
    EXPECT_FALSE(e.mnuAnnuler->isEnabled());
}

// --- Checking ---------------------------------------------------------------------------------

struct CasVerification {
    // `phrase` is only a part of the expected message, searched for in the box's text, so the rest
    // of the wording can change without breaking the row.
    const char* nom;
    Niveau niveau;
    const char* phrase;
};

class Verifier : public ::testing::TestWithParam<CasVerification> {};

TEST_P(Verifier, LaBoiteDitSiLeNiveauSeGagneEtComment) {
    Banc banc({GetParam().niveau});
    TfrmEditeur& e = ouvrirEditeur(banc);
    banc.dialogues().scripter({});
    e.mnuVerifier->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    const BoiteMessage& b = banc.dialogues().boites()[0];
    EXPECT_EQ(b.titre, QStringLiteral("Vérification"));
    EXPECT_NE(b.texte.indexOf(QString::fromUtf8(GetParam().phrase)), -1) << b.texte.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor goes";
}

Niveau avecEmetteur(uint8_t temps) {
    Niveau n = niveauAMiroir("Court");
    // A time of 1 instead of 20, with the pieces unchanged: the mirror could still win, but the
    // emitter stops too soon.
    n.emetteur.temps = temps;
    return n;
}

Niveau avecAcier() {
    Niveau n = niveauAMiroir("Acier");
    // Both stand at x = 200, between the emitter and the mirror, one from y = 190 and the other
    // from y = 220, so the beam along y = 220 is blocked before any mirror can act on it.
    n.obstacles = {{200, 190, 1}, {200, 220, 1}};
    return n;
}

Niveau avecPieceDehors() {
    Niveau n = niveauAMiroir("Dehors");
    // Starts only 15 pixels from the right edge of the 800-wide board and so sticks out of it. It
    // is far from the beam, which leaves its position as the only thing to report.
    n.obstacles = {{785, 100, 1}};
    return n;
}

INSTANTIATE_TEST_SUITE_P(Cas, Verifier,
                         ::testing::Values(CasVerification{"gagnable", niveauAMiroir("Bon"),
                                                           "Étape 1 : miroir 1 → 225°"},
                                           CasVerification{"emetteurTropCourt", avecEmetteur(0),
                                                           "le temps de l'émetteur ne suffit pas"},
                                           CasVerification{"acier", avecAcier(),
                                                           "aucun réglage des miroirs"},
                                           CasVerification{"pieceDehors", avecPieceDehors(),
                                                           "Hors du plateau de 800 x 600"}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(EditeurEnregistrement, UnNiveauImpossibleDemandeAvantDEcrireEtUnEnregistrementSeVoit) {
    Banc banc({avecEmetteur(0)});
    TfrmEditeur& e = ouvrirEditeur(banc);
    const Octets avant = banc.lireNiveaux();
    e.niveau().titre = "Essai";
    banc.dialogues().scripter({{false, {}}});
    e.mnuSauve->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites()[0].titre, QStringLiteral("Enregistrer"));
    EXPECT_NE(
        banc.dialogues().boites()[0].texte.indexOf(QStringLiteral("Enregistrer quand même ?")), -1);
    EXPECT_FALSE(banc.dialogues().boites()[0].ouiParDefaut);
    EXPECT_EQ(banc.lireNiveaux(), avant) << "No writes nothing";
    EXPECT_TRUE(e.lblEtat->text().isEmpty());
    // A winnable level is saved without a question, and says so for two seconds.
    e.niveau().orienterEmetteur(0, 30, banc.programme().images());
    banc.dialogues().scripter({});
    e.mnuSauve->trigger();
    EXPECT_TRUE(banc.dialogues().boites().empty());
    EXPECT_NE(banc.lireNiveaux(), avant);
    EXPECT_EQ(e.lblEtat->text(), QStringLiteral("Niveau enregistré"));
    // Its two seconds, run at once rather than waited for.
    QTimer* finEtat = e.findChild<QTimer*>(QStringLiteral("finEtat"));
    ASSERT_NE(finEtat, nullptr);
    EXPECT_TRUE(finEtat->isActive());
    EXPECT_TRUE(finEtat->isSingleShot());
    EXPECT_EQ(finEtat->interval(), 2000);
    finEtat->start(0);
    for (int i = 0; i < 20 && !e.lblEtat->text().isEmpty(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(e.lblEtat->text().isEmpty());
}

} // namespace
} // namespace brivanto::test
