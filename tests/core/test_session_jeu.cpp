// The flow of the levels on the play window, without any window: what a win and a loss lead
// to, the passwords the new-game list asks for, the level clock around dialogs, and a try that
// leaves the player's game as it was.

#include "core/SessionJeu.h"

#include "core/CleNiveau.h"

#include "fabrique_niveau.h"

#include <gtest/gtest.h>

namespace brivanto {
namespace {

// Progress kept in memory, as the player's settings would keep it.
struct ProgressionEssai : Progression {
    std::set<std::string> a, g;
    std::set<std::string> atteints() const override { return a; }
    std::set<std::string> gagnes() const override { return g; }
    void noterAtteint(const std::string& c) override { a.insert(c); }
    void noterGagne(const std::string& c) override { g.insert(c); }
};

Niveau niveauSimple(uint8_t temps = 30, const char* titre = "Essai") {
    Niveau n = Fabrique(100, 200, 0, 300, 20).miroir(300, 200, 0).temps(temps, TempsIllimite);
    n.titre = titre;
    return n;
}

// A file of levels that differ by their titles, and their keys.
struct Fichier {
    std::vector<Niveau> niveaux;
    std::vector<std::string> cles;
    explicit Fichier(int nombre) {
        for (int k = 1; k <= nombre; ++k) {
            niveaux.push_back(niveauSimple(30, ("Niveau " + std::to_string(k)).c_str()));
            cles.push_back(cleNiveau(niveaux.back()));
        }
    }
    const Niveau& operator[](int numero) const {
        return niveaux[static_cast<std::size_t>(numero - 1)];
    }
    const std::string& cle(int numero) const { return cles[static_cast<std::size_t>(numero - 1)]; }
};

struct Session : ::testing::Test {
    ProgressionEssai progression;
    SessionJeu s{&progression};
    Fichier fichier{4};
    void SetUp() override { s.connaitreNiveaux(fichier.cles); }
    void charger(int numero) { charger(numero, fichier[numero]); }
    void charger(int numero, const Niveau& n) {
        s.quitterNiveau();
        s.charger(numero, n, TaillesPieces{});
        s.modele().setDessinEnMarche(true);
    }
};

TEST_F(Session, UnNiveauChargeEstAtteintEtSonHorlogeTourne) {
    EXPECT_FALSE(s.enJeu());
    EXPECT_FALSE(s.dejaJoue());
    charger(2);
    EXPECT_EQ(s.numNiveau(), 2);
    EXPECT_TRUE(s.enJeu());
    EXPECT_TRUE(s.dejaJoue());
    EXPECT_TRUE(s.modele().horlogeEnMarche());
    EXPECT_EQ(progression.a, std::set<std::string>{fichier.cle(2)});
}

// Progress belongs to the level, not to its place: a level put in the place of one reached
// asks for its password, and one moved keeps what the player did with it.
TEST_F(Session, LeMotDePasseNEstDemandeQuAuxNiveauxPasEncoreAtteints) {
    progression.a = {fichier.cle(3)};
    EXPECT_FALSE(s.motDePasseDemande(1)) << "the first level starts at once";
    EXPECT_TRUE(s.motDePasseDemande(2));
    EXPECT_FALSE(s.motDePasseDemande(3));
    EXPECT_TRUE(s.motDePasseDemande(4));
    EXPECT_TRUE(s.motDePasseDemande(5)) << "beyond the file";
    // Level 3 replaced by another, and the old one moved to the end.
    s.connaitreNiveaux(
        {fichier.cle(1), fichier.cle(2), cleNiveau(niveauSimple(30, "Autre")), fichier.cle(3)});
    EXPECT_TRUE(s.motDePasseDemande(3));
    EXPECT_FALSE(s.motDePasseDemande(4));
    SessionJeu sansMemoire;
    sansMemoire.connaitreNiveaux(fichier.cles);
    EXPECT_TRUE(sansMemoire.motDePasseDemande(3));
}

TEST_F(Session, LeNiveauProposeEstLePremierAtteintPasEncoreGagne) {
    EXPECT_EQ(s.niveauPropose(), 1) << "a new player";
    progression.a = {fichier.cle(1), fichier.cle(2), fichier.cle(3)};
    progression.g = {fichier.cle(1)};
    EXPECT_EQ(s.niveauPropose(), 2);
    progression.g = {fichier.cle(1), fichier.cle(2), fichier.cle(3)};
    EXPECT_EQ(s.niveauPropose(), 1) << "all reached are won";
    EXPECT_EQ(s.gagnes(), (std::set<int>{1, 2, 3}));
}

TEST_F(Session, GagnerOuvreLeSuivantQuelleQueSoitLaReponseEtDemandeLaSuite) {
    s.connaitreNiveaux({fichier.cle(1), fichier.cle(2)});
    charger(1);
    EXPECT_EQ(s.gagner(), SessionJeu::Suite::Question);
    EXPECT_FALSE(s.modele().horlogeEnMarche());
    EXPECT_EQ(s.niveauSuivant(), 2);
    EXPECT_EQ(progression.g, std::set<std::string>{fichier.cle(1)});
    EXPECT_FALSE(s.motDePasseDemande(2)) << "open before the answer";
    charger(2);
    EXPECT_EQ(s.gagner(), SessionJeu::Suite::TousGagnes);
    EXPECT_TRUE(s.tousGagnes());
    EXPECT_FALSE(s.enJeu());
    EXPECT_TRUE(s.dejaJoue()) << "the last level can still be started again";
    EXPECT_EQ(progression.g, (std::set<std::string>{fichier.cle(1), fichier.cle(2)}));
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
    charger(2);
    s.modele().amenerMiroir(0, 45);
    SessionJeu essai = SessionJeu::essai(niveauSimple(5), TaillesPieces{});
    EXPECT_TRUE(essai.estEssai());
    essai.rechargerSeul();
    EXPECT_TRUE(essai.enJeu());
    EXPECT_FALSE(essai.motDePasseDemande(1));
    EXPECT_EQ(essai.gagner(), SessionJeu::Suite::FinEssai);
    essai.rechargerSeul();
    EXPECT_EQ(essai.perdre(), SessionJeu::Suite::FinEssai);
    // The player's game is as it was: its level, its mirror, its progress.
    EXPECT_EQ(s.numNiveau(), 2);
    EXPECT_EQ(s.modele().plateau().miroirs[0].angle, 45);
    EXPECT_TRUE(progression.g.empty());
    EXPECT_EQ(progression.a, std::set<std::string>{fichier.cle(2)});
}

TEST_F(Session, UnNiveauInediteSeRejoueApresUnePerteEtNeNoteRien) {
    charger(2);
    s.modele().amenerMiroir(0, 45);
    const ReferenceProposition ref{DegreDifficulte::Moyen, 1234};
    const Niveau propose = niveauSimple(20, "Proposé");
    SessionJeu inedit = SessionJeu::inedit(ref, propose, TaillesPieces{});
    EXPECT_TRUE(inedit.estInedit());
    EXPECT_FALSE(inedit.estEssai());
    EXPECT_EQ(inedit.reference(), ref);
    inedit.rechargerSeul();
    EXPECT_TRUE(inedit.enJeu());
    EXPECT_EQ(inedit.modele().niveau(), propose);
    EXPECT_EQ(inedit.nbNiveaux(), 1);
    // A loss asks whether to play it again, and again is the same level from its start.
    inedit.modele().amenerMiroir(0, 90);
    EXPECT_EQ(inedit.perdre(), SessionJeu::Suite::Question);
    EXPECT_FALSE(inedit.modele().horlogeEnMarche());
    inedit.rechargerSeul();
    EXPECT_EQ(inedit.modele().niveau(), propose);
    EXPECT_EQ(inedit.modele().plateau().miroirs[0].angle, 0);
    EXPECT_TRUE(inedit.modele().horlogeEnMarche());
    // A win offers to keep it and to play another; it is never the end of the set.
    EXPECT_EQ(inedit.gagner(), SessionJeu::Suite::Inedit);
    EXPECT_FALSE(inedit.tousGagnes());
    // The player's game is as it was, its progress untouched by the proposed level.
    EXPECT_EQ(s.numNiveau(), 2);
    EXPECT_EQ(s.modele().plateau().miroirs[0].angle, 45);
    EXPECT_TRUE(progression.g.empty());
    EXPECT_EQ(progression.a, std::set<std::string>{fichier.cle(2)});
    // A try is not a proposed level.
    EXPECT_FALSE(SessionJeu::essai(propose, TaillesPieces{}).estInedit());
    EXPECT_FALSE(SessionJeu::essai(propose, TaillesPieces{}).reference().has_value());
}

TEST(CleNiveau, LeNumeroDUnNiveauEstCeluiDeSonPremierEnregistrementIdentique) {
    const Niveau a = niveauSimple(30, "A");
    const Niveau b = niveauSimple(30, "B");
    Niveau bAutreMotDePasse = b;
    bAutreMotDePasse.motDePasse = "AUTRE";
    Octets f = {0};
    for (const Niveau& n : {a, b, a})
        ajouterNiveauALaFin(f, n);
    EXPECT_EQ(numeroDuNiveau(f, a), 1);
    EXPECT_EQ(numeroDuNiveau(f, b), 2);
    EXPECT_EQ(numeroDuNiveau(f, bAutreMotDePasse), 0);
    EXPECT_EQ(numeroDuNiveau(Octets{0}, a), 0);
}

TEST_F(Session, TabChoisitLesMiroirsVisiblesEnRond) {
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
