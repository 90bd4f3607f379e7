/*
 * Lists the pictures to produce, each as a relative path paired with its drawn image. The three
 * functions are independent and keep no state. Nothing is saved here: the caller writes the files.
 */
#include "Catalogue.h"

#include "Cible.h"
#include "Curseurs.h"
#include "Emetteur.h"
#include "Explosion.h"
#include "Icone.h"
#include "Obstacles.h"
#include "Palette.h"

namespace brivanto::images {

std::vector<Sortie> imagesDuJeu() {
    std::vector<Sortie> sorties;
    // File names count from 1 while the drawing functions count from 0, so quarter 0 becomes
    // Laser1.bmp.
    for (int quart = 0; quart < 4; ++quart)
        sorties.push_back({QString("Laser%1.bmp").arg(quart + 1), dessineEmetteur(40, quart)});
    for (int sorte = 0; sorte < 3; ++sorte)
        sorties.push_back({QString("cible%1.bmp").arg(sorte + 1), dessineCible(sorte)});
    for (int sorte = 0; sorte < 2; ++sorte)
        sorties.push_back({QString("Obs%1.bmp").arg(sorte + 1), dessineObstacle(sorte)});
    // Numbers are padded to two digits, from expl02.bmp to expl21.bmp.
    for (int numero = 2; numero <= 21; ++numero)
        sorties.push_back(
            {QString("expl%1.bmp").arg(numero, 2, 10, QChar('0')), dessineExplosion(numero)});
    return sorties;
}

std::vector<Sortie> imagesRessources() {
    std::vector<Sortie> sorties;
    for (const Curseur& curseur : curseurs())
        sorties.push_back({"curseurs/" + curseur.nom + ".png", dessineCurseur(curseur)});
    for (const int cote : {16, 32, 48, 256})
        sorties.push_back({QString("icone/brivanto%1.png").arg(cote), dessineIcone(cote)});
    // Each button gives two files of the same name, the inactive one in its own subfolder.
    for (const BoutonPalette& bouton : boutonsPalette()) {
        sorties.push_back({"palette/" + bouton.nom + ".png", dessineBouton(bouton, 20)});
        sorties.push_back(
            {"palette/inactif/" + bouton.nom + ".png", dessineBoutonInactif(bouton, 16)});
    }
    // The laser dialog's buttons: the emitter on black, which the dialog keys out.
    for (int quart = 0; quart < 4; ++quart)
        sorties.push_back(
            {QString("choixlaser/laser%1.png").arg(quart + 1), dessineEmetteur(41, quart)});
    return sorties;
}

std::vector<Sortie> iconesBureau() {
    std::vector<Sortie> sorties;
    // One `arg` call fills both %1 marks, so 48 gives 48x48/apps/brivanto.png.
    for (const int cote : {16, 32, 48, 64, 128, 256})
        sorties.push_back({QString("%1x%1/apps/brivanto.png").arg(cote), dessineIcone(cote)});
    return sorties;
}

} // namespace brivanto::images
