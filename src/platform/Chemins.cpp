/*
 * Converts paths between raw bytes and Qt text. cheminPourQt tests the round trip and refuses a
 * lossy one; cheminLisible skips that test, so its text may not lead back to the file.
 */
#include "platform/Chemins.h"

#include <QFile>

namespace brivanto {

std::optional<QString> cheminPourQt(const std::filesystem::path& chemin) {
    const QByteArray octets = QByteArray::fromStdString(chemin.native());
    const QString texte = QFile::decodeName(octets);
    if (QFile::encodeName(texte) != octets)
        return std::nullopt;
    return texte;
}

QString cheminLisible(const std::filesystem::path& chemin) {
    return QFile::decodeName(QByteArray::fromStdString(chemin.native()));
}

std::filesystem::path cheminDeQt(const QString& chemin) {
    return QFile::encodeName(chemin).toStdString();
}

} // namespace brivanto
