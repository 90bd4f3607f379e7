#pragma once
// The board: the window class of both the play window and the editor. Each window keeps the
// level on show in a model of the core; the board shows that model's pieces and beam through
// the pieces' views, keeps the original's names for them, holds the pointer, and passes the
// pieces' events on to the window's model.

#include "core/FichierNiveaux.h"
#include "core/Niveau.h"
#include "core/Plateau.h"
#include "core/Rayon.h"
#include "pieces/PlateauPieces.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class QVBoxLayout;

namespace brivanto {

class Environnement;
class PieceJeu;
class ZonePlateau;

class TFeuilleJeu : public QMainWindow, public PlateauPieces {
    Q_OBJECT
public:
    TFeuilleJeu(Environnement& environnement, QWidget* parent = nullptr);
    ~TFeuilleJeu() override;

    bool Grille = false;
    uint8_t Outil = 0;
    // The views of the pieces, created the first time their slot is used.
    PieceJeu* Laser = nullptr;
    std::array<PieceJeu*, MaxMiroirs> Miroirs{};
    std::array<PieceJeu*, MaxObstacles> Obstacles{};
    PieceJeu* Cible = nullptr;

    // The level on show and the file's count, as the window's model holds them.
    virtual uint8_t NumNiveau() const = 0;
    virtual uint8_t NbNiveaux() const = 0;
    virtual QString Titre() const = 0;
    virtual QString MotDePasse() const = 0;
    virtual uint8_t TpsNiveau() const = 0;
    virtual TResultatRayon DernierTir() const = 0;
    bool Retracer() const { return pieces().retracer; }
    virtual void setRetracer(bool retracer) = 0;
    uint8_t NbMiroirs() const { return static_cast<uint8_t>(pieces().nbMiroirs); }
    uint8_t NbObstacles() const { return static_cast<uint8_t>(pieces().nbObstacles); }
    int ObstacleTouche() const { return pieces().obstacleTouche; }

    // Loads level N (from 1) of the level file onto this board. The whole record and every
    // picture it needs are read before anything on the board changes, so a failure leaves the
    // previous level on show. A level number beyond the file's count changes only the count.
    // A board whose mid-end loads levels itself passes it on.
    virtual void ChargeNiveau(int N);
    // Erases the beam on show.
    virtual void EffaceRayon() = 0;

    // PlateauPieces: what the pieces ask. Every change ends with the views following it.
    BanqueImages& images() override;
    bool emetteurActif() const override { return false; }
    int compteurObstacle(int indice) const override;
    void clicPiece(RefPiece piece) override { (void)piece; }
    void doubleClicPiece(RefPiece piece) override { (void)piece; }
    void changerActif(bool actif) override { (void)actif; }

    // The pieces' views follow the model: one for each slot in use, pictures, and the board
    // repainted. Every handler that changes the model ends with it.
    void actualiser();

    // Shows the board over the whole screen, also where no window manager maximises it.
    void montrerAgrandie();

    Environnement& environnement() const { return env_; }
    std::filesystem::path RepertoireJeu() const;
    std::filesystem::path fichierNiveaux() const;
    // The client area that shows the board, and holds the pointer.
    ZonePlateau* zone() const { return zone_; }
    // The widget at the bottom of the window, under the board (20 pixels, black).
    QWidget* Panel1() const { return panel_; }
    // A line under Panel1, in the panel's colours, the width of the window.
    QWidget* ajouterSousPanel(QWidget* ligne);
    // The pieces' views, in the order they were created: the later over the earlier.
    const std::vector<PieceJeu*>& ordrePieces() const { return ordre_; }

    // Whatever holds the pointer lets it go, as if released away from it: a box or a dialog
    // opens, the window loses the focus, a level is loaded.
    void lacherPointeur();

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
    // The board is hidden (the game paused): only that word shows.
    virtual bool plateauCache() const { return false; }
    // Small labels shown beside pieces (the numbers a check names them by).
    struct Etiquette {
        RefPiece piece;
        QString texte;
    };
    virtual std::vector<Etiquette> etiquettes() const { return {}; }
    // A press of the mouse on the board begins a gesture; the end of the hold on the pointer
    // (the last release, or whatever lets it go) ends it: the editor counts each gesture as one
    // change.
    virtual void debutGeste() {}
    virtual void finGeste() {}

protected:
    bool event(QEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;
    // The steps where the play window and the editor differ in a load: the old level's pieces
    // leave the board, the new level's texts are read (before any piece shows), the model
    // takes the level (numbered N of a file of `nombre`), and once the pieces are placed.
    virtual void masquerAncien() {}
    // The level file as a load has just read it, before anything else.
    virtual void fichierLu(const Octets& octets) { (void)octets; }
    virtual void niveauLu(const Niveau& niveau) { (void)niveau; }
    virtual void installerNiveau(int N, int nombre, const Niveau& niveau,
                                 const TaillesPieces& tailles) {
        (void)N, (void)nombre, (void)niveau, (void)tailles;
    }
    virtual void niveauCharge() {}
    // The file holds fewer levels than the N asked: its count is `nombre`.
    virtual void niveauAbsent(int N, int nombre) { (void)N, (void)nombre; }
    // What else follows the model: the bars, the palette, the menus.
    virtual void suivreModele() {}

private:
    template <std::size_t N>
    void creerVues(std::array<PieceJeu*, N>& table, SortePiece sorte, int nombre);
    PieceJeu* nouvelleVue(RefPiece ref);

    Environnement& env_;
    ZonePlateau* zone_ = nullptr;
    QWidget* panel_ = nullptr;
    QVBoxLayout* colonne_ = nullptr;
    std::vector<std::unique_ptr<PieceJeu>> vues_;
    std::vector<PieceJeu*> ordre_;
};

} // namespace brivanto
