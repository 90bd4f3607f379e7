#pragma once
// A whole program on a temporary folder of its own: the pictures and sounds of the build, a
// level file made by the test, scripted answers at the boxes, and the modal windows that wait
// for a player (splash, level password screen) closed as a player would.

#include "core/FichierNiveaux.h"
#include "core/Niveau.h"
#include "game/ProgrammeBrivanto.h"
#include "platform/Dialogues.h"

#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace brivanto {
class TfrmNouvPart;
class TfrmPresent;
} // namespace brivanto

namespace brivanto::test {

// A level: an emitter at (gauche, haut) pointing `orientation` (0 to 3), a target, and the
// given mirrors and obstacles.
Niveau niveau(std::string titre, std::string motDePasse, uint8_t temps, EmetteurStocke emetteur,
              PieceStockee cible, std::vector<PieceStockee> miroirs = {},
              std::vector<PieceStockee> obstacles = {});

// A level file holding `niveaux`, records from 511 on.
Octets fichierDe(const std::vector<Niveau>& niveaux);

class Banc {
public:
    // `bruitages` false unticks "&Bruitages" so that level loads do not wait for their sound.
    // `preparer` may change the program's folder before the program starts. The sound device
    // is opened only for the tests of sound: opening it and the tune's soundfont for every
    // test would make the others several times slower. `splash`: one already on screen, as
    // the program's start-up gives it.
    explicit Banc(const std::vector<Niveau>& niveaux, bool bruitages = false,
                  const std::function<void(const QString& dossier)>& preparer = {},
                  ProgrammeBrivanto::Son son = ProgrammeBrivanto::Son::Muet,
                  std::unique_ptr<TfrmPresent> splash = nullptr);
    ~Banc();

    QString dossier() const { return dossier_.path() + QLatin1Char('/'); }
    void ecrireNiveaux(const Octets& octets);
    void ecrireNiveaux(const std::vector<Niveau>& niveaux) { ecrireNiveaux(fichierDe(niveaux)); }
    Octets lireNiveaux() const;

    ProgrammeBrivanto& programme() { return *programme_; }
    TfrmBrivanto& jeu();
    Dialogues& dialogues();

    // Runs whenever a level password screen is up, before it is closed.
    std::function<void()> surEcranNiveau;
    // Plays the player's part in the new-game dialog, once each time it is shown; the dialog
    // is cancelled afterwards if still open.
    std::function<void(TfrmNouvPart&)> surNouvellePartie;
    int nouvellesParties = 0;
    int ecransNiveau = 0;
    int splashs = 0;

private:
    void fermerModales();

    QTemporaryDir dossier_;
    std::unique_ptr<ProgrammeBrivanto> programme_;
    QTimer fermeur_;
};

// Lets the event loop run for `ms` milliseconds.
void patienter(int ms);

} // namespace brivanto::test
