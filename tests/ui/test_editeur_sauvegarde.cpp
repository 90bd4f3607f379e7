// Saving the edited level and adding levels: the checks before a save, the exact bytes
// written, records that grow, a full file, a failed write, and the life of an added level.

#include "fichier_presque_plein.h"
#include "limite_fichiers.h"
#include "test_editeur_commun.h"

#include "core/FichierNiveaux.h"
#include "editor/TfrmConfNiv.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// Null stands for no box as well as for several, so one ASSERT_NE on the result proves that
// exactly one was shown. The pointer goes into the bench's own list: read it before the list is
// cleared or another box comes.
const BoiteMessage* seuleBoite(Banc& banc) {
    const auto& boites = banc.dialogues().boites();
    return boites.size() == 1 ? &boites[0] : nullptr;
}

// Saves a level that no player could win, as the designer may: the only box is the question,
// answered Yes.
void enregistrerQuandMeme(Banc& banc, TfrmEditeur& e) {
    // The answer has to be queued before the trigger, because the save asks its question while the
    // command runs. Callers also rely on scripting to start the list of boxes afresh: in the test
    // of pieces past the edge, an earlier refused save has already shown a box.
    banc.dialogues().scripter({{true, {}}});
    e.mnuSauve->trigger();
    const BoiteMessage* b = seuleBoite(banc);
    // A failed ASSERT leaves this helper only, and the calling test carries on. Such an assertion
    // also needs a function returning void.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->genre, BoiteMessage::Genre::Question);
    EXPECT_EQ(b->titre, QStringLiteral("Enregistrer"));
    EXPECT_TRUE(b->texte.endsWith(QStringLiteral("Enregistrer quand même ?")));
    // Yes must not be the default button, so that pressing Enter by reflex does not save an
    // unwinnable level.
    EXPECT_FALSE(b->ouiParDefaut);
}

// The tool is passed as a pointer to a member of the palette, so one helper serves each of them.
// The point is where the centre of the piece goes, not its corner: an emitter placed at (50, 100)
// is stored at (30, 80). The tool stays chosen afterwards, so a further click on the board places
// another piece of the same kind.
void placer(TfrmEditeur& e, Banc& banc, QToolButton* TfrmPalette::*outil, QPoint p) {
    cliquer(banc.programme().palette().*outil);
    cliquerPlateau(e, p);
}

// --- The checks ------------------------------------------------------------------------------

TEST(EditeurSauvegarde, CinqVerificationsDansLOrdreSansRienEcrire) {
    Banc banc({niveauSimple("Un")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    e.mnuAjout->trigger();
    // Adding already writes an index entry, so the reference bytes are taken after it; the refused
    // saves below are compared with these and not with the file as first opened.
    const Octets apresAjout = banc.lireNiveaux();

    struct Etape {
        std::function<void()> completer;
        const char* titre;
        const char* texte;
    };
    // The steps build on one another: each supplies what the box before it asked for, so the next
    // save stops one check further on. Changing their order here would break the chain, since only
    // the first missing thing is reported.
    const Etape etapes[] = {
        // Title and password both missing: only the title is reported.
        {[] {}, "Titre manquant",
         "Vous n'avez pas spécifié le titre du niveau.\nImpossible d'enregistrer."},
        {[&] { e.niveau().titre = "Nouveau"; }, "Mot de passe manquant",
         "Vous n'avez pas spécifié le mot de passe du niveau.\nImpossible d'enregistrer."},
        {[&] { e.niveau().motDePasse = "NEUF"; }, "Temps de jeu manquant",
         "Vous n'avez pas spécifié le temps de jeu du niveau.\nImpossible d'enregistrer."},
        {[&] { e.niveau().tpsNiveau = 90; }, "Laser manquant",
         "Vous n'avez pas placé le Laser.\nImpossible d'enregistrer."},
        {[&] {
             placer(e, banc, &TfrmPalette::tbtEmetteur, {100, 100});
         },
         "Cible manquante", "Vous n'avez pas placé la cible.\nImpossible d'enregistrer."},
    };
    for (const Etape& etape : etapes) {
        SCOPED_TRACE(etape.titre);
        etape.completer();
        // The boxes of the previous step must go first, or seuleBoite would find two and return
        // null.
        banc.dialogues().oublierBoites();
        e.mnuSauve->trigger();
        const BoiteMessage* b = seuleBoite(banc);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->genre, BoiteMessage::Genre::Erreur);
        EXPECT_EQ(b->titre, QString::fromUtf8(etape.titre));
        EXPECT_EQ(b->texte, QString::fromUtf8(etape.texte));
        EXPECT_EQ(banc.lireNiveaux(), apresAjout);
    }

    // The target is put at the emitter's height, y = 100, in the path of its beam. The level can
    // then be won and the save asks nothing.
    placer(e, banc, &TfrmPalette::tbtCible, {400, 100});
    banc.dialogues().oublierBoites();
    e.mnuSauve->trigger();
    EXPECT_TRUE(banc.dialogues().boites().empty());
    // The count byte goes from 1 to 2 only now: the add reserved an entry, and the save makes the
    // level part of the set.
    EXPECT_EQ(banc.lireNiveaux()[0], 2);
}

TEST(EditeurSauvegarde, UneCibleEffaceeManqueMemeSiElleExisteEncore) {
    Banc banc({niveauSimple("Un")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    const Octets avant = banc.lireNiveaux();
    cliquer(banc.programme().palette().btnGomme);
    cliquer(cible(e));
    // The eraser takes the target off the board but keeps its object. A save that looked only for
    // a null pointer would let this level through.
    ASSERT_NE(cible(e), nullptr);
    banc.dialogues().oublierBoites();
    e.mnuSauve->trigger();
    const BoiteMessage* b = seuleBoite(banc);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->titre, QStringLiteral("Cible manquante"));
    EXPECT_EQ(banc.lireNiveaux(), avant);
}

// --- What is written -------------------------------------------------------------------------

TEST(EditeurSauvegarde, LesOctetsDuNiveauSontCeuxDuPlateau) {
    // Each mirror has its own position and last value, so a mix-up between pieces, or a value
    // rounded on the way, shows in the bytes.
    const std::vector<PieceStockee> miroirs = {
        {100, 50, 0}, {150, 50, 9}, {200, 50, 18}, {250, 50, 63}, {300, 50, 5}};
    Banc banc({niveau("Un", "UN", 60, {20, 200, 1, 30}, {600, 200, 2}, miroirs,
                      {{100, 300, 0}, {140, 300, 1}}),
               niveauSimple("Deux")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    const Octets avant = banc.lireNiveaux();
    TfrmPalette& p = banc.programme().palette();
    // Erasing does not renumber the pieces: after mirror 1 has gone, index 3 still means the
    // mirror at 250. Mirrors 0, 2 and 4 are left, at 100, 200 and 300, and the save closes the
    // gaps.
    cliquer(p.btnGomme);
    cliquer(miroir(e, 1));
    cliquer(miroir(e, 3));
    cliquer(obstacle(e, 0));
    e.niveau().titre = "Écrit";
    e.niveau().motDePasse = "Zz9";
    e.niveau().tpsNiveau = 200;
    enregistrerQuandMeme(banc, e);

    const Octets apres = banc.lireNiveaux();
    const size_t debut = static_cast<size_t>(positionNiveau(apres, 1));
    // The old record took 42 + 5 * 5 + 5 * 2 = 77 bytes and the new one takes 42 + 5 * 3 + 5 * 1 =
    // 62. It fits in the old place, so the index entry does not move.
    EXPECT_EQ(debut, static_cast<size_t>(positionNiveau(avant, 1)));
    // Password and title are padded with zeros to 8 and 20 bytes. Positions take two bytes, high
    // byte first: 1, 44 is 256 + 44 = 300, and 2, 88 is 600. Each list starts with a one-byte
    // count, here 3 mirrors and 1 obstacle.
    const Octets attendu = {
        'Z',  'z', '9', 0,   0,   0,  0, 0,                                           // password
        0xC9, 'c', 'r', 'i', 't', 0,  0, 0,   0, 0,  0,  0, 0,  0, 0,  0, 0, 0, 0, 0, // title
        200,                                                                          // time
        3,    0,   100, 0,   50,  0,  0, 200, 0, 50, 18, 1, 44, 0, 50, 5,             // mirrors
        1,    0,   140, 1,   44,  1,                                                  // obstacles
        0,    20,  0,   200, 1,   30,                                                 // emitter
        2,    88,  0,   200, 2,                                                       // target
    };
    ASSERT_GE(apres.size(), debut + attendu.size());
    EXPECT_TRUE(std::equal(attendu.begin(), attendu.end(), apres.begin() + debut));
    // Nothing else changes: the count byte keeps 2, the shorter record leaves the old tail,
    // level 2 is untouched.
    Octets reste = apres;
    // Laying the expected record over both copies makes that stretch equal, so the comparison
    // below covers just the rest of the file, including the 15 bytes left over from the longer
    // record.
    std::copy(attendu.begin(), attendu.end(), reste.begin() + debut);
    Octets avantReste = avant;
    std::copy(attendu.begin(), attendu.end(), avantReste.begin() + debut);
    EXPECT_EQ(reste, avantReste);
    EXPECT_EQ(lireNiveau(apres, 2), lireNiveau(avant, 2));
}

// A piece partly past the left or the top edge, as a drag or a placement may leave it, is named
// by "Vérifier" and by the save's question, as one past the right or the bottom is; saved
// anyway, it is stored against that edge (the file's positions cannot go below 0).
TEST(EditeurSauvegarde, UnePieceAuDelaDuBordGaucheOuHautEstNommeeAvantDEtreEnregistree) {
    Banc banc({niveauSimple("Un")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    const Octets avant = banc.lireNiveaux();
    cliquer(banc.programme().palette().tbtMiroir);
    cliquerPlateau(e, {5, 300}); // grid: (0, 300), corner (-20, 280)
    cliquer(banc.programme().palette().tbtObsIndes);
    cliquerPlateau(e, {300, 4}); // grid: (300, 0), corner (285, -15)
    // An obstacle tool is still chosen from the last click. The arrow has to replace it for the
    // press to take hold of the emitter.
    cliquer(banc.programme().palette().tbtFleche);
    // The emitter dragged 50 pixels to the left of the board's edge: its centre stops on it.
    QTest::mousePress(e.zone(), Qt::LeftButton, Qt::NoModifier, surPiece(laser(e), QPoint(20, 20)));
    QTest::mouseMove(e.zone(), surPiece(laser(e), QPoint(-30, 20)));
    QTest::mouseRelease(e.zone(), Qt::LeftButton, Qt::NoModifier,
                        surPiece(laser(e), QPoint(-30, 20)));
    // The corner at -20 plus half the emitter's width, 20, gives a centre at x = 0. These two
    // positions are checked first because the rest of the test means nothing if the pieces are
    // inside the board.
    ASSERT_EQ(e.Laser->pos(), QPoint(-20, 200));
    ASSERT_EQ(e.Miroirs[0]->pos(), QPoint(-20, 280));
    // Pieces are numbered from 1 in messages and from 0 in the lists: "le miroir 1" is Miroirs[0].
    const QString dehors = QStringLiteral("Hors du plateau de 800 x 600 : le miroir 1, "
                                          "l'obstacle 1, l'émetteur.");

    banc.dialogues().scripter({});
    e.mnuVerifier->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_TRUE(banc.dialogues().boites()[0].texte.contains(dehors))
        << banc.dialogues().boites()[0].texte.toStdString();
    // The mirror and the obstacle carry their numbers on the board.
    EXPECT_EQ(e.etiquettes().size(), 2u);

    // Answered No, the question must leave the file as it was, although the same save goes through
    // with a Yes just after.
    banc.dialogues().scripter({{false, {}}});
    e.mnuSauve->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_TRUE(banc.dialogues().boites()[0].texte.contains(dehors))
        << banc.dialogues().boites()[0].texte.toStdString();
    EXPECT_EQ(banc.lireNiveaux(), avant);

    enregistrerQuandMeme(banc, e);
    // Only the coordinate below zero is brought back to the edge. The mirror at (-20, 280) is
    // stored at (0, 280) and the obstacle at (285, -15) at (285, 0).
    const Niveau n = lireNiveau(banc.lireNiveaux(), 1);
    ASSERT_EQ(n.miroirs.size(), 1u);
    EXPECT_EQ(n.miroirs[0].gauche, 0);
    EXPECT_EQ(n.miroirs[0].haut, 280);
    ASSERT_EQ(n.obstacles.size(), 1u);
    EXPECT_EQ(n.obstacles[0].gauche, 285);
    EXPECT_EQ(n.obstacles[0].haut, 0);
    EXPECT_EQ(n.emetteur.gauche, 0);
    EXPECT_EQ(n.emetteur.haut, 200);
}

TEST(EditeurSauvegarde, LeNiveauReluSurLaFenetreDeJeuEstLeMeme) {
    Banc banc({niveau("Avant", "AV", 60, {20, 200, 0, 255}, {600, 200, 1}, {{300, 100, 9}},
                      {{400, 300, 0}})});
    TfrmEditeur& e = ouvrirEditeur(banc);
    placer(e, banc, &TfrmPalette::tbtMiroir, {200, 400});
    placer(e, banc, &TfrmPalette::tbtObsIndes, {500, 100});
    e.niveau().titre = "Après";
    e.niveau().motDePasse = "AP2";
    e.niveau().tpsNiveau = 45;
    e.niveau().orienterEmetteur(270, 42, banc.programme().images());
    e.niveau().plateau().emetteur.gauche = 60;
    e.niveau().plateau().emetteur.haut = 250;
    enregistrerQuandMeme(banc, e);

    // What a player would see of a level, taken from the window's pieces and not from the file.
    // The editor and the game window can both be read this way because each is a TFeuilleJeu.
    struct Vue {
        QString titre, passe;
        int temps;
        std::vector<std::pair<QPoint, int>> miroirs, obstacles;
        QPoint laser, cible;
        int angleLaser, tempsLaser, sorteCible;
        // The defaulted comparison takes in each member, so a field added to Vue is compared with
        // no further change, provided the lambda below fills it.
        bool operator==(const Vue&) const = default;
    };
    const auto voir = [](TFeuilleJeu& f) {
        Vue v{f.Titre(),
              f.MotDePasse(),
              f.TpsNiveau(),
              {},
              {},
              f.Laser->pos(),
              f.Cible->pos(),
              laser(f)->Angle(),
              laser(f)->Temps(),
              cible(f)->Sorte()};
        // Each position is kept with its angle and in index order, so two mirrors that swapped
        // places would make the views differ.
        for (int i = 0; i < f.NbMiroirs(); ++i)
            v.miroirs.push_back({f.Miroirs[i]->pos(), miroir(f, i)->Angle()});
        for (int i = 0; i < f.NbObstacles(); ++i)
            v.obstacles.push_back({f.Obstacles[i]->pos(), obstacle(f, i)->Sorte()});
        return v;
    };
    // The view is taken while the editor is still open. The sizes checked next make sure that the
    // two placed pieces are in it; otherwise two equally incomplete views could pass as equal.
    const Vue editee = voir(e);
    ASSERT_EQ(editee.miroirs.size(), 2u);
    ASSERT_EQ(editee.obstacles.size(), 2u);
    banc.dialogues().ajouterReponse({true, {}});
    e.mnuQuitter->trigger();
    ASSERT_TRUE(banc.fenetreJeu().isVisible());

    // The level is loaded again so that the comparison covers the whole trip: from the editor to
    // bytes, and from bytes to the pieces of the other window.
    banc.fenetreJeu().ChargeNiveau(1);
    EXPECT_TRUE(voir(banc.fenetreJeu()) == editee);
    EXPECT_EQ(banc.fenetreJeu().Titre(), QStringLiteral("Après"));
}

// --- Adding ----------------------------------------------------------------------------------

TEST(EditeurAjout, AjouterConstruireEnregistrer) {
    // Level 1 has a mirror so that there is something to hide when the add empties the board.
    Banc banc({niveauSimple("Un", {{100, 50, 0}}), niveauSimple("Deux")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    ProgrammeBrivanto& p = banc.programme();
    const Octets avant = banc.lireNiveaux();
    // Kept to check further down that placing the emitter brings this same object back instead of
    // creating a second one.
    TLaser* emetteur = laser(e);

    e.mnuAjout->trigger();
    const Octets reserve = banc.lireNiveaux();
    // An add only reserves. Entry 3 points to the end of the file, where the record will go, but
    // the count byte stays at 2 and the file does not grow. The editor already counts 3 levels, so
    // the two figures differ until the save.
    EXPECT_EQ(reserve[0], 2);
    EXPECT_EQ(positionNiveau(reserve, 3), static_cast<int>(avant.size()));
    EXPECT_EQ(reserve.size(), avant.size());
    EXPECT_EQ(e.NumNiveau(), 3);
    EXPECT_EQ(e.NbNiveaux(), 3);
    EXPECT_TRUE(e.Laser->isHidden());
    EXPECT_TRUE(e.Cible->isHidden());
    EXPECT_TRUE(e.Miroirs[0]->isHidden());
    // The mirror of level 1 is hidden but still counted. It must not reach the new record, which
    // the comparison after the save confirms by listing only the two mirrors placed here.
    EXPECT_EQ(e.NbMiroirs(), 1);
    EXPECT_TRUE(p.palette().tbtEmetteur->isEnabled());
    EXPECT_TRUE(p.palette().tbtCible->isEnabled());
    EXPECT_TRUE(e.Titre().isEmpty());
    EXPECT_TRUE(e.MotDePasse().isEmpty());
    EXPECT_EQ(e.TpsNiveau(), 0);
    EXPECT_TRUE(e.mnuPrec->isEnabled());
    EXPECT_FALSE(e.mnuSuivant->isEnabled());
    EXPECT_EQ(e.lblIndNiv->text(), QStringLiteral("3/ 3"));

    // The properties through their dialog, the pieces with the mouse.
    PendantModale<TfrmConfNiv> modale([](TfrmConfNiv& d) {
        taper(d.edtTitre, QStringLiteral("Troisième"));
        taper(d.edtPasse, QStringLiteral("Trois3"));
        // The whole time is selected first so that the typed 120 replaces what the field holds
        // instead of being added to it.
        d.edtTpsNiv->selectAll();
        taper(d.edtTpsNiv, QStringLiteral("120"));
        cliquer(d.btnOk);
    });
    e.mnuPropri->trigger();
    ASSERT_EQ(modale.vue(), 1);
    placer(e, banc, &TfrmPalette::tbtEmetteur, {50, 100});
    placer(e, banc, &TfrmPalette::tbtCible, {700, 100});
    placer(e, banc, &TfrmPalette::tbtMiroir, {300, 100});
    // The mirror tool is still chosen, so this click alone places the second mirror.
    cliquerPlateau(e, {300, 300});
    placer(e, banc, &TfrmPalette::tbtObsDestruct, {500, 300});
    EXPECT_EQ(laser(e), emetteur);
    banc.dialogues().oublierBoites();
    e.mnuSauve->trigger();
    EXPECT_TRUE(banc.dialogues().boites().empty());

    const Octets apres = banc.lireNiveaux();
    // 42 bytes are fixed: 8 for the password, 20 for the title, 1 for the time, 2 for the counts,
    // 6 for the emitter and 5 for the target. Each mirror or obstacle adds 5, hence 57 here.
    EXPECT_EQ(apres.size(), avant.size() + 42 + 5 * 2 + 5 * 1);
    EXPECT_EQ(apres[0], 3);
    EXPECT_EQ(positionNiveau(apres, 3), static_cast<int>(avant.size()));
    // The stored corners are the clicked points less half a piece: 20 for the emitter, the target
    // and the mirrors, 15 for the obstacle, so 500 gives 485. The emitter's time is read from the
    // object, as the test never sets it.
    EXPECT_EQ(lireNiveau(apres, 3),
              niveau("Troisième", "Trois3", 120, {30, 80, 0, emetteur->Temps()}, {680, 80, 0},
                     {{280, 80, 0}, {280, 280, 0}}, {{485, 285, 0}}));
    // Only the count byte and the new entry changed before the new record.
    EXPECT_TRUE(std::equal(avant.begin() + 7, avant.end(), apres.begin() + 7));
    // Bytes 1 to 4 hold the entries of levels 1 and 2. Bytes 5 and 6, entry 3, are left out of
    // both comparisons, as is the count at byte 0.
    EXPECT_TRUE(std::equal(avant.begin() + 1, avant.begin() + 5, apres.begin() + 1));
    EXPECT_EQ(e.NumNiveau(), 3);
    EXPECT_FALSE(e.mnuSuivant->isEnabled());

    // Saved, it no longer holds the next add back.
    e.mnuAjout->trigger();
    EXPECT_TRUE(banc.dialogues().boites().empty());
    EXPECT_EQ(e.NumNiveau(), 4);
    // The next entry points just after the record that was saved, so the two levels cannot
    // overlap.
    EXPECT_EQ(positionNiveau(banc.lireNiveaux(), 4), static_cast<int>(apres.size()));
}

TEST(EditeurAjout, UnSecondAjoutAttendQueLePremierSoitEnregistre) {
    Banc banc({niveauSimple("Un")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    e.mnuAjout->trigger();
    ASSERT_TRUE(e.position().ajoutEnAttente());
    const Octets apresPremier = banc.lireNiveaux();
    banc.dialogues().oublierBoites();

    e.mnuAjout->trigger();
    const BoiteMessage* b = seuleBoite(banc);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->genre, BoiteMessage::Genre::Erreur);
    EXPECT_EQ(b->titre, QStringLiteral("Niveau non enregistré"));
    EXPECT_EQ(b->texte, QStringLiteral("Le niveau ajouté n'est pas encore enregistré.\n"
                                       "Enregistrez-le avant d'en ajouter un autre."));
    // The refusal comes before anything is written: the first reservation stays as it was and the
    // editor stays on the added level.
    EXPECT_EQ(banc.lireNiveaux(), apresPremier);
    EXPECT_EQ(e.NumNiveau(), 2);
    EXPECT_EQ(e.NbNiveaux(), 2);
}

TEST(EditeurAjout, QuitterLeNiveauAjouteLAbandonne) {
    Banc banc(niveauxSimples(2));
    // Starting from the last level makes the way back plain: from the added level 3, "previous"
    // must land on 2, with no level after it.
    banc.fenetreJeu().ChargeNiveau(2);
    TfrmEditeur& e = ouvrirEditeur(banc);
    e.mnuAjout->trigger();
    const Octets reserve = banc.lireNiveaux();
    ASSERT_EQ(e.NumNiveau(), 3);

    e.mnuPrec->trigger();
    EXPECT_EQ(e.NumNiveau(), 2);
    // Leaving takes the level off the editor's count only. The file's count byte had not moved, so
    // there is nothing to undo on disk.
    EXPECT_EQ(e.NbNiveaux(), 2);
    EXPECT_EQ(e.Titre(), QStringLiteral("Niveau 2"));
    EXPECT_TRUE(surPlateau(laser(e)));
    EXPECT_TRUE(e.mnuPrec->isEnabled());
    EXPECT_FALSE(e.mnuSuivant->isEnabled());
    EXPECT_EQ(e.lblIndNiv->text(), QStringLiteral("2/ 2"));
    EXPECT_FALSE(e.position().ajoutEnAttente());
    EXPECT_EQ(banc.lireNiveaux()[0], 2);

    // The next add takes the same index entry again.
    banc.dialogues().oublierBoites();
    e.mnuAjout->trigger();
    EXPECT_TRUE(banc.dialogues().boites().empty());
    EXPECT_EQ(e.NumNiveau(), 3);
    // Nothing was added to the file in between, so its end has not moved and the second
    // reservation writes the very same bytes as the first.
    EXPECT_EQ(banc.lireNiveaux(), reserve);
}

TEST(EditeurAjout, DepuisLUniqueNiveauLeRetourLaisseLesDeuxElementsInactifs) {
    Banc banc(niveauxSimples(1));
    TfrmEditeur& e = ouvrirEditeur(banc);
    e.mnuAjout->trigger();
    EXPECT_TRUE(e.mnuPrec->isEnabled());
    EXPECT_FALSE(e.mnuSuivant->isEnabled());
    e.mnuPrec->trigger();
    EXPECT_EQ(e.NumNiveau(), 1);
    // Back on level 1 the count is 1 again, so there is nothing on either side. A count left at 2
    // would wrongly keep "next" active.
    EXPECT_FALSE(e.mnuPrec->isEnabled());
    EXPECT_FALSE(e.mnuSuivant->isEnabled());
}

TEST(EditeurAjout, UnFichierSansNiveauSOuvreVideEtRecoitSonPremier) {
    Banc banc({});
    TfrmEditeur& e = ouvrirEditeur(banc);
    ProgrammeBrivanto& p = banc.programme();
    EXPECT_EQ(e.NumNiveau(), 0);
    EXPECT_EQ(e.lblIndNiv->text(), QStringLiteral("0/ 0"));
    EXPECT_FALSE(e.mnuPrec->isEnabled());
    EXPECT_FALSE(e.mnuSuivant->isEnabled());
    EXPECT_TRUE(p.palette().tbtEmetteur->isEnabled());
    // With no level loaded there is no emitter object at all, unlike after an add to a set with
    // levels, where it exists but is hidden. Code that reads the emitter must allow for null here.
    EXPECT_EQ(laser(e), nullptr);

    // A title alone would normally lead to the box about the missing password. The box about
    // having no level comes instead, so that check is made before the ones on the contents.
    e.niveau().titre = "Premier";
    banc.dialogues().oublierBoites();
    e.mnuSauve->trigger();
    ASSERT_NE(seuleBoite(banc), nullptr);
    EXPECT_EQ(seuleBoite(banc)->titre, QStringLiteral("Aucun niveau"));

    e.mnuAjout->trigger();
    EXPECT_EQ(e.NumNiveau(), 1);
    EXPECT_FALSE(e.mnuPrec->isEnabled());
    // The title is given again because an add starts with empty properties.
    e.niveau().titre = "Premier";
    e.niveau().motDePasse = "UN";
    e.niveau().tpsNiveau = 30;
    placer(e, banc, &TfrmPalette::tbtEmetteur, {50, 100});
    placer(e, banc, &TfrmPalette::tbtCible, {700, 300});
    // The beam runs along y = 100, far from the target: no player could win.
    enregistrerQuandMeme(banc, e);
    const Octets f = banc.lireNiveaux();
    EXPECT_EQ(f[0], 1);
    // The index keeps room for 255 entries of two bytes after the count byte: 1 + 255 * 2 = 511.
    // The first record starts there and, with no mirror or obstacle, takes just the 42 fixed
    // bytes.
    EXPECT_EQ(positionNiveau(f, 1), 511);
    EXPECT_EQ(f.size(), 511u + 42u);
    EXPECT_EQ(lireNiveau(f, 1).titre, "Premier");
}

TEST(EditeurSauvegarde, UnEnregistrementAgranditVaEnFinDeFichier) {
    Banc banc({niveauSimple("Un", {{100, 50, 0}}), niveauSimple("Deux", {{100, 50, 0}})});
    TfrmEditeur& e = ouvrirEditeur(banc);
    const Octets avant = banc.lireNiveaux();
    const int ancienne = positionNiveau(avant, 1);
    placer(e, banc, &TfrmPalette::tbtMiroir, {300, 300});
    cliquerPlateau(e, {400, 300});
    e.mnuSauve->trigger();

    Octets apres = banc.lireNiveaux();
    // The record grows from 47 to 57 bytes and no longer fits in its place, so it goes to the end
    // and entry 1 follows it. The old bytes are left behind, unused; writing over them would run
    // into level 2.
    EXPECT_EQ(positionNiveau(apres, 1), static_cast<int>(avant.size()));
    EXPECT_EQ(apres.size(), avant.size() + 42 + 5 * 3);
    EXPECT_EQ(lireNiveau(apres, 1).miroirs.size(), 3u);
    // The neighbour and the old record stay byte for byte.
    EXPECT_TRUE(std::equal(avant.begin() + 3, avant.end(), apres.begin() + 3));
    EXPECT_EQ(positionNiveau(apres, 2), positionNiveau(avant, 2));
    EXPECT_EQ(lireNiveau(apres, 2), lireNiveau(avant, 2));
    EXPECT_EQ(lireNiveau(apres, 1).titre, lireNiveau(avant, 1).titre);
    EXPECT_NE(positionNiveau(apres, 1), ancienne);

    // Saved again at the same length, it stays where it now is.
    e.niveau().plateau().miroirs[2].boite.gauche = 450;
    e.niveau().plateau().miroirs[2].boite.haut = 280;
    e.mnuSauve->trigger();
    const Octets encore = banc.lireNiveaux();
    EXPECT_EQ(encore.size(), apres.size());
    EXPECT_EQ(lireNiveau(encore, 1).miroirs[2].gauche, 450);
    // Going to the next level and back loads level 1 again, through its index entry, so the three
    // mirrors come from the record at its new place.
    e.mnuSuivant->trigger();
    e.mnuPrec->trigger();
    EXPECT_EQ(e.NbMiroirs(), 3);
}

// --- A full file -----------------------------------------------------------------------------

// A file of two 42-byte levels whose index has room for those two entries only.
Octets indexPlein() {
    // Two levels, then their positions, high byte first: 1 + 2 * 2 = 5 for the first and 5 + 42 =
    // 47 for the second. A third entry would take bytes 5 and 6, which already belong to the first
    // record.
    Octets f = {2, 0, 5, 0, 47};
    for (const char* titre : {"Un", "Deux"}) {
        const Octets r = encoderNiveau(niveauSimple(titre));
        f.insert(f.end(), r.begin(), r.end());
    }
    return f;
}

// Level 2 moved near the end of the 16-bit positions: whatever grows can go nowhere.
Octets presqueSeizeBits() {
    return banc::deuxiemeNiveauAuBout(fichierDe({niveauSimple("Un"), niveauSimple("Deux")}));
}

struct CasPlein {
    // It ends up in the name of the test, where GoogleTest wants letters and digits only, without
    // spaces or accents.
    const char* nom;
    // A function and not the bytes themselves, so that each file is built when its own case runs.
    std::function<Octets()> fichier;
    bool sauvegarde; // false: "&Ajouter"
    const char* fin;
};

class FichierPlein : public ::testing::TestWithParam<CasPlein> {};

TEST_P(FichierPlein, RefuseSansRienEcrire) {
    const CasPlein& c = GetParam();
    Banc banc({niveauSimple("Provisoire")});
    // The bench starts with an ordinary set, which the bytes of the case then replace. This must
    // come before the editor opens, as it is this file the editor has to read.
    banc.ecrireNiveaux(c.fichier());
    TfrmEditeur& e = ouvrirEditeur(banc);
    ASSERT_EQ(e.NumNiveau(), 1);
    const Octets avant = banc.lireNiveaux();
    // A save at the same length would simply go back in place. One mirror takes the record from 42
    // to 47 bytes and forces it to look for room.
    if (c.sauvegarde)
        placer(e, banc, &TfrmPalette::tbtMiroir, {300, 300});
    banc.dialogues().oublierBoites();
    (c.sauvegarde ? e.mnuSauve : e.mnuAjout)->trigger();

    const BoiteMessage* b = seuleBoite(banc);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->genre, BoiteMessage::Genre::Erreur);
    EXPECT_EQ(b->titre, QStringLiteral("Fichier de niveaux plein"));
    EXPECT_TRUE(b->texte.endsWith(QString::fromUtf8(c.fin))) << b->texte.toStdString();
    EXPECT_EQ(banc.lireNiveaux(), avant);
    // A refused add must leave no trace in the editor either: no reservation pending, still level
    // 1, and its pieces still on the board.
    EXPECT_FALSE(e.position().ajoutEnAttente());
    EXPECT_EQ(e.NumNiveau(), 1);
    EXPECT_TRUE(surPlateau(laser(e)));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FichierPlein,
    ::testing::Values(CasPlein{"deuxCentCinquanteSixiemeNiveau",
                               [] {
                                   // 255 is the most that the one-byte count and the index can
                                   // hold, so the next level has neither a number nor an entry.
                                   std::vector<Niveau> niveaux(255, niveauSimple("N"));
                                   return fichierDe(niveaux);
                               },
                               false, "Impossible d'ajouter un niveau."},
                      CasPlein{"indexPlein", indexPlein, false, "Impossible d'ajouter un niveau."},
                      CasPlein{"finAuDelaDe65535", presqueSeizeBits, false,
                               "Impossible d'ajouter un niveau."},
                      CasPlein{"enregistrementAuDelaDe65535", presqueSeizeBits, true,
                               "Impossible d'enregistrer."}),
    [](const auto& info) { return std::string(info.param.nom); });

// Every objection in its box, in order: the set changed on disk, the password, the level no
// player could win, then the full file; a No stops at once.
TEST(EditeurSauvegarde, LesObjectionsSeSuiventDansLeurOrdreEtUnNonArreteTout) {
    Banc banc({niveauSimple("Provisoire")});
    banc.ecrireNiveaux(presqueSeizeBits());
    TfrmEditeur& e = ouvrirEditeur(banc);
    ASSERT_EQ(e.NumNiveau(), 1);
    // Another program writes a byte between the records.
    Octets change = presqueSeizeBits();
    // The byte falls in the gap between the two records, so both levels still read the same. What
    // the save notices is that the file changed, not that a level did.
    change[600] = 0x55;
    banc.ecrireNiveaux(change);
    const std::string autre = lireNiveau(change, 2).motDePasse;
    // Put in lower case, it must still count as the password of level 2.
    e.niveau().motDePasse = QString::fromStdString(autre).toLower().toStdString();
    e.niveau().plateau().cible.haut = 450;                // off the beam
    placer(e, banc, &TfrmPalette::tbtMiroir, {300, 300}); // the record grows: no room for it

    struct Attendue {
        BoiteMessage::Genre genre;
        const char* titre;
        const char* fin;
    };
    const Attendue changee{BoiteMessage::Genre::Question, "Fichier modifié",
                           "Les autres niveaux restent tels que l'autre programme les a laissés."};
    const Attendue passe{BoiteMessage::Genre::Question, "Enregistrer",
                         "est déjà celui du niveau 2.\n\nEnregistrer quand même ?"};
    const Attendue perdu{BoiteMessage::Genre::Question, "Enregistrer", "Enregistrer quand même ?"};
    const Attendue plein{BoiteMessage::Genre::Erreur, "Fichier de niveaux plein",
                         "Impossible d'enregistrer."};
    struct Cas {
        std::deque<ReponseScriptee> reponses;
        std::vector<Attendue> boites;
    };
    // Each case says Yes once more than the one before and so reaches one box further. There are
    // as many answers as boxes, the closing error included.
    const Cas cas[] = {
        {{{true, {}}, {false, {}}}, {changee, passe}},
        {{{true, {}}, {true, {}}, {false, {}}}, {changee, passe, perdu}},
        {{{true, {}}, {true, {}}, {true, {}}, {true, {}}}, {changee, passe, perdu, plein}},
    };
    // The cases share one editor, which works only because a save that is refused changes nothing.
    // The question about the changed file comes back each time: a Yes followed by a stop does not
    // settle it for the next save.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.boites.size());
        banc.dialogues().oublierBoites();
        banc.dialogues().scripter(c.reponses);
        e.mnuSauve->trigger();
        const auto& boites = banc.dialogues().boites();
        ASSERT_EQ(boites.size(), c.boites.size());
        for (size_t i = 0; i < boites.size(); ++i) {
            EXPECT_EQ(boites[i].genre, c.boites[i].genre) << i;
            EXPECT_EQ(boites[i].titre, QString::fromUtf8(c.boites[i].titre)) << i;
            EXPECT_TRUE(boites[i].texte.endsWith(QString::fromUtf8(c.boites[i].fin)))
                << boites[i].texte.toStdString();
            EXPECT_FALSE(boites[i].ouiParDefaut) << i;
        }
        // The reference is the file as the other program left it, so its byte must survive too.
        EXPECT_EQ(banc.lireNiveaux(), change);
    }
}

// --- A write that fails half-way -------------------------------------------------------------

using banc::LimiteTailleFichiers;

// The parameter is true for a save and false for an add, as both commands write the file.
class EcritureInterrompue : public ::testing::TestWithParam<bool> {};

TEST_P(EcritureInterrompue, LAncienFichierResteOctetPourOctet) {
    const bool sauvegarde = GetParam();
    Banc banc({niveauSimple("Un"), niveauSimple("Deux")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    if (sauvegarde) { // a level to add must not wait behind a question on unsaved changes
        placer(e, banc, &TfrmPalette::tbtMiroir, {300, 300});
        e.niveau().titre = "Changé";
    }
    const Octets avant = banc.lireNiveaux();
    banc.dialogues().oublierBoites();
    {
        // The limit lasts until the closing brace. It has to be gone before the second attempt
        // below, and 100 is well under the 511 bytes that the count and index alone take up.
        LimiteTailleFichiers limite(100);
        (sauvegarde ? e.mnuSauve : e.mnuAjout)->trigger();
    }
    const BoiteMessage* b = seuleBoite(banc);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->genre, BoiteMessage::Genre::Erreur);
    EXPECT_TRUE(b->texte.startsWith(QStringLiteral("Écriture du fichier impossible")))
        << b->texte.toStdString();
    EXPECT_EQ(banc.lireNiveaux(), avant);
    // No half-written file is left beside it (the editor's lock aside).
    EXPECT_EQ(QDir(banc.dossier()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".niveaux.dat.verrou"), QStringLiteral("niveaux.dat")}));
    // The editor must not run ahead of the disk: after a failed add it is still on level 1, with
    // its pieces shown and no level waiting to be saved.
    EXPECT_EQ(e.NumNiveau(), 1);
    EXPECT_FALSE(e.position().ajoutEnAttente());
    EXPECT_TRUE(surPlateau(laser(e)));

    // Once the disk takes it again, the same command goes through.
    banc.dialogues().oublierBoites();
    (sauvegarde ? e.mnuSauve : e.mnuAjout)->trigger();
    EXPECT_TRUE(banc.dialogues().boites().empty());
    // Nothing is entered again before this second attempt, so a failed save must keep the
    // designer's changes in the editor.
    EXPECT_NE(banc.lireNiveaux(), avant);
}

INSTANTIATE_TEST_SUITE_P(Cas, EcritureInterrompue, ::testing::Values(true, false),
                         [](const auto& info) {
                             return std::string(info.param ? "sauvegarder" : "ajouter");
                         });

// --- Texts the file cannot hold --------------------------------------------------------------

TEST(EditeurSauvegarde, UnCaractereHorsWindows1252EstNommeEtRienNEstEcrit) {
    Banc banc({niveauSimple("Un")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    const Octets avant = banc.lireNiveaux();
    struct Cas {
        QString titre, passe, caractere;
    };
    // One case has the foreign character in the title and the other in the password, each time
    // with the other text valid, so both fields are seen to be checked.
    const Cas cas[] = {
        {QStringLiteral("Ωmega"), QStringLiteral("ABC"), QStringLiteral("Ω")},
        {QStringLiteral("Titre"), QStringLiteral("Ab→"), QStringLiteral("→")},
    };
    for (const Cas& c : cas) {
        // The editor holds its texts in UTF-8, which can carry any character. Only the save turns
        // them into Windows-1252, which is why the refusal comes then and not on typing.
        e.niveau().titre = c.titre.toStdString();
        e.niveau().motDePasse = c.passe.toStdString();
        banc.dialogues().oublierBoites();
        e.mnuSauve->trigger();
        const BoiteMessage* b = seuleBoite(banc);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->genre, BoiteMessage::Genre::Erreur);
        EXPECT_EQ(b->titre, QStringLiteral("Caractère non enregistrable"));
        EXPECT_TRUE(b->texte.contains(QStringLiteral("« %1 »").arg(c.caractere)));
        EXPECT_EQ(banc.lireNiveaux(), avant);
    }

    // Accents, the euro sign and the typographic quotes all have their Windows-1252 byte.
    e.niveau().titre = "Été € «ok»";
    e.niveau().motDePasse = "ABC";
    e.mnuSauve->trigger();
    // The record is read back as raw Windows-1252, one byte per character: C9 and E9 for the
    // accented letters, 80 for the euro, AB and BB for the quotes. A hexadecimal escape runs on
    // through any hexadecimal digit after it, so a letter from a to f right behind one would need
    // the string to be split.
    EXPECT_EQ(lireNiveau(banc.lireNiveaux(), 1).titre, "\xC9t\xE9 \x80 \xABok\xBB");
}

} // namespace
} // namespace brivanto::test
