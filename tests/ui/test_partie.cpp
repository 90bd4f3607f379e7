// The game on the play window: the redraw tick, the two clocks, winning, losing, restarting and
// starting a new game, with scripted answers at the boxes.

#include "Banc.h"

#include "core/Angles.h"

#include "game/TfrmBrivanto.h"
#include "game/TfrmNouvPart.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"
#include "platform/Chemins.h"
#include "platform/Jauge.h"
#include "platform/LecteurMedia.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

using Genre = BoiteMessage::Genre;

// Emitter at (100, 200) pointing right (beam from (120, 220)); a mirror whose centre is
// (320, 220); the target above the mirror: a mirror at 225 wins, at 270 sends the beam back
// into the emitter, at 0 lets it leave the board.
Niveau niveauAMiroir(std::string titre, std::string passe, uint8_t temps = 60,
                     uint8_t tempsLaser = 255, std::vector<PieceStockee> obstacles = {}) {
    // With the default of 255 the emitter never runs out, so a test meets a loss by emitter time
    // only when it passes a smaller value.
    return niveau(std::move(titre), std::move(passe), temps, {100, 200, 0, tempsLaser},
                  {300, 20, 0}, {{300, 200, 0}}, std::move(obstacles));
}

// Turns a mirror five degrees at a time, as a player's drag does, so that its face follows.
void tourner(TMiroir* m, int angle) {
    while (m->Angle() != angle) {
        const int ecart = normaliserAngle(angle - m->Angle());
        m->MAJAngle((m->Angle() + (ecart <= 180 ? 5 : 355)) % 360);
    }
}

struct Partie : ::testing::Test {
    std::unique_ptr<Banc> banc;
    // Points into the bench, which owns the window; null until demarrer has run.
    TfrmBrivanto* jeu = nullptr;

    // With `bruitages` the effects are what the test is about: they sound, on the device.
    void demarrer(std::vector<Niveau> niveaux, bool bruitages = false) {
        banc = std::make_unique<Banc>(niveaux, bruitages, nullptr,
                                      bruitages ? ProgrammeBrivanto::SortieSon::Peripherique
                                                : ProgrammeBrivanto::SortieSon::Muet);
        jeu = &banc->fenetreJeu();
        banc->programme().demarrer();
        if (!niveaux.empty())
            jeu->ChargeNiveau(1);
    }
    Dialogues& boites() { return banc->dialogues(); }
    void repondre(std::initializer_list<bool> reponses) {
        std::deque<ReponseScriptee> r;
        for (bool oui : reponses)
            r.push_back({oui, {}});
        boites().scripter(r);
    }
    // Switches the emitter on with its click handler and lets the redraw tick trace.
    void allumerEtTracer() {
        laser(*jeu)->UserClick();
        jeu->avancer(IntervalleDessinMs);
    }
    bool rayonEn(QPoint p) { return test::rayonEn(*jeu, p); }
};

TEST_F(Partie, GagnerEtPasserAuNiveauSuivant) {
    demarrer({niveauAMiroir("Premier", "UN"), niveauAMiroir("Second", "DEUX")});
    tourner(miroir(*jeu, 0), 225);
    repondre({true});
    allumerEtTracer();
    ASSERT_EQ(boites().boites().size(), 1u);
    const BoiteMessage& q = boites().boites()[0];
    EXPECT_EQ(q.genre, Genre::Question);
    EXPECT_EQ(q.titre, QStringLiteral("Niveau suivant"));
    EXPECT_EQ(q.texte, QStringLiteral("C'est gagné\nVoulez-vous passer au niveau suivant ?"));
    EXPECT_TRUE(q.ouiParDefaut);
    EXPECT_EQ(jeu->DernierTir(), rrCible);
    EXPECT_EQ(jeu->NumNiveau(), 2);
    EXPECT_EQ(jeu->Titre(), QStringLiteral("Second"));
    EXPECT_FALSE(laser(*jeu)->Actif());
    EXPECT_TRUE(jeu->modele().horlogeEnMarche());
    EXPECT_EQ(banc->ecransNiveau, 2);
    EXPECT_FALSE(rayonEn({200, 220})) << "no beam left on the new level";
}

TEST_F(Partie, GagnerLeDernierNiveau) {
    demarrer({niveauAMiroir("Seul", "SEUL")});
    tourner(miroir(*jeu, 0), 225);
    boites().scripter({});
    allumerEtTracer();
    ASSERT_EQ(boites().boites().size(), 1u);
    const BoiteMessage& b = boites().boites()[0];
    EXPECT_EQ(b.genre, Genre::Information);
    EXPECT_EQ(b.titre, QStringLiteral("Brivanto"));
    EXPECT_EQ(b.texte, QStringLiteral("BRAVO !!!!\nVous avez réussi tous les niveaux."));
    EXPECT_FALSE(jeu->modele().horlogeEnMarche());
    EXPECT_FALSE(jeu->Laser->isVisible());
    EXPECT_FALSE(jeu->Cible->isVisible());
    EXPECT_FALSE(jeu->Miroirs[0]->isVisible());
    EXPECT_FALSE(jeu->gauTpsNiveau->isVisibleTo(jeu));
    EXPECT_FALSE(jeu->gauTpsLaser->isVisibleTo(jeu));
    EXPECT_FALSE(rayonEn({200, 220}));
    EXPECT_EQ(jeu->NumNiveau(), 1);
    // The hidden clock must not start again: nothing may report a loss on the empty board.
    jeu->FormActivate();
    EXPECT_FALSE(jeu->modele().horlogeEnMarche());
    // "&Recommencer le niveau" still reloads the last level.
    repondre({true});
    jeu->mnuRecom->trigger();
    EXPECT_TRUE(jeu->Laser->isVisible());
    EXPECT_TRUE(jeu->modele().horlogeEnMarche());
    jeu->FormActivate();
    EXPECT_TRUE(jeu->modele().horlogeEnMarche());
}

// Once the level is over, the yellow bar still shows the emitter's time as it is spent, the
// same figure as the status line: after a win left on screen, and once the beam has broken it.
TEST_F(Partie, LaBarreDeLEmetteurSuitSonTempsApresLaFinDuNiveau) {
    demarrer({niveauAMiroir("Premier", "UN", 60, 12), niveauAMiroir("Second", "DEUX")});
    tourner(miroir(*jeu, 0), 225);
    repondre({false});
    allumerEtTracer();
    ASSERT_EQ(boites().boites().size(), 1u);
    jeu->avancer(3000);
    EXPECT_EQ(jeu->gauTpsLaser->Progress(), 9);
    EXPECT_NE(jeu->lblStatut->text().indexOf(QStringLiteral("émetteur : 9 s")), -1)
        << jeu->lblStatut->text().toStdString();

    repondre({false});
    tourner(miroir(*jeu, 0), 270);
    jeu->avancer(IntervalleDessinMs);
    ASSERT_EQ(jeu->DernierTir(), rrLaser);
    EXPECT_EQ(jeu->gauTpsLaser->Progress(), 0);
    EXPECT_NE(jeu->lblStatut->text().indexOf(QStringLiteral("émetteur : 0 s")), -1);
}

TEST_F(Partie, PerduParLeTempsDuNiveau) {
    demarrer({niveauAMiroir("Court", "C", 2)});
    repondre({false});
    jeu->avancer(1000);
    EXPECT_EQ(jeu->gauTpsNiveau->Progress(), 1);
    EXPECT_TRUE(boites().boites().empty());
    jeu->avancer(1000);
    ASSERT_EQ(boites().boites().size(), 1u);
    const BoiteMessage& q = boites().boites()[0];
    EXPECT_EQ(q.titre, QStringLiteral("Perdu"));
    EXPECT_EQ(q.texte, QStringLiteral("C'est perdu\nVoulez vous recommencer ce niveau ?\n"
                                      "Le temps du niveau est écoulé."));
    EXPECT_TRUE(q.ouiParDefaut);
    EXPECT_FALSE(jeu->modele().horlogeEnMarche());
    // No, then back to the window from another of the program's windows: the clock resumes and
    // the loss comes again one second later.
    jeu->FormActivate();
    EXPECT_TRUE(jeu->modele().horlogeEnMarche());
    repondre({true});
    jeu->avancer(1000);
    EXPECT_EQ(boites().boites().size(), 1u);
    EXPECT_EQ(jeu->gauTpsNiveau->Progress(), 2) << "restarted with a full clock";
    EXPECT_TRUE(jeu->modele().horlogeEnMarche());
    EXPECT_EQ(banc->ecransNiveau, 2);
}

TEST_F(Partie, TempsIllimitesJamaisEcoules) {
    demarrer({niveauAMiroir("Libre", "L", 255, 255)});
    laser(*jeu)->UserClick();
    boites().scripter({});
    jeu->avancer(300'000);
    EXPECT_TRUE(boites().boites().empty());
    EXPECT_EQ(jeu->gauTpsNiveau->Progress(), 255);
    EXPECT_EQ(jeu->gauTpsLaser->Progress(), 255);
}

TEST_F(Partie, RayonRenvoyeDansLEmetteur) {
    demarrer({niveauAMiroir("Retour", "R")});
    tourner(miroir(*jeu, 0), 270);
    laser(*jeu)->UserClick();
    repondre({false});
    jeu->avancer(IntervalleDessinMs);
    EXPECT_EQ(jeu->DernierTir(), rrLaser);
    EXPECT_EQ(laser(*jeu)->Temps(), 0);
    EXPECT_FALSE(rayonEn({200, 220})) << "the beam is erased";
    ASSERT_EQ(boites().boites().size(), 1u);
    EXPECT_EQ(boites().boites()[0].titre, QStringLiteral("Perdu"));
    EXPECT_FALSE(jeu->modele().horlogeEnMarche());
}

TEST_F(Partie, RecommencerConfirmeOuRefuse) {
    demarrer({niveauAMiroir("Encore", "E")});
    tourner(miroir(*jeu, 0), 0);
    allumerEtTracer();
    EXPECT_TRUE(rayonEn({200, 220}));
    jeu->avancer(1000);

    repondre({false});
    jeu->mnuRecom->trigger();
    ASSERT_EQ(boites().boites().size(), 1u);
    EXPECT_EQ(boites().boites()[0].titre, QStringLiteral("Nouvelle partie"));
    EXPECT_EQ(boites().boites()[0].texte,
              QStringLiteral("Êtes-vous sûr(e) de vouloir recommencer ce niveau ?"));
    EXPECT_FALSE(boites().boites()[0].ouiParDefaut);
    EXPECT_TRUE(jeu->modele().horlogeEnMarche());
    EXPECT_EQ(jeu->gauTpsNiveau->Progress(), 59);
    EXPECT_TRUE(laser(*jeu)->Actif());

    repondre({true});
    jeu->mnuRecom->trigger();
    EXPECT_FALSE(laser(*jeu)->Actif());
    EXPECT_FALSE(rayonEn({200, 220})) << "no beam left after a restart";
    EXPECT_EQ(jeu->gauTpsNiveau->Progress(), 60);
    EXPECT_TRUE(jeu->modele().horlogeEnMarche());
}

TEST_F(Partie, UnObstacleSauteApresDeuxSecondesDeRayonAvecUnePause) {
    // A brick wall between the mirror and the target.
    demarrer({niveauAMiroir("Mur", "MUR", 60, 255, {{305, 100, 0}})});
    TMiroir* m = miroir(*jeu, 0);
    TObstacle* mur = obstacle(*jeu, 0);
    tourner(m, 225);
    allumerEtTracer();
    EXPECT_EQ(jeu->DernierTir(), rrObstacle);
    EXPECT_EQ(jeu->ObstacleTouche(), 0);
    EXPECT_TRUE(jeu->modele().decompteEnMarche(0));
    jeu->avancer(1200);
    // The beam leaves the wall: its countdown pauses.
    tourner(m, 0);
    jeu->avancer(IntervalleDessinMs);
    EXPECT_EQ(jeu->DernierTir(), rrSortie);
    EXPECT_FALSE(jeu->modele().decompteEnMarche(0));
    EXPECT_EQ(mur->Compteur(), 8);
    jeu->avancer(3000);
    EXPECT_EQ(mur->Compteur(), 8);
    tourner(m, 225);
    jeu->avancer(IntervalleDessinMs);
    EXPECT_TRUE(jeu->modele().decompteEnMarche(0));
    repondre({false});
    jeu->avancer(799);
    EXPECT_TRUE(mur->isVisible());
    // The last frame: the wall goes, and the beam traced at that instant reaches the target.
    jeu->avancer(1);
    EXPECT_FALSE(mur->isVisible());
    EXPECT_EQ(jeu->DernierTir(), rrCible);
}

TEST_F(Partie, SansEmetteurAllumeLeTicNeTraceRien) {
    demarrer({niveauAMiroir("Repos", "R")});
    jeu->setRetracer(true);
    jeu->avancer(IntervalleDessinMs);
    EXPECT_TRUE(jeu->Retracer());
    EXPECT_FALSE(rayonEn({200, 220}));
}

// --- New game -------------------------------------------------------------------------------

std::vector<Niveau> troisNiveaux() {
    // The second password mixes cases and has an accent, for the test that types it with the cases
    // swapped.
    return {niveauAMiroir("Alpha", "AAA"), niveauAMiroir("Bravo", "Bêta"),
            niveauAMiroir("Charlie", "CCC")};
}

TEST_F(Partie, NouvellePartieAnnuleeNeTouchePasAuNiveau) {
    demarrer(troisNiveaux());
    jeu->mnuNouvelle->trigger();
    EXPECT_EQ(banc->nouvellesParties, 1);
    EXPECT_EQ(jeu->NumNiveau(), 1);
    EXPECT_TRUE(jeu->modele().horlogeEnMarche());
    EXPECT_EQ(banc->ecransNiveau, 1);
}

TEST_F(Partie, NouvellePartieAvecMotDePasse) {
    demarrer(troisNiveaux());
    laser(*jeu)->UserClick();
    QStringList titres;
    banc->surNouvellePartie = [&](TfrmNouvPart& d) {
        for (int i = 0; i < d.lsbTitres->count(); ++i)
            titres << d.lsbTitres->item(i)->text();
        d.lsbTitres->item(1)->setSelected(true);
        // Wrong (the error box is acknowledged), then cancelled, then right in another case,
        // accent included.
        boites().scripter({{true, QStringLiteral("faux")},
                           {true, {}},
                           {false, {}},
                           {true, QStringLiteral("bÊTA")}});
        d.btnOkClick();
        d.btnOkClick();
        EXPECT_TRUE(d.isVisible()) << "cancelling the password keeps the dialog open";
        EXPECT_TRUE(d.lsbTitres->item(1)->isSelected());
        d.btnOkClick();
    };
    jeu->mnuNouvelle->trigger();
    EXPECT_EQ(titres, (QStringList{QStringLiteral("1. Alpha"), QStringLiteral("2. Bravo"),
                                   QStringLiteral("3. Charlie")}));
    const auto& b = boites().boites();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].genre, Genre::Saisie);
    EXPECT_EQ(b[0].titre, QStringLiteral("Mot de passe"));
    EXPECT_EQ(b[0].texte, QStringLiteral("Entrez le mot de passe pour ce niveau"));
    EXPECT_EQ(b[1].genre, Genre::Erreur);
    EXPECT_EQ(b[1].titre, QStringLiteral("Erreur de mot de passe"));
    EXPECT_EQ(b[1].texte, QStringLiteral("Ce n'est pas le bon mot de passe"));
    EXPECT_EQ(jeu->NumNiveau(), 2);
    EXPECT_FALSE(laser(*jeu)->Actif())
        << "a level started from the dialog starts with the emitter off";
    EXPECT_TRUE(jeu->modele().horlogeEnMarche());
}

TEST_F(Partie, PremiereLigneSansMotDePasseEtSansSelectionLaDerniere) {
    demarrer(troisNiveaux());
    banc->surNouvellePartie = [&](TfrmNouvPart& d) {
        boites().scripter({});
        d.lsbTitres->item(0)->setSelected(true);
        d.btnOkClick();
    };
    jeu->mnuNouvelle->trigger();
    EXPECT_TRUE(boites().boites().empty());
    EXPECT_EQ(jeu->NumNiveau(), 1);

    banc->surNouvellePartie = [&](TfrmNouvPart& d) {
        // The level to play next is chosen: level 1, reached and not won.
        ASSERT_EQ(d.lsbTitres->selectedItems().size(), 1);
        EXPECT_EQ(d.lsbTitres->currentRow(), 0);
        // With no line chosen, "Ok" goes to the last.
        d.lsbTitres->clearSelection();
        boites().scripter({{true, QStringLiteral("ccc")}});
        d.btnOkClick();
    };
    jeu->mnuNouvelle->trigger();
    EXPECT_EQ(jeu->NumNiveau(), 3);
}

TEST_F(Partie, FichierVideOkNeFaitRien) {
    demarrer({});
    bool ouvert = false;
    banc->surNouvellePartie = [&](TfrmNouvPart& d) {
        EXPECT_EQ(d.lsbTitres->count(), 0);
        d.btnOkClick();
        ouvert = d.isVisible();
    };
    jeu->mnuNouvelle->trigger();
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(jeu->NumNiveau(), 0);
}

} // namespace
} // namespace brivanto::test
