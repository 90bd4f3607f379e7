#include "platform/BanqueImages.h"

namespace brivanto {

ErreurImage::ErreurImage(const QString& chemin)
    : std::runtime_error(
          QStringLiteral("Impossible de charger l'image\n%1").arg(chemin).toUtf8().toStdString()) {}

const QImage& BanqueImages::image(const QString& nom) {
    auto it = images_.constFind(nom);
    if (it != images_.constEnd())
        return *it;
    const QString chemin = repertoire_ + nom;
    QImage image(chemin);
    if (image.isNull())
        throw ErreurImage(chemin);
    return *images_.insert(nom, image.convertToFormat(QImage::Format_RGB32));
}

} // namespace brivanto
