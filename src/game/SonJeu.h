#pragma once
// The play window's sound: its three players, the tune looped while "&Musique" is ticked, and
// the effects, each a file of the sons folder, played while "&Bruitages" is ticked. The two
// check marks stay the one place the options live; this reads them.

#include "core/ModeleJeu.h"

#include <QString>
#include <filesystem>

class QAction;
class QObject;

namespace brivanto {

class LecteurMedia;
class SystemeSon;

class SonJeu {
public:
    SonJeu(SystemeSon& son, std::filesystem::path repertoire, const QAction& musique,
           const QAction& bruitages, QObject* parent);

    // The tune, the effects, and the mirror's click (opened once for the whole run: if it
    // cannot be opened, the window cannot be made).
    LecteurMedia* const midi;
    LecteurMedia* const wav;
    LecteurMedia* const miroir;

    void demarrerMusique();
    // The music option has changed: the tune starts, or stops at once.
    void suivreMusique();
    // The effects option has changed: unticked, an effect under way is cut off.
    void suivreBruitages();
    // The tune has ended: it starts over while the music is on.
    void finDeLAir();
    // A sound of the game; those the game waits for (the breaking emitter, a level's start)
    // hold the thread until they end.
    void jouer(Son son);
    // An effect by its name in the program's folder ("sons/cheer.wav").
    void jouerEffet(const QString& nom, bool attendre);

private:
    std::filesystem::path repertoire_;
    const QAction& musique_;
    const QAction& bruitages_;
};

} // namespace brivanto
