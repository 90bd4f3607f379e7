// A BMP file from anywhere. Refused with ErreurImage, or a size a piece picture can have; with
// pieces of that size on the board and at the far corner of the coordinates a level can hold, the
// beam's arithmetic stays defined (the sanitizers watch it).

#include "exiger.h"

#include "core/Bmp.h"
#include "core/Rayon.h"

#include <cstdint>

using namespace brivanto;
using fuzz::exiger;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    TailleImage t;
    try {
        t = tailleBmp(donnees, taille, taille, "essai.bmp");
    } catch (const ErreurImage&) {
        return 0;
    }
    exiger(t.largeur >= 1 && t.largeur <= CoteMaxImagePiece && t.hauteur >= 1 &&
               t.hauteur <= CoteMaxImagePiece,
           "une taille admise est celle d'une pièce possible");

    const int bout = 65535; // the largest coordinate a level holds
    const Boite obstacles[] = {{bout, bout, t.largeur, t.hauteur, true},
                               {700, 100, t.largeur, t.hauteur, true}};
    const MiroirRayon miroirs[] = {{{bout, 0, t.largeur, t.hauteur, true}, 45},
                                   {{600, 300, t.largeur, t.hauteur, true}, 135}};
    GeometriePlateau plateau;
    plateau.largeur = 800;
    plateau.hauteur = 600;
    plateau.laser = {bout, bout, t.largeur, t.hauteur, true};
    plateau.cible = {100, 300, t.largeur, t.hauteur, true};
    plateau.miroirs = miroirs;
    plateau.nbMiroirs = 2;
    plateau.obstacles = obstacles;
    plateau.nbObstacles = 2;
    TraceRayon trace;
    for (int angle : {0, 90, 180, 270})
        tracerRayon(plateau, 400, 300, angle, trace);
    return 0;
}
