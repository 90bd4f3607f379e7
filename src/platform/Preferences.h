#pragma once
// What the game remembers from one run to the next, in the player's configuration folder: the
// sound options, and for each level file the levels the player has reached and won.

#include <QSet>
#include <QSettings>
#include <QString>

namespace brivanto {

class Preferences {
public:
    // `fichier`: the settings file (INI). The program uses the user's configuration folder;
    // a test, a file of its own.
    explicit Preferences(const QString& fichier);
    // The settings file the program uses: ~/.config/brivanto/brivanto.conf or its XDG place.
    static QString fichierParDefaut();

    bool musique() const;
    void setMusique(bool v);
    bool bruitages() const;
    void setBruitages(bool v);

    // Levels of the level file `fichierNiveaux`, by number from 1.
    QSet<int> niveauxAtteints(const QString& fichierNiveaux) const;
    QSet<int> niveauxGagnes(const QString& fichierNiveaux) const;
    void noterAtteint(const QString& fichierNiveaux, int niveau);
    void noterGagne(const QString& fichierNiveaux, int niveau);

private:
    QSet<int> lire(const QString& fichierNiveaux, const char* quoi) const;
    void ajouter(const QString& fichierNiveaux, const char* quoi, int niveau);

    mutable QSettings reglages_;
};

} // namespace brivanto
