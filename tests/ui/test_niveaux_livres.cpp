// Every level shipped with the game is played to its win on the real play window: the solver
// gives the moves, the pieces' own handlers make them, and the time the solver counts passes
// on the window's clock.

#include "Banc.h"

#include "core/Angles.h"

#include "core/FichierNiveaux.h"
#include "core/Miroir.h"
#include "core/Plateau.h"
#include "core/Regles.h"
#include "core/Solveur.h"
#include "game/TfrmBrivanto.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

Octets niveauxLivres() {
    return lireFichier(BRIVANTO_NIVEAUX_LIVRES);
}

// Drags the mirror round to `angle` in 5-degree steps, the pointer 60 pixels from its centre,
// as a player does: the reflecting face follows the turn.
void tournerALaSouris(TMiroir* m, int angle) {
    while (m->Angle() != angle) {
        const int ecart = normaliserAngle(angle - m->Angle());
        const int vise = (m->Angle() + (ecart <= 180 ? 5 : 355)) % 360;
        const double a = vise * M_PI / 180.0;
        const int avant = m->Angle();
        m->UMouseMove(BoutonGauche, static_cast<int>(std::floor(20.5 + 60 * std::cos(a))),
                      static_cast<int>(std::floor(20.5 - 60 * std::sin(a))));
        ASSERT_NE(m->Angle(), avant) << "the drag must turn the mirror towards " << vise;
    }
}

TEST(NiveauxLivres, ChacunSeGagneSurLaFenetreDeJeu) {
    const Octets octets = niveauxLivres();
    const int nombre = nombreNiveaux(octets);
    ASSERT_GT(nombre, 0);
    Banc banc({});
    banc.ecrireNiveaux(octets);
    TfrmBrivanto& jeu = banc.fenetreJeu();
    banc.programme().demarrer();
    ASSERT_GE(nombre, 60);

    for (int k = 1; k <= nombre; ++k) {
        SCOPED_TRACE("niveau " + std::to_string(k));
        const Niveau niveau = lireNiveau(octets, k);
        // The solver plays on the board the player has, whatever the window's size.
        const ResultatSolveur solution =
            resoudre(niveau, lireTaillesPieces(banc.dossier().toStdString(), niveau),
                     LargeurPlateau, HauteurPlateau);
        ASSERT_TRUE(solution.resoluble);

        banc.dialogues().scripter({{false, {}}});
        jeu.ChargeNiveau(k);
        ASSERT_EQ(jeu.NumNiveau(), k);
        for (const EtapeSolution& etape : solution.etapes) {
            for (const ReglageMiroir& r : etape.miroirs)
                tournerALaSouris(miroir(jeu, r.miroir), r.angle);
            // The clocks run while the player works and while the beam burns: each brick goes
            // two seconds after the beam reaches it, and the beam goes on at that instant.
            jeu.avancer(1000 * etape.secondesJoueur);
            ASSERT_TRUE(banc.dialogues().boites().empty()) << "no loss while turning";
            laser(jeu)->UserClick();
            ASSERT_TRUE(laser(jeu)->Actif());
            jeu.avancer(IntervalleDessinMs);
            for (int o : etape.obstaclesDetruits) {
                ASSERT_EQ(jeu.DernierTir(), rrObstacle);
                ASSERT_EQ(jeu.ObstacleTouche(), o);
                jeu.avancer(SecondesExplosion * 1000);
            }
            if (!etape.gagnante) {
                ASSERT_TRUE(banc.dialogues().boites().empty()) << "no loss on the way";
                laser(jeu)->UserClick();
            }
        }
        // The win: the next-level question (answered No here), or the final message.
        ASSERT_EQ(jeu.DernierTir(), rrCible);
        ASSERT_FALSE(banc.dialogues().boites().empty());
        const BoiteMessage& b = banc.dialogues().boites().front();
        if (k < nombre)
            EXPECT_EQ(b.titre, QStringLiteral("Niveau suivant"));
        else
            EXPECT_EQ(b.genre, BoiteMessage::Genre::Information);
        laser(jeu)->ChangeActif(false);
    }
}

} // namespace
} // namespace brivanto::test
