// Level sets on the real windows: a set opened by its name at start-up, by "Ouvrir des
// niveaux…", from the recent sets or dropped on the window, in either of its forms; files that
// are no set refused with the set on show kept; the editor writing a set back in its own form,
// copying it elsewhere, starting a new one, and never writing over another editor's work.

#include "test_editeur_commun.h"

#include "core/Disque.h"
#include "core/JeuNiveaux.h"
#include "core/TexteNiveaux.h"
#include "editor/TfrmPalette.h"
#include "game/TfrmNouvPart.h"
#include "platform/Chemins.h"
#include "platform/Preferences.h"

#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace brivanto::test {
namespace {

namespace fs = std::filesystem;

void ecrire(const fs::path& chemin, const std::string& octets) {
    std::ofstream f(chemin, std::ios::binary);
    f << octets;
}

std::string texteDe(const std::vector<Niveau>& niveaux) {
    return exporterTexte(fichierDe(niveaux));
}

std::string lire(const fs::path& chemin) {
    const Octets o = lireFichier(chemin);
    return {o.begin(), o.end()};
}

// The lines of the new-game list each time it opens.
struct Listes {
    explicit Listes(Banc& banc) : banc_(banc) {
        banc.surNouvellePartie = [this](TfrmNouvPart& d) {
            QStringList l;
            for (int i = 0; i < d.lsbTitres->count(); ++i)
                l << d.lsbTitres->item(i)->text();
            lignes.push_back(l);
            jeu = d.lblJeu->text();
            ligneChoisie = d.lsbTitres->currentRow();
        };
    }
    ~Listes() { banc_.surNouvellePartie = nullptr; }
    Banc& banc_;
    std::vector<QStringList> lignes;
    QString jeu;
    int ligneChoisie = -1;
};

const std::vector<Niveau> Partages = {niveauSimple("Envoi un"), niveauSimple("Envoi deux")};

// --- Opening --------------------------------------------------------------------------------

// Ctrl+O in either form: the set is told by its content (a text under a binary's name and the
// other way round), becomes the one on show, its levels listed at once, its name in the list.
TEST(JeuxNiveaux, OuvrirDesNiveauxPrendUnFichierOuUnTexteSelonSonContenu) {
    for (const bool texte : {true, false}) {
        SCOPED_TRACE(texte ? "texte" : "fichier");
        Banc banc(niveauxSimples(3));
        const fs::path partage =
            fs::path(banc.dossier().toStdString()) / (texte ? "recu.dat" : "recu.brivanto");
        if (texte)
            ecrire(partage, texteDe(Partages));
        else
            banc.ecrireNiveaux(Partages), fs::rename(banc.fichierNiveaux(), partage),
                banc.ecrireNiveaux(niveauxSimples(3));
        Listes listes(banc);
        banc.dialogues().scripter({{true, cheminLisible(partage)}});
        banc.fenetreJeu().mnuOuvrir->trigger();
        QCoreApplication::processEvents();

        ASSERT_EQ(banc.dialogues().boites().size(), 1u);
        EXPECT_EQ(banc.dialogues().boites()[0].genre, BoiteMessage::Genre::Fichier);
        EXPECT_EQ(banc.programme().fichierNiveaux(), partage);
        ASSERT_EQ(listes.lignes.size(), 1u) << "the new-game list follows the opening";
        EXPECT_EQ(listes.lignes[0],
                  (QStringList{QStringLiteral("1. Envoi un"), QStringLiteral("2. Envoi deux")}));
        EXPECT_TRUE(listes.jeu.contains(QString::fromStdString(partage.filename().string())))
            << listes.jeu.toStdString();
        // The play window's caption is its own, whatever the set.
        EXPECT_EQ(banc.fenetreJeu().windowTitle(),
                  QStringLiteral("Brivanto (par l'équipe Brivanto)"));
        banc.fenetreJeu().ChargeNiveau(2);
        EXPECT_EQ(banc.fenetreJeu().session().numNiveau(), 2);
    }
}

// The set named at start-up is opened; without a name, the game starts on the set opened last,
// listed first among the recent sets.
TEST(JeuxNiveaux, LeJeuNommeAuDemarrageOuLeDernierOuvert) {
    Banc banc(niveauxSimples(2));
    const fs::path propre = banc.fichierNiveaux();
    const fs::path a = fs::path(banc.dossier().toStdString()) / "a.brivanto";
    const fs::path b = fs::path(banc.dossier().toStdString()) / "b.brivanto";
    ecrire(a, texteDe({niveauSimple("Du jeu A")}));
    ecrire(b, texteDe({niveauSimple("Du jeu B")}));

    banc.programme().ouvrirAuDemarrage(a);
    EXPECT_EQ(banc.programme().fichierNiveaux(), a);
    banc.programme().ouvrirJeu(b);
    banc.redemarrer();
    banc.programme().ouvrirAuDemarrage(std::nullopt);
    EXPECT_EQ(banc.programme().fichierNiveaux(), b);
    // The latest first, the program's own file kept one click away.
    QStringList recents;
    for (QAction* action : banc.fenetreJeu().mnuRecents->actions())
        recents << action->text();
    EXPECT_EQ(recents,
              (QStringList{QStringLiteral("&1 b.brivanto"), QStringLiteral("&2 a.brivanto"),
                           QStringLiteral("&3 niveaux.dat")}));
    EXPECT_TRUE(banc.fenetreJeu().mnuRecents->isEnabled());
    banc.fenetreJeu().mnuRecents->actions().last()->trigger();
    EXPECT_EQ(banc.programme().fichierNiveaux(), propre);
}

// A relative path among the recent sets (settings written by hand or by another program)
// names no set of its own: it is left out without a word, at every start, and the set after it
// opens.
TEST(JeuxNiveaux, UnCheminRelatifParmiLesRecentsEstLaisseSansUnMot) {
    fs::path a;
    Banc banc(niveauxSimples(2), false, [&](const QString& dossier) {
        a = fs::path(dossier.toStdString()) / "a.brivanto";
        ecrire(a, texteDe({niveauSimple("Du jeu A")}));
        QSettings reglages(dossier + QStringLiteral("brivanto.conf"), QSettings::IniFormat);
        reglages.setValue(QStringLiteral("jeux/recents"),
                          QVariantList{QByteArray("a.brivanto"), QByteArray("../ailleurs.dat"),
                                       QByteArray::fromStdString(a.native())});
    });
    for (int demarrage = 1; demarrage <= 2; ++demarrage) {
        SCOPED_TRACE(demarrage);
        banc.dialogues().oublierBoites();
        banc.programme().ouvrirAuDemarrage(std::nullopt);
        EXPECT_TRUE(banc.dialogues().boites().empty());
        EXPECT_EQ(banc.programme().fichierNiveaux(), a);
        QStringList recents;
        for (QAction* action : banc.fenetreJeu().mnuRecents->actions())
            recents << action->text();
        EXPECT_EQ(recents, QStringList{QStringLiteral("&1 a.brivanto")});
        banc.redemarrer();
    }
}

// A name of bytes that are no text (0xE9 alone, as a Latin-1 system writes "é") opens as it is,
// and is remembered as it is.
TEST(JeuxNiveaux, UnNomQuiNEstPasDuTexteSOuvreTelQuel) {
    Banc banc(niveauxSimples(1));
    const fs::path nom = fs::path(banc.dossier().toStdString()) / "jeu-\xE9.brivanto";
    ecrire(nom, texteDe(Partages));
    ASSERT_TRUE(banc.programme().ouvrirJeu(nom));
    EXPECT_EQ(banc.programme().fichierNiveaux(), nom);
    banc.redemarrer();
    banc.programme().ouvrirAuDemarrage(std::nullopt);
    EXPECT_EQ(banc.programme().fichierNiveaux(), nom);
}

TEST(JeuxNiveaux, UnFichierLacheSurLaFenetreSOuvre) {
    Banc banc(niveauxSimples(2));
    const fs::path partage = fs::path(banc.dossier().toStdString()) / "lache.brivanto";
    ecrire(partage, texteDe(Partages));
    QMimeData donnees;
    donnees.setUrls({QUrl::fromLocalFile(cheminLisible(partage))});
    QDragEnterEvent entree(QPoint(50, 50), Qt::CopyAction, &donnees, Qt::LeftButton,
                           Qt::NoModifier);
    QCoreApplication::sendEvent(&banc.fenetreJeu(), &entree);
    EXPECT_TRUE(entree.isAccepted());
    QDropEvent lache(QPointF(50, 50), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&banc.fenetreJeu(), &lache);
    EXPECT_TRUE(lache.isAccepted());
    // The drop ends first; the set opens just after.
    EXPECT_NE(banc.programme().fichierNiveaux(), partage);
    QCoreApplication::processEvents();
    EXPECT_EQ(banc.programme().fichierNiveaux(), partage);
}

// What is no set is refused with a message naming it: the set on show stays, nothing is
// written anywhere.
TEST(JeuxNiveaux, CeQuiNEstPasUnJeuEstRefuseEtLeJeuAfficheReste) {
    Banc banc(niveauxSimples(2));
    const fs::path dossier = banc.dossier().toStdString();
    Octets abime = fichierDe(niveauxSimples(2));
    abime[1] = 0xFF; // level 1's record far past the end
    ecrire(dossier / "abime.dat", std::string(abime.begin(), abime.end()));
    ecrire(dossier / "lettre.txt", "Bonjour,\nvoici mes niveaux.\n");
    ecrire(dossier / "faux.brivanto", "niveau 1\n  titre \"Sans fin\"\n  tempête 3\n");
    ecrire(dossier / "vide.dat", "");
    fs::create_directory(dossier / "un dossier");
    ASSERT_EQ(::mkfifo((dossier / "tube.brivanto").c_str(), 0644), 0);
    const struct {
        const char* nom;
        const char* raison;
    } cas[] = {
        {"abime.dat", "abîmé"},
        {"lettre.txt", "ne contient pas de niveaux"},
        {"faux.brivanto", "Ligne 3"},
        {"vide.dat", "ne contient pas de niveaux"},
        {"un dossier", ""},
        {"absent.brivanto", "introuvable"},
        {"tube.brivanto", "n'est pas un fichier ordinaire : c'est un tube nommé"},
    };
    const fs::path propre = banc.fichierNiveaux();
    const Octets avant = banc.lireNiveaux();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        banc.dialogues().scripter({{true, cheminLisible(dossier / c.nom)}});
        banc.fenetreJeu().mnuOuvrir->trigger();
        const auto& boites = banc.dialogues().boites();
        ASSERT_EQ(boites.size(), 2u);
        EXPECT_EQ(boites[1].genre, BoiteMessage::Genre::Erreur);
        EXPECT_EQ(boites[1].titre, QStringLiteral("Ouvrir des niveaux"));
        EXPECT_TRUE(boites[1].texte.contains(cheminLisible(dossier / c.nom)))
            << boites[1].texte.toStdString();
        EXPECT_TRUE(boites[1].texte.contains(QString::fromUtf8(c.raison), Qt::CaseInsensitive))
            << boites[1].texte.toStdString();
        EXPECT_EQ(banc.programme().fichierNiveaux(), propre);
        banc.dialogues().oublierBoites();
    }
    EXPECT_EQ(banc.lireNiveaux(), avant);
    EXPECT_TRUE(banc.programme().preferences().jeuxRecents().empty());
}

// A named pipe never holds the game: dropped on the window or first among the recent sets at
// start-up, it is refused as Ctrl+O refuses it, and leaves the recent sets for good.
TEST(JeuxNiveaux, UnTubeNommeLacheOuRecentEstRefuseEtOublie) {
    Banc banc(niveauxSimples(2));
    const fs::path dossier = banc.dossier().toStdString();
    const fs::path tube = dossier / "tube.brivanto";
    const fs::path propre = banc.fichierNiveaux();
    ASSERT_EQ(::mkfifo(tube.c_str(), 0644), 0);
    const auto refuse = [&] {
        const auto& boites = banc.dialogues().boites();
        ASSERT_EQ(boites.size(), 1u);
        EXPECT_EQ(boites[0].genre, BoiteMessage::Genre::Erreur);
        EXPECT_TRUE(boites[0].texte.contains(QStringLiteral("« %1 » n'est pas un fichier ordinaire "
                                                            ": c'est un tube nommé.")
                                                 .arg(cheminLisible(tube))))
            << boites[0].texte.toStdString();
        EXPECT_EQ(banc.programme().fichierNiveaux(), propre);
        EXPECT_EQ(banc.programme().preferences().jeuxRecents(), std::vector<fs::path>{propre});
        banc.dialogues().oublierBoites();
    };

    QMimeData donnees;
    donnees.setUrls({QUrl::fromLocalFile(cheminLisible(tube))});
    QDragEnterEvent entree(QPoint(50, 50), Qt::CopyAction, &donnees, Qt::LeftButton,
                           Qt::NoModifier);
    QCoreApplication::sendEvent(&banc.fenetreJeu(), &entree);
    QDropEvent lache(QPointF(50, 50), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    banc.programme().preferences().noterJeuOuvert(propre);
    banc.dialogues().scripter({});
    QCoreApplication::sendEvent(&banc.fenetreJeu(), &lache);
    QCoreApplication::processEvents();
    refuse();

    // Put there by an earlier version, or a set since replaced by a pipe.
    banc.programme().preferences().noterJeuOuvert(tube);
    banc.redemarrer();
    banc.dialogues().scripter({});
    banc.programme().ouvrirAuDemarrage(std::nullopt);
    refuse();
}

// Progress belongs to its set: a level reached in one is not reached in another.
TEST(JeuxNiveaux, ChaqueJeuASaProgression) {
    Banc banc(niveauxSimples(3));
    TfrmBrivanto& jeu = banc.fenetreJeu();
    jeu.ChargeNiveau(1);
    banc.dialogues().scripter({{true, {}}});
    jeu.Gagne();
    ASSERT_EQ(jeu.session().numNiveau(), 2);

    const fs::path autre = fs::path(banc.dossier().toStdString()) / "autre.brivanto";
    ecrire(autre, texteDe(niveauxSimples(3))); // the very same levels, in another file
    Listes listes(banc);
    ASSERT_TRUE(banc.programme().ouvrirJeu(autre));
    EXPECT_EQ(jeu.session().numNiveau(), 0) << "the board empties";
    EXPECT_FALSE(jeu.session().dejaJoue());
    banc.programme().frmNouvPart().choisir(jeu.session());
    ASSERT_EQ(listes.lignes.size(), 1u);
    EXPECT_EQ(listes.ligneChoisie, 0);
    EXPECT_TRUE(jeu.session().motDePasseDemande(2));
}

// --- The editor on a set ---------------------------------------------------------------------

// A level text opened is saved back as level text: what the level tool exports comes back byte
// for byte with the one change made, and the program's own file is untouched.
TEST(JeuxNiveaux, UnTexteSEnregistreEnTexte) {
    Banc banc(niveauxSimples(1));
    const Octets propre = banc.lireNiveaux();
    const fs::path partage = fs::path(banc.dossier().toStdString()) / "partage.brivanto";
    ecrire(partage, texteDe(Partages));
    ASSERT_TRUE(banc.programme().ouvrirJeu(partage));
    TfrmEditeur& e = ouvrirEditeur(banc);
    ASSERT_EQ(e.NbNiveaux(), 2);
    EXPECT_FALSE(e.lectureSeule());

    banc.dialogues().scripter({});
    e.mnuSauve->trigger(); // unchanged: the same bytes
    EXPECT_EQ(lire(partage), texteDe(Partages));

    e.niveau().titre = "Envoi change";
    e.mnuSauve->trigger();
    std::vector<Niveau> attendus = Partages;
    attendus[0].titre = "Envoi change";
    EXPECT_EQ(lire(partage), texteDe(attendus));
    EXPECT_EQ(lireJeu(partage).format, FormatJeu::Texte);
    EXPECT_EQ(banc.lireNiveaux(), propre);
}

// "Enregistrer sous…" writes the whole set, the level on show saved in it, in the form its new
// name says; the copy is the set on show from then on and the original stays as it was.
TEST(JeuxNiveaux, EnregistrerSousEcritUneCopieDansLaFormeDeSonNom) {
    for (const char* nom : {"copie.brivanto", "copie.niv"}) {
        SCOPED_TRACE(nom);
        Banc banc(Partages);
        const Octets avant = banc.lireNiveaux();
        const fs::path copie = fs::path(banc.dossier().toStdString()) / nom;
        TfrmEditeur& e = ouvrirEditeur(banc);
        e.niveau().titre = "Envoi copie";
        banc.dialogues().scripter({{true, cheminLisible(copie)}});
        e.mnuEnregistrerSous->trigger();
        EXPECT_EQ(banc.lireNiveaux(), avant);
        std::vector<Niveau> attendus = Partages;
        attendus[0].titre = "Envoi copie";
        const JeuNiveaux ecrit = lireJeu(copie);
        EXPECT_EQ(ecrit.format,
                  fs::path(nom).extension() == ".brivanto" ? FormatJeu::Texte : FormatJeu::Fichier);
        EXPECT_EQ(ecrit.octets, fichierDe(attendus));
        EXPECT_EQ(banc.programme().fichierNiveaux(), copie);
        EXPECT_TRUE(e.mnuSauve->isEnabled());
    }
}

TEST(JeuxNiveaux, NouveauFichierDeNiveauxOuvreUnJeuDUnNiveau) {
    Banc banc(niveauxSimples(2));
    const Octets avant = banc.lireNiveaux();
    const fs::path neuf = fs::path(banc.dossier().toStdString()) / "neuf.brivanto";
    TfrmEditeur& e = ouvrirEditeur(banc);
    banc.dialogues().scripter({{true, cheminLisible(neuf)}});
    e.mnuNouveauFichier->trigger();
    EXPECT_EQ(banc.programme().fichierNiveaux(), neuf);
    EXPECT_EQ(lireJeu(neuf).format, FormatJeu::Texte);
    EXPECT_EQ(nombreNiveaux(lireJeu(neuf).octets), 1);
    EXPECT_EQ(e.NbNiveaux(), 1);
    EXPECT_EQ(e.NumNiveau(), 1);
    EXPECT_EQ(banc.lireNiveaux(), avant);
}

// A set the user may not write opens read-only, said once; a save then asks where to write a
// copy, and cancelling it writes nothing.
TEST(JeuxNiveaux, UnJeuQuOnNePeutEcrireSOuvreEnLectureSeule) {
    Banc banc(niveauxSimples(2));
    ::chmod(banc.fichierNiveaux().c_str(), 0444);
    const Octets avant = banc.lireNiveaux();
    banc.dialogues().scripter({});
    TfrmEditeur& e = ouvrirEditeur(banc);
    ASSERT_GE(banc.dialogues().boites().size(), 1u);
    const BoiteMessage& b = banc.dialogues().boites()[0];
    EXPECT_EQ(b.titre, QStringLiteral("Lecture seule"));
    EXPECT_TRUE(b.texte.contains(QStringLiteral("pas le droit d'écrire"))) << b.texte.toStdString();
    EXPECT_TRUE(e.lectureSeule());
    EXPECT_FALSE(e.mnuAjout->isEnabled());

    banc.dialogues().oublierBoites();
    e.niveau().titre = "Change";
    e.mnuSauve->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites()[0].genre, BoiteMessage::Genre::Fichier);
    EXPECT_EQ(banc.lireNiveaux(), avant);
    ::chmod(banc.fichierNiveaux().c_str(), 0644);
}

// Two editors on one set: the second opens it read-only, naming the program that holds it; a
// lock left by a program that has gone is taken over.
TEST(JeuxNiveaux, UnJeuDejaOuvertDansUnAutreEditeurSOuvreEnLectureSeule) {
    Banc banc(niveauxSimples(2));
    const fs::path verrou = banc.fichierNiveaux().parent_path() /
                            ("." + banc.fichierNiveaux().filename().string() + ".verrou");
    {
        // The lock file of a program that is gone: a process number no process has.
        std::ofstream f(verrou);
        f << "2147483600\nbrivanto\n" << QSysInfo::machineHostName().toStdString() << "\n";
    }
    banc.dialogues().scripter({});
    TfrmEditeur& e = ouvrirEditeur(banc);
    EXPECT_FALSE(e.lectureSeule());
    EXPECT_TRUE(banc.dialogues().boites().empty());
    banc.dialogues().scripter({{true, {}}}); // "quit the editor?": yes
    e.close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(fs::exists(verrou)) << "the lock goes with the editor";

    // Another program's editor holds it now (this process's lock stands for it).
    QLockFile autre(cheminLisible(verrou));
    ASSERT_TRUE(autre.tryLock(0));
    banc.dialogues().oublierBoites();
    TfrmEditeur& e2 = ouvrirEditeur(banc);
    EXPECT_TRUE(e2.lectureSeule());
    ASSERT_GE(banc.dialogues().boites().size(), 1u);
    EXPECT_TRUE(banc.dialogues().boites()[0].texte.contains(
        QStringLiteral("déjà ouvert dans l'éditeur d'un autre Brivanto")))
        << banc.dialogues().boites()[0].texte.toStdString();
}

// "Enregistrer sous…" never writes a set another program's editor holds: it says so before it
// would ask to replace it, and the file and the set on show stay as they were. The editor's own
// set is no other's: written over when asked.
TEST(JeuxNiveaux, EnregistrerSousSurUnJeuTenuParUnAutreEditeurEstRefuse) {
    Banc banc(niveauxSimples(2));
    const fs::path propre = banc.fichierNiveaux();
    const fs::path tenu = fs::path(banc.dossier().toStdString()) / "tenu.brivanto";
    ecrire(tenu, texteDe(Partages));
    // Another program's editor on it (this process's lock stands for it).
    QLockFile autre(cheminLisible(cheminVerrou(tenu)));
    ASSERT_TRUE(autre.tryLock(0));
    TfrmEditeur& e = ouvrirEditeur(banc);
    ASSERT_FALSE(e.lectureSeule());
    e.niveau().titre = "Envoi copie";
    banc.dialogues().scripter({{true, cheminLisible(tenu)}});
    e.mnuEnregistrerSous->trigger();
    const auto& boites = banc.dialogues().boites();
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_EQ(boites[1].genre, BoiteMessage::Genre::Erreur);
    EXPECT_TRUE(boites[1].texte.contains(cheminLisible(tenu))) << boites[1].texte.toStdString();
    EXPECT_TRUE(boites[1].texte.contains(QStringLiteral("déjà ouvert dans l'éditeur d'un autre")))
        << boites[1].texte.toStdString();
    EXPECT_EQ(lire(tenu), texteDe(Partages));
    EXPECT_EQ(banc.programme().fichierNiveaux(), propre);
    EXPECT_TRUE(fs::exists(cheminVerrou(tenu))) << "the other's lock stays";

    banc.dialogues().scripter({{true, cheminLisible(propre)}, {true, {}}});
    e.mnuEnregistrerSous->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 2u);
    EXPECT_EQ(banc.dialogues().boites()[1].genre, BoiteMessage::Genre::Question)
        << "Le remplacer ?";
    EXPECT_EQ(lireNiveau(banc.lireNiveaux(), 1).titre, "Envoi copie");
    EXPECT_FALSE(e.lectureSeule());

    // A set no one holds, named otherwise than the editor names it: written, and held from
    // then on by the lock taken before.
    const fs::path libre = fs::path(banc.dossier().toStdString()) / "libre.brivanto";
    ecrire(libre, texteDe(Partages));
    banc.dialogues().scripter(
        {{true, cheminLisible(libre.parent_path() / "." / "libre.brivanto")}, {true, {}}});
    e.mnuEnregistrerSous->trigger();
    EXPECT_EQ(banc.dialogues().boites().size(), 2u);
    EXPECT_EQ(lireNiveau(lireJeu(libre).octets, 1).titre, "Envoi copie");
    EXPECT_FALSE(e.lectureSeule());
    EXPECT_TRUE(fs::exists(cheminVerrou(libre)));
}

// A set read-only because another editor holds it is saved as a copy under a name of its own:
// the held file's name is not offered, and refused when chosen.
TEST(JeuxNiveaux, LaCopieDUnJeuTenuAilleursNePrendPasSonNom) {
    Banc banc(niveauxSimples(2));
    const fs::path propre = banc.fichierNiveaux();
    QLockFile autre(cheminLisible(cheminVerrou(propre)));
    ASSERT_TRUE(autre.tryLock(0));
    const Octets avant = banc.lireNiveaux();
    banc.dialogues().scripter({});
    TfrmEditeur& e = ouvrirEditeur(banc);
    ASSERT_TRUE(e.lectureSeule());
    e.niveau().titre = "Change";
    banc.dialogues().scripter({{true, cheminLisible(propre)}});
    e.mnuSauve->trigger();
    const auto& boites = banc.dialogues().boites();
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_EQ(boites[0].genre, BoiteMessage::Genre::Fichier);
    EXPECT_NE(cheminDeQt(boites[0].texte), propre);
    EXPECT_EQ(cheminDeQt(boites[0].texte).parent_path(), propre.parent_path());
    EXPECT_EQ(boites[1].genre, BoiteMessage::Genre::Erreur);
    EXPECT_EQ(banc.lireNiveaux(), avant);
}

// A set changed on disk since the editor read it (another program, another editor without the
// lock) is not written over without asking; No leaves the other program's work whole.
TEST(JeuxNiveaux, UnJeuChangeSurLeDisqueDepuisSaLectureDemandeAvantDEtreEcrase) {
    Banc banc(niveauxSimples(2));
    TfrmEditeur& e = ouvrirEditeur(banc);
    std::vector<Niveau> ailleurs = niveauxSimples(2);
    ailleurs[1].titre = "Ecrit ailleurs";
    banc.ecrireNiveaux(ailleurs);
    const Octets leurs = banc.lireNiveaux();

    e.niveau().titre = "Ecrit ici";
    banc.dialogues().scripter({{false, {}}});
    e.mnuSauve->trigger();
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites()[0].titre, QStringLiteral("Fichier modifié"));
    EXPECT_FALSE(banc.dialogues().boites()[0].ouiParDefaut);
    EXPECT_EQ(banc.lireNiveaux(), leurs);

    // Yes: the level on show is written into the set as it now is, the other level kept.
    banc.dialogues().scripter({{true, {}}});
    e.mnuSauve->trigger();
    std::vector<Niveau> attendus = ailleurs;
    attendus[0].titre = "Ecrit ici";
    EXPECT_EQ(banc.lireNiveaux(), fichierDe(attendus));
}

} // namespace
} // namespace brivanto::test
