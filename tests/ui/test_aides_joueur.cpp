// What tells a player what is on and how to play without the manual: the status line under the
// bars, the bars' tooltips, the help window (F1) and the about box's small print.

#include "Banc.h"

#include "game/TfrmAide.h"
#include "game/TfrmBrivanto.h"
#include "game/TfrmPresent.h"
#include "pieces/TLaser.h"
#include "platform/Jauge.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// The two times are in seconds and independent: the level's own, and the emitter's as the last
// field of its record. A value of 255 means unlimited for either.
Niveau niveauChronometre(uint8_t temps, uint8_t tempsLaser) {
    return niveau("Chrono", "CHRONO", temps, {100, 200, 0, tempsLaser}, {300, 20, 0},
                  {{300, 200, 0}});
}

// The bench is built by demarrer rather than SetUp because each test picks its own times. Until
// then `jeu` is null and statut must not be called; afterwards it points into the program that
// `banc` owns.
struct Statut : ::testing::Test {
    void demarrer(uint8_t temps, uint8_t tempsLaser) {
        banc = std::make_unique<Banc>(std::vector<Niveau>{niveauChronometre(temps, tempsLaser)});
        jeu = &banc->fenetreJeu();
        banc->programme().demarrer();
        jeu->ChargeNiveau(1);
    }
    QString statut() const { return jeu->lblStatut->text(); }

    std::unique_ptr<Banc> banc;
    TfrmBrivanto* jeu = nullptr;
};

TEST_F(Statut, LeNiveauEtLesSecondesDeChaqueHorloge) {
    demarrer(40, 12);
    EXPECT_EQ(statut(),
              QStringLiteral("Niveau 1 « Chrono » — temps du niveau : 40 s — émetteur : 12 s"));
    // With the emitter clicked on, three seconds of game time come off both clocks: 40 becomes 37
    // and 12 becomes 9. The tooltips must agree with the status line and also give the starting
    // totals.
    laser(*jeu)->UserClick();
    jeu->avancer(3000);
    EXPECT_EQ(statut(),
              QStringLiteral("Niveau 1 « Chrono » — temps du niveau : 37 s — émetteur : 9 s"));
    EXPECT_NE(jeu->gauTpsNiveau->toolTip().indexOf(QStringLiteral("37 s sur 40")), -1)
        << jeu->gauTpsNiveau->toolTip().toStdString();
    EXPECT_NE(jeu->gauTpsLaser->toolTip().indexOf(QStringLiteral("9 s sur 12")), -1)
        << jeu->gauTpsLaser->toolTip().toStdString();
}

TEST_F(Statut, UnTempsIllimiteSeDitEnMots) {
    // 255 must never be shown as a number of seconds, in the line or in the tooltip.
    demarrer(255, 255);
    EXPECT_EQ(
        statut(),
        QStringLiteral("Niveau 1 « Chrono » — temps du niveau : illimité — émetteur : illimité"));
    EXPECT_NE(jeu->gauTpsLaser->toolTip().indexOf(QStringLiteral("illimitée")), -1);
}

TEST_F(Statut, SousLesBarresSansRienCouvrirDuPlateau) {
    demarrer(40, 12);
    // Geometry is only meaningful once the window is shown and its pending layout events are
    // handled.
    jeu->show();
    QCoreApplication::processEvents();
    // The three rectangles are mapped to the window's coordinates, since each widget's own
    // position is relative to its parent and could not be compared directly.
    const QRect plateau(jeu->zone()->mapTo(jeu, QPoint()), jeu->zone()->size());
    const QRect ligne(jeu->lblStatut->mapTo(jeu, QPoint()), jeu->lblStatut->size());
    const QRect barres(jeu->Panel1()->mapTo(jeu, QPoint()), jeu->Panel1()->size());
    EXPECT_TRUE(jeu->lblStatut->isVisible());
    EXPECT_FALSE(ligne.intersects(plateau));
    EXPECT_GE(ligne.top(), barres.bottom());
    // The whole text fits the line.
    EXPECT_LE(jeu->lblStatut->fontMetrics().horizontalAdvance(statut()),
              jeu->lblStatut->contentsRect().width());
}

TEST(Statut0, VideAvantLaPremierePartie) {
    Banc banc(std::vector<Niveau>{niveauChronometre(40, 12)});
    // The program is started but no level is loaded, which is the one step that separates this
    // from the tests above.
    banc.programme().demarrer();
    EXPECT_TRUE(banc.fenetreJeu().lblStatut->text().isEmpty());
}

// The help window, opened by F1, from inside its own modal loop.
struct Aide : ::testing::Test {
    void SetUp() override {
        banc = std::make_unique<Banc>(std::vector<Niveau>{niveauChronometre(40, 12)});
        jeu = &banc->fenetreJeu();
        banc->programme().demarrer();
        jeu->ChargeNiveau(1);
    }
    // Runs `pendant` with the help window up, then closes it.
    void ouvrir(const std::function<void(TfrmAide&)>& pendant) {
        // Tells a callback that really met the help window from one that never ran or gave up
        // early.
        bool vue = false;
        // Queued before the menu is triggered, because the trigger blocks in the dialog's modal
        // loop; that loop is what runs the callback. Capturing locals by reference works as the
        // trigger returns only after accept.
        QTimer::singleShot(0, [&] {
            auto* aide = qobject_cast<TfrmAide*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda, not the test. `vue` then stays false, so
            // the check after the trigger fails as well.
            ASSERT_NE(aide, nullptr);
            vue = true;
            pendant(*aide);
            aide->accept();
        });
        jeu->mnuAide->trigger();
        EXPECT_TRUE(vue);
    }

    std::unique_ptr<Banc> banc;
    TfrmBrivanto* jeu = nullptr;
};

TEST_F(Aide, F1MontreChaquePieceEtLaRegleDuRayonRenvoye) {
    EXPECT_EQ(jeu->mnuAide->shortcut(), QKeySequence(Qt::Key_F1));
    ouvrir([](TfrmAide& aide) {
        QString tout;
        int images = 0;
        // All the labels' text is joined so that the words can be looked for without depending on
        // which label carries them; those with a picture are counted on the way.
        for (const QLabel* l : aide.findChildren<QLabel*>()) {
            tout += l->text() + QLatin1Char('\n');
            if (!l->pixmap().isNull())
                ++images;
        }
        EXPECT_EQ(images, 5) << "emitter, mirror, target, brick, steel block";
        // Laid out as shown: no picture or text over another, all inside the window.
        const QList<QLabel*> etiquettes = aide.findChildren<QLabel*>();
        for (const QLabel* l : etiquettes) {
            // Mapped to the dialog's coordinates, so labels with different parents can be
            // compared.
            const QRect r(l->mapTo(&aide, QPoint()), l->size());
            EXPECT_TRUE(aide.rect().contains(r)) << l->text().toStdString();
            for (const QLabel* autre : etiquettes) {
                const QRect ra(autre->mapTo(&aide, QPoint()), autre->size());
                if (autre != l) {
                    EXPECT_FALSE(r.intersects(ra))
                        << l->text().toStdString() << " / " << autre->text().toStdString();
                }
            }
        }
        // The words hold accented letters in UTF-8, hence fromUtf8 before searching.
        for (const char* mot : {"émetteur", "miroir", "cible", "briques", "acier",
                                "renvoyé dans l'émetteur", "Éteignez", "Tab", "F2"})
            EXPECT_NE(tout.indexOf(QString::fromUtf8(mot)), -1) << mot;
    });
}

TEST_F(Aide, LeTempsNeCourtPasPendantLAide) {
    // The emitter is lit first so that both clocks would have time to lose; otherwise an unchanged
    // emitter gauge would prove nothing.
    laser(*jeu)->UserClick();
    ouvrir([this](TfrmAide&) {
        // Five seconds are pushed through while the window is up, yet the gauges must still read
        // 40 and 12. After closing, one second brings the level to 39, which shows that the clock
        // was held, not stopped for good, and that the five seconds were not charged later.
        jeu->avancer(5000);
        EXPECT_EQ(jeu->gauTpsNiveau->Progress(), 40);
        EXPECT_EQ(jeu->gauTpsLaser->Progress(), 12);
    });
    EXPECT_TRUE(jeu->modele().horlogeEnMarche());
    jeu->avancer(1000);
    EXPECT_EQ(jeu->gauTpsNiveau->Progress(), 39);
}

// The splash and the about box: one window, its texts on the axis of the title; the version and
// the licence only in the about box.
TEST(APropos, TextesSurUnAxeEtPetitsCaracteresDuSeulAPropos) {
    Banc banc(std::vector<Niveau>{niveauChronometre(40, 12)});
    banc.programme().demarrer();
    // Otherwise the bench's timer could close the about box on a tick before the checks below had
    // run.
    banc.fermerPresentations = false;
    TfrmPresent* present = banc.fenetreJeu().frmPresent;
    ASSERT_NE(present, nullptr);
    // The same window object serves as splash and about box, so the version line has to be hidden
    // outside the latter, here and again at the end.
    EXPECT_FALSE(present->lblVersion->isVisible());
    bool vue = false;
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), present);
        vue = true;
        EXPECT_TRUE(present->lblVersion->isVisible());
        const QString texte = present->lblVersion->text();
        EXPECT_NE(texte.indexOf(QStringLiteral("GPL-3.0-or-later")), -1);
        EXPECT_NE(texte.indexOf(QStringLiteral("Version 1.")), -1) << texte.toStdString();
        for (const QLabel* l : present->findChildren<QLabel*>()) {
            if (l->text().isEmpty())
                continue; // the two icons, placed symmetrically
            const QRect r(l->mapTo(present, QPoint()), l->size());
            // One pixel of slack, because QRect::center rounds down: a width of 100 starting at 0
            // has its centre at 49, a width of 101 at 50.
            EXPECT_LE(std::abs(r.center().x() - present->rect().center().x()), 1)
                << l->text().toStdString();
            EXPECT_TRUE(present->rect().adjusted(4, 4, -4, -4).contains(r))
                << l->text().toStdString();
        }
        // The title's letters stand clear of the icons on either side.
        const QLabel* titre = present->findChild<QLabel*>(QStringLiteral("Label1"));
        ASSERT_NE(titre, nullptr);
        // The label may be wider than its text, so the letters' extent is worked out from the font
        // and centred on the label. The text must lie between 100 and 318: centred on 211 with a
        // width of 200, it would run from 111 to 311 and pass.
        const int largeur = titre->fontMetrics().horizontalAdvance(titre->text());
        const int gauche = titre->mapTo(present, titre->rect().center()).x() - largeur / 2;
        EXPECT_GE(gauche, 64 + 32 + 4);
        EXPECT_LE(gauche + largeur, 322 - 4);
        // Closes the box as its own timer would; without it the trigger below would not return.
        present->tmrAttendTimer();
    });
    banc.fenetreJeu().mnuAPropos->trigger();
    EXPECT_TRUE(vue);
    EXPECT_FALSE(present->lblVersion->isVisible());
}

} // namespace
} // namespace brivanto::test
