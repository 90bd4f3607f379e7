#pragma once
// The board: the window class of both the play window and the editor. It owns the pieces of
// the level on show, the level's texts and time, and the state the tracer, the pieces and the
// two windows share.

#include "core/Niveau.h"
#include "core/Rayon.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>

class QVBoxLayout;

namespace brivanto {

class CoucheRayon;
class Environnement;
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

    bool Retracer = false;
    bool Grille = false;
    TLaser* Laser = nullptr;
    std::array<TMiroir*, MaxMiroirs> Miroirs{};
    std::array<TObstacle*, MaxObstacles> Obstacles{};
    TCible* Cible = nullptr;
    int ObstacleTouche = -1;
    TResultatRayon DernierTir = rrSortie;
    uint8_t NumNiveau = 0;
    uint8_t NbNiveaux = 0;
    uint8_t NbMiroirs = 0;
    uint8_t NbObstacles = 0;
    uint8_t Outil = 0;
    uint8_t TpsNiveau = 0;
    QString MotDePasse;
    QString Titre;

    // Loads level N (from 1) of niveaux.dat onto this board. The whole record and every picture
    // it needs are read before anything on the board changes, so a failure leaves the previous
    // level on show. A level number beyond the file's count changes only NbNiveaux.
    void ChargeNiveau(int N);
    // Traces the beam from (X, Y) at Angle: draws it (Trace true) or erases it (false).
    TResultatRayon TraceRayon(int X, int Y, int Angle, bool Trace);
    // Erases the beam of this board's emitter.
    void EffaceRayon();
    // Traces from the emitter's centre in its direction.
    TResultatRayon TraceDepuisLaser(bool Trace);

    // Hides the emitter, the target and the pieces in use; their objects stay in their slots
    // for the next level.
    void masquerPieces();
    // Shows the board over the whole screen, also where no window manager maximises it.
    void montrerAgrandie();

    Environnement& environnement() const { return env_; }
    QString RepertoireJeu() const;
    QString fichierNiveaux() const;
    // The client area that holds the pieces, and the beam's layer over it.
    QWidget* zone() const;
    CoucheRayon* couche() const { return couche_; }
    // The widget at the bottom of the window, under the board (20 pixels, black).
    QWidget* Panel1() const { return panel_; }

    // The geometry the tracer reads, filled into caller-owned storage (a trace allocates
    // nothing).
    struct StockageGeometrie {
        std::array<MiroirRayon, MaxMiroirs> miroirs;
        std::array<Boite, MaxObstacles> obstacles;
    };
    GeometriePlateau geometrie(StockageGeometrie& stockage) const;

    // Pieces come above everything on the board but the beam.
    void placerSousLeRayon(QWidget* piece);

    // The window became the program's active window again after another of the program's
    // windows; the closing of one of its Yes/No or error boxes does not count.
    virtual void FormActivate() {}
    // A request to close the window: whether it may close, then what its closing does.
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}

protected:
    bool event(QEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;
    // The two places where the play window and the editor differ in a load: after the level's
    // texts are read (before any piece is shown), and once the pieces are placed.
    virtual void niveauLu() {}
    virtual void niveauCharge() {}
    // A press and a release of a mouse button, and a double click, on the free board.
    virtual void FormMouseUp(Qt::MouseButton bouton, int X, int Y) {
        (void)bouton, (void)X, (void)Y;
    }
    virtual void FormDblClick() {}

private:
    friend class ZonePlateau;
    void prechargerImages(const Niveau& niveau);

    Environnement& env_;
    ZonePlateau* zone_ = nullptr;
    CoucheRayon* couche_ = nullptr;
    QWidget* panel_ = nullptr;
};

} // namespace brivanto
