#pragma once
// The pictures of the pieces, read from the program's folder once and kept: an explosion frame
// is shown every 100 ms and need not be read from disk each time.

#include "core/Bmp.h"
#include "core/TaillesPieces.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <filesystem>

namespace brivanto {

class BanqueImages : public SourceTailles {
public:
    explicit BanqueImages(std::filesystem::path repertoire) : repertoire_(std::move(repertoire)) {}

    // `nom` is relative to the program's folder, with '/' and its exact letter case
    // ("images/Obs1.bmp"). Throws ErreurImage (of the core) when the file cannot be read as a
    // picture, or is a BMP the core's reader refuses (a size no piece picture can have, pixels
    // missing or cut short): the game and the level tool judge a picture alike.
    const QImage& image(const QString& nom);
    // The size of a picture, which is then loaded and kept.
    TailleImage taille(const std::string& nom) override;

private:
    std::filesystem::path repertoire_;
    QHash<QString, QImage> images_;
};

} // namespace brivanto
