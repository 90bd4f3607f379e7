/*
 * Keeps the sound options and the player's progress in one INI file through a single QSettings
 * object. Progress is two lists per level file, reached and won, under a group derived from that
 * file's path. Reads go through lire() and additions through ajouter(), which must build the same
 * key. Nothing is cached here, so each query asks QSettings again.
 */
#include "platform/Preferences.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace brivanto {

namespace {

// One group per level file, named from its full path (a path's '/' would nest groups).
QString groupe(const QString& fichierNiveaux) {
    // A relative path is resolved against the working directory, so a level file that is moved or
    // renamed starts with empty progress.
    const QString chemin = QFileInfo(fichierNiveaux).absoluteFilePath();
    // The URL-safe alphabet has no '/', so "/a" gives the single group "progression/L2E".
    return QStringLiteral("progression/") +
           QString::fromLatin1(chemin.toUtf8().toBase64(QByteArray::Base64UrlEncoding |
                                                        QByteArray::OmitTrailingEquals));
}

} // namespace

Preferences::Preferences(const QString& fichier) : reglages_(fichier, QSettings::IniFormat) {}

QString Preferences::fichierParDefaut() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/brivanto/brivanto.conf");
}

bool Preferences::musique() const {
    return reglages_.value(QStringLiteral("sons/musique"), true).toBool();
}

void Preferences::setMusique(bool v) {
    reglages_.setValue(QStringLiteral("sons/musique"), v);
}

bool Preferences::bruitages() const {
    return reglages_.value(QStringLiteral("sons/bruitages"), true).toBool();
}

void Preferences::setBruitages(bool v) {
    reglages_.setValue(QStringLiteral("sons/bruitages"), v);
}

QSet<int> Preferences::lire(const QString& fichierNiveaux, const char* quoi) const {
    QSet<int> niveaux;
    const QStringList liste =
        reglages_.value(groupe(fichierNiveaux) + QLatin1Char('/') + QLatin1String(quoi))
            .toStringList();
    // A missing key gives an empty set; entries that are not positive integers are skipped, so
    // "3", "x", "0" yields {3}.
    for (const QString& n : liste) {
        bool ok = false;
        const int niveau = n.toInt(&ok);
        if (ok && niveau > 0)
            niveaux.insert(niveau);
    }
    return niveaux;
}

void Preferences::ajouter(const QString& fichierNiveaux, const char* quoi, int niveau) {
    QSet<int> niveaux = lire(fichierNiveaux, quoi);
    if (niveaux.contains(niveau))
        return;
    niveaux.insert(niveau);
    // QSet has no defined order; sorting as numbers puts 2 before 10.
    QList<int> tries(niveaux.begin(), niveaux.end());
    std::sort(tries.begin(), tries.end());
    QStringList liste;
    for (int n : tries)
        liste << QString::number(n);
    reglages_.setValue(groupe(fichierNiveaux) + QLatin1Char('/') + QLatin1String(quoi), liste);
    // Progress is written out at once, whereas the sound options wait for QSettings' own saving.
    reglages_.sync();
}

QSet<int> Preferences::niveauxAtteints(const QString& fichierNiveaux) const {
    return lire(fichierNiveaux, "atteints");
}

QSet<int> Preferences::niveauxGagnes(const QString& fichierNiveaux) const {
    return lire(fichierNiveaux, "gagnes");
}

void Preferences::noterAtteint(const QString& fichierNiveaux, int niveau) {
    ajouter(fichierNiveaux, "atteints", niveau);
}

void Preferences::noterGagne(const QString& fichierNiveaux, int niveau) {
    ajouter(fichierNiveaux, "gagnes", niveau);
}

} // namespace brivanto
