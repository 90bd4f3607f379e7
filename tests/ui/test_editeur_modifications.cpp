// A designer never loses work nor searches for what a check names: the question on unsaved
// changes before the level on show is left, the password another level already has, the
// numbers "Vérifier" puts on the board, and the clocks a new level leaves at 0.

#include "test_editeur_commun.h"

#include "core/FichierNiveaux.h"
#include "core/Regles.h"
#include "editor/TfrmChoixLaser.h"
#include "editor/TfrmConfNiv.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

using Genre = BoiteMessage::Genre;

// Annuler and Non share the same first value, so it is the third one that tells a cancel from a
// plain No.
const ReponseScriptee Oui{true, {}}, Non{false, {}}, Annuler{false, {}, true};

// --- Unsaved changes ------------------------------------------------------------------------

enum class Action { Precedent, Suivant, Ajouter, Coller, Fermer };

// nom becomes the suffix of the generated test's name through nomCas, so it has to be unique in
// the suite and hold nothing but letters, digits or underscores.
struct CasModifie {
    Action action;
    const char* nom;
};

std::string nomCas(const testing::TestParamInfo<CasModifie>& info) {
    return info.param.nom;
}

// The editor on level 2 of three, a steel block placed on it and not saved.
class Modifie : public ::testing::TestWithParam<CasModifie> {
protected:
    // The order matters: the copy is taken before the block is placed, so the clipboard holds
    // level 2 without obstacles, which is how faite() recognises a paste. The boxes are forgotten
    // last, so that boites()[0] in the tests is the first box raised by the action itself.
    void SetUp() override {
        e.mnuSuivant->trigger();
        ASSERT_EQ(e.NumNiveau(), 2);
        e.mnuCopier->trigger(); // what Coller puts back: level 2 as saved
        cliquer(banc.programme().palette().tbtObsIndes);
        cliquerPlateau(e, {500, 100});
        ASSERT_EQ(e.NbObstacles(), 1);
        // The reference for a file left untouched: after a cancel or a refused save, the tests
        // compare the whole file with these bytes.
        fichier = banc.lireNiveaux();
        banc.dialogues().oublierBoites();
    }
    // Runs the parameter's action with the answers lined up in the order the boxes come. For
    // Fermer, {Annuler} becomes {Annuler, Oui}; the Oui then stays unused, since a cancelled close
    // must not reach the second question.
    void agir(std::deque<ReponseScriptee> reponses) {
        // Closing the editor asks its own question next, answered Yes.
        if (GetParam().action == Action::Fermer)
            reponses.push_back(Oui);
        banc.dialogues().scripter(std::move(reponses));
        switch (GetParam().action) {
        case Action::Precedent:
            e.mnuPrec->trigger();
            break;
        case Action::Suivant:
            e.mnuSuivant->trigger();
            break;
        case Action::Ajouter:
            e.mnuAjout->trigger();
            break;
        case Action::Coller:
            e.mnuColler->trigger();
            break;
        case Action::Fermer:
            e.close();
            break;
        }
    }
    // Whether the action went through.
    bool faite() {
        // The fixture starts on level 2 with one obstacle. Ajouter gives 4 because the new level
        // goes after the three existing ones. Coller stays on level 2, so there the obstacle count
        // has to tell: 1 before the paste, 0 after it.
        switch (GetParam().action) {
        case Action::Precedent:
            return e.NumNiveau() == 1;
        case Action::Suivant:
            return e.NumNiveau() == 3;
        case Action::Ajouter:
            return e.NumNiveau() == 4;
        case Action::Coller:
            return e.NumNiveau() == 2 && e.NbObstacles() == 0;
        case Action::Fermer:
            return !e.isVisible();
        }
        // The five actions all return inside the switch; this line serves a value outside the
        // enumeration.
        return false;
    }
    // Reads the file again rather than asking the editor, because the two differ after an action.
    // After Oui then Coller, the file holds 1 obstacle while the editor shows 0.
    int obstaclesEnregistres() { return lireNiveau(banc.lireNiveaux(), 2).obstacles.size(); }
    // A failed ASSERT here leaves this method but not the test that called it, so a test that goes
    // on to index further boxes needs its own ASSERT on their count.
    void premiereBoiteEstLaQuestion() {
        ASSERT_FALSE(banc.dialogues().boites().empty());
        const BoiteMessage& b = banc.dialogues().boites()[0];
        EXPECT_EQ(b.genre, Genre::QuestionAnnulable);
        EXPECT_EQ(b.titre, QStringLiteral("Niveau modifié"));
        EXPECT_EQ(b.texte,
                  QStringLiteral("Le niveau a été modifié. Enregistrer les modifications ?"));
    }

    // Must stay declared before e: members are initialised in declaration order, and e refers to
    // the editor opened from this bench. Three levels give level 2 a neighbour on both sides, so
    // Precedent and Suivant both have somewhere to go.
    Banc banc{niveauxSimples(3)};
    TfrmEditeur& e = ouvrirEditeur(banc);
    Octets fichier;
};

TEST_P(Modifie, AnnulerResteSurLeNiveauEtSonHistorique) {
    agir({Annuler});
    premiereBoiteEstLaQuestion();
    EXPECT_EQ(banc.dialogues().boites().size(), 1u) << "nothing else is asked";
    EXPECT_FALSE(faite());
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.NumNiveau(), 2);
    EXPECT_EQ(e.NbObstacles(), 1);
    EXPECT_EQ(banc.lireNiveaux(), fichier);
    // The placing is still the step to undo.
    e.mnuAnnuler->trigger();
    EXPECT_EQ(e.NbObstacles(), 0);
}

// The block must be gone from the file as well as from the screen: a save made in spite of the No
// would leave 1 obstacle in level 2.
TEST_P(Modifie, NonAbandonneLesModifications) {
    agir({Non});
    premiereBoiteEstLaQuestion();
    EXPECT_TRUE(faite());
    EXPECT_EQ(obstaclesEnregistres(), 0);
}

TEST_P(Modifie, OuiEnregistrePuisContinue) {
    agir({Oui});
    premiereBoiteEstLaQuestion();
    EXPECT_TRUE(faite());
    EXPECT_EQ(obstaclesEnregistres(), 1);
}

// The two boxes are the question and the refusal. For Fermer the count also shows that the closing
// question is not reached once the save has failed, and the block is still on the level for
// another try.
TEST_P(Modifie, UnEnregistrementRefuseGardeLEditeurOuIlEst) {
    e.niveau().titre.clear(); // a level without a title cannot be saved
    agir({Oui});
    premiereBoiteEstLaQuestion();
    ASSERT_EQ(banc.dialogues().boites().size(), 2u);
    EXPECT_EQ(banc.dialogues().boites()[1].titre, QStringLiteral("Titre manquant"));
    EXPECT_FALSE(faite());
    EXPECT_EQ(e.NbObstacles(), 1);
    EXPECT_EQ(banc.lireNiveaux(), fichier);
}

// Undoing the one placement brings the level back to its saved state. The loop looks at the kind
// of box instead of expecting none, because Fermer still asks its own question here.
TEST_P(Modifie, SansModificationRienNEstDemande) {
    e.mnuAnnuler->trigger();
    ASSERT_EQ(e.NbObstacles(), 0);
    agir({});
    for (const BoiteMessage& b : banc.dialogues().boites())
        EXPECT_NE(b.genre, Genre::QuestionAnnulable) << b.texte.toStdString();
    EXPECT_TRUE(faite());
}

// Five actions through five tests give 25 runs, each with its own bench and editor.
INSTANTIATE_TEST_SUITE_P(Actions, Modifie,
                         ::testing::Values(CasModifie{Action::Precedent, "Precedent"},
                                           CasModifie{Action::Suivant, "Suivant"},
                                           CasModifie{Action::Ajouter, "Ajouter"},
                                           CasModifie{Action::Coller, "Coller"},
                                           CasModifie{Action::Fermer, "Fermer"}),
                         nomCas);

// The editor's unsaved change has to hold back the closing of another window, the game's. The
// boxes are forgotten once the trial is running, so the single box counted comes from close(), and
// Annuler must leave both the window and the new title in place.
TEST(ModifieEssai, QuitterLeJeuPendantUnEssaiDemandeDAbord) {
    Banc banc(niveauxSimples(2));
    banc.programme().demarrer();
    TfrmEditeur& e = ouvrirEditeur(banc);
    e.niveau().titre = "Modifié";
    e.mnuEssayer->trigger();
    ASSERT_TRUE(banc.fenetreJeu().enEssai());
    banc.dialogues().oublierBoites();
    banc.dialogues().scripter({Annuler});
    banc.fenetreJeu().close();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites()[0].titre, QStringLiteral("Niveau modifié"));
    EXPECT_TRUE(banc.fenetreJeu().isVisible());
    EXPECT_EQ(e.Titre(), QStringLiteral("Modifié"));
}

// --- Passwords ------------------------------------------------------------------------------

TEST(MotsDePasse, UnMotDePasseDejaPrisDemandeAvantDEnregistrer) {
    Banc banc(niveauxSimples(3));
    TfrmEditeur& e = ouvrirEditeur(banc);
    e.mnuSuivant->trigger();
    e.niveau().motDePasse = "niveau3"; // level 3's, letter case aside
    const Octets avant = banc.lireNiveaux();

    banc.dialogues().oublierBoites();
    banc.dialogues().scripter({Non});
    e.mnuSauve->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    const BoiteMessage& b = banc.dialogues().boites()[0];
    EXPECT_EQ(b.genre, Genre::Question);
    EXPECT_EQ(b.titre, QStringLiteral("Enregistrer"));
    EXPECT_EQ(b.texte, QStringLiteral("Le mot de passe « niveau3 » est déjà celui du niveau 3.\n\n"
                                      "Enregistrer quand même ?"));
    // Yes must not be the preselected answer, since it would store a password shared by two
    // levels.
    EXPECT_FALSE(b.ouiParDefaut);
    EXPECT_EQ(banc.lireNiveaux(), avant);

    // The refused save left the password in the editor, so the same command with Oui is enough to
    // write it, spelled as it was typed.
    banc.dialogues().scripter({Oui});
    e.mnuSauve->trigger();
    EXPECT_EQ(lireNiveau(banc.lireNiveaux(), 2).motDePasse, "niveau3");
}

// The search for a password already taken must skip the level being saved: level 1's own password
// is in the file too and would match itself at every save.
TEST(MotsDePasse, SonPropreMotDePasseNeDemandeRien) {
    Banc banc(niveauxSimples(3));
    TfrmEditeur& e = ouvrirEditeur(banc);
    e.niveau().titre = "Autre";
    banc.dialogues().oublierBoites();
    banc.dialogues().scripter({});
    e.mnuSauve->trigger();
    EXPECT_TRUE(banc.dialogues().boites().empty());
    EXPECT_EQ(lireNiveau(banc.lireNiveaux(), 1).titre, "Autre");
}

// --- What "Vérifier" names ------------------------------------------------------------------

// Emitter at (100, 200) pointing right, target above the second mirror: the second mirror (at
// 225) wins, the first one stands aside.
Niveau niveauADeuxMiroirs() {
    // Emitter and second mirror share y = 200, so the beam going right meets that mirror; mirror
    // and target share x = 300, so a beam turned upwards there reaches the target. The first
    // mirror, at (500, 500), is off both lines.
    return niveau("Deux", "DEUX", 60, {100, 200, 0, 255}, {300, 20, 0},
                  {{500, 500, 0}, {300, 200, 0}});
}

TEST(VerificationNumerotee, LesMiroirsNommesPortentLeurNumeroSurLePlateau) {
    Banc banc({niveauADeuxMiroirs()});
    TfrmEditeur& e = ouvrirEditeur(banc);
    e.show();
    QCoreApplication::processEvents();
    const QImage sans = e.zone()->grab().toImage();
    std::vector<TFeuilleJeu::Etiquette> pendant;
    QImage vue;
    // Runs while the box is on show, the moment at which labels and picture have to be captured.
    // It holds references to this test's locals, so it is removed right after the check, before
    // another box could overwrite them.
    banc.dialogues().setSurBoite([&](const BoiteMessage&) {
        pendant = e.etiquettes();
        vue = e.zone()->grab().toImage();
    });
    banc.dialogues().scripter({Oui});
    e.mnuVerifier->trigger();
    banc.dialogues().setSurBoite({});
    ASSERT_EQ(pendant.size(), 1u);
    // The reference counts from 0 and the label from 1: the second mirror is index 1, shown as 2
    // on the board and called miroir 2 in the text.
    EXPECT_EQ(pendant[0].piece, (RefPiece{SortePiece::Miroir, 1}));
    EXPECT_EQ(pendant[0].texte, QStringLiteral("2"));
    EXPECT_NE(banc.dialogues().boites()[0].texte.indexOf(QStringLiteral("miroir 2")), -1)
        << banc.dialogues().boites()[0].texte.toStdString();
    // Painted beside the mirror while the box is open.
    const QRect pres = e.zone()->versEcran().mapRect(QRect(280, 180, 100, 100));
    // The comparison is confined to 100 x 100 around the mirror, so a change elsewhere on the
    // board cannot make it pass.
    EXPECT_NE(vue.copy(pres), sans.copy(pres));
    // The box is asked to keep clear of that mirror and its number, and of nothing else.
    const auto& aEviter = banc.dialogues().boites()[0].aEviter;
    ASSERT_EQ(aEviter.size(), 1u);
    // The areas to avoid are in screen coordinates: versEcran takes the board rectangle to the
    // zone's pixels, then mapToGlobal takes its corner to the screen. The test asks for
    // containment, not equality, because the area also covers the number.
    const QRect miroirEcran = e.zone()->versEcran().mapRect(QRect(300, 200, 41, 41));
    EXPECT_TRUE(aEviter[0].contains(
        QRect(e.zone()->mapToGlobal(miroirEcran.topLeft()), miroirEcran.size())))
        << aEviter[0].x() << "," << aEviter[0].y();
    // Still there after the box; gone with the first change of the level.
    EXPECT_EQ(e.etiquettes().size(), 1u);
    cliquer(banc.programme().palette().tbtObsIndes);
    cliquerPlateau(e, {600, 400});
    EXPECT_TRUE(e.etiquettes().empty());
}

// --- Clocks left at 0 -----------------------------------------------------------------------

TEST(HorlogesAZero, VerifierNommeLaCause) {
    struct Cas {
        uint8_t niveau, emetteur;
        const char* debut;
    };
    // One clock is at 0 in each row and the other is not, so the message can name one cause: level
    // 0 with emitter 30, then level 60 with emitter 0.
    const Cas cas[] = {
        {0, 30,
         "Le temps du niveau est de 0 seconde : donnez-lui une durée dans les propriétés "
         "du niveau (F5) ; 255 = illimité."},
        {60, 0,
         "Le temps de l'émetteur est de 0 seconde : double-cliquez l'émetteur pour lui en "
         "donner ; 255 = illimité."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.debut);
        Banc banc({niveau("Zero", "ZERO", c.niveau, {20, 200, 0, c.emetteur}, {600, 200, 0})});
        TfrmEditeur& e = ouvrirEditeur(banc);
        banc.dialogues().oublierBoites();
        banc.dialogues().scripter({Oui});
        e.mnuVerifier->trigger();
        ASSERT_EQ(banc.dialogues().boites().size(), 1u);
        const QString texte = banc.dialogues().boites()[0].texte;
        // The cause has to open the message; the verdict that the level cannot be won may come
        // anywhere in it.
        EXPECT_TRUE(texte.startsWith(QString::fromUtf8(c.debut))) << texte.toStdString();
        EXPECT_NE(texte.indexOf(QStringLiteral("ne peut pas être gagné")), -1);
    }
}

TEST(HorlogesAZero, LesDialoguesDisentCeQueVaut255) {
    Banc banc({niveauSimple("Un")});
    ouvrirEditeur(banc);
    QDialog* dialogues[] = {&banc.programme().frmConfNiv(), &banc.programme().frmChoixLaser()};
    for (QDialog* d : dialogues) {
        SCOPED_TRACE(d->objectName().toStdString());
        auto* note = d->findChild<QLabel*>(QStringLiteral("lblNoteTemps"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->text().startsWith(QStringLiteral("255 = illimité")));
        const QRect r = note->geometry();
        EXPECT_TRUE(d->rect().contains(r));
        // A label narrower than its text would cut the note, so its width is held against the
        // width of the text in the label's own font.
        EXPECT_GE(r.width(), note->fontMetrics().horizontalAdvance(note->text()));
        // findChildren goes down through all levels, but geometry() is relative to the parent, so
        // only direct children of the dialog can be compared with the note. isVisibleTo(d) leaves
        // out hidden widgets without needing the dialog itself to be shown.
        for (const QWidget* autre : d->findChildren<QWidget*>()) {
            if (autre != note && autre->parent() == d && autre->isVisibleTo(d) &&
                !qobject_cast<const QLabel*>(autre)) {
                EXPECT_FALSE(autre->geometry().intersects(r)) << autre->objectName().toStdString();
            }
        }
    }
}

} // namespace
} // namespace brivanto::test
