// The game's flow in the mid-end, driven by a front end with no window: what a win and a loss
// lead to, the boxes and their order, the loads and their password screens, a try of the
// editor's level, a proposed level, the hint, the keys and the pointer.

#include "core/Partie.h"

#include "core/FichierNiveaux.h"
#include "core/JeuNiveaux.h"
#include "core/Proposeur.h"

#include "fabrique_niveau.h"
#include "banc_frontal_nul.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace brivanto {
namespace {

using banc::FrontalNul;
using banc::niveau;
using banc::non;
using banc::oui;

// Emitter at (100, 200) pointing right (beam from (120, 220)); a mirror whose centre is
// (320, 220); the target above the mirror: a mirror at 225 wins, at 270 sends the beam back
// into the emitter, at 0 lets it leave the board.
Niveau niveauAMiroir(uint8_t temps = 60, uint8_t tempsLaser = TempsIllimite,
                     const char* titre = "Essai") {
    Niveau n = Fabrique(100, 200, 0, 300, 20).miroir(300, 200, 0).temps(temps, tempsLaser);
    n.titre = titre;
    n.motDePasse = titre;
    return n;
}

// The same with a brick wall between the mirror and the target.
Niveau niveauAMur(uint8_t temps = 60) {
    Niveau n = niveauAMiroir(temps);
    n.obstacles.push_back({305, 100, Destructible});
    return n;
}

struct Flux : ::testing::Test {
    std::unique_ptr<FrontalNul> f;
    void demarrer(std::vector<Niveau> niveaux, bool bruitages = false) {
        f = std::make_unique<FrontalNul>(niveaux, bruitages);
        if (!niveaux.empty())
            f->charger(1);
    }
    Partie& p() { return f->partie(); }
    // The dialog of the request open, if any.
    std::optional<Dialogue> ouverte() {
        return p().requete() ? std::optional<Dialogue>(p().requete()->dialogue) : std::nullopt;
    }
    const ModeleJeu& m() { return f->modele(); }
    // The mirror turned to `angle`, the emitter on, and the beam traced.
    void allumerVers(int angle) {
        f->tourner(0, angle);
        f->cliquerEmetteur();
        f->passer(IntervalleDessinMs);
    }
};

TEST_F(Flux, UneVictoireProposeLeNiveauSuivant) {
    demarrer({niveauAMiroir(60, TempsIllimite, "Un"), niveauAMiroir(60, TempsIllimite, "Deux")});
    EXPECT_EQ(f->dialogues(), std::vector<Dialogue>{Dialogue::EcranNiveau});
    f->script = {oui()};
    allumerVers(225);
    ASSERT_EQ(f->dialogues(), (std::vector<Dialogue>{Dialogue::EcranNiveau, Dialogue::NiveauSuivant,
                                                     Dialogue::EcranNiveau}));
    EXPECT_EQ(f->vues[1].genre, Requete::Genre::Question);
    EXPECT_EQ(enFrancais(f->vues[1].texte), "C'est gagné\nVoulez-vous passer au niveau suivant ?");
    EXPECT_EQ(enFrancais(f->vues[1].titre), "Niveau suivant");
    EXPECT_TRUE(f->vues[1].ouiParDefaut);
    EXPECT_EQ(f->vues[2].titreNiveau, "Deux");
    EXPECT_EQ(p().session().numNiveau(), 2);
    EXPECT_FALSE(m().actif());
    EXPECT_TRUE(m().horlogeEnMarche());
    EXPECT_FALSE(m().plateau().rayonAffiche());
    EXPECT_EQ(f->progression.g.size(), 1u) << "the first level counts as won";
}

TEST_F(Flux, UneVictoireRefuseeLaisseLeNiveauFiniLHorlogeArretee) {
    demarrer({niveauAMiroir(), niveauAMiroir(30)});
    f->script = {non()};
    allumerVers(225);
    EXPECT_EQ(p().session().numNiveau(), 1);
    EXPECT_FALSE(m().horlogeEnMarche());
    EXPECT_TRUE(m().actif());
    EXPECT_FALSE(m().plateau().rayonAffiche()) << "the winning beam goes once answered";
    // The player stays on a board that can still be played.
    f->passer(5000);
    EXPECT_EQ(m().tempsNiveauRestant(), 60);
}

TEST_F(Flux, LeDernierNiveauGagneVideLePlateau) {
    demarrer({niveauAMiroir()});
    allumerVers(225);
    ASSERT_EQ(f->vues.back().dialogue, Dialogue::TousGagnes);
    EXPECT_EQ(enFrancais(f->vues.back().texte), "BRAVO !!!!\nVous avez réussi tous les niveaux.");
    EXPECT_EQ(enFrancais(f->vues.back().titre), "Brivanto");
    EXPECT_FALSE(m().plateau().emetteur.visible);
    EXPECT_FALSE(m().plateau().miroirs[0].boite.visible);
    EXPECT_TRUE(p().plateauVide());
    // Nothing may report a loss on the empty board.
    f->suivre(p().retourFenetre(f->t));
    EXPECT_FALSE(m().horlogeEnMarche());
    EXPECT_FALSE(p().disponible(Commande::Indice));
    EXPECT_FALSE(p().disponible(Commande::Pause));
    // The restart command still reloads the last level.
    f->script = {oui()};
    f->commande(Commande::Recommencer);
    EXPECT_TRUE(m().plateau().emetteur.visible);
    EXPECT_TRUE(m().horlogeEnMarche());
}

TEST_F(Flux, PerduParLeTempsDuNiveauPuisRefuse) {
    demarrer({niveauAMiroir(2)});
    f->script = {non()};
    f->passer(1999);
    EXPECT_EQ(f->vues.size(), 1u);
    f->passer(1);
    ASSERT_EQ(f->vues.back().dialogue, Dialogue::Perdu);
    EXPECT_EQ(enFrancais(f->vues.back().texte),
              "C'est perdu\nVoulez vous recommencer ce niveau ?\nLe temps du niveau est écoulé.");
    EXPECT_EQ(enFrancais(f->vues.back().titre), "Perdu");
    EXPECT_FALSE(m().horlogeEnMarche());
    // Back to the play window from another of the program's: the loss comes again a second
    // later, and Yes starts the level over.
    f->suivre(p().retourFenetre(f->t));
    f->script = {oui()};
    f->passer(1000);
    EXPECT_EQ(f->dialogues().back(), Dialogue::EcranNiveau);
    EXPECT_EQ(m().tempsNiveauRestant(), 2);
    EXPECT_TRUE(m().horlogeEnMarche());
}

TEST_F(Flux, LEmetteurVideSeDitALaSecondeDuNiveauEtUnNonLeLaisseAllume) {
    demarrer({niveauAMiroir(60, 2)});
    f->cliquerEmetteur();
    f->passer(2000);
    ASSERT_EQ(f->vues.back().dialogue, Dialogue::Perdu);
    EXPECT_NE(enFrancais(f->vues.back().texte).find("L'émetteur n'a plus d'énergie."),
              std::string::npos);
    EXPECT_TRUE(m().actif()) << "a No keeps the emitter as it was";
}

TEST_F(Flux, DeuxPertesALaMemeSecondeSeDisentLUneApresLAutre) {
    demarrer({niveauAMiroir(1, 1)});
    f->cliquerEmetteur();
    f->script = {non(), non()};
    f->passer(1000);
    EXPECT_EQ(f->dialogues(),
              (std::vector<Dialogue>{Dialogue::EcranNiveau, Dialogue::Perdu, Dialogue::Perdu}));
    // A Yes to the first puts the second right: it is not told.
    demarrer({niveauAMiroir(1, 1)});
    f->cliquerEmetteur();
    f->script = {oui()};
    f->passer(1000);
    EXPECT_EQ(f->dialogues(), (std::vector<Dialogue>{Dialogue::EcranNiveau, Dialogue::Perdu,
                                                     Dialogue::EcranNiveau}));
}

TEST_F(Flux, LeRayonRenvoyeCasseLEmetteurEtSonBruitEstAttenduAvantLaQuestion) {
    demarrer({niveauAMiroir()}, true);
    f->tourner(0, 270);
    f->cliquerEmetteur();
    f->sansRepondre([&] { return f->passer(IntervalleDessinMs); });
    ASSERT_EQ(ouverte(), Dialogue::SonAttendu);
    EXPECT_EQ(p().requete()->son, Son::LasCasse);
    EXPECT_EQ(m().tempsEmetteur(), 0);
    EXPECT_EQ(m().dernierTir(), rrLaser);
    // Nothing runs while the sound is heard to its end.
    EXPECT_EQ(p().prochainChangement(), -1);
    f->sansRepondre([&] { return f->passer(5000); });
    EXPECT_EQ(m().tempsNiveauRestant(), 60);
    f->repondreALaRequete();
    EXPECT_EQ(f->vues.back().dialogue, Dialogue::Perdu);
    EXPECT_NE(enFrancais(f->vues.back().texte).find("Le rayon est revenu dans l'émetteur."),
              std::string::npos);
}

TEST_F(Flux, UneFinVenueSousUneBoiteSeDitQuandElleSeFermeSiElleTientEncore) {
    // The beam is on the wall; the new-game dialog opens and stays up while the wall blows.
    demarrer({niveauAMur(), niveauAMiroir()});
    allumerVers(225);
    ASSERT_EQ(m().dernierTir(), rrObstacle);
    f->sansRepondre([&] { return f->commande(Commande::NouvellePartie); });
    ASSERT_EQ(ouverte(), Dialogue::NouvellePartie);
    f->sansRepondre([&] { return f->passer(2000); });
    EXPECT_EQ(m().dernierTir(), rrCible) << "the beam is traced behind the dialog";
    EXPECT_EQ(ouverte(), Dialogue::NouvellePartie) << "no box over the dialog";
    f->script = {non(), non()};
    f->repondreALaRequete();
    EXPECT_EQ(f->vues.back().dialogue, Dialogue::NiveauSuivant);
}

TEST_F(Flux, UneSecondeVictoireDerriereLaQuestionNeLaPosePasDeuxFois) {
    // A wall on the way out, blowing up: the beam turned to the target leaves it going, and
    // once it is gone the beam, traced again, reaches the target a second time.
    Niveau n = niveauAMiroir();
    n.obstacles.push_back({500, 205, Destructible});
    demarrer({n, niveauAMiroir()});
    f->tourner(0, 0);
    f->cliquerEmetteur();
    f->passer(IntervalleDessinMs + 1000);
    ASSERT_EQ(m().dernierTir(), rrObstacle);
    f->sansRepondre([&] {
        f->tourner(0, 225);
        return f->passer(IntervalleDessinMs);
    });
    ASSERT_EQ(ouverte(), Dialogue::NiveauSuivant);
    f->sansRepondre([&] { return f->passer(2000); });
    EXPECT_FALSE(m().plateau().obstacles[0].visible);
    EXPECT_EQ(m().dernierTir(), rrCible);
    f->script = {non()};
    f->repondreALaRequete();
    EXPECT_EQ(f->compter(Dialogue::NiveauSuivant), 1);
    EXPECT_FALSE(p().requete());
}

TEST_F(Flux, PendantLEcranDuMotDePasseLeNiveauQuitteNeSePerdPas) {
    demarrer({niveauAMiroir(1), niveauAMiroir()});
    f->script = {niveau(2)};
    f->sansRepondre([&] { return f->commande(Commande::NouvellePartie); });
    // The dialog closes on level 2: its password screen opens.
    f->sansRepondre([&] { return f->repondreALaRequete(); });
    ASSERT_EQ(ouverte(), Dialogue::EcranNiveau);
    EXPECT_FALSE(m().horlogeEnMarche());
    f->sansRepondre([&] { return f->passer(1200); });
    EXPECT_EQ(ouverte(), Dialogue::EcranNiveau) << "no loss of the level left";
    f->repondreALaRequete();
    EXPECT_EQ(p().session().numNiveau(), 2);
    EXPECT_TRUE(m().horlogeEnMarche());
}

TEST_F(Flux, NouvellePartieAnnuleeEtRecommencerRefuseRemettentLHorloge) {
    demarrer({niveauAMiroir(), niveauAMiroir()});
    allumerVers(0);
    f->commande(Commande::NouvellePartie); // cancelled
    EXPECT_EQ(p().session().numNiveau(), 1);
    EXPECT_TRUE(m().horlogeEnMarche());
    EXPECT_TRUE(m().actif());
    f->script = {non()};
    f->commande(Commande::Recommencer);
    EXPECT_EQ(f->vues.back().dialogue, Dialogue::Recommencer);
    EXPECT_EQ(enFrancais(f->vues.back().texte),
              "Êtes-vous sûr(e) de vouloir recommencer ce niveau ?");
    EXPECT_FALSE(f->vues.back().ouiParDefaut);
    EXPECT_TRUE(m().horlogeEnMarche());
    EXPECT_TRUE(m().actif());
    // Yes: the level again from its start, the emitter off and no beam left.
    f->passer(3000);
    f->script = {oui()};
    f->commande(Commande::Recommencer);
    EXPECT_FALSE(m().actif());
    EXPECT_FALSE(m().plateau().rayonAffiche());
    EXPECT_EQ(m().tempsNiveauRestant(), 60);
}

TEST_F(Flux, UnNiveauChoisiCommenceEmetteurEteint) {
    demarrer({niveauAMiroir(), niveauAMiroir(60, TempsIllimite, "Deux")});
    f->cliquerEmetteur();
    f->script = {niveau(2)};
    f->commande(Commande::NouvellePartie);
    EXPECT_EQ(p().session().numNiveau(), 2);
    EXPECT_FALSE(m().actif());
    EXPECT_TRUE(m().horlogeEnMarche());
}

TEST_F(Flux, UnNiveauDisparuDuFichierSeDitSansToucherAuPlateau) {
    demarrer({niveauAMiroir(), niveauAMiroir()});
    f->ecrireNiveaux({niveauAMiroir()});
    try {
        f->charger(2);
        ADD_FAILURE() << "no error";
    } catch (const ErreurNiveaux& e) {
        EXPECT_EQ(e.sorte(), ErreurNiveaux::Sorte::FinDeFichier);
        EXPECT_NE(std::string(e.what()).find("le niveau 2 n'existe pas, le fichier en compte 1"),
                  std::string::npos);
    }
    EXPECT_EQ(p().session().numNiveau(), 1);
    EXPECT_TRUE(m().plateau().emetteur.visible);
    EXPECT_FALSE(p().requete());
}

TEST_F(Flux, UnEssaiSeJoueSeulEtRendLaPartieCommeElleEtait) {
    demarrer({niveauAMiroir(60, TempsIllimite, "Joueur")});
    f->passer(2500);
    f->commande(Commande::Editeur);
    const int avant = m().tempsNiveauRestant();
    // Won: "C'est gagné" and the try is over.
    f->suivre(p().commencerEssai(f->t, niveauAMiroir(30, TempsIllimite, "Essai"), {}));
    EXPECT_TRUE(p().enEssai());
    EXPECT_EQ(f->dialogues().back(), Dialogue::EcranNiveau) << "no password screen for a try";
    EXPECT_FALSE(p().disponible(Commande::NouvellePartie));
    EXPECT_FALSE(p().disponible(Commande::Editeur));
    f->tourner(0, 225);
    f->cliquerEmetteur();
    const Evenements e = f->passer(IntervalleDessinMs);
    EXPECT_TRUE(e.essaiFini);
    EXPECT_EQ(f->vues.back().dialogue, Dialogue::EssaiGagne);
    EXPECT_FALSE(p().enEssai());
    EXPECT_EQ(p().session().numNiveau(), 1);
    EXPECT_EQ(m().titre(), "Joueur");
    EXPECT_EQ(m().tempsNiveauRestant(), avant);
    EXPECT_TRUE(f->progression.g.empty()) << "a try keeps nothing";
    // Lost, or left by Escape: over too.
    f->suivre(p().commencerEssai(f->t, niveauAMiroir(1), {}));
    EXPECT_TRUE(f->passer(1000).essaiFini);
    f->suivre(p().commencerEssai(f->t, niveauAMiroir(), {}));
    EXPECT_TRUE(f->touche(Touche::Echap).essaiFini);
    EXPECT_FALSE(p().enEssai());
}

TEST_F(Flux, UnNiveauInedit) {
    demarrer({niveauAMiroir()});
    const ReferenceProposition ref{DegreDifficulte::Facile, 7};
    f->suivre(p().commencerInedit(f->t, ref));
    ASSERT_TRUE(p().enInedit());
    EXPECT_EQ(f->dialogues().back(), Dialogue::EcranNiveau);
    EXPECT_EQ(f->vues.back().titreNiveau, m().titre());
    EXPECT_TRUE(p().disponible(Commande::GarderInedit));
    // Kept: at the end of the set, which now holds two levels; kept again: already there.
    f->commande(Commande::GarderInedit);
    ASSERT_EQ(f->vues.back().dialogue, Dialogue::NiveauGarde);
    EXPECT_NE(enFrancais(f->vues.back().texte)
                  .find("Niveau enregistré : c'est le niveau 2 de « niveaux.dat »."),
              std::string::npos);
    EXPECT_NE(enFrancais(f->vues.back().texte).find("Son mot de passe : " + m().motDePasse()),
              std::string::npos);
    EXPECT_EQ(nombreNiveaux(lireJeu(f->fichier()).octets), 2);
    f->commande(Commande::GarderInedit);
    EXPECT_NE(enFrancais(f->vues.back().texte).find("Ce niveau est déjà le niveau 2"),
              std::string::npos);
    EXPECT_EQ(nombreNiveaux(lireJeu(f->fichier()).octets), 2);
    EXPECT_TRUE(f->progression.a.size() == 1) << "the proposed level is noted nowhere";

    // Won: keep it? No; another? Yes: the next seed of the same difficulty.
    f->sansRepondre([&] { return f->suivre(p().gagner(f->t)); });
    ASSERT_EQ(ouverte(), Dialogue::GarderGagne);
    EXPECT_FALSE(p().requete()->ouiParDefaut);
    f->vues.clear();
    f->script = {non(), oui()};
    f->repondreALaRequete();
    EXPECT_EQ(f->dialogues(), (std::vector<Dialogue>{Dialogue::GarderGagne, Dialogue::AutreInedit,
                                                     Dialogue::EcranNiveau}));
    EXPECT_EQ(enFrancais(f->vues[1].texte),
              "C'est gagné\nUn autre niveau inédit de la même difficulté ?");
    ASSERT_TRUE(p().session().reference());
    EXPECT_EQ(*p().session().reference(), (ReferenceProposition{DegreDifficulte::Facile, 1000}));

    // Lost: its password screen again. A level of the set ends it.
    f->script = {oui()};
    f->suivre(p().perdre(f->t, CausePerte::TempsEcoule));
    EXPECT_EQ(f->dialogues().back(), Dialogue::EcranNiveau);
    EXPECT_TRUE(p().enInedit());
    f->script = {niveau(1)};
    f->commande(Commande::NouvellePartie);
    EXPECT_FALSE(p().enInedit());
    EXPECT_FALSE(p().disponible(Commande::GarderInedit));
}

TEST_F(Flux, UnIneditGagneGardeDitOuIlEstAvantDEnProposerUnAutre) {
    demarrer({niveauAMiroir()});
    f->suivre(p().commencerInedit(f->t, {DegreDifficulte::Moyen, 3}));
    f->script = {oui(), non()};
    f->suivre(p().gagner(f->t));
    ASSERT_EQ(f->vues.back().dialogue, Dialogue::AutreInedit);
    EXPECT_EQ(enFrancais(f->vues.back().texte).rfind("Niveau enregistré : c'est le niveau 2", 0),
              0u);
    EXPECT_EQ(nombreNiveaux(lireJeu(f->fichier()).octets), 2);
}

// A proposed level lost, or started again, comes back as it was given, through its password
// screen; won and kept nowhere, it stays on show with the set untouched.
TEST_F(Flux, UnIneditPerduOuRecommenceRevientTelQuIlEtaitDonne) {
    demarrer({niveauAMiroir()});
    const ReferenceProposition ref{DegreDifficulte::Difficile, 4242};
    const Proposition donne = proposer(ref.degre, ref.graine);
    ASSERT_NE(donne.niveau.tpsNiveau, TempsIllimite);
    f->suivre(p().commencerInedit(f->t, ref));
    const std::vector<int> angles = m().anglesActuels();
    for (const bool parLaPerte : {true, false}) {
        SCOPED_TRACE(parLaPerte);
        f->tourner(0, (angles[0] + 45) % 360);
        const long ecrans = f->compter(Dialogue::EcranNiveau);
        f->script = {oui()};
        if (parLaPerte)
            f->passer(1000 * donne.niveau.tpsNiveau);
        else
            f->commande(Commande::Recommencer);
        EXPECT_EQ(f->compter(Dialogue::EcranNiveau), ecrans + 1);
        EXPECT_EQ(p().session().reference(), ref);
        EXPECT_EQ(m().niveau(), donne.niveau);
        EXPECT_EQ(m().anglesActuels(), angles);
        EXPECT_EQ(m().tempsNiveauRestant(), donne.niveau.tpsNiveau);
        EXPECT_TRUE(m().horlogeEnMarche());
    }
    const Octets avant = lireJeu(f->fichier()).octets;
    f->script = {non(), non()};
    f->suivre(p().gagner(f->t));
    EXPECT_EQ(lireJeu(f->fichier()).octets, avant);
    EXPECT_EQ(m().niveau(), donne.niveau);
    EXPECT_FALSE(m().horlogeEnMarche());
    EXPECT_TRUE(p().disponible(Commande::GarderInedit));
    EXPECT_EQ(f->progression.g.size(), 0u) << "nothing noted in the set's progress";
}

TEST_F(Flux, LIndiceTourneUnMiroirEtSeCompteParNiveau) {
    demarrer({niveauAMiroir()});
    f->commande(Commande::Indice);
    EXPECT_EQ(m().plateau().miroirs[0].angle, 225);
    EXPECT_EQ(p().session().miroirChoisi(), 0);
    EXPECT_TRUE(m().retracer());
    EXPECT_EQ(p().angleEnVue(), 0);
    EXPECT_EQ(p().indicesDuNiveau(), 1);
    f->passer(Partie::DureeAngleMs);
    EXPECT_EQ(p().angleEnVue(), -1);
    // Every mirror right: the box says to switch the emitter on.
    f->commande(Commande::Indice);
    EXPECT_EQ(f->vues.back().dialogue, Dialogue::Indice);
    EXPECT_EQ(enFrancais(f->vues.back().texte),
              "Tous les miroirs sont en place : allumez l'émetteur.");
    EXPECT_EQ(p().indicesDuNiveau(), 2);
    f->script = {oui()};
    f->commande(Commande::Recommencer);
    EXPECT_EQ(p().indicesDuNiveau(), 0) << "counted for each level played";
}

TEST_F(Flux, LesTouchesChoisissentEtTournentLesMiroirs) {
    Niveau n = niveauAMiroir();
    n.miroirs.push_back({500, 400, 0});
    demarrer({n});
    f->touche(Touche::Suivant);
    EXPECT_EQ(p().session().miroirChoisi(), 0);
    f->touche(Touche::Precedent);
    EXPECT_EQ(p().session().miroirChoisi(), 1);
    const int avant = m().plateau().miroirs[1].angle;
    f->touche(Touche::Gauche);
    EXPECT_EQ(m().plateau().miroirs[1].angle, (avant + 5) % 360);
    EXPECT_TRUE(m().retracer());
    EXPECT_EQ(p().angleEnVue(), 1);
    f->touche(Touche::Droite, true);
    EXPECT_EQ(m().plateau().miroirs[1].angle, (avant + 320) % 360);
    f->touche(Touche::Espace);
    EXPECT_TRUE(m().actif());
    f->touche(Touche::Espace);
    EXPECT_FALSE(m().actif());
    // The wheel turns the mirror under it.
    const int premier = m().plateau().miroirs[0].angle;
    f->suivre(p().roue(f->t, 0, 2));
    EXPECT_EQ(m().plateau().miroirs[0].angle, (premier + 10) % 360);
}

TEST_F(Flux, LePointeurAppartientACeQuIlAPresseJusquAuRelachement) {
    demarrer({niveauAMiroir()});
    const RefPiece miroir{SortePiece::Miroir, 0}, emetteur{SortePiece::Emetteur, 0};
    // Pressed on the mirror, dragged away from it: the mirror turns towards the pointer.
    f->suivre(p().appuyer(f->t, Bouton::Gauche, miroir));
    f->suivre(p().deplacer(f->t, BoutonGauche, 320, 120, std::nullopt)); // straight above
    const int leve = m().plateau().miroirs[0].angle;
    EXPECT_EQ(leve % 180, 90);
    EXPECT_EQ(p().angleEnVue(), 0) << "a mirror turning shows its angle";
    f->suivre(p().relacher(f->t, Bouton::Gauche, 320, 120, false));
    EXPECT_EQ(p().angleEnVue(), -1);
    // Pressed on the free board, swept over the mirror: nothing turns.
    f->suivre(p().appuyer(f->t, Bouton::Gauche, std::nullopt));
    f->suivre(p().deplacer(f->t, BoutonGauche, 320, 250, miroir));
    EXPECT_EQ(m().plateau().miroirs[0].angle, leve);
    f->suivre(p().relacher(f->t, Bouton::Gauche, 320, 250, false));
    // A click on the emitter switches it; a release away from it is no click.
    f->suivre(p().appuyer(f->t, Bouton::Gauche, emetteur));
    f->suivre(p().relacher(f->t, Bouton::Gauche, 110, 210, false));
    EXPECT_TRUE(m().actif());
    f->suivre(p().appuyer(f->t, Bouton::Gauche, emetteur));
    f->suivre(p().relacher(f->t, Bouton::Gauche, 400, 400, false));
    EXPECT_TRUE(m().actif());
    // A double click is one click.
    f->suivre(p().appuyer(f->t, Bouton::Gauche, emetteur));
    f->suivre(p().relacher(f->t, Bouton::Gauche, 110, 210, false));
    f->suivre(p().doubleCliquer(f->t, Bouton::Gauche, emetteur));
    f->suivre(p().relacher(f->t, Bouton::Gauche, 110, 210, false));
    EXPECT_FALSE(m().actif());
    // A box opening ends the hold: the release that follows is no click.
    f->suivre(p().appuyer(f->t, Bouton::Gauche, emetteur));
    f->commande(Commande::Aide);
    EXPECT_FALSE(p().pieceTenue());
    f->suivre(p().relacher(f->t, Bouton::Gauche, 110, 210, false));
    EXPECT_FALSE(m().actif());
}

TEST_F(Flux, LEditeurArreteLHorlogeEtOuvreSurLeNiveauDuJeu) {
    demarrer({niveauAMiroir(), niveauAMiroir()});
    f->suivre(p().commencerInedit(f->t, {DegreDifficulte::Facile, 7}));
    const Evenements e = f->commande(Commande::Editeur);
    EXPECT_EQ(e.editeur, 1) << "a proposed level is not in the set";
    EXPECT_FALSE(m().horlogeEnMarche());
}

TEST_F(Flux, LaQuestionDeQuitterEteintLEmetteurLeTempsDeLaReponse) {
    demarrer({niveauAMiroir()});
    allumerVers(0);
    f->sansRepondre([&] { return f->commande(Commande::Quitter); });
    ASSERT_EQ(ouverte(), Dialogue::Quitter);
    EXPECT_EQ(enFrancais(p().requete()->texte), "Êtes-vous sûr(e) de vouloir quitter ?");
    EXPECT_FALSE(p().requete()->ouiParDefaut);
    EXPECT_FALSE(m().actif());
    EXPECT_TRUE(m().horlogeEnMarche()) << "the level's time runs while the player decides";
    f->script = {non()};
    const Evenements e = f->repondreALaRequete();
    EXPECT_FALSE(e.quitter);
    EXPECT_TRUE(m().actif()) << "back as it was";
    f->script = {oui()};
    EXPECT_TRUE(f->commande(Commande::Quitter).quitter);
}

TEST_F(Flux, UnNouveauJeuVideLePlateau) {
    demarrer({niveauAMiroir()});
    f->cliquerEmetteur();
    f->suivre(p().changerDeJeu(f->t, f->fichier()));
    EXPECT_TRUE(p().plateauVide());
    EXPECT_EQ(p().session().numNiveau(), 0);
    EXPECT_FALSE(p().disponible(Commande::Recommencer));
    EXPECT_EQ(p().prochainChangement(), -1) << "nothing runs";
}

} // namespace
} // namespace brivanto
