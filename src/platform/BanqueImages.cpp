/*
 * Loads a picture at its first request and serves later ones from a hash. Size queries take the
 * same path, so they meet the same checks.
 */
#include "platform/BanqueImages.h"

#include <QFileInfo>
#include <QImageReader>

namespace brivanto {

const QImage& BanqueImages::image(const QString& nom) {
    auto it = images_.constFind(nom);
    if (it != images_.constEnd())
        return *it;
    const QString chemin = repertoire_ + nom;
    const std::filesystem::path nomFichier = chemin.toStdString();
    QImageReader lecteur(chemin);
    // The size its header claims is judged before any pixel is read.
    const QSize annoncee = lecteur.size();
    if (annoncee.isValid())
        verifierTaillePiece(nomFichier, {annoncee.width(), annoncee.height()});
    const QImage image = lecteur.read();
    if (image.isNull())
        throw ErreurImage(nomFichier, QFileInfo::exists(chemin) ? "ce n'est pas une image lisible"
                                                                : "fichier introuvable");
    // Checked again on the decoded picture, since a format may announce no size beforehand.
    verifierTaillePiece(nomFichier, {image.width(), image.height()});
    // The reference points into the hash: loading another picture may move it, so it must not be
    // held across such a call.
    return *images_.insert(nom, image.convertToFormat(QImage::Format_RGB32));
}

TailleImage BanqueImages::taille(const std::string& nom) {
    const QImage& i = image(QString::fromStdString(nom));
    return {i.width(), i.height()};
}

} // namespace brivanto
