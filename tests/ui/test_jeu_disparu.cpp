// The set the editor works on gone from under it (deleted, moved, damaged): the designer's work
// can still go somewhere. "Sauvegarder" says the set can no longer be read and offers to write
// it elsewhere; "Enregistrer sous…" writes the set as the editor holds it; closing the editor
// with changes offers the same way out.

#include "test_editeur_commun.h"

#include "core/JeuNiveaux.h"
#include "platform/Chemins.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

namespace fs = std::filesystem;

struct Disparition {
    const char* nom;
    std::function<void(const fs::path& jeu)> faire;
    const char* raison; // in the box, as the set's reading says it
};

const Disparition Disparitions[] = {
    {"efface", [](const fs::path& jeu) { fs::remove(jeu); }, "Fichier introuvable"},
    {"deplace", [](const fs::path& jeu) { fs::rename(jeu, jeu.parent_path() / "range.dat"); },
     "Fichier introuvable"},
    {"abime",
     [](const fs::path& jeu) {
         std::ofstream f(jeu, std::ios::binary | std::ios::trunc);
         f.write("\x05\x00", 2);
     },
     "Lecture au delà de la fin de fichier"},
};

void PrintTo(const Disparition& d, std::ostream* sortie) {
    *sortie << d.nom;
}

// Three levels, the editor on the second with its title changed, then the set gone.
struct Travail {
    explicit Travail(const Disparition& d) : banc(niveauxSimples(3)), e(ouvrirEditeur(banc)) {
        e.mnuSuivant->trigger();
        e.niveau().titre = "Retouché";
        jeu = banc.fichierNiveaux();
        d.faire(jeu);
        reste = contenu(jeu);
        banc.dialogues().oublierBoites();
    }
    static std::string contenu(const fs::path& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // The set the editor read, level 2 retitled.
    static Octets attendu() {
        std::vector<Niveau> niveaux = niveauxSimples(3);
        niveaux[1].titre = "Retouch\xE9";
        return fichierDe(niveaux);
    }
    fs::path copie(const char* nom = "sauve.brivanto") const {
        return fs::path(banc.dossier().toStdString()) / nom;
    }

    Banc banc;
    TfrmEditeur& e;
    fs::path jeu;
    std::string reste; // what is left where the set was
};

class JeuDisparu : public ::testing::TestWithParam<Disparition> {};

// Ctrl+S says the set can no longer be read, and why, and offers to write it elsewhere: Yes
// asks where and writes every level there, the copy then being the set on show.
TEST_P(JeuDisparu, SauvegarderLeDitEtLEnregistreAilleurs) {
    const Disparition& d = GetParam();
    Travail t(d);
    t.banc.dialogues().scripter({{true, {}}, {true, cheminLisible(t.copie())}});
    t.e.mnuSauve->trigger();

    const auto& boites = t.banc.dialogues().boites();
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_EQ(boites[0].genre, BoiteMessage::Genre::Question);
    EXPECT_EQ(boites[0].titre, QStringLiteral("Jeu de niveaux illisible"));
    EXPECT_TRUE(boites[0].texte.contains(cheminLisible(t.jeu))) << boites[0].texte.toStdString();
    EXPECT_TRUE(boites[0].texte.contains(QString::fromUtf8(d.raison)))
        << boites[0].texte.toStdString();
    EXPECT_TRUE(boites[0].ouiParDefaut) << "keeping the work is the safe answer";
    EXPECT_EQ(boites[1].genre, BoiteMessage::Genre::Fichier);

    const JeuNiveaux ecrit = lireJeu(t.copie());
    EXPECT_EQ(ecrit.format, FormatJeu::Texte);
    EXPECT_EQ(ecrit.octets, Travail::attendu());
    EXPECT_EQ(t.banc.programme().fichierNiveaux(), t.copie());
    EXPECT_EQ(Travail::contenu(t.jeu), t.reste) << "nothing written where the set was";
    EXPECT_FALSE(t.e.lectureSeule());

    // From then on the copy is the set: the next save goes into it without a word.
    t.banc.dialogues().oublierBoites();
    t.e.niveau().titre = "Encore";
    t.e.mnuSauve->trigger();
    EXPECT_TRUE(t.banc.dialogues().boites().empty());
    EXPECT_EQ(lireNiveau(lireJeu(t.copie()).octets, 2).titre, "Encore");
}

// No to the offer writes nothing anywhere and keeps the changes on the board.
TEST_P(JeuDisparu, NonNEcritRienEtGardeLesModifications) {
    Travail t(GetParam());
    const auto avant = fs::directory_iterator(t.banc.dossier().toStdString());
    std::vector<fs::path> fichiers(fs::begin(avant), fs::end(avant));
    t.banc.dialogues().scripter({{false, {}}});
    t.e.mnuSauve->trigger();
    ASSERT_EQ(t.banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(t.banc.dialogues().boites()[0].titre, QStringLiteral("Jeu de niveaux illisible"));
    const auto apres = fs::directory_iterator(t.banc.dossier().toStdString());
    std::vector<fs::path> restants(fs::begin(apres), fs::end(apres));
    std::sort(fichiers.begin(), fichiers.end());
    std::sort(restants.begin(), restants.end());
    EXPECT_EQ(restants, fichiers);
    EXPECT_EQ(Travail::contenu(t.jeu), t.reste);
    EXPECT_EQ(t.e.Titre(), QStringLiteral("Retouché"));
}

// "Enregistrer sous…" writes the set as the editor holds it, without reading what is left.
TEST_P(JeuDisparu, EnregistrerSousEcritLeJeuQueLEditeurTient) {
    Travail t(GetParam());
    t.banc.dialogues().scripter({{true, cheminLisible(t.copie("sauve.niv"))}});
    t.e.mnuEnregistrerSous->trigger();
    ASSERT_EQ(t.banc.dialogues().boites().size(), 1u);
    const JeuNiveaux ecrit = lireJeu(t.copie("sauve.niv"));
    EXPECT_EQ(ecrit.format, FormatJeu::Fichier);
    EXPECT_EQ(ecrit.octets, Travail::attendu());
    EXPECT_EQ(t.banc.programme().fichierNiveaux(), t.copie("sauve.niv"));
}

// Closing the editor with changes: Yes to saving them leads to the same offer, and the editor
// closes once the set is written elsewhere.
TEST_P(JeuDisparu, FermerLEditeurPermetDEnregistrerAilleurs) {
    Travail t(GetParam());
    t.banc.dialogues().scripter({{true, {}},                       // save the changes?
                                 {true, {}},                       // write the set elsewhere?
                                 {true, cheminLisible(t.copie())}, // where
                                 {true, {}}});                     // quit the editor?
    t.e.close();
    QCoreApplication::processEvents();
    const auto& boites = t.banc.dialogues().boites();
    ASSERT_EQ(boites.size(), 4u);
    EXPECT_EQ(boites[0].titre, QStringLiteral("Niveau modifié"));
    EXPECT_EQ(boites[1].titre, QStringLiteral("Jeu de niveaux illisible"));
    EXPECT_EQ(boites[3].titre, QStringLiteral("Quitter l'éditeur"));
    EXPECT_FALSE(t.e.isVisible());
    EXPECT_EQ(lireJeu(t.copie()).octets, Travail::attendu());
}

INSTANTIATE_TEST_SUITE_P(Cas, JeuDisparu, ::testing::ValuesIn(Disparitions),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
} // namespace brivanto::test
