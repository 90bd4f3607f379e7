#include "platform/BanqueImages.h"

#include <QFileInfo>

namespace brivanto {

const QImage& BanqueImages::image(const QString& nom) {
    auto it = images_.constFind(nom);
    if (it != images_.constEnd())
        return *it;
    const QString chemin = repertoire_ + nom;
    QImage image(chemin);
    if (image.isNull())
        throw ErreurImage(chemin.toStdString(), QFileInfo::exists(chemin)
                                                    ? "ce n'est pas une image lisible"
                                                    : "fichier introuvable");
    return *images_.insert(nom, image.convertToFormat(QImage::Format_RGB32));
}

TailleImage BanqueImages::taille(const std::string& nom) {
    const QImage& i = image(QString::fromStdString(nom));
    return {i.width(), i.height()};
}

} // namespace brivanto
