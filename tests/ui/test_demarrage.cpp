// Start-up, the play window's menus, the splash, the quit question and the error box.

#include "Banc.h"

#include "platform/Cadence.h"

#include "editor/TfrmChoixLaser.h"
#include "editor/TfrmConfNiv.h"
#include "editor/TfrmEditeur.h"
#include "editor/TfrmPalette.h"
#include "game/TfrmBrivanto.h"
#include "game/TfrmNiveau.h"
#include "game/TfrmNouvPart.h"
#include "game/TfrmPresent.h"
#include "pieces/TLaser.h"
#include "platform/ApplicationBrivanto.h"
#include "platform/Curseurs.h"
#include "platform/Protection.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <stdexcept>

namespace brivanto::test {
namespace {

// Builds the whole program on a one-level file and drives it as a player would, through its
// start-up call and its menu actions, then checks windows, clocks, signals and boxes. Yes-or-no
// questions are answered by a script set before the action, because the box opens and closes
// inside the trigger. Start-up blocks while the splash is up, so what happens meanwhile is watched
// by a timer. The last two tests use the application object alone, without a Banc.
std::vector<Niveau> unNiveau() {
    return {niveau("Un", "UN", 60, {20, 20, 0, 255}, {700, 20, 0}, {{300, 200, 9}})};
}

// Follows the windows from creation to the return from the editor. Before demarrer they all exist
// but stay hidden, with level 0 and no obstacle hit (-1).
TEST(Demarrage, LesFenetresSontCreeesCacheesEtLeSplashPasseAvantLeJeu) {
    Banc banc(unNiveau());
    ProgrammeBrivanto& p = banc.programme();
    const QWidget* fenetres[] = {&p.fenetreJeu(),           &p.editeur(),    &p.palette(),
                                 &p.frmChoixLaser(), &p.frmConfNiv(), &p.frmNouvPart(),
                                 &p.frmNiveau()};
    for (const QWidget* w : fenetres)
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(p.fenetreJeu().NumNiveau(), 0);
    EXPECT_EQ(p.fenetreJeu().ObstacleTouche(), -1);
    EXPECT_FALSE(p.fenetreJeu().modele().horlogeEnMarche());

    // Both flags start at the value that fails, so a probe that never meets the splash cannot let
    // the test pass.
    bool jeuVisibleSousLeSplash = true;
    bool splashModal = false;
    QTimer sonde;
    // demarrer returns only after the splash has gone, so the probe fires from the event loop that
    // runs meanwhile, and acts only when the active modal widget is the splash.
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        if (auto* s = qobject_cast<TfrmPresent*>(QApplication::activeModalWidget())) {
            splashModal = s->isVisible();
            // windowHandle is null until the native window has been created, hence the test before
            // isVisible.
            jeuVisibleSousLeSplash = p.fenetreJeu().windowHandle() && p.fenetreJeu().windowHandle()->isVisible();
        }
    });
    sonde.start(1);
    p.demarrer();
    sonde.stop();
    EXPECT_TRUE(splashModal);
    EXPECT_FALSE(jeuVisibleSousLeSplash);
    EXPECT_EQ(banc.splashs, 1);
    EXPECT_TRUE(p.fenetreJeu().isVisible());
    EXPECT_TRUE(p.fenetreJeu().modele().dessinEnMarche());
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Brivanto"));
    EXPECT_EQ(p.fenetreJeu().frmPresent->tmrAttend->interval(), 3500);

    // Back from the editor: no second splash, and no level clock before any level.
    p.fenetreJeu().mnuEditeur->trigger();
    EXPECT_TRUE(p.editeur().isVisible());
    EXPECT_FALSE(p.fenetreJeu().isVisible());
    // With no level loaded there is no clock to run down, so no next change is due and the answer
    // is -1.
    EXPECT_EQ(p.fenetreJeu().partie().prochainChangement(), -1) << "nothing runs: no level yet";
    EXPECT_FALSE(p.fenetreJeu().modele().dessinEnMarche());
    // The editor is hidden by hand and the return called directly, which leaves out whatever the
    // editor's own closing would ask. The splash count must stay at 1.
    p.editeur().hide();
    p.fenetreJeu().revenirDeLEditeur();
    EXPECT_EQ(banc.splashs, 1);
    EXPECT_FALSE(p.fenetreJeu().modele().horlogeEnMarche());
}

// The expected state of one menu entry. The caption is UTF-8, as some contain accents or an
// ellipsis, and goes through fromUtf8 before it is compared.
struct ElementMenu {
    const char* legende;
    QKeySequence raccourci;
    bool actif;
    bool cochable;
    bool coche;
};

// The table describes the menus before any level is loaded, which is why restarting, pausing and
// keeping a new level are disabled. The end of the test loads a level and sees restart and hint
// become available.
TEST(Demarrage, MenusDeLaFenetreDeJeu) {
    Banc banc(unNiveau());
    TfrmBrivanto& jeu = banc.fenetreJeu();
    // The captions are gathered into one list, so a menu that is missing, added or out of order
    // fails the comparison.
    QStringList barre;
    for (QAction* a : jeu.menuBar()->actions())
        barre << a->text();
    EXPECT_EQ(barre, (QStringList{QStringLiteral("&Partie"), QStringLiteral("&Options"),
                                  QStringLiteral("Ai&de"), QStringLiteral("&A Propos de...")}));
    const std::vector<std::pair<QAction*, ElementMenu>> attendus = {
        {jeu.mnuNouvelle, {"&Nouvelle partie", QKeySequence(Qt::Key_F2), true, false, false}},
        {jeu.mnuRecom,
         {"&Recommencer le niveau", QKeySequence(Qt::CTRL | Qt::Key_R), false, false, false}},
        {jeu.mnuPause, {"&Pause", QKeySequence(Qt::Key_P), false, true, false}},
        {jeu.mnuInedit,
         {"Ni&veau inédit…", QKeySequence(Qt::CTRL | Qt::Key_U), true, false, false}},
        {jeu.mnuGarderInedit,
         {"Enregistrer dans &mes niveaux", QKeySequence(), false, false, false}},
        {jeu.mnuOuvrir,
         {"&Ouvrir des niveaux…", QKeySequence(Qt::CTRL | Qt::Key_O), true, false, false}},
        {jeu.mnuQuitter, {"&Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q), true, false, false}},
        {jeu.mnuMusique, {"&Musique", QKeySequence(Qt::CTRL | Qt::Key_M), true, true, true}},
        {jeu.mnuBruitages, {"&Bruitages", QKeySequence(Qt::CTRL | Qt::Key_B), true, true, false}},
        {jeu.mnuEditeur,
         {"&Editeur de niveaux", QKeySequence(Qt::CTRL | Qt::Key_E), true, false, false}},
    };
    for (const auto& [a, e] : attendus) {
        SCOPED_TRACE(e.legende);
        EXPECT_EQ(a->text(), QString::fromUtf8(e.legende));
        EXPECT_EQ(a->shortcut(), e.raccourci);
        EXPECT_EQ(a->isEnabled(), e.actif);
        EXPECT_EQ(a->isCheckable(), e.cochable);
        EXPECT_EQ(a->isChecked(), e.coche);
    }
    EXPECT_EQ(jeu.mnuSons->title(), QStringLiteral("&Son"));
    // With the three separators and the recent sets, empty at first.
    EXPECT_EQ(jeu.mnuPartie->actions().size(), 12);
    // shortcut() returns only the first key of an action, P in the table above; the whole list is
    // needed to check the Pause key too.
    EXPECT_EQ(jeu.mnuPause->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}));
    EXPECT_EQ(jeu.mnuRecents->title(), QStringLiteral("Récemmen&t ouverts"));
    EXPECT_FALSE(jeu.mnuRecents->isEnabled());
    EXPECT_EQ(jeu.mnuIndice->text(), QStringLiteral("&Indice"));
    EXPECT_EQ(jeu.mnuIndice->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    EXPECT_FALSE(jeu.mnuIndice->isEnabled());
    // The level file can be loaded once: then "&Recommencer le niveau" is available.
    jeu.ChargeNiveau(1);
    EXPECT_TRUE(jeu.mnuRecom->isEnabled());
    EXPECT_TRUE(jeu.mnuIndice->isEnabled());
}

// Goes through the question twice, first answering no, then yes, on the same window: the first
// answer must leave a game that can still be quit.
TEST(Demarrage, QuestionAvantDeQuitter) {
    Banc banc(unNiveau());
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer();
    jeu.ChargeNiveau(1);
    // The emitter is on before the question, otherwise finding it on after No would prove nothing.
    laser(jeu)->ChangeActif(true);
    // The fin signal is what announces the end of the game, so it is counted: 0 after No, 1 after
    // Yes.
    QSignalSpy fin(&jeu, &TfrmBrivanto::fin);

    banc.dialogues().scripter({{false, {}}});
    jeu.mnuQuitter->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    const BoiteMessage& q = banc.dialogues().boites()[0];
    EXPECT_EQ(q.genre, BoiteMessage::Genre::Question);
    EXPECT_EQ(q.titre, QStringLiteral("Quitter"));
    EXPECT_EQ(q.texte, QStringLiteral("Êtes-vous sûr(e) de vouloir quitter ?"));
    // No is the default button, so pressing Enter by reflex does not quit.
    EXPECT_FALSE(q.ouiParDefaut);
    EXPECT_EQ(fin.count(), 0);
    EXPECT_TRUE(jeu.isVisible());
    EXPECT_TRUE(laser(jeu)->Actif()) << "the emitter is back on after No";
    EXPECT_TRUE(jeu.Retracer());

    banc.dialogues().scripter({{true, {}}});
    jeu.mnuQuitter->trigger();
    EXPECT_EQ(fin.count(), 1);
    EXPECT_FALSE(jeu.isVisible());
}

// The about entry shows the splash again. Unlike the quit question answered No, it leaves the
// emitter off afterwards.
TEST(Demarrage, APropos) {
    Banc banc(unNiveau());
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer();
    jeu.ChargeNiveau(1);
    laser(jeu)->ChangeActif(true);
    // demarrer has already shown the splash once, so the test compares with the count taken here.
    const int avant = banc.splashs;
    jeu.mnuAPropos->trigger();
    EXPECT_EQ(banc.splashs, avant + 1);
    EXPECT_FALSE(laser(jeu)->Actif());
}

// Cursor numbers 1 to 7 are 32 by 32 bitmaps, each with its own hot spot, the pixel that counts as
// the pointer's position. A wrong one would shift clicks. Number 0 is the ordinary arrow.
TEST(Demarrage, CurseursNumerotesAvecLeursPointsChauds) {
    Banc banc(unNiveau());
    const Curseurs& c = banc.programme().curseurs();
    const std::pair<int, QPoint> points[] = {{1, {16, 10}}, {2, {15, 10}}, {3, {17, 12}},
                                             {4, {16, 12}}, {5, {18, 12}}, {6, {11, 16}},
                                             {7, {10, 9}}};
    for (const auto& [n, p] : points) {
        SCOPED_TRACE(n);
        EXPECT_EQ(c.curseur(n).shape(), Qt::BitmapCursor);
        EXPECT_EQ(c.curseur(n).hotSpot(), p);
        EXPECT_EQ(c.curseur(n).pixmap().size(), QSize(32, 32));
    }
    EXPECT_EQ(c.curseur(0).shape(), Qt::ArrowCursor);
}

// proteger catches what its function throws and shows the message in an error box. The rest of the
// function is skipped, so suite stays false, but the caller goes on.
TEST(Application, UneErreurEchappeeDevientUneBoiteEtAbandonneLeGestionnaire) {
    Dialogues& d = ApplicationBrivanto::instance()->dialogues();
    d.scripter({});
    bool suite = false;
    proteger([&] {
        throw std::runtime_error("Fichier introuvable");
        suite = true;
    });
    EXPECT_FALSE(suite);
    ASSERT_EQ(d.boites().size(), 1u);
    EXPECT_EQ(d.boites()[0].genre, BoiteMessage::Genre::Erreur);
    EXPECT_EQ(d.boites()[0].texte, QStringLiteral("Fichier introuvable"));
    EXPECT_EQ(d.boites()[0].titre, QStringLiteral("Brivanto"));
    // The dialogues belong to the application and outlive this test, so the script is ended here.
    d.arreterScript();
}

TEST(Application, TextesDeQtEnFrancais) {
    EXPECT_TRUE(ApplicationBrivanto::instance()->traductionsFrancaises());
    // translate gives back its source text when it finds no translation, so a missing French
    // catalogue would yield "Cancel" and fail here.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
}

} // namespace
} // namespace brivanto::test
