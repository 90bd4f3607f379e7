// Draws every picture of the game: the piece bitmaps of the "images" folder, the pictures
// built into the program as resources and the icons the desktop shows.
#include "Catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

bool ecrit(const QString& dossier, const std::vector<brivanto::images::Sortie>& sorties,
           const char* format) {
    for (const auto& sortie : sorties) {
        const QString chemin = QDir(dossier).filePath(sortie.chemin);
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        // BMP pictures are opaque; 32-bit RGB is saved as a 24-bit bitmap.
        const QImage image = QByteArray(format) == "BMP"
                                 ? sortie.image.convertToFormat(QImage::Format_RGB32)
                                 : sortie.image.convertToFormat(QImage::Format_ARGB32);
        if (!image.save(chemin, format)) {
            std::fprintf(stderr, "brivanto-images : impossible d'écrire %s\n", qPrintable(chemin));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Usage : brivanto-images <dossier des images> "
                             "<dossier des ressources> <dossier des icônes>\n");
        return 2;
    }
    const QString images = QString::fromLocal8Bit(argv[1]);
    const QString ressources = QString::fromLocal8Bit(argv[2]);
    const QString icones = QString::fromLocal8Bit(argv[3]);
    if (!ecrit(images, brivanto::images::imagesDuJeu(), "BMP") ||
        !ecrit(ressources, brivanto::images::imagesRessources(), "PNG") ||
        !ecrit(icones, brivanto::images::iconesBureau(), "PNG"))
        return 1;
    return 0;
}
