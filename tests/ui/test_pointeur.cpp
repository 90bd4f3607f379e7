// The pointer has one owner: a press gives it to the piece under it, or to the free board,
// until its release; a box or a dialog that opens during the press, a lost focus or a load ends
// the hold as a release away from the piece would. And what a level on its way in must not
// show of the one before.

#include "Banc.h"
#include "test_editeur_commun.h"

#include "board/ZonePlateau.h"
#include "editor/TfrmChoixLaser.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "platform/Jauge.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// One mouse event on the board's client area, at `p` (level pixels), as the window system
// delivers it: the button of a press or a release, and the buttons held after it.
void souris(TFeuilleJeu& plateau, QEvent::Type type, QPoint p, Qt::MouseButton bouton,
            Qt::MouseButtons tenus, Qt::KeyboardModifiers touches = Qt::NoModifier) {
    ZonePlateau* zone = plateau.zone();
    const QPointF local = zone->versEcran(p);
    QMouseEvent ev(type, local, zone->mapToGlobal(local), bouton, tenus, touches);
    QCoreApplication::sendEvent(zone, &ev);
}

void appuyer(TFeuilleJeu& p, QPoint point) {
    souris(p, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}
void glisser(TFeuilleJeu& p, QPoint point, Qt::KeyboardModifiers touches = Qt::NoModifier) {
    souris(p, QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton, touches);
}
void relacher(TFeuilleJeu& p, QPoint point) {
    souris(p, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}
void cliquerEn(TFeuilleJeu& p, QPoint point) {
    appuyer(p, point);
    relacher(p, point);
}
QPoint centre(const PieceJeu* piece) {
    return piece->geometry().center();
}

// Emitter at (100, 200) pointing right; a mirror centred on (320, 220), the target above it:
// the mirror at 225 wins.
Niveau niveauAMiroir(std::string titre, uint8_t sorteCible = 0) {
    return niveau(std::move(titre), "PASSE", 60, {100, 200, 0, 255}, {300, 20, sorteCible},
                  {{300, 200, 0}});
}

// The designer double-clicks the emitter; its dialog takes the second release. The next drag
// of another piece moves that piece, not the emitter.
TEST(Pointeur, ApresLeDialogueDuLaserLeGlisserSuivantPrendSaPiece) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "Ok" : "Échap");
        Banc banc({niveauAMiroir("Un")});
        TfrmEditeur& e = ouvrirEditeur(banc);
        const QPoint emetteur = centre(e.Laser);
        const QPoint avant = e.Laser->pos();
        PendantModale<TfrmChoixLaser> modale([ok](TfrmChoixLaser& d) {
            if (ok)
                d.btnOkClick();
            else
                d.reject();
        });
        cliquerEn(e, emetteur);
        souris(e, QEvent::MouseButtonDblClick, emetteur, Qt::LeftButton, Qt::LeftButton);
        ASSERT_EQ(modale.vue(), 1);
        // The release went to the dialog. The mirror is dragged 100 pixels down.
        const QPoint m = centre(e.Miroirs[0]);
        appuyer(e, m);
        glisser(e, m + QPoint(0, 100));
        relacher(e, m + QPoint(0, 100));
        EXPECT_EQ(e.Laser->pos(), avant) << "the emitter did not follow";
        EXPECT_EQ(centre(e.Miroirs[0]).y(), m.y() + 100);
    }
}

// A win told while the button is still down on the mirror that won: the box takes the release,
// and the next level's first click on the emitter switches it on.
TEST(Pointeur, UneVictoireBoutonEnfonceNeRetientPasLePointeur) {
    Banc banc({niveauAMiroir("Un"), niveauAMiroir("Deux")});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer();
    jeu.ChargeNiveau(1);
    laser(jeu)->ChangeActif(true);
    const QPoint m = centre(jeu.Miroirs[0]);
    appuyer(jeu, m);
    // The pointer goes up-left of the mirror's centre: it turns to 135, whose face rule gives 315;
    // round the other way to 225, which wins.
    for (int a = 355; miroir(jeu, 0)->Angle() != 225; a -= 5) {
        const double r = a * M_PI / 180;
        glisser(jeu, m + QPoint(qRound(60 * std::cos(r)), -qRound(60 * std::sin(r))));
        ASSERT_GT(a, 0);
    }
    banc.dialogues().scripter({{true, {}}}); // "Niveau suivant": Yes
    jeu.avancer(IntervalleDessinMs);
    ASSERT_EQ(jeu.NumNiveau(), 2);
    EXPECT_FALSE(jeu.zone()->pointeur().tenu());
    cliquerEn(jeu, centre(jeu.Laser));
    EXPECT_TRUE(laser(jeu)->Actif());
}

// A press on the free board holds the pointer for the board: a sweep over a piece then neither
// turns a mirror in play nor drags the target in the editor.
TEST(Pointeur, UnAppuiSurLePlateauLibreNeDonneRienAuxPieces) {
    Banc banc({niveauAMiroir("Un")});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer();
    jeu.ChargeNiveau(1);
    appuyer(jeu, {500, 450});
    glisser(jeu, centre(jeu.Miroirs[0]) + QPoint(0, -30));
    glisser(jeu, centre(jeu.Miroirs[0]) + QPoint(-30, 0));
    relacher(jeu, centre(jeu.Miroirs[0]) + QPoint(-30, 0));
    EXPECT_EQ(miroir(jeu, 0)->Angle(), 0);

    TfrmEditeur& e = ouvrirEditeur(banc);
    const QPoint avant = e.Cible->pos();
    appuyer(e, {500, 450});
    glisser(e, centre(e.Cible));
    glisser(e, centre(e.Cible) + QPoint(50, 50));
    EXPECT_EQ(e.Cible->pos(), avant);
    relacher(e, centre(e.Cible) + QPoint(50, 50));
    EXPECT_EQ(e.Cible->pos(), avant);
}

// A box during a drag in the editor, or the focus going elsewhere: the drag is over, as one
// change, and the next moves drag nothing.
TEST(Pointeur, UneBoiteOuUnePerteDeFocusFinitLeGeste) {
    Banc banc({niveauAMiroir("Un")});
    TfrmEditeur& e = ouvrirEditeur(banc);
    const QPoint m = centre(e.Miroirs[0]);
    appuyer(e, m);
    glisser(e, m + QPoint(0, 60));
    banc.dialogues().scripter({});
    banc.dialogues().erreur(&e, QStringLiteral("Une boîte"), QStringLiteral("Essai"));
    EXPECT_FALSE(e.zone()->pointeur().tenu());
    EXPECT_TRUE(e.mnuAnnuler->isEnabled()) << "the drag so far is one change";
    glisser(e, m + QPoint(0, 120));
    EXPECT_EQ(centre(e.Miroirs[0]).y(), m.y() + 60) << "the hold is over";
    relacher(e, m + QPoint(0, 120));

    appuyer(e, m + QPoint(0, 60));
    QEvent desactivation(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&e, &desactivation);
    EXPECT_FALSE(e.zone()->pointeur().tenu());
    e.mnuAnnuler->trigger();
    EXPECT_EQ(centre(e.Miroirs[0]), m);
}

// Undo brings back the target the eraser took: its tool, chosen meanwhile, is no longer in
// use, and a click on the board neither moves the target nor changes its kind.
// Undo brings back an erased target or emitter while its tool is chosen: the tool is no longer
// in use, the arrow is, and a click on the board moves nothing and resets nothing.
TEST(Pointeur, LAnnulationQuiRameneLaCibleOuLEmetteurRendLaFleche) {
    const struct {
        const char* nom;
        PieceJeu* TFeuilleJeu::*piece;
        QToolButton* TfrmPalette::*outil;
        int numeroOutil;
        std::function<int(TfrmEditeur&)> etat; // the kind or angle a placement would reset
    } cas[] = {
        {"cible", &TFeuilleJeu::Cible, &TfrmPalette::tbtCible, OutilCible,
         [](TfrmEditeur& e) { return cible(e)->Sorte(); }},
        {"emetteur", &TFeuilleJeu::Laser, &TfrmPalette::tbtEmetteur, OutilEmetteur,
         [](TfrmEditeur& e) { return laser(e)->Angle(); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A target of kind 1, an emitter pointing up: neither what a new one gets.
        Banc banc({niveau("Un", "PASSE", 60, {100, 200, 1, 255}, {300, 20, 1}, {{300, 300, 0}})});
        TfrmEditeur& e = ouvrirEditeur(banc);
        TfrmPalette& palette = banc.programme().palette();
        PieceJeu* piece = e.*c.piece;
        const QPoint avant = piece->pos();
        const int etat = c.etat(e);
        cliquer(palette.btnGomme);
        cliquerEn(e, centre(piece));
        ASSERT_FALSE(piece->isVisible());
        cliquer(palette.*c.outil);
        ASSERT_EQ(e.Outil, c.numeroOutil);
        e.mnuAnnuler->trigger();
        ASSERT_TRUE(piece->isVisible());
        EXPECT_EQ(e.Outil, OutilFleche);
        EXPECT_TRUE(palette.tbtFleche->isChecked());
        EXPECT_FALSE((palette.*c.outil)->isEnabled());
        cliquerEn(e, {600, 450});
        EXPECT_EQ(piece->pos(), avant);
        EXPECT_EQ(c.etat(e), etat);
    }
}

// The level on its way in shows its title and password alone: no gauge, no angle of the level
// before.
TEST(Pointeur, LEcranDuMotDePasseNeMontreRienDuNiveauPrecedent) {
    Banc banc({niveauAMiroir("Un"), niveauAMiroir("Deux")});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer();
    jeu.ChargeNiveau(1);
    ASSERT_TRUE(jeu.gauTpsLaser->isVisibleTo(&jeu));
    jeu.roueSurMiroir(0, 1);
    ASSERT_EQ(jeu.zone()->angleMontre(), 0);
    bool jauges = true;
    int angle = 0;
    banc.surEcranNiveau = [&] {
        jauges = jeu.gauTpsLaser->isVisibleTo(&jeu) || jeu.gauTpsNiveau->isVisibleTo(&jeu);
        angle = jeu.zone()->angleMontre();
    };
    jeu.ChargeNiveau(2);
    EXPECT_FALSE(jauges);
    EXPECT_EQ(angle, -1);
    EXPECT_TRUE(jeu.gauTpsLaser->isVisibleTo(&jeu)) << "the new level's bars come with it";
}

// During a try from the editor the board shows the level tried, not the word of an empty board,
// even when the player's own game has no level yet.
TEST(Pointeur, UnEssaiNAffichePasLInvitationDuPlateauVide) {
    Banc banc({niveauAMiroir("Un")});
    banc.programme().demarrer();
    ASSERT_FALSE(banc.fenetreJeu().texteAccueil().isEmpty());
    TfrmEditeur& e = ouvrirEditeur(banc);
    e.mnuEssayer->trigger();
    ASSERT_TRUE(banc.fenetreJeu().enEssai());
    EXPECT_TRUE(banc.fenetreJeu().texteAccueil().isEmpty());
}

// F2, a level with a short clock, the editor opened and closed with Yes: the level clock runs
// again, without the window system having to give the focus back.
TEST(Pointeur, LHorlogeRepartAuRetourDeLEditeur) {
    Banc banc({niveau("Court", "C", 5, {100, 200, 0, 255}, {300, 20, 0}, {{300, 200, 0}})});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer();
    jeu.ChargeNiveau(1);
    TfrmEditeur& e = ouvrirEditeur(banc);
    EXPECT_FALSE(jeu.modele().horlogeEnMarche());
    banc.dialogues().scripter({{true, {}}}); // "Quitter l'éditeur": Yes
    e.mnuQuitter->trigger();
    ASSERT_FALSE(e.isVisible());
    EXPECT_TRUE(jeu.modele().horlogeEnMarche());
    banc.dialogues().scripter({{false, {}}});
    jeu.avancer(5000);
    ASSERT_EQ(banc.dialogues().boites().size(), 1u) << "the level can be lost on time";
    EXPECT_EQ(banc.dialogues().boites()[0].titre, QStringLiteral("Perdu"));
}

} // namespace
} // namespace brivanto::test
