#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace brivanto::images {

struct Sortie {
    QString chemin; // relative to the folder it is written into
    QImage image;
};

// The piece pictures the game loads from its "images" folder, saved as BMP.
std::vector<Sortie> imagesDuJeu();

// The pictures compiled into the program as resources, saved as PNG.
std::vector<Sortie> imagesRessources();

// The program's icon for the desktop's menus, in the sizes of the icon theme's folders
// ("48x48/apps/brivanto.png"), saved as PNG.
std::vector<Sortie> iconesBureau();

} // namespace brivanto::images
