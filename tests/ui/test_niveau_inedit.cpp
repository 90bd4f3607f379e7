// A proposed level on the play window: its dialog (difficulty and seed), the level shown as the
// proposer gives it, a loss that plays it again, a win that offers to keep it in the player's
// level set and to play another, and the set's progress left alone.

#include "Banc.h"

#include "core/Angles.h"
#include "core/CleNiveau.h"
#include "core/Cp1252.h"
#include "core/GraineSaisie.h"
#include "core/JeuNiveaux.h"
#include "core/Proposeur.h"
#include "core/Regles.h"
#include "core/TexteNiveaux.h"
#include "game/TfrmBrivanto.h"
#include "game/TfrmInedit.h"
#include "game/TfrmNiveau.h"
#include "game/TfrmNouvPart.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"
#include "platform/ProgressionFichier.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

using Genre = BoiteMessage::Genre;

Niveau niveauDuJeu(const char* titre, const char* passe) {
    return niveau(titre, passe, 60, {100, 200, 0, 255}, {300, 20, 0}, {{300, 200, 0}});
}

struct Inedit : ::testing::Test {
    std::unique_ptr<Banc> banc;
    TfrmBrivanto* jeu = nullptr;
    // What the password screens showed, in order.
    QStringList titres, motsDePasse;

    void SetUp() override {
        demarrer(fichierDe({niveauDuJeu("Un", "UN"), niveauDuJeu("Deux", "DEUX")}));
    }

    void demarrer(const Octets& fichier) {
        banc = std::make_unique<Banc>(std::vector<Niveau>{});
        banc->ecrireNiveaux(fichier);
        jeu = &banc->fenetreJeu();
        banc->programme().demarrer();
        banc->surEcranNiveau = [this] {
            titres << banc->programme().frmNiveau().lblTitre->text();
            motsDePasse << banc->programme().frmNiveau().lblPasse->text();
        };
    }

    // The player asks for a level of this difficulty and seed through Ctrl+U's dialog.
    void demander(DegreDifficulte degre, uint32_t graine) {
        banc->surInedit = [&](TfrmInedit& d) {
            d.cmbDifficulte->setCurrentIndex(static_cast<int>(degre));
            d.edtGraine->setText(QString::number(graine));
            d.btnOkClick();
        };
        jeu->mnuInedit->trigger();
        banc->surInedit = nullptr;
    }

    ProgressionFichier progression() {
        return ProgressionFichier(banc->programme().preferences(), banc->fichierNiveaux());
    }

    // The cheapest win, played on the window: each step's mirrors set to the solver's angles,
    // the emitter on, each brick blown up in turn, the emitter off again between steps.
    void gagner(const ResultatSolveur& solution) {
        for (const EtapeSolution& etape : solution.etapes) {
            for (const ReglageMiroir& r : etape.miroirs)
                jeu->session().modele().amenerMiroir(r.miroir, r.angle);
            jeu->setRetracer(true);
            laser(*jeu)->UserClick();
            jeu->avancer(IntervalleDessinMs);
            for (int o : etape.obstaclesDetruits) {
                ASSERT_EQ(jeu->ObstacleTouche(), o);
                jeu->avancer(SecondesExplosion * 1000);
            }
            if (!etape.gagnante)
                laser(*jeu)->UserClick();
        }
    }
};

TEST_F(Inedit, LeDialogueOffreUneGraineNeuveEtRefuseCeQuiNEnEstPasUne) {
    EXPECT_EQ(jeu->mnuInedit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
    QStringList offertes;
    banc->surInedit = [&](TfrmInedit& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Niveau inédit"));
        QStringList degres;
        for (int i = 0; i < d.cmbDifficulte->count(); ++i)
            degres << d.cmbDifficulte->itemText(i);
        EXPECT_EQ(degres, (QStringList{QStringLiteral("Facile"), QStringLiteral("Moyen"),
                                       QStringLiteral("Difficile"), QStringLiteral("Expert")}));
        offertes << d.edtGraine->text();
    };
    for (int i = 0; i < 2; ++i)
        jeu->mnuInedit->trigger();
    ASSERT_EQ(offertes.size(), 2);
    for (const QString& g : offertes)
        EXPECT_TRUE(graineSaisie(g.toStdString())) << g.toStdString();
    EXPECT_NE(offertes[0], offertes[1]) << "each showing draws a seed of its own";
    EXPECT_FALSE(jeu->enInedit()) << "Annuler plays nothing";

    for (const char* faute : {"", "abc", "-5", "12 34", "4294967296", "1e3"}) {
        SCOPED_TRACE(faute);
        banc->dialogues().scripter({});
        bool resteOuvert = false;
        banc->surInedit = [&](TfrmInedit& d) {
            d.edtGraine->setText(QString::fromUtf8(faute));
            d.btnOkClick();
            resteOuvert = d.isVisible();
        };
        jeu->mnuInedit->trigger();
        EXPECT_TRUE(resteOuvert) << "a wrong seed keeps the dialog open";
        ASSERT_EQ(banc->dialogues().boites().size(), 1u);
        const BoiteMessage& b = banc->dialogues().boites().front();
        EXPECT_EQ(b.genre, Genre::Erreur);
        EXPECT_EQ(b.titre, QStringLiteral("Graine incorrecte"));
        EXPECT_TRUE(b.texte.startsWith(
            QStringLiteral("« %1 » n'est pas une graine.").arg(QString::fromUtf8(faute))))
            << b.texte.toStdString();
        EXPECT_FALSE(jeu->enInedit());
    }
    // The largest seed is one.
    demander(DegreDifficulte::Facile, 4294967295u);
    EXPECT_TRUE(jeu->enInedit());
    EXPECT_EQ(jeu->session().reference()->graine, 4294967295u);
}

TEST_F(Inedit, LaDifficulteEtLaGraineDonnentLeNiveauMontre) {
    const ReferenceProposition cas[] = {{DegreDifficulte::Facile, 1},
                                        {DegreDifficulte::Moyen, 2027},
                                        {DegreDifficulte::Difficile, 31},
                                        {DegreDifficulte::Expert, 123456789}};
    for (const ReferenceProposition& ref : cas) {
        SCOPED_TRACE(nomDegre(ref.degre));
        const Proposition p = proposer(ref.degre, ref.graine);
        titres.clear();
        motsDePasse.clear();
        demander(ref.degre, ref.graine);
        ASSERT_TRUE(jeu->enInedit());
        EXPECT_EQ(jeu->session().reference(), ref);
        // Its password screen, as for any level.
        EXPECT_EQ(titres, QStringList{QString::fromStdString(cp1252VersUtf8(p.niveau.titre))});
        EXPECT_EQ(motsDePasse,
                  QStringList{QString::fromStdString(cp1252VersUtf8(p.niveau.motDePasse))});
        EXPECT_EQ(jeu->modele().niveau(), p.niveau);
        // The board shows the proposer's pieces where it put them.
        ASSERT_EQ(jeu->NbMiroirs(), p.niveau.miroirs.size());
        for (std::size_t i = 0; i < p.niveau.miroirs.size(); ++i) {
            const TMiroir* m = miroir(*jeu, static_cast<int>(i));
            EXPECT_TRUE(m->isVisible());
            EXPECT_EQ(m->pos(), QPoint(p.niveau.miroirs[i].gauche, p.niveau.miroirs[i].haut));
            EXPECT_EQ(m->Angle(), 5 * p.niveau.miroirs[i].valeur);
        }
        ASSERT_EQ(jeu->NbObstacles(), p.niveau.obstacles.size());
        for (std::size_t i = 0; i < p.niveau.obstacles.size(); ++i) {
            const TObstacle* o = obstacle(*jeu, static_cast<int>(i));
            EXPECT_EQ(o->pos(), QPoint(p.niveau.obstacles[i].gauche, p.niveau.obstacles[i].haut));
        }
        EXPECT_EQ(laser(*jeu)->pos(), QPoint(p.niveau.emetteur.gauche, p.niveau.emetteur.haut));
        EXPECT_EQ(cible(*jeu)->pos(), QPoint(p.niveau.cible.gauche, p.niveau.cible.haut));
        EXPECT_TRUE(jeu->modele().horlogeEnMarche());
        EXPECT_TRUE(jeu->lblStatut->text().contains(QStringLiteral("graine %1").arg(ref.graine)))
            << jeu->lblStatut->text().toStdString();
    }
}

TEST_F(Inedit, UneVictoireOffreDeLeGarderPuisUnAutreDeLaMemeDifficulte) {
    jeu->ChargeNiveau(1);
    const std::set<std::string> atteints = progression().atteints();
    const std::set<std::string> gagnes = progression().gagnes();
    const Octets avant = banc->lireNiveaux();
    const ReferenceProposition ref{DegreDifficulte::Moyen, 777};
    const Proposition p = proposer(ref.degre, ref.graine);
    demander(ref.degre, ref.graine);
    ASSERT_TRUE(jeu->enInedit());

    banc->dialogues().scripter({{true, {}}, {true, {}}}); // keep it, and another
    bool montre = false;
    banc->dialogues().setSurBoite([&](const BoiteMessage&) {
        montre = montre ||
                 (laser(*jeu)->isVisible() && laser(*jeu)->Actif() && jeu->DernierTir() == rrCible);
    });
    gagner(p.solution);
    banc->dialogues().setSurBoite({});
    EXPECT_TRUE(montre) << "the winning beam shows behind the box";
    const std::vector<BoiteMessage>& boites = banc->dialogues().boites();
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_EQ(boites[0].genre, Genre::Question);
    EXPECT_EQ(boites[0].titre, QStringLiteral("Enregistrer dans mes niveaux"));
    EXPECT_FALSE(boites[0].ouiParDefaut) << "Enter does not write to the player's set";
    EXPECT_EQ(boites[1].titre, QStringLiteral("Niveau inédit"));
    EXPECT_TRUE(boites[1].ouiParDefaut);
    EXPECT_TRUE(boites[1].texte.startsWith(
        QStringLiteral("Niveau enregistré : c'est le niveau 3 de « niveaux.dat ».")))
        << boites[1].texte.toStdString();
    EXPECT_TRUE(
        boites[1].texte.contains(QString::fromStdString(cp1252VersUtf8(p.niveau.motDePasse))));
    EXPECT_TRUE(
        boites[1].texte.endsWith(QStringLiteral("Un autre niveau inédit de la même difficulté ?")));

    // The set holds that very level after its own, untouched.
    const Octets apres = banc->lireNiveaux();
    ASSERT_EQ(nombreNiveaux(apres), 3);
    EXPECT_EQ(encoderNiveau(lireNiveau(apres, 3)), encoderNiveau(p.niveau));
    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(lireNiveau(apres, k), lireNiveau(avant, k)) << k;

    // Another of the same difficulty is on show, from a seed of its own.
    ASSERT_TRUE(jeu->enInedit());
    const ReferenceProposition autre = *jeu->session().reference();
    EXPECT_EQ(autre.degre, ref.degre);
    EXPECT_NE(autre.graine, ref.graine);
    EXPECT_EQ(jeu->modele().niveau(), proposer(autre.degre, autre.graine).niveau);
    EXPECT_TRUE(jeu->modele().horlogeEnMarche());

    // Nothing was noted in the set's progress: not the win, not the level kept.
    EXPECT_EQ(progression().atteints(), atteints);
    EXPECT_EQ(progression().gagnes(), gagnes);
}

// Where the kept level goes, whatever the set on show holds: the level file or the level text
// gets it at its end in its own form; a set with no room left is told so and left as it was; a
// level already there is not added twice.
TEST(IneditGarde, EnregistrerDansMesNiveauxAjouteLeNiveauEnFinDuJeu) {
    const Proposition p = proposer(DegreDifficulte::Facile, 99);
    std::vector<Niveau> plein;
    for (int k = 1; k <= MaxNiveaux; ++k)
        plein.push_back(niveauDuJeu(("N" + std::to_string(k)).c_str(), "P"));
    const Octets deux = fichierDe({niveauDuJeu("Un", "UN"), niveauDuJeu("Deux", "DEUX")});
    const std::string texte = exporterTexte(deux);
    const struct {
        const char* nom;
        Octets contenu;
        int numero; // 0: refused
        QString titre;
        QString debut;
        bool lectureSeule = false;
    } cas[] = {
        {"fichier", deux, 3, QStringLiteral("Enregistrer dans mes niveaux"),
         QStringLiteral("Niveau enregistré : c'est le niveau 3 de « niveaux.dat ».")},
        {"texte", Octets(texte.begin(), texte.end()), 3,
         QStringLiteral("Enregistrer dans mes niveaux"),
         QStringLiteral("Niveau enregistré : c'est le niveau 3 de « niveaux.dat ».")},
        {"plein", fichierDe(plein), 0, QStringLiteral("Fichier de niveaux plein"),
         QStringLiteral("Le fichier compte déjà 255 niveaux")},
        // Refused by its permission bits, root included, as the editor's saves are.
        {"lecture seule", deux, 0, QStringLiteral("Enregistrer dans mes niveaux"),
         QStringLiteral("Le niveau n'a pas pu être enregistré dans « "), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc banc({});
        banc.ecrireNiveaux(c.contenu);
        if (c.lectureSeule)
            std::filesystem::permissions(banc.fichierNiveaux(),
                                         std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read);
        TfrmBrivanto& jeu = banc.fenetreJeu();
        banc.surInedit = [](TfrmInedit& d) {
            d.cmbDifficulte->setCurrentIndex(0);
            d.edtGraine->setText(QStringLiteral("99"));
            d.btnOkClick();
        };
        jeu.mnuInedit->trigger();
        ASSERT_TRUE(jeu.enInedit());
        banc.dialogues().scripter({});
        jeu.mnuGarderInedit->trigger();
        ASSERT_EQ(banc.dialogues().boites().size(), 1u);
        const BoiteMessage b = banc.dialogues().boites().front();
        EXPECT_EQ(b.titre, c.titre);
        EXPECT_TRUE(b.texte.startsWith(c.debut)) << b.texte.toStdString();
        const Octets lu = banc.lireNiveaux();
        if (c.numero == 0) {
            EXPECT_EQ(b.genre, Genre::Erreur);
            if (c.lectureSeule) {
                EXPECT_TRUE(b.texte.contains(QStringLiteral("Accès au fichier refusé")));
            }
            EXPECT_EQ(lu, c.contenu);
            continue;
        }
        EXPECT_EQ(formatDuContenu(lu), formatDuContenu(c.contenu)) << "written in its own form";
        const Octets octets = jeuDuContenu(lu).octets;
        ASSERT_EQ(nombreNiveaux(octets), c.numero);
        EXPECT_EQ(encoderNiveau(lireNiveau(octets, c.numero)), encoderNiveau(p.niveau));
        // Kept once: the second time says where it is already.
        banc.dialogues().scripter({});
        jeu.mnuGarderInedit->trigger();
        ASSERT_EQ(banc.dialogues().boites().size(), 1u);
        EXPECT_TRUE(banc.dialogues().boites().front().texte.startsWith(
            QStringLiteral("Ce niveau est déjà le niveau 3 de « niveaux.dat ».")));
        EXPECT_EQ(banc.lireNiveaux(), lu);
    }
}

TEST_F(Inedit, LesMenusSuiventLeNiveauInediteEtF2RevientAuxNiveauxDuJeu) {
    jeu->ChargeNiveau(2);
    EXPECT_FALSE(jeu->mnuGarderInedit->isEnabled());
    const Proposition p = proposer(DegreDifficulte::Expert, 8);
    demander(DegreDifficulte::Expert, 8);
    EXPECT_TRUE(jeu->mnuGarderInedit->isEnabled());
    EXPECT_TRUE(jeu->mnuRecom->isEnabled());
    // The hint works on it as on any level: it turns a mirror to its angle in the solution.
    ASSERT_TRUE(jeu->mnuIndice->isEnabled());
    banc->dialogues().scripter({});
    jeu->mnuIndice->trigger();
    EXPECT_TRUE(banc->dialogues().boites().empty());
    const int choisi = jeu->session().miroirChoisi();
    ASSERT_GE(choisi, 0);
    bool dansLaSolution = false;
    for (const EtapeSolution& e : p.solution.etapes)
        for (const ReglageMiroir& r : e.miroirs)
            dansLaSolution |= r.miroir == choisi && r.angle == miroir(*jeu, choisi)->Angle();
    EXPECT_TRUE(dansLaSolution);

    // The editor opens on the set's level last played, not on the proposed one.
    int demande = -1;
    QObject::connect(jeu, &TfrmBrivanto::editeurDemande, [&](int n) { demande = n; });
    jeu->mnuEditeurClick();
    EXPECT_EQ(demande, 2);
    jeu->revenirDeLEditeur();
    EXPECT_TRUE(jeu->enInedit());

    // F2 lists the set's levels; cancelled, the proposed level stays.
    QStringList lignes;
    banc->surNouvellePartie = [&](TfrmNouvPart& d) {
        lignes.clear();
        for (int i = 0; i < d.lsbTitres->count(); ++i)
            lignes << d.lsbTitres->item(i)->text();
    };
    jeu->mnuNouvelle->trigger();
    EXPECT_EQ(lignes.size(), 2);
    EXPECT_TRUE(jeu->enInedit());
    // Chosen, a level of the set ends it.
    banc->surNouvellePartie = [](TfrmNouvPart& d) {
        d.lsbTitres->setCurrentRow(0);
        d.btnOkClick();
    };
    jeu->mnuNouvelle->trigger();
    EXPECT_FALSE(jeu->enInedit());
    EXPECT_EQ(jeu->NumNiveau(), 1);
    EXPECT_EQ(jeu->Titre(), QStringLiteral("Un"));
    EXPECT_FALSE(jeu->mnuGarderInedit->isEnabled());
}

} // namespace
} // namespace brivanto::test
