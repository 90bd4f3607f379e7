// The English translation: whole and in step with the code, its texts shaped like their French
// sources, the menus' letters and shortcuts distinct in both languages, and no French left on
// the windows of a game speaking English.

#include "Banc.h"

#include "editor/TfrmChoixLaser.h"
#include "editor/TfrmConfNiv.h"
#include "editor/TfrmEditeur.h"
#include "editor/TfrmPalette.h"
#include "game/TfrmBrivanto.h"
#include "game/TfrmInedit.h"
#include "game/TfrmNiveau.h"
#include "game/TfrmNouvPart.h"
#include "platform/ApplicationBrivanto.h"
#include "platform/Preferences.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace brivanto::test {
namespace {

const std::filesystem::path DossierTraductions =
    std::filesystem::path(BRIVANTO_DOSSIER_DONNEES) / "traductions";

struct Message {
    QString contexte;
    QString source;
    QString traduction;
    QString genre; // the translation's type: empty when finished
};

std::vector<Message> lireTs(const QString& fichier) {
    QFile f(fichier);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fichier.toStdString();
    QXmlStreamReader xml(&f);
    std::vector<Message> messages;
    QString contexte;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            contexte = xml.readElementText();
        } else if (xml.name() == u"message") {
            m = Message{contexte, {}, {}, {}};
        } else if (xml.name() == u"source") {
            m.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            m.genre = xml.attributes().value(QStringLiteral("type")).toString();
            m.traduction = xml.readElementText();
            messages.push_back(m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

std::string nom(const Message& m) {
    return (m.contexte + QStringLiteral(" / ") + m.source).toStdString();
}

// The translators' file as lupdate makes it from today's code, starting from the one kept in
// the repository: a text added to the code comes in unfinished, a text gone comes out.
std::vector<Message> tsDuCode(const QTemporaryDir& dossier) {
    const QString copie = dossier.filePath(QStringLiteral("brivanto_en.ts"));
    QFile::copy(QStringLiteral(BRIVANTO_SOURCES "/translations/brivanto_en.ts"), copie);
    QFile(copie).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QStringList arguments =
        QString::fromUtf8(BRIVANTO_OPTIONS_LUPDATE).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    arguments << QStringLiteral("-target-language") << QStringLiteral("en")
              << QStringLiteral(BRIVANTO_SOURCES "/src") << QStringLiteral("-ts") << copie;
    QProcess lupdate;
    lupdate.start(QStringLiteral(BRIVANTO_LUPDATE), arguments);
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return lireTs(copie);
}

TEST(Traduction, ChaqueTexteDuCodeAUneTraductionAnglaiseFinie) {
    QTemporaryDir dossier;
    const std::vector<Message> duCode = tsDuCode(dossier);
    const std::vector<Message> garde =
        lireTs(QStringLiteral(BRIVANTO_SOURCES "/translations/brivanto_en.ts"));
    EXPECT_GT(duCode.size(), 100u);
    for (const Message& m : duCode) {
        EXPECT_TRUE(m.genre.isEmpty()) << nom(m) << " : " << m.genre.toStdString();
        EXPECT_FALSE(m.traduction.isEmpty()) << nom(m);
    }
    // The file kept holds no text the code no longer has.
    EXPECT_EQ(garde.size(), duCode.size());
}

// What a translation must keep of its source: the same placeholders, one accelerator where the
// source has one, the line breaks at its ends.
TEST(Traduction, ChaqueTraductionGardeLaFormeDeSaSource) {
    const QRegularExpression marque(QStringLiteral("%(\\d)"));
    const auto marques = [&](const QString& texte) {
        std::multiset<QString> m;
        for (auto it = marque.globalMatch(texte); it.hasNext();)
            m.insert(it.next().captured(1));
        return m;
    };
    const auto accelerateurs = [](QString texte) {
        return texte.remove(QStringLiteral("&&")).count(QLatin1Char('&'));
    };
    for (const Message& m :
         lireTs(QStringLiteral(BRIVANTO_SOURCES "/translations/brivanto_en.ts"))) {
        if (m.traduction.isEmpty())
            continue;
        EXPECT_EQ(marques(m.source), marques(m.traduction)) << nom(m);
        // HTML entities aside, which the help's rich text uses.
        if (!m.source.contains(QLatin1Char(';'))) {
            EXPECT_EQ(accelerateurs(m.source), accelerateurs(m.traduction)) << nom(m);
        }
        EXPECT_EQ(m.source.startsWith(QLatin1Char('\n')),
                  m.traduction.startsWith(QLatin1Char('\n')))
            << nom(m);
        EXPECT_EQ(m.source.endsWith(QLatin1Char('\n')), m.traduction.endsWith(QLatin1Char('\n')))
            << nom(m);
    }
}

// A program speaking `langue` from its first window, French again at the end.
class EnLangue {
public:
    explicit EnLangue(Langue langue) {
        EXPECT_TRUE(ApplicationBrivanto::instance()->parler(langue, DossierTraductions));
    }
    ~EnLangue() { ApplicationBrivanto::instance()->parler(Langue::Francais, DossierTraductions); }
};

std::vector<Niveau> unNiveau() {
    return {niveau("Alpha", "ZYX", 60, {20, 20, 0, 255}, {700, 20, 0}, {{300, 200, 9}},
                   {{500, 300, 1}})};
}

// The letter a text's accelerator gives, lower case; none when it has none.
QChar lettre(const QString& texte) {
    for (qsizetype i = 0; i + 1 < texte.size(); ++i) {
        if (texte[i] != QLatin1Char('&'))
            continue;
        if (texte[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return texte[i + 1].toLower();
    }
    return {};
}

void verifierLettres(const QString& ou, const QList<QAction*>& actions) {
    std::map<QChar, QString> prises;
    for (const QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QChar l = lettre(a->text());
        EXPECT_FALSE(l.isNull()) << ou.toStdString() << " : « " << a->text().toStdString()
                                 << " » sans lettre";
        if (l.isNull())
            continue;
        const auto [it, nouvelle] = prises.emplace(l, a->text());
        EXPECT_TRUE(nouvelle) << ou.toStdString() << " : « " << a->text().toStdString()
                              << " » et « " << it->second.toStdString() << " »";
        if (a->menu())
            verifierLettres(a->text(), a->menu()->actions());
    }
}

class TraductionMenus : public ::testing::TestWithParam<Langue> {};

TEST_P(TraductionMenus, LesLettresEtLesRaccourcisNeSeCroisentPas) {
    EnLangue langue(GetParam());
    Banc banc(unNiveau());
    QMainWindow* fenetres[] = {&banc.fenetreJeu(), &banc.programme().editeur()};
    for (QMainWindow* fenetre : fenetres) {
        verifierLettres(fenetre->windowTitle(), fenetre->menuBar()->actions());
        std::map<QString, QString> raccourcis;
        for (const QAction* a : fenetre->findChildren<QAction*>()) {
            if (a->shortcut().isEmpty())
                continue;
            const auto [it, nouveau] = raccourcis.emplace(a->shortcut().toString(), a->text());
            EXPECT_TRUE(nouveau) << a->shortcut().toString().toStdString() << " : "
                                 << a->text().toStdString() << " et " << it->second.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Langues, TraductionMenus,
                         ::testing::Values(Langue::Francais, Langue::Anglais),
                         [](const auto& info) {
                             return std::string(info.param == Langue::Anglais ? "Anglais"
                                                                              : "Francais");
                         });

// Whether a text a window shows reads as French: its accents, its quotes, its small words.
bool francais(const QString& texte) {
    static const QRegularExpression signes(
        QStringLiteral("[éèêëàâçùûôîïœÉÈÀ«»]|\\b(le|la|les|du|des|une|est|pas|avec|pour|sur|"
                       "niveau|Niveau|miroir|émetteur|cible|Partie|Fichier|Annuler|Oui|Non)\\b"));
    return signes.match(texte).hasMatch();
}

std::vector<QString> textesMontres(QWidget* racine) {
    std::vector<QString> textes{racine->windowTitle(), racine->toolTip()};
    for (QWidget* w : racine->findChildren<QWidget*>()) {
        textes.push_back(w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w))
            textes.push_back(l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            textes.push_back(b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            textes.push_back(g->title());
    }
    for (QAction* a : racine->findChildren<QAction*>()) {
        textes.push_back(a->text());
        textes.push_back(a->toolTip());
    }
    return textes;
}

TEST(Traduction, EnAnglaisLesFenetresNeMontrentPlusDeFrancais) {
    EnLangue langue(Langue::Anglais);
    Banc banc(unNiveau());
    ProgrammeBrivanto& p = banc.programme();
    banc.surNouvellePartie = [](TfrmNouvPart& d) { d.accept(); };
    banc.fenetreJeu().mnuNouvelleClick();
    banc.fenetreJeu().avancer(1000);
    // The help and the about window are made when asked; the others live with the program.
    QWidget* fenetres[] = {&p.fenetreJeu(),        &p.editeur(),     &p.palette(),   &p.frmChoixLaser(),
                           &p.frmConfNiv(), &p.frmNouvPart(), &p.frmNiveau(), &p.frmInedit()};
    for (QWidget* fenetre : fenetres) {
        for (const QString& texte : textesMontres(fenetre)) {
            // The language's own name in Options › Langue.
            if (texte == QStringLiteral("&Français") || texte == QStringLiteral("Français"))
                continue;
            EXPECT_FALSE(francais(texte))
                << fenetre->objectName().toStdString() << " : « " << texte.toStdString() << " »";
        }
    }
}

// Options › Langue keeps the choice for the next start, says so in the language chosen, and
// leaves the windows in the language they were made in.
TEST(Traduction, LaLangueChoisieVautPourLeProchainDemarrage) {
    Banc banc(unNiveau());
    TfrmBrivanto& jeu = banc.fenetreJeu();
    jeu.montrerLangue(Langue::Francais, DossierTraductions);
    EXPECT_TRUE(jeu.mnuFrancais->isChecked());
    banc.dialogues().scripter({{true, {}}});
    jeu.mnuAnglais->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites().back().titre, QStringLiteral("Language"));
    EXPECT_EQ(banc.dialogues().boites().back().texte,
              QStringLiteral("Brivanto will speak English from its next start."));
    EXPECT_TRUE(jeu.mnuAnglais->isChecked());
    EXPECT_EQ(jeu.mnuPartie->title(), QStringLiteral("&Partie"));
    EXPECT_EQ(QSettings(banc.fichierPreferences(), QSettings::IniFormat)
                  .value(QStringLiteral("options/langue")),
              QStringLiteral("en"));

    // Back to the language in use: kept, and nothing to say.
    jeu.mnuFrancais->trigger();
    EXPECT_EQ(banc.dialogues().boites().size(), 1u);
    banc.redemarrer();
    EXPECT_EQ(banc.programme().preferences().langue(), Langue::Francais);
}

} // namespace
} // namespace brivanto::test
