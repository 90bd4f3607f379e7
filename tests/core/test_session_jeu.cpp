// The flow of the levels on the play window, without any window: what a win and a loss lead
// to, the passwords the new-game list asks for, the level clock around dialogs, and a try that
// leaves the player's game as it was.

#include "core/SessionJeu.h"

#include "fabrique_niveau.h"

#include <gtest/gtest.h>

namespace brivanto {
namespace {

// Progress kept in memory, as the player's settings would keep it.
struct ProgressionEssai : Progression {
    std::set<int> a, g;
    std::set<int> atteints() const override { return a; }
    std::set<int> gagnes() const override { return g; }
    void noterAtteint(int n) override { a.insert(n); }
    void noterGagne(int n) override { g.insert(n); }
};

Niveau niveauSimple(uint8_t temps = 30) {
    return Fabrique(100, 200, 0, 300, 20).miroir(300, 200, 0).temps(temps, TempsIllimite);
}

struct Session : ::testing::Test {
    ProgressionEssai progression;
    SessionJeu s{&progression};
    void charger(int numero, const Niveau& n = niveauSimple()) {
        s.quitterNiveau();
        s.charger(numero, n, TaillesPieces{});
        s.modele().setDessinEnMarche(true);
    }
};

TEST_F(Session, UnNiveauChargeEstAtteintEtSonHorlogeTourne) {
    s.compterNiveaux(3);
    EXPECT_FALSE(s.enJeu());
    EXPECT_FALSE(s.dejaJoue());
    charger(2);
    EXPECT_EQ(s.numNiveau(), 2);
    EXPECT_TRUE(s.enJeu());
    EXPECT_TRUE(s.dejaJoue());
    EXPECT_TRUE(s.modele().horlogeEnMarche());
    EXPECT_EQ(progression.a, std::set<int>{2});
}

TEST_F(Session, LeMotDePasseNEstDemandeQuAuxNiveauxPasEncoreAtteints) {
    s.compterNiveaux(4);
    progression.a = {3};
    EXPECT_FALSE(s.motDePasseDemande(1)) << "the first level starts at once";
    EXPECT_TRUE(s.motDePasseDemande(2));
    EXPECT_FALSE(s.motDePasseDemande(3));
    EXPECT_TRUE(s.motDePasseDemande(4));
    SessionJeu sansMemoire;
    EXPECT_TRUE(sansMemoire.motDePasseDemande(3));
}

TEST_F(Session, GagnerDemandeLaSuiteSaufAuDernierNiveau) {
    s.compterNiveaux(2);
    charger(1);
    EXPECT_EQ(s.gagner(), SessionJeu::Suite::Question);
    EXPECT_FALSE(s.modele().horlogeEnMarche());
    EXPECT_EQ(s.niveauSuivant(), 2);
    EXPECT_EQ(progression.g, std::set<int>{1});
    charger(2);
    EXPECT_EQ(s.gagner(), SessionJeu::Suite::TousGagnes);
    EXPECT_TRUE(s.tousGagnes());
    EXPECT_FALSE(s.enJeu());
    EXPECT_TRUE(s.dejaJoue()) << "the last level can still be started again";
    EXPECT_EQ(progression.g, (std::set<int>{1, 2}));
    // Once told, the board is emptied and nothing runs on it: coming back to the window
    // starts no clock.
    s.viderPlateau();
    EXPECT_FALSE(s.modele().plateau().cible.visible);
    s.retourFenetre();
    EXPECT_FALSE(s.modele().horlogeEnMarche());
    EXPECT_FALSE(s.modele().avancer(600'000).fin());
    // A new game brings a level back.
    charger(1);
    EXPECT_FALSE(s.tousGagnes());
    EXPECT_TRUE(s.enJeu());
}

TEST_F(Session, PerdreArreteLHorlogeQuiRepartAuRetourDUneAutreFenetre) {
    s.compterNiveaux(1);
    charger(1, niveauSimple(2));
    const Evenements e = s.modele().avancer(2000);
    ASSERT_TRUE(e.perdu(CausePerte::TempsEcoule));
    EXPECT_EQ(s.perdre(), SessionJeu::Suite::Question);
    EXPECT_FALSE(s.modele().horlogeEnMarche());
    // No to the question: the clock stays stopped until the window has the focus back from
    // another of the program's windows; then the loss is told again a second later.
    s.retourFenetre();
    EXPECT_TRUE(s.modele().horlogeEnMarche());
    EXPECT_TRUE(s.modele().avancer(1000).perdu(CausePerte::TempsEcoule));
}

TEST_F(Session, UnDialogueSuspendLHorlogePuisLaRemetCommeElleEtait) {
    s.compterNiveaux(1);
    charger(1);
    EXPECT_TRUE(s.suspendre());
    EXPECT_FALSE(s.modele().horlogeEnMarche());
    s.reprendre(true);
    EXPECT_TRUE(s.modele().horlogeEnMarche());
    s.modele().arreterHorloge();
    EXPECT_FALSE(s.suspendre());
    s.reprendre(false);
    EXPECT_FALSE(s.modele().horlogeEnMarche());
    // Before any level, coming back starts nothing.
    SessionJeu neuve(&progression);
    neuve.retourFenetre();
    EXPECT_FALSE(neuve.modele().horlogeEnMarche());
}

TEST_F(Session, UnEssaiSeJoueAPartEtFinitParSaVictoireOuSaPerte) {
    s.compterNiveaux(3);
    charger(2);
    s.modele().amenerMiroir(0, 45);
    SessionJeu essai = SessionJeu::essai(niveauSimple(5), TaillesPieces{});
    EXPECT_TRUE(essai.estEssai());
    essai.rechargerEssai();
    EXPECT_TRUE(essai.enJeu());
    EXPECT_FALSE(essai.motDePasseDemande(1));
    EXPECT_EQ(essai.gagner(), SessionJeu::Suite::FinEssai);
    essai.rechargerEssai();
    EXPECT_EQ(essai.perdre(), SessionJeu::Suite::FinEssai);
    // The player's game is as it was: its level, its mirror, its progress.
    EXPECT_EQ(s.numNiveau(), 2);
    EXPECT_EQ(s.modele().plateau().miroirs[0].angle, 45);
    EXPECT_EQ(progression.g, std::set<int>{});
    EXPECT_EQ(progression.a, std::set<int>{2});
}

TEST_F(Session, TabChoisitLesMiroirsVisiblesEnRond) {
    s.compterNiveaux(1);
    charger(1, Fabrique(100, 200, 0, 300, 20).miroir(300, 200).miroir(400, 200).miroir(500, 200));
    EXPECT_EQ(s.miroirChoisi(), -1);
    s.choisirMiroir(-1);
    EXPECT_EQ(s.miroirChoisi(), 2) << "Shift+Tab starts from the last";
    s.choisirMiroir(1);
    EXPECT_EQ(s.miroirChoisi(), 0);
    s.choisirMiroir(1);
    EXPECT_EQ(s.miroirChoisi(), 1);
    charger(1);
    EXPECT_EQ(s.miroirChoisi(), -1) << "a load forgets the choice";
}

} // namespace
} // namespace brivanto
