// The activation handlers run when the focus comes back from another of the program's windows,
// never when the player comes back from another program nor when one of the program's message
// boxes closes, whatever an earlier box's answer did to the window. The play window knows when
// that happens without asking the window system (its editor closes, its about window closes),
// so that a desktop without a window manager behaves the same; the editor's palette follows
// the window system's focus. The focus changes are made by the test, as a desktop would make
// them.

#include "Banc.h"
#include "test_editeur_commun.h"

#include "game/TfrmNiveau.h"
#include "game/TfrmPresent.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

namespace brivanto::test {
namespace {

// The window system moves the focus: to `fenetre`, or to another program (null).
void focaliser(QWindow* fenetre) {
    QWindowSystemInterface::handleWindowActivated(fenetre);
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
}

void focaliser(QWidget& fenetre) {
    focaliser(fenetre.windowHandle());
}

// Answers the next real message box, once it has the focus, with the button whose text is
// `bouton`.
class RepondreALaBoite {
public:
    explicit RepondreALaBoite(const QString& bouton)
        : modale_([bouton](QMessageBox& boite) {
              focaliser(boite);
              for (QAbstractButton* b : boite.buttons())
                  if (b->text() == bouton)
                      b->click();
          }) {}
    int vue() const { return modale_.vue(); }

private:
    PendantModale<QMessageBox> modale_;
};

Niveau niveauJoue(uint8_t temps = 60) {
    return niveau("Un", "UN", temps, {100, 200, 0, 255}, {300, 20, 0}, {{300, 200, 0}});
}

struct Activation : ::testing::Test {
    Banc banc{{niveauJoue(), niveauJoue()}};
    TfrmBrivanto& jeu = banc.fenetreJeu();

    void SetUp() override {
        banc.programme().demarrer();
        jeu.ChargeNiveau(1);
        focaliser(jeu);
    }
};

TEST_F(Activation, RevenirDUnAutreProgrammeNeRelancePasLHorloge) {
    // A won level left on screen: the clock is stopped and must stay so.
    banc.dialogues().scripter({{false, {}}});
    jeu.Gagne();
    ASSERT_FALSE(jeu.modele().horlogeEnMarche());
    focaliser(nullptr);
    focaliser(jeu);
    EXPECT_FALSE(jeu.modele().horlogeEnMarche());
    // Back from another of the program's windows, it does start again.
    jeu.mnuAProposClick();
    EXPECT_TRUE(jeu.modele().horlogeEnMarche());
}

TEST_F(Activation, RevenirDUnAutreProgrammeNeRamenePasLaPalette) {
    TfrmEditeur& e = ouvrirEditeur(banc);
    focaliser(e);
    ASSERT_TRUE(banc.programme().palette().isVisible());
    e.mnuPalette->trigger();
    ASSERT_FALSE(banc.programme().palette().isVisible());
    focaliser(nullptr);
    focaliser(e);
    EXPECT_FALSE(banc.programme().palette().isVisible());
    EXPECT_FALSE(e.mnuPalette->isChecked());
}

TEST_F(Activation, LaFermetureDUneBoiteNeCompteJamais) {
    banc.dialogues().arreterScript();
    jeu.session().modele().arreterHorloge();
    RepondreALaBoite non(QStringLiteral("Non"));
    jeu.mnuRecomClick(); // "Non": the clock is put back as it was, stopped
    ASSERT_EQ(non.vue(), 1);
    focaliser(jeu);
    EXPECT_FALSE(jeu.modele().horlogeEnMarche());
}

TEST_F(Activation, LEditeurFermeParOuiSeRouvreAvecSaPalette) {
    for (int ouverture = 1; ouverture <= 2; ++ouverture) {
        SCOPED_TRACE(ouverture);
        TfrmEditeur& e = ouvrirEditeur(banc);
        focaliser(e);
        EXPECT_TRUE(banc.programme().palette().isVisible());
        EXPECT_TRUE(e.mnuPalette->isChecked());
        banc.dialogues().arreterScript();
        RepondreALaBoite oui(QStringLiteral("Oui"));
        e.close();
        ASSERT_EQ(oui.vue(), 1);
        ASSERT_FALSE(e.isVisible());
        focaliser(jeu);
    }
}

// A loss that comes while the about window is up is told once it has closed, as its box would
// have come over it: answered No, the level clock still runs again for the window's return.
TEST_F(Activation, UnePerteRefuseePendantLAProposNEmpechePasLHorlogeDeRepartir) {
    banc.fermerPresentations = false;
    banc.dialogues().arreterScript();
    Niveau court = niveauJoue(1);
    banc.ecrireNiveaux({court});
    jeu.ChargeNiveau(1);
    focaliser(jeu);
    RepondreALaBoite non(QStringLiteral("Non"));
    int boitesPendant = -1;
    PendantModale<TfrmPresent> aPropos([&](TfrmPresent& fenetre) {
        focaliser(fenetre);
        // The level's time runs out while the about window is up.
        jeu.avancer(1000);
        boitesPendant = non.vue();
        focaliser(fenetre);
        fenetre.tmrAttendTimer();
    });
    jeu.mnuAProposClick();
    ASSERT_EQ(aPropos.vue(), 1);
    EXPECT_EQ(boitesPendant, 0) << "no box over the about window";
    ASSERT_EQ(non.vue(), 1) << "the loss, told after it";
    EXPECT_TRUE(jeu.modele().horlogeEnMarche());
}

} // namespace
} // namespace brivanto::test
