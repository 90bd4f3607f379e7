/*
 * Stores options, recent level sets and level progress in an INI file through QSettings, behind a
 * table in memory of what this run has written. The public getters and setters choose a key and
 * convert the value; lire and ecrire do the access. A value enters the table before the file is
 * tried, so it reads back in this run even when the file refuses it. Failures, including a file
 * ruled out by the constructor, end in echec, which speaks once. Progress sits under a group
 * derived from the level file's path.
 */
#include "platform/Preferences.h"

#include "platform/Chemins.h"

#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>

namespace brivanto {

namespace {

// One group per level file, named from its full path (a path's '/' would nest groups).
QString groupe(const std::filesystem::path& fichierNiveaux) {
    // Made absolute and normalised by text alone, so "a/../b/x" and "b/x" share one group while a
    // symbolic link and its target do not. If the absolute path cannot be had, the path as given
    // is used.
    std::error_code erreur;
    std::filesystem::path chemin = std::filesystem::absolute(fichierNiveaux, erreur);
    if (erreur)
        chemin = fichierNiveaux;
    // The path's bytes are encoded, not its text, so a name that is not valid text keeps its own
    // group. The URL alphabet puts '-' and '_' where plain Base64 has '+' and '/'.
    const QByteArray octets = QByteArray::fromStdString(chemin.lexically_normal().native());
    return QStringLiteral("progression/") +
           QString::fromLatin1(
               octets.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Said after every reason the settings cannot be kept.
QString suite() {
    return Preferences::tr(
        "\nLa partie continue, mais les progrès et les options de cette partie ne seront pas "
        "gardés pour la prochaine fois.");
}

} // namespace

Preferences::Preferences(const std::filesystem::path& fichier, const QString& variable)
    : fichier_(fichier) {
    // Qt reads the file whole, and holds it several times over in memory: what it may read is
    // bounded first. A pipe or a device would never end. (A folder in its place is only a file
    // that cannot be written, said at the first write.)
    using std::filesystem::file_type;
    // A missing file passes, as on a first run. A type that cannot be determined is refused, and
    // so is a size that cannot be read: file_size then returns the largest uintmax_t, which is
    // over the limit. A file of exactly 1048576 bytes is still accepted.
    std::error_code erreur;
    const file_type sorte = std::filesystem::status(fichier, erreur).type();
    if (sorte != file_type::not_found && sorte != file_type::directory &&
        (sorte != file_type::regular ||
         std::filesystem::file_size(fichier, erreur) > TailleMaxReglages)) {
        // Stored rather than signalled, since nothing can be connected to an object still being
        // built; ecrire passes it to echec. reglages_ stays null, which keeps the other methods
        // away from the file.
        sansFichier_ = tr("Les progrès et les options ne peuvent pas être gardés : le fichier "
                          "« %1 » n'est pas un fichier de réglages de %2 Mo au plus ; il n'est "
                          "ni lu ni modifié.")
                           .arg(cheminLisible(fichier))
                           .arg(TailleMaxReglages / (1024 * 1024)) +
                       suite();
        return;
    }
    if (const std::optional<QString> chemin = cheminPourQt(fichier)) {
        reglages_ = std::make_unique<QSettings>(*chemin, QSettings::IniFormat);
        return;
    }
    // An empty variable means the folder came from Qt's standard locations, so the message has no
    // variable to name.
    const QString origine = variable.isEmpty()
                                ? tr("Le dossier de configuration")
                                : tr("Le dossier donné par la variable %1").arg(variable);
    sansFichier_ = tr("Les progrès et les options ne peuvent pas être gardés : %1 "
                      "(« %2 ») contient des caractères qu'un nom de fichier ne "
                      "peut pas avoir ici.")
                       .arg(origine, cheminLisible(fichier.parent_path())) +
                   suite();
}

// Tries XDG_CONFIG_HOME, then HOME, then Qt's own answer. An unset variable becomes an empty path,
// which is not absolute, so unset, empty and relative values all fall through to the next choice.
EmplacementPreferences Preferences::emplacementParDefaut() {
    const auto variable = [](const char* nom) -> std::string {
        const char* v = std::getenv(nom);
        return v ? v : "";
    };
    const std::filesystem::path xdg = variable("XDG_CONFIG_HOME");
    if (xdg.is_absolute())
        return {xdg / "brivanto" / "brivanto.conf", QStringLiteral("XDG_CONFIG_HOME")};
    const std::filesystem::path home = variable("HOME");
    if (home.is_absolute())
        return {home / ".config" / "brivanto" / "brivanto.conf", QStringLiteral("HOME")};
    return {cheminDeQt(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       QStringLiteral("/brivanto/brivanto.conf")),
            {}};
}

// The table comes first because it holds this run's latest value, which the file may have refused;
// without a file, what was not written in this run gives the default.
QVariant Preferences::lire(const QString& cle, const QVariant& defaut) const {
    const auto it = enMemoire_.constFind(cle);
    if (it != enMemoire_.constEnd())
        return *it;
    return reglages_ ? reglages_->value(cle, defaut) : defaut;
}

void Preferences::ecrire(const QString& cle, const QVariant& valeur) {
    enMemoire_.insert(cle, valeur);
    if (!reglages_) {
        echec(sansFichier_);
        return;
    }
    reglages_->setValue(cle, valeur);
    // Written at once, so that a failure is known while the player can still be told.
    reglages_->sync();
    if (reglages_->status() != QSettings::NoError)
        echec(tr("Les progrès et les options ne peuvent pas être gardés : le "
                 "fichier « %1 » ne peut pas être écrit.")
                  .arg(cheminLisible(fichier_)) +
              suite());
}

// The first message stays in probleme_ for the life of the object; later failures change nothing.
// It is set before the signal, so a slot that calls probleme() already finds it.
void Preferences::echec(const QString& message) {
    if (dit_)
        return;
    dit_ = true;
    probleme_ = message;
    emit ecritureImpossible(message);
}

bool Preferences::musique() const {
    return lire(QStringLiteral("sons/musique"), true).toBool();
}

void Preferences::setMusique(bool v) {
    ecrire(QStringLiteral("sons/musique"), v);
}

bool Preferences::bruitages() const {
    return lire(QStringLiteral("sons/bruitages"), true).toBool();
}

void Preferences::setBruitages(bool v) {
    ecrire(QStringLiteral("sons/bruitages"), v);
}

// A stored code that langueDuCode gives no language for falls back to French instead of failing.
Langue Preferences::langue() const {
    const QString code = lire(QStringLiteral("options/langue"), QString()).toString();
    return langueDuCode(code.toStdString()).value_or(Langue::Francais);
}

void Preferences::setLangue(Langue langue) {
    ecrire(QStringLiteral("options/langue"), QString::fromLatin1(codeLangue(langue)));
}

std::vector<std::filesystem::path> Preferences::jeuxRecents() const {
    std::vector<std::filesystem::path> jeux;
    for (const QVariant& v : lire(QStringLiteral("jeux/recents"), {}).toList()) {
        // A relative path (settings written by hand or by another program) names no file of
        // its own, whatever folder the game starts in: left out, and gone at the next noting.
        const std::filesystem::path jeu = v.toByteArray().toStdString();
        if (jeu.is_absolute() && jeux.size() < MaxJeuxRecents)
            jeux.push_back(jeu);
    }
    return jeux;
}

void Preferences::noterJeuOuvert(const std::filesystem::path& jeu) {
    // Kept as bytes: a path need not be text.
    QVariantList jeux{QByteArray::fromStdString(jeu.native())};
    // The set just opened leads, and its old entry is skipped so that it moves up instead of
    // appearing twice. From A B C D E, opening C gives C A B D E; opening F gives F A B C D, and E
    // drops out.
    for (const std::filesystem::path& autre : jeuxRecents())
        if (autre != jeu && jeux.size() < MaxJeuxRecents)
            jeux.append(QByteArray::fromStdString(autre.native()));
    ecrire(QStringLiteral("jeux/recents"), jeux);
}

// The list is rebuilt from the filtered one and written back even if the set was not in it.
void Preferences::oublierJeu(const std::filesystem::path& jeu) {
    QVariantList jeux;
    for (const std::filesystem::path& autre : jeuxRecents())
        if (autre != jeu)
            jeux.append(QByteArray::fromStdString(autre.native()));
    ecrire(QStringLiteral("jeux/recents"), jeux);
}

QStringList Preferences::liste(const std::filesystem::path& fichierNiveaux,
                               const char* quoi) const {
    // Keys have the form progression/<encoded path>/<quoi>; an absent one gives an empty list.
    return lire(groupe(fichierNiveaux) + QLatin1Char('/') + QLatin1String(quoi), {}).toStringList();
}

// Entries that are not whole numbers from 1 up are dropped and duplicates merge: "3", "x", "0",
// "3" gives just 3.
QSet<int> Preferences::numeros(const std::filesystem::path& fichierNiveaux,
                               const char* quoi) const {
    QSet<int> niveaux;
    for (const QString& n : liste(fichierNiveaux, quoi)) {
        bool ok = false;
        const int niveau = n.toInt(&ok);
        if (ok && niveau > 0)
            niveaux.insert(niveau);
    }
    return niveaux;
}

// A key already present returns before ecrire, so noting a level again costs no disk write.
// Sorting makes the stored list independent of the order in which levels were played.
void Preferences::ajouter(const std::filesystem::path& fichierNiveaux, const char* quoi,
                          const QString& cle) {
    QStringList cles = liste(fichierNiveaux, quoi);
    if (cles.contains(cle))
        return;
    cles.append(cle);
    cles.sort();
    ecrire(groupe(fichierNiveaux) + QLatin1Char('/') + QLatin1String(quoi), cles);
}

QSet<QString> Preferences::clesAtteintes(const std::filesystem::path& fichierNiveaux) const {
    // Named first because both iterators must come from the same list; two calls to liste would
    // give two separate ones.
    const QStringList l = liste(fichierNiveaux, "atteintes");
    return {l.begin(), l.end()};
}

QSet<QString> Preferences::clesGagnees(const std::filesystem::path& fichierNiveaux) const {
    const QStringList l = liste(fichierNiveaux, "gagnees");
    return {l.begin(), l.end()};
}

void Preferences::noterAtteint(const std::filesystem::path& fichierNiveaux, const QString& cle) {
    ajouter(fichierNiveaux, "atteintes", cle);
}

void Preferences::noterGagne(const std::filesystem::path& fichierNiveaux, const QString& cle) {
    ajouter(fichierNiveaux, "gagnees", cle);
}

// "atteints" and "gagnes" hold level numbers, "atteintes" and "gagnees" hold level keys. One
// letter separates the names, and mixing them up would lose progress.
QSet<int> Preferences::anciensAtteints(const std::filesystem::path& fichierNiveaux) const {
    return numeros(fichierNiveaux, "atteints");
}

QSet<int> Preferences::anciensGagnes(const std::filesystem::path& fichierNiveaux) const {
    return numeros(fichierNiveaux, "gagnes");
}

void Preferences::oublierAnciens(const std::filesystem::path& fichierNiveaux) {
    for (const char* quoi : {"atteints", "gagnes"}) {
        const QString cle = groupe(fichierNiveaux) + QLatin1Char('/') + QLatin1String(quoi);
        // lire looks in memory before the file, so a copy left here would still be returned after
        // the file's own is removed.
        enMemoire_.remove(cle);
        // Checked first so that nothing is synced when there are no old numbers, the usual case
        // once they are converted.
        if (reglages_ && reglages_->contains(cle)) {
            reglages_->remove(cle);
            reglages_->sync();
        }
    }
}

} // namespace brivanto
