// What the game remembers from one run to the next, in a settings file of the test's own: the
// sound options, and per level file the levels reached and won, which the new-game list
// numbers, marks, and opens without their password. And why a level was lost.

#include "Banc.h"

#include "core/CleNiveau.h"
#include "game/TfrmBrivanto.h"
#include "game/TfrmNouvPart.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "platform/Chemins.h"
#include "platform/LecteurMedia.h"
#include "platform/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

Niveau niveauNomme(const char* titre, const char* passe) {
    return niveau(titre, passe, 60, {100, 200, 0, 255}, {300, 20, 0}, {{300, 200, 0}});
}

TEST(Progression, LesOptionsDeSonSontRetrouveesAuLancementSuivant) {
    Banc banc({niveauNomme("Un", "UN")});
    EXPECT_TRUE(banc.fenetreJeu().mnuMusique->isChecked()) << "a first run plays music";
    banc.fenetreJeu().mnuMusique->trigger();
    banc.fenetreJeu().mnuBruitages->setChecked(true);
    banc.fenetreJeu().mnuBruitages->trigger();
    banc.redemarrer();
    EXPECT_FALSE(banc.fenetreJeu().mnuMusique->isChecked());
    EXPECT_FALSE(banc.fenetreJeu().mnuBruitages->isChecked());
    EXPECT_FALSE(banc.fenetreJeu().PlayerMidi->ouvert()) << "no tune at start when it is off";
    banc.fenetreJeu().mnuMusique->trigger();
    banc.redemarrer();
    EXPECT_TRUE(banc.fenetreJeu().mnuMusique->isChecked());
}

// Lines of the new-game list when it is shown, and what the player's choice of `ligne` gives.
struct Liste {
    QStringList lignes;
    int resultat = 0;
};

Liste choisir(Banc& banc, int ligne) {
    Liste l;
    banc.surNouvellePartie = [&](TfrmNouvPart& d) {
        for (int i = 0; i < d.lsbTitres->count(); ++i)
            l.lignes << d.lsbTitres->item(i)->text();
        d.lsbTitres->setCurrentRow(ligne);
        d.btnOkClick();
    };
    l.resultat = banc.programme().frmNouvPart().choisir(banc.fenetreJeu().session());
    banc.surNouvellePartie = nullptr;
    return l;
}

TEST(Progression, LaListeNumeroteMarqueLesGagnesEtOuvreLesNiveauxAtteints) {
    Banc banc(
        {niveauNomme("Alpha", "AA"), niveauNomme("Bravo", "BB"), niveauNomme("Charlie", "CC")});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    jeu.ChargeNiveau(1);
    banc.dialogues().scripter({{true, {}}});
    jeu.Gagne(); // "Niveau suivant": Yes, level 2 is reached
    ASSERT_EQ(jeu.NumNiveau(), 2);
    banc.redemarrer();

    banc.dialogues().scripter({});
    const Liste l = choisir(banc, 1);
    EXPECT_EQ(l.lignes, (QStringList{QStringLiteral("1. Alpha ✓"), QStringLiteral("2. Bravo"),
                                     QStringLiteral("3. Charlie")}));
    EXPECT_EQ(l.resultat, 2);
    EXPECT_TRUE(banc.dialogues().boites().empty()) << "a level reached asks no password";

    // A level not reached still needs its password.
    banc.dialogues().scripter({{true, QStringLiteral("faux")}});
    choisir(banc, 2);
    ASSERT_EQ(banc.dialogues().boites().size(), 2u);
    EXPECT_EQ(banc.dialogues().boites()[0].titre, QStringLiteral("Mot de passe"));
    EXPECT_EQ(banc.dialogues().boites()[1].titre, QStringLiteral("Erreur de mot de passe"));
}

TEST(Progression, ChaqueFichierDeNiveauxASaProgression) {
    Banc banc({niveauNomme("Alpha", "AA"), niveauNomme("Bravo", "BB")});
    Preferences& p = banc.programme().preferences();
    p.noterAtteint(banc.fichierNiveaux(), QStringLiteral("b"));
    p.noterGagne(banc.fichierNiveaux(), QStringLiteral("a"));
    EXPECT_EQ(p.clesAtteintes(banc.fichierNiveaux()), QSet<QString>{QStringLiteral("b")});
    EXPECT_TRUE(
        p.clesAtteintes(cheminDeQt(banc.dossier() + QStringLiteral("autres.dat"))).isEmpty());
    // The same file named another way is the same file.
    EXPECT_EQ(p.clesGagnees(cheminDeQt(banc.dossier() + QStringLiteral("images/../niveaux.dat"))),
              QSet<QString>{QStringLiteral("a")});
}

TEST(Progression, UnDoubleClicNImporteOuDansLaListeFaitCommeOk) {
    Banc banc({niveauNomme("Alpha", "AA"), niveauNomme("Bravo", "BB")});
    banc.dialogues().scripter({{true, QStringLiteral("bb")}});
    int resultat = 0;
    banc.surNouvellePartie = [&](TfrmNouvPart& d) {
        // Below the last line, with no line chosen: "Ok" asks for the last level's password.
        d.lsbTitres->clearSelection();
        QTest::mouseDClick(d.lsbTitres->viewport(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(20, d.lsbTitres->viewport()->height() - 5));
        resultat = d.resultat();
    };
    banc.programme().frmNouvPart().choisir(banc.fenetreJeu().session());
    EXPECT_EQ(resultat, 2);
}

// The first line looks chosen once the keyboard brings the focus to the list; Home, which leaves
// it current, must choose it, or "Ok" starts the last level.
TEST(Progression, AuClavierLaLigneOuVaLeCurseurEstChoisie) {
    struct Cas {
        std::vector<int> touches;
        int niveau;
    };
    const Cas cas[] = {{{Qt::Key_Home}, 1},
                       {{Qt::Key_Down}, 2},
                       {{Qt::Key_End}, 3},
                       {{Qt::Key_End, Qt::Key_Up, Qt::Key_Up}, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.niveau);
        Banc banc(
            {niveauNomme("Alpha", "AA"), niveauNomme("Bravo", "BB"), niveauNomme("Charlie", "CC")});
        // Every level reached: no password box comes between the keys and the result.
        for (const std::string& cle : clesDesNiveaux(banc.lireNiveaux()))
            banc.programme().preferences().noterAtteint(banc.fichierNiveaux(),
                                                        QString::fromStdString(cle));
        int resultat = 0;
        banc.surNouvellePartie = [&](TfrmNouvPart& d) {
            // As a player's Shift+Tab from "Ok": the window active, the focus gives the list a
            // current line without selecting it.
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            d.lsbTitres->setFocus(Qt::BacktabFocusReason);
            ASSERT_TRUE(d.lsbTitres->hasFocus());
            for (int touche : c.touches)
                QTest::keyClick(d.lsbTitres, static_cast<Qt::Key>(touche));
            QTest::keyClick(d.lsbTitres, Qt::Key_Return);
            resultat = d.resultat();
        };
        banc.programme().frmNouvPart().choisir(banc.fenetreJeu().session());
        EXPECT_EQ(resultat, c.niveau);
    }
}

// --- Why a level was lost --------------------------------------------------------------------

struct CasPerte {
    const char* nom;
    Niveau niveau;
    int angleMiroir;
    std::function<void(TfrmBrivanto&)> perdre;
    const char* cause;
};

class Perte : public ::testing::TestWithParam<CasPerte> {};

TEST_P(Perte, LaBoiteDitPourquoi) {
    const CasPerte& c = GetParam();
    Banc banc({c.niveau});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer(); // the beam is traced on a board on show
    jeu.ChargeNiveau(1);
    TMiroir* m = miroir(jeu, 0);
    for (int a = 5; m->Angle() != c.angleMiroir; a += 5)
        m->MAJAngle(a % 360);
    laser(jeu)->UserClick();
    bool rayon = false;
    banc.dialogues().scripter({{false, {}}});
    banc.dialogues().setSurBoite([&](const BoiteMessage&) { rayon = rayonEn(jeu, {200, 220}); });
    c.perdre(jeu);
    ASSERT_FALSE(banc.dialogues().boites().empty());
    const BoiteMessage& b = banc.dialogues().boites()[0];
    EXPECT_EQ(b.titre, QStringLiteral("Perdu"));
    EXPECT_EQ(b.texte, QStringLiteral("C'est perdu\nVoulez vous recommencer ce niveau ?\n") +
                           QString::fromUtf8(c.cause));
    EXPECT_TRUE(rayon) << "the beam that lost stays drawn while the box is open";
    EXPECT_FALSE(rayonEn(jeu, {200, 220})) << "answered, the beam goes";
}

INSTANTIATE_TEST_SUITE_P(
    Causes, Perte,
    ::testing::Values(
        CasPerte{"rayonRenvoye", niveauNomme("Retour", "R"), 270,
                 [](TfrmBrivanto& j) { j.avancer(IntervalleDessinMs); },
                 "Le rayon est revenu dans l'émetteur."},
        CasPerte{"emetteurEpuise",
                 niveau("Court", "C", 60, {100, 200, 0, 1}, {300, 20, 0}, {{300, 200, 0}}), 180,
                 [](TfrmBrivanto& j) {
                     j.avancer(IntervalleDessinMs);
                     j.avancer(2000);
                 },
                 "L'émetteur n'a plus d'énergie."},
        CasPerte{"tempsEcoule",
                 niveau("Bref", "B", 1, {100, 200, 0, 255}, {300, 20, 0}, {{300, 200, 0}}), 180,
                 [](TfrmBrivanto& j) {
                     j.avancer(IntervalleDessinMs);
                     j.avancer(1000);
                 },
                 "Le temps du niveau est écoulé."}),
    [](const auto& info) { return std::string(info.param.nom); });

// Progress that cannot be kept (here the settings file is a folder) is told once in the run,
// in a box, and the game goes on, remembering for the rest of the run.
TEST(Progression, UneProgressionQuiNePeutEtreGardeeSeDitUneFois) {
    Banc banc(
        {niveauNomme("Alpha", "AA"), niveauNomme("Bravo", "BB")}, false,
        [](const QString& dossier) { QDir(dossier).mkpath(QStringLiteral("brivanto.conf")); });
    TfrmBrivanto& jeu = banc.fenetreJeu();
    const auto dits = [&] {
        QCoreApplication::processEvents();
        int n = 0;
        for (const BoiteMessage& b : banc.dialogues().boites())
            n += b.titre == QStringLiteral("Préférences") && b.genre == BoiteMessage::Genre::Erreur;
        return n;
    };
    jeu.ChargeNiveau(1); // level 1 reached: the first write
    ASSERT_EQ(dits(), 1);
    EXPECT_NE(banc.dialogues().boites().back().texte.indexOf(QStringLiteral("brivanto.conf")), -1);
    banc.dialogues().scripter({{true, {}}});
    jeu.Gagne(); // won, and level 2 reached: more writes
    jeu.mnuMusique->trigger();
    EXPECT_EQ(dits(), 0) << "told once in the run";
    EXPECT_EQ(jeu.NumNiveau(), 2);
    EXPECT_FALSE(banc.fenetreJeu().session().motDePasseDemande(2)) << "this run still remembers";
}

// What F2 then Enter plays: the list opens on the level to play next, the first reached and not
// won; a new player's is level 1. A won level opens the next even when the player stays.
TEST(Progression, F2PuisEntreeJoueLeNiveauSuivantAJouer) {
    Banc banc({niveauNomme("Alpha", "AA"), niveauNomme("Bravo", "BB"), niveauNomme("Charlie", "CC"),
               niveauNomme("WWWWWWWWWWWWWWWWWWWW", "DD")});
    banc.programme().demarrer();
    const auto f2Entree = [&] {
        banc.surNouvellePartie = [](TfrmNouvPart& d) {
            EXPECT_EQ(d.lsbTitres->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QTest::keyClick(&d, Qt::Key_Return);
        };
        banc.dialogues().scripter({});
        banc.fenetreJeu().mnuNouvelle->trigger();
        banc.surNouvellePartie = nullptr;
    };
    f2Entree();
    EXPECT_EQ(banc.fenetreJeu().NumNiveau(), 1);
    EXPECT_TRUE(banc.dialogues().boites().empty()) << "no password asked";
    // Won, the player stays on level 1: level 2 is open all the same.
    banc.dialogues().scripter({{false, {}}});
    banc.fenetreJeu().Gagne();
    f2Entree();
    EXPECT_EQ(banc.fenetreJeu().NumNiveau(), 2);
    EXPECT_TRUE(banc.dialogues().boites().empty()) << "no password asked";
    // The next run: the same.
    banc.redemarrer();
    banc.programme().demarrer();
    f2Entree();
    EXPECT_EQ(banc.fenetreJeu().NumNiveau(), 2);
}

// Progress belongs to the level: a level put where one reached stood asks for its own
// password; the level moved elsewhere in the file is still reached.
TEST(Progression, UnNiveauRemplaceDemandeSonMotDePasse) {
    Banc banc(
        {niveauNomme("Alpha", "AA"), niveauNomme("Bravo", "BB"), niveauNomme("Charlie", "CC")});
    banc.fenetreJeu().ChargeNiveau(2);
    banc.ecrireNiveaux(
        {niveauNomme("Alpha", "AA"), niveauNomme("Delta", "DD"), niveauNomme("Bravo", "BB")});
    banc.dialogues().scripter({});
    Liste l = choisir(banc, 1);
    EXPECT_EQ(l.resultat, -1) << "the password of Delta is asked, and not given";
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites()[0].titre, QStringLiteral("Mot de passe"));
    banc.dialogues().scripter({});
    l = choisir(banc, 2);
    EXPECT_EQ(l.resultat, 3) << "Bravo, moved, starts at once";
    EXPECT_TRUE(banc.dialogues().boites().empty());
}

// Progress an earlier version kept by level number is read into keys, from the file as it is.
TEST(Progression, LaProgressionParNumeroEstReprise) {
    Banc banc(
        {niveauNomme("Alpha", "AA"), niveauNomme("Bravo", "BB"), niveauNomme("Charlie", "CC")},
        false, [](const QString& dossier) {
            QSettings anciens(dossier + QStringLiteral("brivanto.conf"), QSettings::IniFormat);
            const QByteArray chemin =
                QFileInfo(dossier + QStringLiteral("niveaux.dat"))
                    .absoluteFilePath()
                    .toUtf8()
                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
            const QString groupe = QStringLiteral("progression/") + QString::fromLatin1(chemin);
            anciens.setValue(groupe + QStringLiteral("/atteints"),
                             QStringList{QStringLiteral("1"), QStringLiteral("3")});
            anciens.setValue(groupe + QStringLiteral("/gagnes"), QStringList{QStringLiteral("1")});
        });
    banc.dialogues().scripter({});
    const Liste l = choisir(banc, 2);
    EXPECT_EQ(l.resultat, 3);
    EXPECT_TRUE(banc.dialogues().boites().empty());
    EXPECT_EQ(l.lignes.front(), QStringLiteral("1. Alpha ✓"));
    const Preferences& p = banc.programme().preferences();
    EXPECT_TRUE(p.anciensAtteints(banc.fichierNiveaux()).isEmpty()) << "read once, then gone";
    EXPECT_EQ(p.clesAtteintes(banc.fichierNiveaux()).size(), 2);
}

} // namespace
} // namespace brivanto::test
