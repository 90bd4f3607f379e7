#pragma once
// A whole program on a temporary folder of its own: the pictures and sounds of the build, a
// level file made by the test, scripted answers at the boxes, and the modal windows that wait
// for a player (splash, level password screen) closed as a player would. The play window's
// timer is driven by the test: time passes in the game when the test says so
// (TfrmBrivanto::avancer), never by the wall clock.

#include "board/ZonePlateau.h"
#include "core/FichierNiveaux.h"
#include "core/Niveau.h"
#include "demarrage/ProgrammeBrivanto.h"
#include "platform/Dialogues.h"
#include "platform/Minuterie.h"

#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace brivanto {
class PieceJeu;
class TCible;
class TLaser;
class TMiroir;
class TObstacle;
class TfrmInedit;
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
                  ProgrammeBrivanto::SortieSon son = ProgrammeBrivanto::SortieSon::Muet,
                  std::unique_ptr<TfrmPresent> splash = nullptr);
    ~Banc();

    QString dossier() const { return dossier_.path() + QLatin1Char('/'); }
    // The player's settings of this program: a fresh file in the test's folder.
    QString fichierPreferences() const { return dossier() + QStringLiteral("brivanto.conf"); }
    std::filesystem::path fichierNiveaux() const;
    void ecrireNiveaux(const Octets& octets);
    void ecrireNiveaux(const std::vector<Niveau>& niveaux) { ecrireNiveaux(fichierDe(niveaux)); }
    Octets lireNiveaux() const;

    ProgrammeBrivanto& programme() { return *programme_; }
    // The program ends and starts again on the same folder and settings, as a player's next
    // run does (the options as it left them).
    void redemarrer();
    TfrmBrivanto& fenetreJeu();
    Dialogues& dialogues();

    // Runs whenever a level password screen is up, before it is closed.
    std::function<void()> surEcranNiveau;
    // Plays the player's part in the new-game dialog, once each time it is shown; the dialog
    // is cancelled afterwards if still open.
    std::function<void(TfrmNouvPart&)> surNouvellePartie;
    // The same for the proposed level's dialog.
    std::function<void(TfrmInedit&)> surInedit;
    // The splash and the about window close at once unless a test plays with them itself.
    bool fermerPresentations = true;
    int nouvellesParties = 0;
    int dialoguesInedit = 0;
    int ecransNiveau = 0;
    int splashs = 0;

private:
    void creerProgramme(std::unique_ptr<TfrmPresent> splash);
    void fermerModales();

    QTemporaryDir dossier_;
    ProgrammeBrivanto::SortieSon son_ = ProgrammeBrivanto::SortieSon::Muet;
    std::unique_ptr<ProgrammeBrivanto> programme_;
    QTimer fermeur_;
};

// Lets the event loop run for `ms` milliseconds.
void patienter(int ms);

// Whether the beam is drawn on the board at `p` (board pixels), as the board paints it.
bool rayonEn(const TFeuilleJeu& plateau, QPoint p);

// The point of the board's client area (widget pixels) over point `p` of a piece (its top-left
// corner first).
QPoint surPiece(const PieceJeu* piece, QPoint p = QPoint());

// The board a piece stands on, and the piece classes behind a board's views.
TFeuilleJeu& plateauDe(const PieceJeu* piece);
TLaser* laser(const TFeuilleJeu& plateau);
TCible* cible(const TFeuilleJeu& plateau);
TMiroir* miroir(const TFeuilleJeu& plateau, int indice);
TObstacle* obstacle(const TFeuilleJeu& plateau, int indice);

} // namespace brivanto::test
