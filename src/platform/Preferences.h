#pragma once
// What the game remembers from one run to the next, in the player's configuration folder: the
// sound options, and for each level file the levels the player has reached and won. Every
// write is checked: when the settings cannot be kept (the file or its folder cannot be written,
// or its path is one Qt cannot carry), the game goes on with them in memory, and says so once.

#include "core/Langue.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <filesystem>
#include <memory>
#include <vector>

namespace brivanto {

// Where the settings go, and the environment variable that gave the folder ("HOME"...).
struct EmplacementPreferences {
    std::filesystem::path fichier;
    QString variable;
};

class Preferences : public QObject {
    Q_OBJECT
public:
    // The most the settings file may hold to be read: room for the progress of some four
    // hundred sets of sixty levels played through, where a player keeps a handful. Anything
    // longer, or anything but a plain file, is neither read nor written.
    static constexpr std::uintmax_t TailleMaxReglages = 1024 * 1024;

    // `variable` names where the path came from, for the message when Qt cannot carry it.
    explicit Preferences(const std::filesystem::path& fichier, const QString& variable = {});
    // ~/.config/brivanto/brivanto.conf, or under $XDG_CONFIG_HOME, from the environment's own
    // bytes.
    static EmplacementPreferences emplacementParDefaut();

    bool musique() const;
    void setMusique(bool v);
    bool bruitages() const;
    void setBruitages(bool v);
    // The language chosen in Options › Langue; a new profile speaks French, whatever the
    // system's locale.
    Langue langue() const;
    void setLangue(Langue langue);

    // The level sets opened last, the latest first, as absolute paths; at most MaxJeuxRecents.
    static constexpr int MaxJeuxRecents = 5;
    std::vector<std::filesystem::path> jeuxRecents() const;
    void noterJeuOuvert(const std::filesystem::path& jeu);
    // A set that can no longer be opened leaves the list.
    void oublierJeu(const std::filesystem::path& jeu);

    // Levels of the level file `fichierNiveaux` reached and won, by key (cleNiveau).
    QSet<QString> clesAtteintes(const std::filesystem::path& fichierNiveaux) const;
    QSet<QString> clesGagnees(const std::filesystem::path& fichierNiveaux) const;
    void noterAtteint(const std::filesystem::path& fichierNiveaux, const QString& cle);
    void noterGagne(const std::filesystem::path& fichierNiveaux, const QString& cle);

    // What earlier versions kept, by number from 1, until it has been read into keys.
    QSet<int> anciensAtteints(const std::filesystem::path& fichierNiveaux) const;
    QSet<int> anciensGagnes(const std::filesystem::path& fichierNiveaux) const;
    void oublierAnciens(const std::filesystem::path& fichierNiveaux);

    // Why nothing can be kept, in French; empty while writes succeed.
    const QString& probleme() const { return probleme_; }

signals:
    // The settings cannot be kept: told once, at the first write that fails.
    void ecritureImpossible(const QString& message);

private:
    QVariant lire(const QString& cle, const QVariant& defaut) const;
    void ecrire(const QString& cle, const QVariant& valeur);
    QStringList liste(const std::filesystem::path& fichierNiveaux, const char* quoi) const;
    QSet<int> numeros(const std::filesystem::path& fichierNiveaux, const char* quoi) const;
    void ajouter(const std::filesystem::path& fichierNiveaux, const char* quoi, const QString& cle);
    void echec(const QString& message);

    std::unique_ptr<QSettings> reglages_; // none when Qt cannot carry the file's path
    QHash<QString, QVariant> enMemoire_;  // what was written, kept for this run in any case
    std::filesystem::path fichier_;
    QString probleme_;
    QString sansFichier_; // the reason there is no file, told at the first write
    bool dit_ = false;
};

} // namespace brivanto
