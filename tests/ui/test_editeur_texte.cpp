// Levels that travel as text: the editor copies the level on show to the clipboard and pastes
// a level from it, as one change of its history.

#include "Banc.h"
#include "test_editeur_commun.h"

#include "core/FichierNiveaux.h"
#include "pieces/TMiroir.h"

#include <QClipboard>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

struct TexteDesNiveaux : ::testing::Test {
    // Level 1 has a mirror stored at 135 (shown at 315), two obstacles, an emitter looking up.
    Banc banc{{niveau("Source", "SRC", 90, {100, 400, 1, 30}, {100, 40, 2},
                      {{80, 200, 27}, {400, 300, 9}}, {{250, 250, 0}, {300, 300, 1}}),
               niveau("Cible", "CIB", 30, {20, 200, 0, 255}, {600, 200, 0})}};
    TfrmEditeur& e = ouvrirEditeur(banc);
    QClipboard* pressePapiers = QApplication::clipboard();
};

TEST_F(TexteDesNiveaux, CopierPuisCollerDonneLesMemesOctets) {
    const Octets avant = banc.lireNiveaux();
    e.mnuCopier->trigger();
    const QString texte = pressePapiers->text();
    EXPECT_TRUE(texte.startsWith(QStringLiteral("niveau 1\n"))) << texte.toStdString();
    EXPECT_NE(texte.indexOf(QStringLiteral("titre \"Source\"")), -1);

    e.mnuSuivant->trigger();
    ASSERT_EQ(e.Titre(), QStringLiteral("Cible"));
    e.mnuColler->trigger();
    EXPECT_EQ(e.Titre(), QStringLiteral("Source"));
    EXPECT_EQ(e.NumNiveau(), 2);
    EXPECT_EQ(e.NbMiroirs(), 2);
    EXPECT_EQ(miroir(e, 0)->Angle(), 315);
    EXPECT_EQ(banc.lireNiveaux(), avant) << "a paste is saved only by Sauvegarder";

    banc.dialogues().scripter({{true, {}}}); // the level might be unwinnable: saved all the same
    e.mnuSauve->trigger();
    const Octets apres = banc.lireNiveaux();
    const auto enregistrement = [](const Octets& f, int k) {
        const auto debut = f.begin() + positionNiveau(f, k);
        return Octets(debut, debut + lireNiveau(f, k).longueurEnregistrement());
    };
    EXPECT_EQ(enregistrement(apres, 2), enregistrement(avant, 1));
}

TEST_F(TexteDesNiveaux, UnCollageSAnnule) {
    e.mnuCopier->trigger();
    e.mnuSuivant->trigger();
    e.mnuColler->trigger();
    ASSERT_TRUE(e.mnuAnnuler->isEnabled());
    e.mnuAnnuler->trigger();
    EXPECT_EQ(e.Titre(), QStringLiteral("Cible"));
    EXPECT_EQ(e.NbMiroirs(), 0);
    e.mnuRetablir->trigger();
    EXPECT_EQ(e.Titre(), QStringLiteral("Source"));
}

TEST_F(TexteDesNiveaux, UnTexteQuiNEstPasUnNiveauEstRefuseSansRienChanger) {
    cliquer(banc.programme().palette().tbtObsIndes);
    cliquerPlateau(e, {600, 500});
    const Niveau avant = e.niveau().versNiveau();
    pressePapiers->setText(QStringLiteral("niveau 1\n  titre \"X\"\n  couleur bleue\n"));
    banc.dialogues().scripter({});
    e.mnuColler->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    const BoiteMessage& b = banc.dialogues().boites()[0];
    EXPECT_EQ(b.genre, BoiteMessage::Genre::Erreur);
    EXPECT_EQ(b.titre, QStringLiteral("Coller un niveau"));
    EXPECT_NE(b.texte.indexOf(QStringLiteral("Ligne 3")), -1) << b.texte.toStdString();
    EXPECT_EQ(e.niveau().versNiveau(), avant);
    // The history is as it was: one undo takes back the obstacle, then nothing is left.
    e.mnuAnnuler->trigger();
    EXPECT_EQ(e.NbObstacles(), 2);
    EXPECT_FALSE(e.mnuAnnuler->isEnabled());
}

} // namespace
} // namespace brivanto::test
