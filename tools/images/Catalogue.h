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

} // namespace brivanto::images
