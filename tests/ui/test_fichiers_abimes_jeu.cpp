// A damaged level file through the real windows: the game judges it as the level tool does, and
// the editor's save refuses a file damaged since it was opened. Saves follow a link to the file
// it names and respect a file without write permission.

#include "test_editeur_commun.h"

#include "../core/banc_outil.h"
#include "core/FichierNiveaux.h"
#include "game/TfrmNouvPart.h"

#include <QListWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

namespace fs = std::filesystem;

struct CasAbime {
    const char* nom;
    std::function<void(Octets&)> abimer; // on a file of three plain levels
};

void PrintTo(const CasAbime& cas, std::ostream* sortie) {
    *sortie << cas.nom;
}

class JeuEtOutil : public testing::TestWithParam<CasAbime> {};

// The tool's message, the error box of the new-game list and the error of a level load are one
// and the same; the list shows no title read from a damaged file.
TEST_P(JeuEtOutil, JugentUnFichierAbimeDeLaMemeFacon) {
    Octets f = fichierDe(niveauxSimples(3));
    GetParam().abimer(f);
    Banc banc(niveauxSimples(1));
    banc.ecrireNiveaux(f);
    const fs::path chemin = (banc.dossier() + QStringLiteral("niveaux.dat")).toStdString();

    banc::DossierTemporaire sorties;
    const banc::Execution outil = banc::lancerOutil(sorties.chemin(), {"exporter", chemin});
    EXPECT_EQ(outil.code, 1);
    const std::string prefixe = "brivanto-niveaux : " + chemin.string() + " : ";
    ASSERT_EQ(outil.erreurs.rfind(prefixe, 0), 0u) << outil.erreurs;
    const QString message = QString::fromStdString(outil.erreurs.substr(prefixe.size())).trimmed();

    int titres = -1;
    banc.surNouvellePartie = [&](TfrmNouvPart& d) { titres = d.lsbTitres->count(); };
    banc.fenetreJeu().mnuNouvelle->trigger();
    EXPECT_EQ(titres, 0);
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites()[0].genre, BoiteMessage::Genre::Erreur);
    EXPECT_EQ(banc.dialogues().boites()[0].texte, message);

    try {
        banc.fenetreJeu().ChargeNiveau(1);
        ADD_FAILURE() << "niveau chargé";
    } catch (const ErreurNiveaux& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), message);
    }
    EXPECT_EQ(banc.fenetreJeu().NumNiveau(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, JeuEtOutil,
    testing::Values(CasAbime{"compteTropGrand", [](Octets& f) { f[0] = 200; }},
                    CasAbime{"unEnregistrementPourDeux",
                             [](Octets& f) {
                                 f[5] = f[3]; // level 3 points at level 2's record
                                 f[6] = f[4];
                             }},
                    CasAbime{"troisiemeNiveauCoupe", [](Octets& f) { f.resize(f.size() - 7); }}),
    [](const auto& info) { return std::string(info.param.nom); });

// A picture whose last rows are cut off: Qt would show it, the level tool refuses it; the game
// refuses it too, with the tool's very words.
TEST(JeuEtOutilImages, JugentUneImageCoupeeDeLaMemeFacon) {
    Banc banc({niveauSimple("Brique", {}, {{300, 300, 0}})});
    const fs::path image = (banc.dossier() + QStringLiteral("images/Obs1.bmp")).toStdString();
    fs::resize_file(image, fs::file_size(image) - 100);
    const fs::path chemin = (banc.dossier() + QStringLiteral("niveaux.dat")).toStdString();

    banc::DossierTemporaire sorties;
    const banc::Execution outil =
        banc::lancerOutil(sorties.chemin(), {"tracer", chemin.string(), "1"});
    EXPECT_EQ(outil.code, 1);
    const std::string prefixe = "brivanto-niveaux : ";
    ASSERT_EQ(outil.erreurs.rfind(prefixe, 0), 0u) << outil.erreurs;
    const std::string message = outil.erreurs.substr(prefixe.size());
    EXPECT_NE(message.find("pixels absents ou incomplets"), std::string::npos) << message;

    try {
        banc.fenetreJeu().ChargeNiveau(1);
        ADD_FAILURE() << "niveau chargé";
    } catch (const ErreurImage& e) {
        EXPECT_EQ(std::string(e.what()) + "\n", message);
    }
    EXPECT_EQ(banc.fenetreJeu().NumNiveau(), 0);
}

// The editor opened on level 1 of a file of three, and that level changed on its board.
struct EditeurOuvert {
    EditeurOuvert() : banc(niveauxSimples(3)), editeur(ouvrirEditeur(banc)) {
        editeur.niveau().titre = "Changé";
    }
    void enregistrer() {
        banc.dialogues().oublierBoites();
        editeur.mnuSauve->trigger();
    }
    // The one error box shown (questions aside), or an empty text.
    QString erreur() {
        std::vector<QString> erreurs;
        for (const BoiteMessage& b : banc.dialogues().boites())
            if (b.genre == BoiteMessage::Genre::Erreur)
                erreurs.push_back(b.texte);
        return erreurs.size() == 1 ? erreurs[0] : QString();
    }
    fs::path fichier() const {
        return (banc.dossier() + QStringLiteral("niveaux.dat")).toStdString();
    }

    Banc banc;
    TfrmEditeur& editeur;
};

TEST(SauvegardeEditeur, UnFichierAbimeDepuisSonOuvertureEstRefuseAvecLErreurDeLecture) {
    for (const size_t coupe : {size_t{7}, size_t{100}}) {
        SCOPED_TRACE(coupe);
        EditeurOuvert o;
        Octets f = o.banc.lireNiveaux();
        f.resize(f.size() - coupe); // another program cut the file
        o.banc.ecrireNiveaux(f);
        o.banc.dialogues().scripter({{false, {}}}); // no copy elsewhere either
        o.enregistrer();
        // The save names the reading's error, and offers a copy rather than writing over it.
        const auto& boites = o.banc.dialogues().boites();
        ASSERT_EQ(boites.size(), 1u);
        EXPECT_EQ(boites[0].titre, QStringLiteral("Jeu de niveaux illisible"));
        EXPECT_TRUE(
            boites[0].texte.contains(QStringLiteral("\nLecture au delà de la fin de fichier\n")))
            << boites[0].texte.toStdString();
        EXPECT_EQ(o.banc.lireNiveaux(), f) << "le fichier reste tel que l'autre l'a laissé";

        o.banc.dialogues().oublierBoites();
        o.banc.dialogues().scripter({{false, {}}}); // the change is dropped, not saved
        o.editeur.mnuAjout->trigger();
        EXPECT_TRUE(
            o.erreur().startsWith(QStringLiteral("Lecture au delà de la fin de fichier\n")));
        EXPECT_EQ(o.banc.lireNiveaux(), f);
    }
}

TEST(SauvegardeEditeur, AuTraversDUnLienLeFichierLieEstEcrit) {
    EditeurOuvert o;
    const fs::path vrai = o.fichier().parent_path() / "ailleurs.dat";
    fs::rename(o.fichier(), vrai);
    fs::create_symlink("ailleurs.dat", o.fichier());
    o.enregistrer();
    EXPECT_TRUE(o.banc.dialogues().boites().empty());
    EXPECT_TRUE(fs::is_symlink(o.fichier()));
    EXPECT_EQ(lireNiveau(lireFichier(vrai), 1).titre, "Chang\xE9");
}

TEST(SauvegardeEditeur, UnFichierEnLectureSeuleEstRefuse) {
    EditeurOuvert o;
    const Octets avant = o.banc.lireNiveaux();
    fs::permissions(o.fichier(), fs::perms::owner_read | fs::perms::group_read);
    o.enregistrer();
    EXPECT_TRUE(o.erreur().startsWith(QStringLiteral("Accès au fichier refusé\n")))
        << o.erreur().toStdString();
    EXPECT_EQ(o.banc.lireNiveaux(), avant);
}

} // namespace
} // namespace brivanto::test
