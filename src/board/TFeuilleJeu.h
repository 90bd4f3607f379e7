#pragma once
// The board: the window class of both the play window and the editor. Each window keeps the
// level on show in a model of the core; the board shows that model's pieces and beam, keeps the
// original's names for them, and passes the pieces' handlers on to the model.

#include "core/Niveau.h"
#include "core/Plateau.h"
#include "core/Rayon.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace brivanto {

class Environnement;
class PieceJeu;
class TCible;
class TLaser;
class TMiroir;
class TObstacle;
class ZonePlateau;

class TFeuilleJeu : public QMainWindow {
    Q_OBJECT
public:
    TFeuilleJeu(Environnement& environnement, QWidget* parent = nullptr);
    ~TFeuilleJeu() override;

    bool Grille = false;
    uint8_t NumNiveau = 0;
    uint8_t NbNiveaux = 0;
    uint8_t Outil = 0;
    // The objects that show the pieces, created the first time their slot is used.
    TLaser* Laser = nullptr;
    std::array<TMiroir*, MaxMiroirs> Miroirs{};
    std::array<TObstacle*, MaxObstacles> Obstacles{};
    TCible* Cible = nullptr;

    // The level on show, as the window's model holds it.
    virtual const Plateau& pieces() const = 0;
    virtual QString Titre() const = 0;
    virtual QString MotDePasse() const = 0;
    virtual uint8_t TpsNiveau() const = 0;
    virtual TResultatRayon DernierTir() const = 0;
    bool Retracer() const { return pieces().retracer; }
    virtual void setRetracer(bool retracer) = 0;
    uint8_t NbMiroirs() const { return static_cast<uint8_t>(pieces().nbMiroirs); }
    uint8_t NbObstacles() const { return static_cast<uint8_t>(pieces().nbObstacles); }
    int ObstacleTouche() const { return pieces().obstacleTouche; }

    // Loads level N (from 1) of niveaux.dat onto this board. The whole record and every picture
    // it needs are read before anything on the board changes, so a failure leaves the previous
    // level on show. A level number beyond the file's count changes only NbNiveaux.
    void ChargeNiveau(int N);
    // Erases the beam on show.
    virtual void EffaceRayon() = 0;

    // What the pieces' handlers ask of the model. A mirror's turning operation; the pointer
    // moved over a mirror; the editor's drag, eraser and laser dialog.
    virtual void tournerMiroir(int indice, int angle) = 0;
    virtual void glisserPiece(RefPiece piece, int x, int y) { (void)piece, (void)x, (void)y; }
    virtual void effacerPiece(RefPiece piece) { (void)piece; }
    virtual void orienterEmetteur(int angle, uint8_t temps) { (void)angle, (void)temps; }
    // The play window's emitter and obstacles (on the editor's board they never run).
    virtual bool emetteurActif() const { return false; }
    virtual void changerActif(bool actif) { (void)actif; }
    virtual void secondeEmetteur() {}
    virtual int compteurObstacle(int indice) const;
    virtual void destruction(int indice, bool demarrer) { (void)indice, (void)demarrer; }
    virtual void decompte(int indice) { (void)indice; }
    // Whether the pieces behave as in the editor.
    virtual bool enEdition() const { return false; }

    // The pieces' objects follow the model: one for each slot in use, pictures, timers, and the
    // board repainted. Every handler that changes the model ends with it.
    void actualiser();

    // Shows the board over the whole screen, also where no window manager maximises it.
    void montrerAgrandie();

    Environnement& environnement() const { return env_; }
    QString RepertoireJeu() const;
    QString fichierNiveaux() const;
    // The client area that shows the board.
    ZonePlateau* zone() const { return zone_; }
    // The widget at the bottom of the window, under the board (20 pixels, black).
    QWidget* Panel1() const { return panel_; }
    // The pieces' objects, in the order they were created: the later over the earlier.
    const std::vector<PieceJeu*>& ordrePieces() const { return ordre_; }

    // The window became the program's active window again after another of the program's
    // windows; coming back from another program or from one of its boxes does not count.
    virtual void FormActivate() {}
    // A request to close the window: whether it may close, then what its closing does.
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}
    // A release of a mouse button, and a double click, on the free board.
    virtual void FormMouseUp(Qt::MouseButton bouton, int X, int Y) {
        (void)bouton, (void)X, (void)Y;
    }
    virtual void FormDblClick() {}
    // A key on the board; true when the board used it.
    virtual bool FormKeyDown(int touche, Qt::KeyboardModifiers modificateurs) {
        (void)touche, (void)modificateurs;
        return false;
    }
    // The mouse wheel over a mirror, by whole notches (up: positive).
    virtual void roueSurMiroir(int indice, int crans) { (void)indice, (void)crans; }
    // The mirror the keyboard has chosen, shown highlighted, or -1.
    virtual int miroirEnEvidence() const { return -1; }
    // A word shown on the empty board.
    virtual QString texteAccueil() const { return {}; }
    // A press of the mouse on the board begins a gesture, the last release ends it: the
    // editor counts each gesture as one change.
    virtual void debutGeste() {}
    virtual void finGeste() {}

protected:
    bool event(QEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;
    // The steps where the play window and the editor differ in a load: the old level's pieces
    // leave the board, the new level's texts are read (before any piece shows), the model
    // takes the level, and once the pieces are placed.
    virtual void masquerAncien() = 0;
    virtual void niveauLu(const Niveau& niveau) { (void)niveau; }
    virtual void installerNiveau(const Niveau& niveau, const TaillesPieces& tailles) = 0;
    virtual void niveauCharge() {}
    // What else follows the model: the pieces' timers, the palette.
    virtual void suivreModele() {}

private:
    template <class Piece, std::size_t N> void creerVues(std::array<Piece*, N>& table, int nombre);
    void nouvelleVue(PieceJeu* piece);

    Environnement& env_;
    ZonePlateau* zone_ = nullptr;
    QWidget* panel_ = nullptr;
    std::vector<PieceJeu*> ordre_;
};

} // namespace brivanto
