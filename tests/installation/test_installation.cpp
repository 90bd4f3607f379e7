// The game as `cmake --install` lays it out under a temporary prefix: what lies where, the
// installed game started as the desktop starts it, the level tool on the player's own file, and
// the editor saving into the player's data folder, never under the prefix.

#include "core/Cp1252.h"
#include "core/Emplacements.h"
#include "core/FichierNiveaux.h"
#include "demarrage/ProgrammeBrivanto.h"
#include "editor/TfrmEditeur.h"
#include "game/TfrmBrivanto.h"
#include "game/TfrmNouvPart.h"
#include "platform/ApplicationBrivanto.h"

#include "core/TexteNiveaux.h"

#include <QAction>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QLockFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace brivanto::test {
namespace {

namespace fs = std::filesystem;

const char* const Identifiant = "org.brivanto.Brivanto";

QString q(const fs::path& chemin) {
    return QString::fromStdString(chemin.string());
}

// Every file below a folder with its size and time of change: two equal surveys mean nothing
// was written there in between.
using Releve = std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>>;

Releve releve(const fs::path& dossier) {
    Releve r;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dossier)) {
        const std::string nom = fs::relative(e.path(), dossier).string();
        r[nom] = {e.is_regular_file() ? e.file_size() : 0, e.last_write_time()};
    }
    return r;
}

std::set<std::string> noms(const fs::path& dossier) {
    std::set<std::string> n;
    for (const fs::directory_entry& e : fs::directory_iterator(dossier))
        n.insert(e.path().filename().string());
    return n;
}

// The value of `cle` in a desktop entry.
std::string valeurBureau(const fs::path& entree, const std::string& cle) {
    std::ifstream f(entree);
    for (std::string ligne; std::getline(f, ligne);)
        if (ligne.rfind(cle + "=", 0) == 0)
            return ligne.substr(cle.size() + 1);
    return {};
}

class Installation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temporaire_.isValid());
        fs::create_directories(home());
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(QStringLiteral(BRIVANTO_CMAKE),
                    {QStringLiteral("--install"), QStringLiteral(BRIVANTO_CONSTRUCTION),
                     QStringLiteral("--prefix"), q(prefixe())});
        ASSERT_TRUE(cmake.waitForFinished(120000));
        ASSERT_EQ(cmake.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();
    }

    fs::path racine() const { return temporaire_.path().toStdString(); }
    fs::path prefixe() const { return racine() / "prefixe"; }
    fs::path home() const { return racine() / "home"; }
    fs::path donnees() const { return prefixe() / "share" / "brivanto"; }

    // A player's session: HOME in the test's folder and no XDG_* variable but those given.
    QProcessEnvironment session(const std::map<QString, QString>& xdg = {}) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& cle : env.keys())
            if (cle.startsWith(QLatin1String("XDG_")))
                env.remove(cle);
        env.insert(QStringLiteral("HOME"), q(home()));
        for (const auto& [cle, valeur] : xdg)
            env.insert(cle, valeur);
        return env;
    }

    QTemporaryDir temporaire_;
};

TEST_F(Installation, LeJeuSesDonneesEtCeQueLeBureauLitSontRangesSousLePrefixe) {
    // bin/ holds the two programs alone: a level file there would make the installed game take
    // its folder for a build tree and write under the prefix.
    EXPECT_EQ(noms(prefixe() / "bin"), (std::set<std::string>{"brivanto", "brivanto-niveaux"}));
    EXPECT_EQ(lireFichier(donnees() / "niveaux-livres.dat"), lireFichier(BRIVANTO_NIVEAUX_LIVRES));
    for (const char* sousDossier : {"images", "sons", "traductions"}) {
        SCOPED_TRACE(sousDossier);
        const std::set<std::string> construits =
            noms(fs::path(BRIVANTO_DOSSIER_DONNEES) / sousDossier);
        EXPECT_FALSE(construits.empty());
        EXPECT_EQ(noms(donnees() / sousDossier), construits);
    }

    const fs::path partage = prefixe() / "share";
    const fs::path entree = partage / "applications" / (std::string(Identifiant) + ".desktop");
    const std::string icone = valeurBureau(entree, "Icon");
    EXPECT_EQ(valeurBureau(entree, "Exec"), "brivanto %f");
    EXPECT_EQ(valeurBureau(entree, "MimeType"),
              "text/x-brivanto-niveaux;application/x-brivanto-niveaux;");
    ASSERT_FALSE(icone.empty());
    for (int cote : {16, 32, 48, 64, 128, 256}) {
        const std::string taille = std::to_string(cote) + "x" + std::to_string(cote);
        SCOPED_TRACE(taille);
        const QImage image(q(partage / "icons/hicolor" / taille / "apps" / (icone + ".png")));
        EXPECT_EQ(image.size(), QSize(cote, cote));
        // Drawn, not blank: its centre is opaque.
        EXPECT_EQ(image.isNull() ? 0 : qAlpha(image.pixel(cote / 2, cote / 2)), 255);
    }
    for (const fs::path& fichier :
         {partage / "metainfo" / (std::string(Identifiant) + ".metainfo.xml"),
          partage / "man/man1/brivanto-niveaux.1.gz", partage / "man/man6/brivanto.6.gz",
          partage / "man/en/man1/brivanto-niveaux.1.gz", partage / "man/en/man6/brivanto.6.gz",
          partage / "doc/brivanto/copyright", partage / "mime/packages/brivanto.xml"})
        EXPECT_TRUE(fs::is_regular_file(fichier)) << fichier;
}

// man on the prefix's pages, as a player runs it: French by default (and for a locale without
// a page of its own), English for an English locale; each page found reads as its language.
TEST_F(Installation, ManTrouveLaPageFrancaiseParDefautEtLAnglaisePourUnAnglophone) {
    const fs::path manuel = prefixe() / "share/man";
    const struct {
        const char* langue;
        const char* page;
        fs::path attendu;
        const char* nom;
    } cas[] = {
        {"fr", "brivanto", "man6/brivanto.6.gz", "jeu de rayon laser et de miroirs"},
        {"C", "brivanto", "man6/brivanto.6.gz", "jeu de rayon laser et de miroirs"},
        {"en", "brivanto", "en/man6/brivanto.6.gz", "laser-and-mirror puzzle game"},
        {"en_GB", "brivanto", "en/man6/brivanto.6.gz", "laser-and-mirror puzzle game"},
        {"fr", "brivanto-niveaux", "man1/brivanto-niveaux.1.gz",
         "les fichiers de niveaux de Brivanto"},
        {"en", "brivanto-niveaux", "en/man1/brivanto-niveaux.1.gz",
         "level files, and propose fresh ones"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.langue) + " " + c.page);
        QProcessEnvironment env = session();
        env.insert(QStringLiteral("MANPATH"), q(manuel));
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
        const auto man = [&](QStringList arguments) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QStringLiteral("man"),
                    QStringList{QStringLiteral("-L"), QString::fromUtf8(c.langue)} + arguments
                        << QString::fromUtf8(c.page));
            EXPECT_TRUE(p.waitForFinished(30000));
            EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
            return p.readAllStandardOutput().trimmed().toStdString();
        };
        EXPECT_EQ(man({QStringLiteral("-w")}), (manuel / c.attendu).string());
        EXPECT_NE(man({QStringLiteral("-P"), QStringLiteral("cat")}).find(c.nom),
                  std::string::npos);
    }
}

// The installed desktop entry and metadata in both languages: English where no translation
// matches, and French, word for word as the game has it, for a French desktop.
TEST_F(Installation, LEntreeDeBureauEtLesMetadonneesParlentAnglaisEtFrancais) {
    const fs::path partage = prefixe() / "share";
    const fs::path entree = partage / "applications" / (std::string(Identifiant) + ".desktop");
    EXPECT_EQ(valeurBureau(entree, "Name"), "Brivanto");
    const struct {
        const char* cle;
        const char* francais;
    } cles[] = {
        {"GenericName", "Casse-tête laser"},
        {"Comment", "Guidez le rayon laser jusqu'à la cible en tournant les miroirs"},
        {"Keywords", "laser;miroir;rayon;casse-tête;énigme;éditeur de niveaux;"},
    };
    for (const auto& c : cles) {
        SCOPED_TRACE(c.cle);
        EXPECT_EQ(valeurBureau(entree, std::string(c.cle) + "[fr]"), c.francais);
        const std::string anglais = valeurBureau(entree, c.cle);
        EXPECT_FALSE(anglais.empty());
        EXPECT_NE(anglais, c.francais);
    }

    // Each text of the metadata, by element and language ("" for the untranslated one).
    QFile fichier(q(partage / "metainfo" / (std::string(Identifiant) + ".metainfo.xml")));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&fichier);
    const QStringList traduits{QStringLiteral("summary"), QStringLiteral("p"), QStringLiteral("li"),
                               QStringLiteral("caption")};
    std::map<QString, std::map<QString, QStringList>> textes;
    std::set<QString> langues;
    QString traduction;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString nom = xml.name().toString();
        const QString langue = xml.attributes().value(QLatin1String("xml:lang")).toString();
        langues.insert(langue);
        if (nom == QLatin1String("translation")) {
            EXPECT_EQ(xml.attributes().value(QLatin1String("type")), QLatin1String("qt"));
            traduction = xml.readElementText();
        } else if (traduits.contains(nom)) {
            textes[nom][langue] << xml.readElementText().simplified();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The name of the game's Qt translations: brivanto_en.qm.
    EXPECT_EQ(traduction, QStringLiteral("brivanto"));
    EXPECT_EQ(langues, (std::set<QString>{QString(), QStringLiteral("fr")}));
    for (const QString& nom : traduits) {
        SCOPED_TRACE(nom.toStdString());
        const QStringList anglais = textes[nom][QString()];
        const QStringList francais = textes[nom][QStringLiteral("fr")];
        EXPECT_FALSE(anglais.isEmpty());
        ASSERT_EQ(anglais.size(), francais.size());
        for (qsizetype i = 0; i < anglais.size(); ++i)
            EXPECT_NE(anglais[i], francais[i]);
    }
    EXPECT_EQ(textes[QStringLiteral("summary")][QStringLiteral("fr")],
              QStringList{QStringLiteral(
                  "Casse-tête de laser et de miroirs, avec son éditeur de niveaux")});
}

// The desktop's command, as a player whose home is new to the game: the level file is made in
// the player's data folder, and the game runs until it is stopped.
TEST_F(Installation, LeJeuInstalleDemarreEtFaitSonFichierDeNiveauxChezLeJoueur) {
    const fs::path xdg = racine() / "donnees-xdg";
    const fs::path parDefaut = home() / ".local/share/brivanto";
    const struct {
        const char* nom;
        std::map<QString, QString> variables;
        fs::path attendu;
        fs::path absent;
    } cas[] = {
        {"sans XDG_DATA_HOME", {}, parDefaut / "niveaux.dat", xdg / "brivanto"},
        {"avec XDG_DATA_HOME",
         {{QStringLiteral("XDG_DATA_HOME"), q(xdg)}},
         xdg / "brivanto/niveaux.dat",
         parDefaut},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Releve avant = releve(prefixe());
        QProcess jeu;
        jeu.setProcessEnvironment(session(c.variables));
        jeu.setWorkingDirectory(q(home()));
        jeu.start(q(prefixe() / "bin" / "brivanto"), {});
        ASSERT_TRUE(jeu.waitForStarted());
        QElapsedTimer t;
        t.start();
        while (!fs::exists(c.attendu) && jeu.state() == QProcess::Running && t.elapsed() < 30000)
            jeu.waitForFinished(50);
        EXPECT_TRUE(fs::exists(c.attendu));
        jeu.waitForFinished(2000);
        EXPECT_EQ(jeu.state(), QProcess::Running) << "code " << jeu.exitCode() << "\n"
                                                  << jeu.readAllStandardError().toStdString();
        jeu.kill();
        jeu.waitForFinished();

        if (fs::exists(c.attendu)) {
            EXPECT_EQ(lireFichier(c.attendu), lireFichier(donnees() / "niveaux-livres.dat"));
        }
        EXPECT_FALSE(fs::exists(c.absent));
        EXPECT_EQ(releve(prefixe()), avant);
        fs::remove_all(parDefaut);
        fs::remove_all(xdg);
    }
}

// Folders whose names are bytes that are no text (0xE9 alone, as a Latin-1 system writes "é"):
// the installed game started by a player whose HOME is such a folder makes its level file
// there, under those very bytes, and a build tree moved into such a folder starts and plays.
TEST_F(Installation, DesDossiersAuNomQuiNEstPasDuTexteServentTelsQuels) {
    const fs::path home = racine() / "h\xE9";
    const fs::path attendu = home / ".local/share/brivanto/niveaux.dat";
    // The environment goes to the game as bytes, which QProcessEnvironment cannot hold: the
    // game inherits this process's own.
    const QByteArray ancienHome = qgetenv("HOME");
    const QByteArray ancienXdg = qgetenv("XDG_DATA_HOME");
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    fs::create_directories(home);
    QProcess jeu;
    jeu.start(q(prefixe() / "bin" / "brivanto"), {});
    ASSERT_TRUE(jeu.waitForStarted());
    QElapsedTimer t;
    t.start();
    while (!fs::exists(attendu) && jeu.state() == QProcess::Running && t.elapsed() < 30000)
        jeu.waitForFinished(50);
    EXPECT_TRUE(fs::exists(attendu));
    jeu.waitForFinished(1500);
    EXPECT_EQ(jeu.state(), QProcess::Running) << jeu.readAllStandardError().toStdString();
    jeu.kill();
    jeu.waitForFinished();
    ::setenv("HOME", ancienHome.constData(), 1);
    if (!ancienXdg.isNull())
        ::setenv("XDG_DATA_HOME", ancienXdg.constData(), 1);
    // Nothing went to a folder named after the replacement character either.
    EXPECT_FALSE(fs::exists(racine() / "h\xEF\xBF\xBD"));

    // The build tree's layout, in a folder of such a name: everything beside the program.
    const fs::path arbre = racine() / "arbre-\xE9";
    fs::create_directories(arbre);
    for (const char* nom : {"brivanto", "images", "sons"})
        fs::copy(fs::path(BRIVANTO_DOSSIER_DONNEES) / nom, arbre / nom,
                 fs::copy_options::recursive);
    fs::copy_file(BRIVANTO_NIVEAUX_LIVRES, arbre / "niveaux.dat");
    // QProcess takes the program's name as text: it starts it through a link of a text name;
    // the program finds its own folder from the file it runs.
    fs::create_symlink(arbre / "brivanto", racine() / "lien-brivanto");
    QProcess arbreJeu;
    arbreJeu.setProcessEnvironment(session());
    arbreJeu.start(q(racine() / "lien-brivanto"), {});
    ASSERT_TRUE(arbreJeu.waitForStarted());
    arbreJeu.waitForFinished(3000);
    EXPECT_EQ(arbreJeu.state(), QProcess::Running) << "code " << arbreJeu.exitCode() << "\n"
                                                   << arbreJeu.readAllStandardError().toStdString();
    arbreJeu.kill();
    arbreJeu.waitForFinished();
}

// The player's level file has no pictures beside it: the installed tool takes the game's.
TEST_F(Installation, LOutilInstalleMesureLesPiecesDUnFichierDuJoueur) {
    const fs::path fichier = home() / "niveaux.dat";
    fs::copy_file(donnees() / "niveaux-livres.dat", fichier);
    for (const char* commande : {"tracer", "resoudre"}) {
        SCOPED_TRACE(commande);
        QProcess outil;
        outil.setProcessEnvironment(session());
        outil.start(q(prefixe() / "bin" / "brivanto-niveaux"),
                    {QString::fromUtf8(commande), q(fichier), QStringLiteral("1")});
        ASSERT_TRUE(outil.waitForFinished(30000));
        EXPECT_EQ(outil.exitCode(), 0) << outil.readAllStandardError().toStdString();
    }
}

// The program built on the places found for the installed binary: the editor loads level 1
// with the installed pictures, saves it into the player's file, and the new-game dialog lists
// what was saved. The prefix is left as installed.
TEST_F(Installation, LEditeurEnregistreDansLeFichierDuJoueurEtPasSousLePrefixe) {
    const Emplacements e =
        trouverEmplacements(prefixe() / "bin", BRIVANTO_DONNEES_INSTALLEES, {home().string(), ""});
    EXPECT_EQ(e.fichierNiveaux, home() / ".local/share/brivanto/niveaux.dat");
    preparerFichierNiveaux(e);
    const Releve avant = releve(prefixe());

    Dialogues& dialogues = ApplicationBrivanto::instance()->dialogues();
    dialogues.scripter({});
    {
        ProgrammeBrivanto programme(e.donnees, e.fichierNiveaux,
                                    {home() / ".config/brivanto/brivanto.conf", {}}, dialogues);
        programme.fenetreJeu().mnuBruitages->setChecked(false);
        EXPECT_EQ(programme.RepertoireJeu(), donnees());
        TfrmEditeur& editeur = programme.editeur();
        editeur.ouvrir(0);
        for (const BoiteMessage& b : dialogues.boites())
            ADD_FAILURE() << b.titre.toStdString() << " : " << b.texte.toStdString();
        ASSERT_EQ(editeur.NumNiveau(), 1);

        editeur.niveau().titre = "Reflet du joueur";
        editeur.mnuSauve->trigger();
        EXPECT_TRUE(dialogues.boites().empty());
        EXPECT_EQ(cp1252VersUtf8(lireNiveau(lireFichier(e.fichierNiveaux), 1).titre),
                  "Reflet du joueur");

        programme.frmNouvPart().FormShow();
        ASSERT_GT(programme.frmNouvPart().lsbTitres->count(), 0);
        EXPECT_EQ(programme.frmNouvPart().lsbTitres->item(0)->text(),
                  QStringLiteral("1. Reflet du joueur"));
        editeur.hide();
    }
    dialogues.arreterScript();

    EXPECT_EQ(lireFichier(donnees() / "niveaux-livres.dat"), lireFichier(BRIVANTO_NIVEAUX_LIVRES));
    EXPECT_EQ(releve(prefixe()), avant);
}

// Shared sets as the desktop sees them once the package's types are in its database: a level
// text by its name or, under a name no type claims, by its first line; a level file by its
// name.
TEST_F(Installation, LeBureauReconnaitLesJeuxDeNiveauxPartages) {
    const fs::path partage = prefixe() / "share";
    QProcess base;
    base.start(QStringLiteral("update-mime-database"), {q(partage / "mime")});
    ASSERT_TRUE(base.waitForFinished(60000));
    ASSERT_EQ(base.exitCode(), 0) << base.readAllStandardError().toStdString();
    // Read at the first use of the database, which this process has not made yet.
    qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(partage.string() + ":/usr/share"));
    const Octets livres = lireFichier(donnees() / "niveaux-livres.dat");
    const std::string texte = exporterTexte(livres);
    const struct {
        const char* nom;
        bool enTexte;
        const char* type;
    } cas[] = {
        {"recus.brivanto", true, "text/x-brivanto-niveaux"},
        {"niveaux de Paul", true, "text/x-brivanto-niveaux"},
        {"recus.niv", false, "application/x-brivanto-niveaux"},
    };
    QMimeDatabase types;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path chemin = home() / c.nom;
        std::ofstream(chemin, std::ios::binary)
            << (c.enTexte ? texte : std::string(livres.begin(), livres.end()));
        EXPECT_EQ(types.mimeTypeForFile(q(chemin)).name(), QString::fromUtf8(c.type));
    }
}

// The set a file manager hands over opens: the installed game started on it keeps it among
// the recent sets, and starts on it next time.
TEST_F(Installation, LeJeuInstalleOuvreLeJeuDeNiveauxQuOnLuiDonne) {
    const fs::path recu = home() / "recus.brivanto";
    std::ofstream(recu) << exporterTexte(lireFichier(donnees() / "niveaux-livres.dat"));
    const fs::path reglages = home() / ".config/brivanto/brivanto.conf";
    QProcess jeu;
    jeu.setProcessEnvironment(session());
    jeu.start(q(prefixe() / "bin" / "brivanto"), {q(recu)});
    ASSERT_TRUE(jeu.waitForStarted());
    const auto noteLeJeu = [&] {
        std::ifstream f(reglages);
        const std::string contenu((std::istreambuf_iterator<char>(f)), {});
        return contenu.find("recus.brivanto") != std::string::npos;
    };
    QElapsedTimer t;
    t.start();
    while (!noteLeJeu() && jeu.state() == QProcess::Running && t.elapsed() < 30000)
        jeu.waitForFinished(50);
    EXPECT_TRUE(noteLeJeu()) << jeu.readAllStandardError().toStdString();
    jeu.kill();
    jeu.waitForFinished();

    // A name that is no set: a message, and the game plays on its own file.
    QProcess faux;
    faux.setProcessEnvironment(session());
    faux.start(q(prefixe() / "bin" / "brivanto"), {QStringLiteral("--inconnue")});
    ASSERT_TRUE(faux.waitForFinished(30000));
    EXPECT_EQ(faux.exitCode(), 2);
    EXPECT_FALSE(faux.readAllStandardError().isEmpty());
}

// Two programs on one set: while the installed game's editor holds it, this program's editor
// opens it read-only, by its own name or through a link to it from another folder, symbolic or
// hard, and names the other (by its number where its lock file is beside the name); once the
// other dies without a word, its lock is taken over.
TEST_F(Installation, DeuxEditeursSurUnMemeJeu) {
    const fs::path jeuPartage = home() / "ensemble.niv";
    fs::copy_file(donnees() / "niveaux-livres.dat", jeuPartage);
    const fs::path verrou = home() / ".ensemble.niv.verrou";
    QProcess autre;
    autre.setProcessEnvironment(session());
    autre.start(q(prefixe() / "bin" / "brivanto"), {QStringLiteral("--editeur"), q(jeuPartage)});
    ASSERT_TRUE(autre.waitForStarted());
    QElapsedTimer t;
    t.start();
    while (!fs::exists(verrou) && autre.state() == QProcess::Running && t.elapsed() < 30000)
        autre.waitForFinished(50);
    ASSERT_TRUE(fs::exists(verrou)) << autre.readAllStandardError().toStdString();

    const Emplacements e =
        trouverEmplacements(prefixe() / "bin", BRIVANTO_DONNEES_INSTALLEES, {home().string(), ""});
    preparerFichierNiveaux(e);
    Dialogues& dialogues = ApplicationBrivanto::instance()->dialogues();
    dialogues.scripter({});
    {
        ProgrammeBrivanto programme(e.donnees, e.fichierNiveaux,
                                    {home() / ".config/brivanto/ici.conf", {}}, dialogues);
        programme.fenetreJeu().mnuBruitages->setChecked(false);
        TfrmEditeur& editeur = programme.editeur();
        const fs::path bureau = home() / "bureau";
        fs::create_directories(bureau);
        fs::create_symlink(jeuPartage, bureau / "lien.niv");
        fs::create_hard_link(jeuPartage, bureau / "dur.niv");
        const struct {
            fs::path nom;
            QString dit;
        } noms[] = {
            {jeuPartage, QStringLiteral("processus %1").arg(autre.processId())},
            {bureau / "lien.niv", QStringLiteral("processus %1").arg(autre.processId())},
            {bureau / "dur.niv", QStringLiteral("déjà ouvert, sous un autre nom")},
        };
        for (const auto& n : noms) {
            SCOPED_TRACE(n.nom.string());
            ASSERT_TRUE(programme.ouvrirJeu(n.nom));
            dialogues.oublierBoites();
            editeur.ouvrir(0);
            EXPECT_TRUE(editeur.lectureSeule());
            ASSERT_FALSE(dialogues.boites().empty());
            EXPECT_TRUE(dialogues.boites()[0].texte.contains(n.dit))
                << dialogues.boites()[0].texte.toStdString();
            editeur.hide();
        }

        ::kill(static_cast<pid_t>(autre.processId()), SIGKILL);
        autre.waitForFinished();
        for (const auto& n : noms) {
            SCOPED_TRACE(n.nom.string());
            ASSERT_TRUE(programme.ouvrirJeu(n.nom));
            dialogues.oublierBoites();
            editeur.ouvrir(0);
            EXPECT_FALSE(editeur.lectureSeule());
            EXPECT_TRUE(dialogues.boites().empty());
            editeur.hide();
        }
    }
    dialogues.arreterScript();
}

} // namespace
} // namespace brivanto::test
