// The editor in English, from the build's translation: its menus, palette, dialogs and boxes
// speak English when the program does, with the French shortcuts (the access letters and
// shortcuts of both languages are checked apart, with the play window's). Every test gives
// French back.

#include "test_editeur_commun.h"

#include "editor/Manques.h"
#include "editor/TfrmChoixLaser.h"
#include "editor/TfrmConfNiv.h"
#include "platform/ApplicationBrivanto.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

const std::filesystem::path DossierTraductions =
    std::filesystem::path(BRIVANTO_DOSSIER_DONNEES) / "traductions";

bool parler(Langue langue) {
    return ApplicationBrivanto::instance()->parler(langue, DossierTraductions);
}

// French again at the end of a test, whatever it asserted, so that the other tests read French.
struct RetourAuFrancais {
    ~RetourAuFrancais() { parler(Langue::Francais); }
};

// Words that English writes as French does.
bool memeMotDansLesDeuxLangues(const QString& texte) {
    return texte == QStringLiteral("&Palette");
}

// The editor's menu bar as the designer reads it: each menu's title, then its items' captions
// and shortcuts, in order.
struct Menu {
    QString titre;
    std::vector<QString> textes;
    std::vector<QList<QKeySequence>> raccourcis;
};

std::vector<Menu> menus(TfrmEditeur& e) {
    std::vector<Menu> liste;
    for (QAction* entree : e.menuBar()->actions()) {
        Menu m{entree->menu()->title(), {}, {}};
        for (QAction* a : entree->menu()->actions()) {
            if (a->isSeparator())
                continue;
            m.textes.push_back(a->text());
            m.raccourcis.push_back(a->shortcuts());
        }
        liste.push_back(std::move(m));
    }
    return liste;
}

// The editor of a program started in the language the application speaks now.
struct Fenetre {
    QString titre;
    std::vector<Menu> barre;
};

Fenetre editeurDansLaLangue() {
    Banc banc(niveauxSimples(2));
    TfrmEditeur& e = ouvrirEditeur(banc);
    return {e.windowTitle(), menus(e)};
}

TEST(EditeurAnglais, LesMenusSontEnAnglaisAvecLesMemesRaccourcis) {
    RetourAuFrancais retour;
    const Fenetre francais = editeurDansLaLangue();

    ASSERT_TRUE(parler(Langue::Anglais));
    const Fenetre anglais = editeurDansLaLangue();
    EXPECT_EQ(anglais.titre, QStringLiteral("Level editor"));
    ASSERT_EQ(anglais.barre.size(), 2u);
    ASSERT_EQ(francais.barre.size(), 2u);
    EXPECT_EQ(anglais.barre[0].titre, QStringLiteral("&Editor"));
    EXPECT_EQ(anglais.barre[1].titre, QStringLiteral("&Level"));
    for (std::size_t m = 0; m < anglais.barre.size(); ++m) {
        const Menu& en = anglais.barre[m];
        const Menu& fr = francais.barre[m];
        ASSERT_EQ(en.textes.size(), fr.textes.size());
        for (std::size_t i = 0; i < en.textes.size(); ++i) {
            SCOPED_TRACE(fr.textes[i].toStdString());
            EXPECT_FALSE(en.textes[i].isEmpty());
            if (!memeMotDansLesDeuxLangues(fr.textes[i])) {
                EXPECT_NE(en.textes[i], fr.textes[i]);
            }
        }
        // Shortcuts are not translated.
        EXPECT_EQ(en.raccourcis, fr.raccourcis);
    }

    // French again gives the French texts exactly.
    ASSERT_TRUE(parler(Langue::Francais));
    const Fenetre retourFrancais = editeurDansLaLangue();
    EXPECT_EQ(retourFrancais.titre, francais.titre);
    for (std::size_t m = 0; m < francais.barre.size(); ++m) {
        EXPECT_EQ(retourFrancais.barre[m].titre, francais.barre[m].titre);
        EXPECT_EQ(retourFrancais.barre[m].textes, francais.barre[m].textes);
    }
}

// The program started in English, as `brivanto --langue en` starts it: every window is built
// in English.
class EditeurEnAnglais : public ::testing::Test {
protected:
    EditeurEnAnglais() : anglais(parler(Langue::Anglais)) {}

    RetourAuFrancais retour;
    bool anglais;
    Banc banc{{niveauSimple("Un")}};
    TfrmEditeur& e = ouvrirEditeur(banc);
};

TEST_F(EditeurEnAnglais, LaPaletteNommeSesOutils) {
    ASSERT_TRUE(anglais);
    TfrmPalette& p = banc.programme().palette();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Tool palette"));
    const std::pair<QToolButton*, const char*> bulles[] = {
        {p.tbtMiroir, "Mirror"},
        {p.tbtEmetteur, "Laser emitter"},
        {p.tbtCible, "Target"},
        {p.tbtObsDestruct, "Destructible obstacle"},
        {p.tbtObsIndes, "Indestructible obstacle"},
        {p.btnGomme, "Eraser"},
        {p.tbtFleche, ""},
    };
    for (const auto& [bouton, bulle] : bulles)
        EXPECT_EQ(bouton->toolTip(), QString::fromUtf8(bulle));
}

// Each label of a dialog shows whole, left of its field, and the note on 255 fits its line.
void libellesEntiers(const QDialog& d, const std::vector<QLabel*>& libelles, const QWidget& champ,
                     const QLabel& note) {
    for (const QLabel* l : libelles) {
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
        EXPECT_LT(l->geometry().right(), champ.x());
    }
    EXPECT_LE(champ.geometry().right(), d.width());
    EXPECT_GE(note.width(), note.fontMetrics().horizontalAdvance(note.text()));
    EXPECT_LE(note.geometry().right(), d.width());
}

TEST_F(EditeurEnAnglais, LesDeuxDialoguesParlentAnglaisEtLeursLibellesTiennent) {
    ASSERT_TRUE(anglais);
    TfrmConfNiv& proprietes = banc.programme().frmConfNiv();
    EXPECT_EQ(proprietes.windowTitle(), QStringLiteral("Level properties"));
    EXPECT_EQ(proprietes.lblTitre->text(), QStringLiteral("Title:"));
    EXPECT_EQ(proprietes.lblPasse->text(), QStringLiteral("Password:"));
    EXPECT_EQ(proprietes.Label1->text(), QStringLiteral("Time in seconds (255 = infinite):"));
    EXPECT_EQ(proprietes.lblNoteTemps->text(),
              QStringLiteral("255 = unlimited: this time never runs out."));
    EXPECT_EQ(proprietes.edtTpsNiv->toolTip(), proprietes.lblNoteTemps->text());
    EXPECT_EQ(proprietes.btnOk->text(), QStringLiteral("OK"));
    EXPECT_EQ(proprietes.btnAnnuler->text(), QStringLiteral("Cancel"));
    libellesEntiers(proprietes, {proprietes.lblTitre, proprietes.lblPasse, proprietes.Label1},
                    *proprietes.edtTitre, *proprietes.lblNoteTemps);

    TfrmChoixLaser& laser = banc.programme().frmChoixLaser();
    EXPECT_EQ(laser.windowTitle(), QStringLiteral("Laser emitter direction"));
    EXPECT_EQ(laser.Label1->text(), QStringLiteral("Time in seconds (255 = infinite):"));
    EXPECT_EQ(laser.lblNoteTemps->text(), proprietes.lblNoteTemps->text());
    EXPECT_EQ(laser.btnOk->text(), QStringLiteral("OK"));
    EXPECT_EQ(laser.btnAnnuler->text(), QStringLiteral("Cancel"));
    libellesEntiers(laser, {laser.Label1}, *laser.edtTpsLaser, *laser.lblNoteTemps);
}

TEST_F(EditeurEnAnglais, CeQuiManqueSeDitEnAnglais) {
    ASSERT_TRUE(anglais);
    // An added level has nothing yet: each command names what it lacks first, then what it
    // cannot do.
    e.mnuAjout->trigger();
    struct Cas {
        QAction* commande;
        const char* titre;
        const char* texte;
    };
    const Cas cas[] = {
        {e.mnuSauve, "Title missing",
         "You have not given the level's title.\nCannot save the level."},
        {e.mnuVerifier, "Emitter missing",
         "You have not placed the laser emitter.\nCannot verify the level."},
        {e.mnuEssayer, "Emitter missing",
         "You have not placed the laser emitter.\nCannot try the level."},
        {e.mnuCopier, "Emitter missing",
         "You have not placed the laser emitter.\nCannot copy the level."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        banc.dialogues().oublierBoites();
        c.commande->trigger();
        ASSERT_EQ(banc.dialogues().boites().size(), 1u);
        EXPECT_EQ(banc.dialogues().boites()[0].titre, QString::fromUtf8(c.titre));
        EXPECT_EQ(banc.dialogues().boites()[0].texte, QString::fromUtf8(c.texte));
    }

    // The rest of the lacks, and a character the file cannot hold, with the character in its
    // place in the English sentence.
    const std::pair<ManqueNiveau, TexteManque> manques[] = {
        {{Manque::MotDePasse, {}},
         {"Password missing", "You have not given the level's password.\nCannot save the level."}},
        {{Manque::TempsNiveau, {}},
         {"Level time missing", "You have not given the level time.\nCannot save the level."}},
        {{Manque::Cible, {}},
         {"Target missing", "You have not placed the target.\nCannot save the level."}},
        {{Manque::CaractereMotDePasse, "€"},
         {"Character that cannot be saved",
          "The password holds the character “€”, which the level file cannot store.\nCannot save "
          "the level."}},
    };
    for (const auto& [manque, attendu] : manques) {
        const TexteManque t = texteManque(manque, ActionEmpechee::Enregistrer);
        EXPECT_EQ(t.titre, attendu.titre);
        EXPECT_EQ(t.texte, attendu.texte);
    }
}

TEST_F(EditeurEnAnglais, LesQuestionsDeLEditeurSontEnAnglais) {
    ASSERT_TRUE(anglais);
    // A changed level asked about before the next one shows; cancelled, it stays.
    e.niveau().titre = "Autre";
    banc.dialogues().scripter({{false, {}, true}});
    e.mnuAjout->trigger();
    ASSERT_FALSE(banc.dialogues().boites().empty());
    EXPECT_EQ(banc.dialogues().boites()[0].titre, QStringLiteral("Level changed"));
    EXPECT_EQ(banc.dialogues().boites()[0].texte,
              QStringLiteral("The level has been changed. Save the changes?"));

    // A level at 0 seconds: the check names its cause in English before the verdict.
    e.niveau().tpsNiveau = 0;
    banc.dialogues().oublierBoites();
    banc.dialogues().scripter({});
    e.mnuVerifier->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites()[0].titre, QStringLiteral("Verification"));
    EXPECT_TRUE(banc.dialogues().boites()[0].texte.startsWith(
        QStringLiteral("The level time is 0 seconds: give it a duration in the level's "
                       "properties (F5); 255 = unlimited.\n")));
}

} // namespace
} // namespace brivanto::test
