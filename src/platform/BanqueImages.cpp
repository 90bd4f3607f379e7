#include "platform/BanqueImages.h"

#include "core/FichierNiveaux.h"

#include <QBuffer>
#include <QImageReader>

namespace brivanto {

namespace {

// The largest piece picture: 1024 x 1024 pixels of 32 bits, with room for its headers.
constexpr std::size_t TailleMaxImage =
    std::size_t(CoteMaxImagePiece) * CoteMaxImagePiece * 4 + 4096;

// The reasons a picture is refused, in the words of the core's (Bmp.h).
constexpr const char* Contexte = "BanqueImages";

Phrase illisible() {
    return Phrase(Contexte, PHRASE("BanqueImages", "ce n'est pas une image lisible"));
}

} // namespace

const QImage& BanqueImages::image(const QString& nom) {
    auto it = images_.constFind(nom);
    if (it != images_.constEnd())
        return *it;
    // The bytes are read here, not by Qt: the folder's path may hold bytes Qt's text cannot.
    const std::filesystem::path chemin = repertoire_ / nom.toStdString();
    Octets octets;
    try {
        octets = lireFichier(chemin, TailleMaxImage);
    } catch (const ErreurNiveaux& e) {
        throw ErreurImage(chemin,
                          e.sorte() == ErreurNiveaux::Sorte::Introuvable
                              ? Phrase(Contexte, PHRASE("BanqueImages", "fichier introuvable"))
                              : illisible());
    }
    // A BMP is judged by the core's rule first: its size, and every pixel there.
    if (octets.size() >= 2 && octets[0] == 'B' && octets[1] == 'M')
        tailleBmp(octets.data(), octets.size(), octets.size(), chemin);
    QByteArray donnees(reinterpret_cast<const char*>(octets.data()),
                       static_cast<qsizetype>(octets.size()));
    QBuffer tampon(&donnees);
    QImageReader lecteur(&tampon);
    // The size its header claims is judged before any pixel is read.
    const QSize annoncee = lecteur.size();
    if (annoncee.isValid())
        verifierTaillePiece(chemin, {annoncee.width(), annoncee.height()});
    const QImage image = lecteur.read();
    if (image.isNull())
        throw ErreurImage(chemin, illisible());
    verifierTaillePiece(chemin, {image.width(), image.height()});
    return *images_.insert(nom, image.convertToFormat(QImage::Format_RGB32));
}

TailleImage BanqueImages::taille(const std::string& nom) {
    const QImage& i = image(QString::fromStdString(nom));
    return {i.width(), i.height()};
}

} // namespace brivanto
