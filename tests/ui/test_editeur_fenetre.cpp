// The editor window: its menus, opening and closing, moving between levels, the palette's
// showing and hiding, the beam display and the redraw tick.

#include "test_editeur_commun.h"

#include "editor/TfrmConfNiv.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// The editor is taken from the program without being opened, so this pins the state that the
// constructor leaves: no level loaded, empty counts and a timer that is enabled but not running.
// Opening changes several of these values, such as the Previous item, which the opening tests
// check separately.
TEST(EditeurFenetre, MenusEtIndicateurALaCreation) {
    Banc banc(niveauxSimples(2));
    TfrmEditeur& e = banc.programme().editeur();

    EXPECT_EQ(e.windowTitle(), QStringLiteral("Editeur de Niveau"));
    EXPECT_FALSE(e.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(e.windowFlags() & Qt::WindowMinimizeButtonHint);
    const QList<QAction*> menus = e.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&Editeur"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Niveau"));

    // One row gives everything expected of an item. The three flags at the end are, in order,
    // checkable, checked and enabled; they are easy to swap because the compiler accepts them in
    // any order.
    struct Element {
        QAction* action;
        const char* legende;
        QKeySequence raccourci;
        bool cochable, coche, actif;
    };
    // The disabled rows are the items that have nothing to act on yet: the beam display without a
    // level, and undo and redo without a change. Previous and Next are still enabled at this
    // point, since only opening the editor sets them from the level's place in the file.
    const Element elements[] = {
        {e.mnuPalette, "&Palette", QKeySequence(Qt::CTRL | Qt::Key_P), true, true, true},
        {e.mnuGrille, "Aligner sur la &grille", QKeySequence(Qt::CTRL | Qt::Key_G), true, true,
         true},
        {e.mnuAffLaser, "Afficher le &Laser", QKeySequence(Qt::CTRL | Qt::Key_L), true, false,
         false},
        {e.mnuQuitter, "&Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q), false, false, true},
        {e.mnuPrec, "&Précédent", QKeySequence(Qt::Key_F3), false, false, true},
        {e.mnuSuivant, "S&uivant", QKeySequence(Qt::Key_F4), false, false, true},
        {e.mnuPropri, "P&ropriétés", QKeySequence(Qt::Key_F5), false, false, true},
        {e.mnuSauve, "&Sauvegarder", QKeySequence(Qt::CTRL | Qt::Key_S), false, false, true},
        {e.mnuEnregistrerSous, "Enregistrer s&ous…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         false, false, true},
        {e.mnuAjout, "&Ajouter", QKeySequence(Qt::CTRL | Qt::Key_N), false, false, true},
        {e.mnuNouveauFichier, "&Nouveau fichier de niveaux…", QKeySequence(), false, false, true},
        {e.mnuAnnuler, "&Annuler", QKeySequence(Qt::CTRL | Qt::Key_Z), false, false, false},
        {e.mnuRetablir, "&Rétablir", QKeySequence(Qt::CTRL | Qt::Key_Y), false, false, false},
        {e.mnuVerifier, "&Vérifier", QKeySequence(Qt::Key_F7), false, false, true},
        {e.mnuEssayer, "&Essayer", QKeySequence(Qt::Key_F9), false, false, true},
        {e.mnuCopier, "&Copier le niveau", QKeySequence(Qt::CTRL | Qt::Key_C), false, false, true},
        {e.mnuColler, "Co&ller un niveau", QKeySequence(Qt::CTRL | Qt::Key_V), false, false, true},
    };
    // The trace names the caption of the failing row, as the expectations below are the same lines
    // for every item.
    for (const Element& el : elements) {
        SCOPED_TRACE(el.legende);
        EXPECT_EQ(el.action->text(), QString::fromUtf8(el.legende));
        EXPECT_EQ(el.action->shortcut(), el.raccourci);
        EXPECT_EQ(el.action->isCheckable(), el.cochable);
        EXPECT_EQ(el.action->isChecked(), el.coche);
        EXPECT_EQ(el.action->isEnabled(), el.actif);
    }
    // Redo answers to two key sequences. The loop above reads shortcut(), which gives only the
    // first, so the second has to be looked for in the whole list.
    EXPECT_TRUE(
        e.mnuRetablir->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    // The separators stand where they should: after "&Rétablir", around the new level file,
    // before "&Quitter", before "&Sauvegarder", after "&Ajouter" and after "&Essayer".
    const QList<QAction*> editeur = e.mnuEditeur->actions();
    // The size is asserted, not just expected, because the lines below index into the list and
    // would read past its end. Ten entries less three separators leave 7 items here, and thirteen
    // less three leave 10 in the other menu: together the 17 rows of the table.
    ASSERT_EQ(editeur.size(), 10);
    EXPECT_TRUE(editeur[2]->isSeparator());
    EXPECT_TRUE(editeur[6]->isSeparator());
    EXPECT_EQ(editeur[7], e.mnuNouveauFichier);
    EXPECT_TRUE(editeur[8]->isSeparator());
    const QList<QAction*> niveau = e.mnuNiveau->actions();
    ASSERT_EQ(niveau.size(), 13);
    EXPECT_TRUE(niveau[3]->isSeparator());
    EXPECT_EQ(niveau[5], e.mnuEnregistrerSous);
    EXPECT_TRUE(niveau[7]->isSeparator());
    EXPECT_TRUE(niveau[10]->isSeparator());

    // Without a level there is a space before the slash, unlike the "1/ 3" form shown once one is
    // loaded. The comparison is exact, so both spellings have to be kept.
    EXPECT_EQ(e.lblIndNiv->text(), QStringLiteral("0 / 0"));
    EXPECT_EQ(e.lblIndNiv->minimumWidth(), 64);
    EXPECT_EQ(e.lblIndNiv->font().pixelSize(), 20);
    EXPECT_EQ(e.lblIndNiv->alignment(), Qt::AlignCenter);
    EXPECT_EQ(e.lblIndNiv->parentWidget(), e.Panel1());
    // Enabled() and isActive() are two different states: the first is the switch the editor sets,
    // the second tells whether the timer is really running. At an interval of 50 ms a visible
    // editor gets about twenty ticks a second.
    EXPECT_TRUE(e.tmrDessine->Enabled());
    EXPECT_FALSE(e.tmrDessine->isActive()) << "a hidden editor does not beat";
    EXPECT_EQ(e.tmrDessine->interval(), 50);
    EXPECT_TRUE(e.Grille);
    EXPECT_EQ(e.Outil, 0);
    EXPECT_EQ(e.NbMiroirs(), 0);
    EXPECT_EQ(e.NbObstacles(), 0);
}

// The indicator holds its whole text, however many levels: 255 of 255 reads "255/ 255".
TEST(EditeurOuverture, LIndicateurTientToutLeNombre) {
    // Three digits on both sides of the slash give the longest text these tests use, eight
    // characters, which may need more than the label's minimum width of 64.
    std::vector<Niveau> niveaux(255, niveauSimple("N"));
    Banc banc(niveaux);
    // The editor opens on the level the play window holds, so loading 255 there first is what puts
    // 255 in the indicator.
    banc.fenetreJeu().ChargeNiveau(255);
    TfrmEditeur& e = ouvrirEditeur(banc);
    // Pending layout events must run before the width is read, otherwise the label could still
    // have the size it had with its earlier text.
    QCoreApplication::processEvents();
    ASSERT_EQ(e.lblIndNiv->text(), QStringLiteral("255/ 255"));
    EXPECT_GE(e.lblIndNiv->width(),
              e.lblIndNiv->fontMetrics().horizontalAdvance(e.lblIndNiv->text()));
}

// With no game started the play window reports level 0, which is no level of the file, and the
// editor falls back to level 1. The first level has two mirrors and an obstacle so that more than
// one slot is checked for edit mode.
TEST(EditeurOuverture, AvantToutePartieLeNiveau1EnModeEdition) {
    Banc banc({niveauSimple("Un", {{200, 50, 9}, {250, 50, 0}}, {{300, 300, 1}}),
               niveauSimple("Deux"), niveauSimple("Trois")});
    ASSERT_EQ(banc.fenetreJeu().NumNiveau(), 0);
    TfrmEditeur& e = ouvrirEditeur(banc);
    ProgrammeBrivanto& p = banc.programme();

    EXPECT_TRUE(e.isVisible());
    EXPECT_TRUE(e.windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(p.fenetreJeu().isVisible());
    EXPECT_EQ(e.NumNiveau(), 1);
    EXPECT_EQ(e.NbNiveaux(), 3);
    EXPECT_EQ(e.Titre(), QStringLiteral("Un"));
    EXPECT_EQ(e.lblIndNiv->text(), QStringLiteral("1/ 3"));
    ASSERT_EQ(e.NbMiroirs(), 2);
    ASSERT_EQ(e.NbObstacles(), 1);
    EXPECT_TRUE(e.Miroirs[0]->Edition && e.Miroirs[1]->Edition);
    EXPECT_TRUE(e.Obstacles[0]->Edition);
    EXPECT_TRUE(e.Laser->Edition);
    EXPECT_TRUE(e.Cible->Edition);
    // The play window's own pieces stay in play mode.
    EXPECT_EQ(p.fenetreJeu().Laser, nullptr);
    // A board takes one emitter and one target. This level already has both, so the palette offers
    // neither until one is erased.
    EXPECT_FALSE(p.palette().tbtEmetteur->isEnabled());
    EXPECT_FALSE(p.palette().tbtCible->isEnabled());
    EXPECT_TRUE(e.mnuAffLaser->isEnabled());
    // Level 1 of 3 has nothing before it and two levels after it, hence one item off and the other
    // on.
    EXPECT_FALSE(e.mnuPrec->isEnabled());
    EXPECT_TRUE(e.mnuSuivant->isEnabled());
    EXPECT_TRUE(e.tmrDessine->isActive());
    EXPECT_TRUE(p.palette().isVisible());
    EXPECT_TRUE(e.mnuPalette->isChecked());
}

// A failed read must not keep the designer out: the error is shown once, then the window opens
// with no level, number 0, and with nowhere to move to.
TEST(EditeurOuverture, UnFichierIllisibleEstSignaleEtLEditeurSOuvreQuandMeme) {
    Banc banc({niveauSimple("Un")});
    // The file is removed after the bench is built and before the editor opens, so it is the
    // opening itself that meets the missing file.
    QFile::remove(banc.dossier() + QStringLiteral("niveaux.dat"));
    TfrmEditeur& e = ouvrirEditeur(banc);
    const auto& boites = banc.dialogues().boites();
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].genre, BoiteMessage::Genre::Erreur);
    EXPECT_TRUE(boites[0].texte.startsWith(QStringLiteral("Fichier introuvable")));
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.NumNiveau(), 0);
    EXPECT_TRUE(e.tmrDessine->isActive());
    EXPECT_FALSE(e.mnuPrec->isEnabled());
    EXPECT_FALSE(e.mnuSuivant->isEnabled());
}

TEST(EditeurOuverture, PendantUnePartieLeNiveauJoue) {
    Banc banc(niveauxSimples(3));
    banc.fenetreJeu().ChargeNiveau(2);
    TfrmEditeur& e = ouvrirEditeur(banc);
    EXPECT_EQ(e.NumNiveau(), 2);
    EXPECT_EQ(e.Titre(), QStringLiteral("Niveau 2"));
    EXPECT_EQ(e.lblIndNiv->text(), QStringLiteral("2/ 3"));
    EXPECT_TRUE(e.mnuPrec->isEnabled());
    EXPECT_TRUE(e.mnuSuivant->isEnabled());
    // The play window's level clock waits while the editor is open.
    EXPECT_FALSE(banc.fenetreJeu().modele().horlogeEnMarche());
}

// "&Précédent" and "S&uivant" through the levels of a file: the level the play window holds
// when the editor opens, the moves made, and what the two items and the indicator say then.
struct CasNavigation {
    // It becomes the suffix of the test's name, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* nom;
    int nbNiveaux;
    int niveauJeu;            // 0: no game started yet
    const char* deplacements; // 'p' Précédent, 's' Suivant
    int numAttendu;
    bool precAttendu;
    bool suivantAttendu;
};

// The fixture holds nothing: each case builds its own bench, because the number of levels is part
// of the case.
class Navigation : public ::testing::TestWithParam<CasNavigation> {};

TEST_P(Navigation, LesDeuxElementsSuiventLaPlaceDuNiveau) {
    const CasNavigation& c = GetParam();
    Banc banc(niveauxSimples(c.nbNiveaux));
    // For 0 nothing is loaded, which leaves the play window without a game and makes the editor
    // start on level 1.
    if (c.niveauJeu > 0)
        banc.fenetreJeu().ChargeNiveau(c.niveauJeu);
    TfrmEditeur& e = ouvrirEditeur(banc);
    // Any character other than 'p' counts as Next, so a typing slip in a case would move forward
    // without an error. An empty string makes no move and checks the opening alone. Triggering a
    // disabled action has no effect in Qt, which the cases at the ends of the file depend on.
    for (const char* d = c.deplacements; *d; ++d)
        (*d == 'p' ? e.mnuPrec : e.mnuSuivant)->trigger();
    EXPECT_EQ(e.NumNiveau(), c.numAttendu);
    EXPECT_EQ(e.Titre(), QString::fromStdString("Niveau " + std::to_string(c.numAttendu)));
    EXPECT_EQ(e.mnuPrec->isEnabled(), c.precAttendu);
    EXPECT_EQ(e.mnuSuivant->isEnabled(), c.suivantAttendu);
    EXPECT_EQ(e.lblIndNiv->text(), QStringLiteral("%1/ %2").arg(c.numAttendu).arg(c.nbNiveaux));
    // Each level reached has its own emitter and target, so the two buttons must still be off
    // after the moves.
    EXPECT_FALSE(banc.programme().palette().tbtEmetteur->isEnabled());
    EXPECT_FALSE(banc.programme().palette().tbtCible->isEnabled());
}

// For "sssppsp" on four levels, the number goes 1, 2, 3, 4, 3, 2, 3, 2. For "pssss" on two levels,
// the first move is ignored at level 1, the second reaches 2 and the last three are ignored there.
INSTANTIATE_TEST_SUITE_P(
    Cas, Navigation,
    ::testing::Values(CasNavigation{"unSeulNiveau", 1, 0, "", 1, false, false},
                      CasNavigation{"ouvertAuDernier", 3, 3, "", 3, true, false},
                      CasNavigation{"ouvertAuMilieu", 3, 2, "", 2, true, true},
                      CasNavigation{"suivantDepuisLAvantDernier", 3, 2, "s", 3, true, false},
                      CasNavigation{"precedentDepuisLe2", 3, 2, "p", 1, false, true},
                      CasNavigation{"allerRetour", 4, 0, "sssppsp", 2, true, true},
                      // Disabled items do nothing, from their shortcut or their menu.
                      CasNavigation{"auBoutRienNeBouge", 2, 0, "pssss", 2, true, false}),
    [](const auto& info) { return std::string(info.param.nom); });

// The same editor object serves both openings, so the state of the two items left by the last
// level must be worked out again for the middle one.
TEST(EditeurOuverture, AuDernierPuisRouvertAuMilieu) {
    Banc banc(niveauxSimples(3));
    banc.fenetreJeu().ChargeNiveau(3);
    TfrmEditeur& e = ouvrirEditeur(banc);
    EXPECT_TRUE(e.mnuPrec->isEnabled());
    EXPECT_FALSE(e.mnuSuivant->isEnabled());
    // Closing asks for confirmation. The Yes has to be queued before close(), as the answer is
    // needed while that call is running.
    banc.dialogues().ajouterReponse({true, {}});
    e.close();
    ASSERT_FALSE(e.isVisible());
    banc.fenetreJeu().ChargeNiveau(2);
    ouvrirEditeur(banc);
    EXPECT_EQ(e.NumNiveau(), 2);
    EXPECT_TRUE(e.mnuPrec->isEnabled());
    EXPECT_TRUE(e.mnuSuivant->isEnabled());
}

// The second level needs more pieces than the first: mirror slots 1 and 2 and obstacle slot 1 are
// used for the first time when moving to it. Pieces that appear this way must be in edit mode too,
// not only those present at the opening.
TEST(EditeurNavigation, LesPiecesDUnNiveauPlusGrandSontEnEdition) {
    Banc banc({niveauSimple("Niveau 1", {{100, 50, 0}}, {{100, 300, 0}}),
               niveauSimple("Niveau 2", {{100, 50, 0}, {150, 50, 0}, {200, 50, 0}},
                            {{100, 300, 0}, {140, 300, 1}})});
    TfrmEditeur& e = ouvrirEditeur(banc);
    e.mnuSuivant->trigger();
    ASSERT_EQ(e.NbMiroirs(), 3);
    ASSERT_EQ(e.NbObstacles(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(e.Miroirs[i]->Edition) << i;
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(e.Obstacles[i]->Edition) << i;

    // A new piece of this level is erased and dragged like the others.
    cliquer(banc.programme().palette().btnGomme);
    cliquer(miroir(e, 2));
    // The slot still holds the piece object after the erasing, which is why it can be asked
    // whether it is on the board.
    EXPECT_FALSE(surPlateau(miroir(e, 2)));
    // Back to the arrow before the drag, since the eraser stays chosen after its click and would
    // receive the next press.
    cliquer(banc.programme().palette().tbtFleche);
    TObstacle* o = obstacle(e, 1);
    QTest::mousePress(e.zone(), Qt::LeftButton, Qt::NoModifier, surPiece(o, QPoint(15, 15)));
    // The obstacle starts at (140, 300), so this pointer is at (195, 335) on the board. It snaps
    // down to (190, 330), and taking off half of the piece's 30 pixels gives the corner (175, 315)
    // expected below.
    QTest::mouseMove(e.zone(), surPiece(o, QPoint(15 + 40, 15 + 20)));
    QTest::mouseRelease(e.zone(), Qt::LeftButton, Qt::NoModifier,
                        surPiece(o, QPoint(15 + 40, 15 + 20)));
    // The pointer within the piece snaps to (50, 30) on the grid; the centre follows it.
    EXPECT_EQ(o->pos(), QPoint(140 + 50 - 15, 300 + 30 - 15));
}

TEST(EditeurFermeture, NonLaisseLEditeurTelQuel) {
    Banc banc({niveauSimple("Niveau 1", {{100, 50, 0}, {150, 50, 0}})});
    TfrmEditeur& e = ouvrirEditeur(banc);
    // Boxes shown before this point are forgotten, so the count of one below is the question about
    // quitting and nothing else.
    banc.dialogues().oublierBoites();
    banc.dialogues().ajouterReponse({false, {}});
    e.mnuQuitter->trigger();

    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    const BoiteMessage& b = banc.dialogues().boites()[0];
    EXPECT_EQ(b.genre, BoiteMessage::Genre::Question);
    EXPECT_EQ(b.titre, QStringLiteral("Quitter l'éditeur"));
    EXPECT_EQ(b.texte, QStringLiteral("Êtes-vous sûr(e) de vouloir quitter l'éditeur ?"));
    EXPECT_TRUE(b.ouiParDefaut);
    EXPECT_TRUE(e.isVisible());
    EXPECT_FALSE(banc.fenetreJeu().isVisible());
    // Refusing must leave no half-done closing: pieces, tick, palette buttons and the hidden play
    // window are all as they were before the question.
    EXPECT_EQ(e.NbMiroirs(), 2);
    EXPECT_TRUE(surPlateau(miroir(e, 1)));
    EXPECT_TRUE(e.tmrDessine->isActive());
    EXPECT_FALSE(banc.programme().palette().tbtEmetteur->isEnabled());
}

// The editor is moved to level 3 while the play window holds level 2, so finding level 2 again at
// the end shows that browsing in the editor does not touch the game.
TEST(EditeurFermeture, OuiRendLaMainAuJeuSurSonNiveau) {
    Banc banc({niveauSimple("Niveau 1"), niveauSimple("Niveau 2", {{300, 50, 0}}),
               niveauSimple("Niveau 3", {{100, 50, 0}, {150, 50, 0}})});
    banc.fenetreJeu().ChargeNiveau(2);
    // The position is read before the editor opens, as the reference for the comparison after it
    // closes.
    const QPoint miroirJeu = banc.fenetreJeu().Miroirs[0]->pos();
    TfrmEditeur& e = ouvrirEditeur(banc);
    ProgrammeBrivanto& p = banc.programme();
    // Activation is called directly, so the palette's showing does not depend on when the window
    // system activates the window.
    e.FormActivate();
    e.mnuSuivant->trigger();
    // Slot 1 is used by level 3 but not by level 2, which lets one piece be followed through the
    // closing and the next opening.
    TMiroir* editeurMiroir = miroir(e, 1);
    banc.dialogues().ajouterReponse({true, {}});
    e.mnuQuitter->trigger();

    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(p.fenetreJeu().isVisible());
    EXPECT_EQ(p.fenetreJeu().NumNiveau(), 2);
    EXPECT_EQ(p.fenetreJeu().Titre(), QStringLiteral("Niveau 2"));
    EXPECT_EQ(p.fenetreJeu().Miroirs[0]->pos(), miroirJeu);
    EXPECT_FALSE(p.palette().isVisible());
    EXPECT_FALSE(e.mnuPalette->isChecked());
    // With the board emptied, the palette offers the emitter and the target again.
    EXPECT_TRUE(p.palette().tbtEmetteur->isEnabled());
    EXPECT_TRUE(p.palette().tbtCible->isEnabled());
    EXPECT_FALSE(e.tmrDessine->isActive());
    // The counts drop to zero while the objects stay allocated and hidden. Code walking the slots
    // must therefore go by the counts, not by whether a slot is filled.
    EXPECT_EQ(e.NbMiroirs(), 0);
    EXPECT_EQ(e.NbObstacles(), 0);
    EXPECT_TRUE(editeurMiroir->isHidden());
    EXPECT_TRUE(e.Laser->isHidden());
    EXPECT_TRUE(e.Cible->isHidden());
    // The piece objects wait in their slots for the next opening.
    EXPECT_EQ(miroir(e, 1), editeurMiroir);

    // The next opening loads the play window's level and brings the palette back.
    ouvrirEditeur(banc);
    e.FormActivate();
    EXPECT_EQ(e.NumNiveau(), 2);
    // Level 2 has a single mirror: slot 0 is shown again, while slot 1, still filled from level 3,
    // must stay hidden.
    EXPECT_EQ(e.Miroirs[0]->isHidden(), false);
    EXPECT_TRUE(e.Miroirs[1]->isHidden());
    EXPECT_TRUE(p.palette().isVisible());
    EXPECT_TRUE(e.mnuPalette->isChecked());
    EXPECT_TRUE(e.tmrDessine->isActive());
}

// Closing the palette from its own window has to clear the menu's check, or the item would show
// the wrong state. Activating the editor then brings the palette back and checks the item again.
TEST(EditeurPaletteAffichage, FermerLaPaletteDecocheLeMenuEtLActivationLaRamene) {
    Banc banc(niveauxSimples(1));
    TfrmEditeur& e = ouvrirEditeur(banc);
    TfrmPalette& palette = banc.programme().palette();
    e.FormActivate();
    ASSERT_TRUE(palette.isVisible());

    palette.close();
    EXPECT_FALSE(palette.isVisible());
    EXPECT_FALSE(e.mnuPalette->isChecked());

    e.FormActivate();
    EXPECT_TRUE(palette.isVisible());
    EXPECT_TRUE(e.mnuPalette->isChecked());

    // "&Palette" hides and shows it again.
    e.mnuPalette->trigger();
    EXPECT_FALSE(palette.isVisible());
    EXPECT_FALSE(e.mnuPalette->isChecked());
    e.mnuPalette->trigger();
    EXPECT_TRUE(palette.isVisible());
    EXPECT_TRUE(e.mnuPalette->isChecked());
}

TEST(EditeurPaletteAffichage, MinimiserLaCacheRestaurerLaRamenePourvuQueLeMenuSoitCoche) {
    Banc banc(niveauxSimples(1));
    TfrmEditeur& e = ouvrirEditeur(banc);
    TfrmPalette& palette = banc.programme().palette();
    e.FormActivate();
    ASSERT_TRUE(palette.isVisible());

    // Minimising hides the palette but leaves the check, and that check is what tells the
    // restoring whether to show it again.
    e.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(palette.isVisible());
    EXPECT_TRUE(e.mnuPalette->isChecked());
    e.setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(palette.isVisible());

    e.mnuPalette->trigger();
    ASSERT_FALSE(palette.isVisible());
    // The same round trip with the item unchecked: restoring must not bring back a palette that
    // was hidden through the menu.
    e.setWindowState(Qt::WindowMinimized);
    e.setWindowState(Qt::WindowMaximized);
    EXPECT_FALSE(palette.isVisible());
    EXPECT_FALSE(e.mnuPalette->isChecked());
}

// Checking the item only marks the beam as needing a redraw and leaves the drawing to the next
// tick, whereas unchecking erases at once. The ticks are called by hand so that the state between
// the two can be seen.
TEST(EditeurLaser, AfficherTraceAuTopSuivantEtDecocherEffaceAussitot) {
    Banc banc({niveauSimple("Droit")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    e.tmrDessine->stop(); // the test runs the ticks itself
    const QPoint surLeTrajet(300, 220);
    // The mark is cleared first, so that finding it set below can only come from the menu item.
    e.setRetracer(false);

    e.mnuAffLaser->trigger();
    EXPECT_TRUE(e.mnuAffLaser->isChecked());
    EXPECT_TRUE(e.Retracer());
    EXPECT_FALSE(rayonEn(e, surLeTrajet));
    e.tmrDessineTimer();
    EXPECT_TRUE(rayonEn(e, surLeTrajet));
    // This level has no mirror and its target stands in line with the emitter, so the shot ends on
    // the target. The tick then clears the mark, and later ticks have nothing to redraw until
    // something changes.
    EXPECT_EQ(e.DernierTir(), rrCible);
    EXPECT_FALSE(e.Retracer());

    e.mnuAffLaser->trigger();
    EXPECT_FALSE(e.mnuAffLaser->isChecked());
    EXPECT_FALSE(rayonEn(e, surLeTrajet));
    // Unchecked, a change marks the beam but the tick draws nothing.
    e.setRetracer(true);
    e.tmrDessineTimer();
    EXPECT_FALSE(rayonEn(e, surLeTrajet));
}

// Erasing the emitter takes effect in two steps: the piece and its beam go with the click, while
// the menu item is disabled and unchecked only by the next tick.
TEST(EditeurLaser, EffacerLEmetteurRetireLaCocheEnUnTop) {
    Banc banc({niveauSimple("Droit")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    ProgrammeBrivanto& p = banc.programme();
    e.tmrDessine->stop(); // the test runs the ticks itself
    e.mnuAffLaser->trigger();
    e.tmrDessineTimer();
    ASSERT_TRUE(rayonEn(e, QPoint(300, 220)));

    cliquer(p.palette().btnGomme);
    cliquer(laser(e));
    EXPECT_TRUE(e.Laser->isHidden());
    EXPECT_TRUE(p.palette().tbtEmetteur->isEnabled());
    EXPECT_FALSE(rayonEn(e, QPoint(300, 220)));
    e.tmrDessineTimer();
    EXPECT_FALSE(e.mnuAffLaser->isEnabled());
    EXPECT_FALSE(e.mnuAffLaser->isChecked());
    // It cannot be checked again while the emitter is missing.
    e.mnuAffLaser->trigger();
    // Qt ignores a trigger on a disabled action, so the item's disabled state is enough to keep it
    // unchecked.
    EXPECT_FALSE(e.mnuAffLaser->isChecked());

    // Placed again, the emitter gives the item back at the next tick.
    cliquer(p.palette().tbtEmetteur);
    cliquerPlateau(e, {100, 220});
    e.tmrDessineTimer();
    EXPECT_TRUE(e.mnuAffLaser->isEnabled());
}

// Nothing here calls the tick by hand: the wait of 150 covers about three intervals of 50, so the
// beam is drawn by the running timer alone.
TEST(EditeurLaser, LeTopTourneSeulPendantQueLEditeurEstOuvert) {
    Banc banc({niveauSimple("Droit")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    e.mnuAffLaser->trigger();
    patienter(150);
    EXPECT_TRUE(rayonEn(e, QPoint(300, 220)));
    EXPECT_FALSE(e.Retracer());
}

// The item is forced on although no level was ever opened, and one tick must put it back. The tick
// thus sets the item from the board each time, and a state given to it elsewhere does not last.
TEST(EditeurLaser, SansNiveauOuvertLeTopGardeLElementInactif) {
    Banc banc(niveauxSimples(1));
    TfrmEditeur& e = banc.programme().editeur();
    e.mnuAffLaser->setEnabled(true);
    e.mnuAffLaser->setChecked(true);
    e.tmrDessineTimer();
    EXPECT_FALSE(e.mnuAffLaser->isEnabled());
    EXPECT_FALSE(e.mnuAffLaser->isChecked());
}

TEST(EditeurProprietes, DoubleClicSurLePlateauEtF5OuvrentLeDialogue) {
    Banc banc({niveauSimple("Sous les toits")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    QString titreLu;
    {
        // The handler has to be in place before the double click, because the modal dialog holds
        // the call until it is closed. The block ends its life before the second one is set up for
        // the menu item.
        PendantModale<TfrmConfNiv> modale([&](TfrmConfNiv& d) {
            titreLu = d.edtTitre->text();
            // The dialog is left by cancelling, so the level keeps its title and the second
            // opening starts from the same state.
            d.reject();
        });
        // The point (400, 400) is an empty spot of the board. On the emitter a double click would
        // open the laser's dialog instead of the level's properties.
        QTest::mouseDClick(e.zone(), Qt::LeftButton, Qt::NoModifier,
                           e.zone()->versEcran(QPoint(400, 400)));
        EXPECT_EQ(modale.vue(), 1);
    }
    EXPECT_EQ(titreLu, QStringLiteral("Sous les toits"));
    {
        PendantModale<TfrmConfNiv> modale([&](TfrmConfNiv& d) { d.reject(); });
        e.mnuPropri->trigger();
        EXPECT_EQ(modale.vue(), 1);
    }
    EXPECT_FALSE(banc.programme().frmConfNiv().isVisible());
}

} // namespace
} // namespace brivanto::test
