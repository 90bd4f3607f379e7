#pragma once
// The level on show in the editor, apart from the widgets: its properties and its pieces slot
// by slot, erased ones included, and what the designer's tools do to them.

#include "core/Plateau.h"
#include "core/Pointeur.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace brivanto {

// The palette's tools.
enum Outil : uint8_t {
    OutilFleche = 0,
    OutilMiroir = 1,
    OutilEmetteur = 2,
    OutilCible = 3,
    OutilObsDestruct = 4,
    OutilObsIndes = 5,
    OutilGomme = 6,
};

class NiveauEdite {
public:
    // The level's properties, in UTF-8.
    std::string titre;
    std::string motDePasse;
    uint8_t tpsNiveau = 0;

    Plateau& plateau() { return plateau_; }
    const Plateau& plateau() const { return plateau_; }

    // The level's pieces on the board, each mirror as a new mirror turned to its stored angle.
    void charger(const Niveau& niveau, const TaillesPieces& tailles);
    // A new level to build: no piece on the board, no title, password or time. The emitter
    // keeps its orientation and time for when it is placed again.
    void vider();
    // The editor closes: no piece, no slot in use.
    void fermer();

    bool emetteurPresent() const { return plateau_.emetteur.visible; }
    bool ciblePresente() const { return plateau_.cible.visible; }
    // Emitter and target both on the board: the level can be traced and played.
    bool complet() const { return emetteurPresent() && ciblePresente(); }

    // The tool the palette may keep: the emitter's and the target's tools place the level's one
    // piece, so with that piece on the board (placed, or brought back by an undo) the arrow
    // takes over.
    uint8_t outilPossible(uint8_t outil) const;

    // A release on the free board at (x, y), snapped to the 10-pixel grid when `grille`. With
    // the left button, places a piece with `outil`: a mirror (at 0 degrees) or an obstacle in
    // the lowest erased slot or the next one, while the level has room; the emitter (at 0
    // degrees) or the target, which then hand back the arrow. Any release marks the beam for
    // tracing. Returns the tool chosen afterwards. A picture that cannot be read throws before
    // anything changes.
    uint8_t relacher(uint8_t outil, bool gauche, int x, int y, bool grille, SourceTailles& tailles);
    // A click on a piece: the eraser takes it off the board (its slot stays, the beam is traced
    // again without it); any other tool does nothing. True when the piece went.
    bool cliquer(RefPiece piece, uint8_t outil);
    // The pointer moved over a piece, at (x, y) relative to it, `etats` held: with the left
    // button alone the piece's centre follows the pointer (on the 10-pixel grid when
    // `grille`); a mirror with Ctrl and the left button turns towards the pointer instead.
    // Every move over a mirror marks the beam for tracing. True when the piece moved or turned.
    bool pointeurSur(RefPiece piece, EtatsPointeur etats, int x, int y, bool grille);
    // The redraw tick: the beam is traced when it must be, the level is complete and
    // `laserAffiche` ("Afficher le Laser") asks for it. True when it was traced.
    bool tickDessin(bool laserAffiche);
    TResultatRayon dernierTir() const { return dernierTir_; }
    // The laser dialog's answer: orientation 0, 90, 180 or 270 and time.
    void orienterEmetteur(int angle, uint8_t temps, SourceTailles& tailles);

    // The level as the file stores it: the pieces on the board in slot order. A mirror keeps
    // the byte it was loaded with while it shows the angle that byte gives, so a level saved
    // untouched keeps its bytes. The emitter and the target must be on the board.
    Niveau versNiveau() const;

    // The same level: texts, pieces slot by slot (erased ones included); the beam aside.
    bool memeContenu(const NiveauEdite& autre) const;

    // The board's slot of a mirror or an obstacle named by its place in versNiveau() (the
    // pieces on the board in slot order, as "miroir 2" counts them); the emitter and the target
    // as they are. None when the level has no such piece.
    std::optional<RefPiece> slotDuNiveau(RefPiece dansLeNiveau) const;

private:
    int slotMiroir();
    int slotObstacle();

    Plateau plateau_;
    // The stored angle byte each mirror slot was loaded with, -1 for a mirror placed here.
    std::array<int, MaxMiroirs> octetsCharges_{};
    TResultatRayon dernierTir_ = rrSortie;
};

// What keeps the level on show from being saved, in the order the designer is told.
enum class Manque : uint8_t {
    Titre,
    MotDePasse,
    TempsNiveau,
    Emetteur,
    Cible,
    CaractereTitre,      // a character the file's Windows-1252 cannot hold, or a zero
    CaractereMotDePasse, // the same in the password
};

struct ManqueNiveau {
    Manque manque = Manque::Titre;
    std::string caractere; // UTF-8, for the two character checks
};

// The first thing the level lacks before it can be saved; nothing when it can be.
std::optional<ManqueNiveau> premierManque(const NiveauEdite& niveau);
// The emitter or the target missing from the board: the level cannot be played at all.
std::optional<ManqueNiveau> pieceManquante(const NiveauEdite& niveau);

// Where the editor stands in the level file: the level on show (from 1; 0 when the file holds
// none), the count, and an added level waiting for its first save. Only one added level may
// wait: the file's index has an entry for one new level at a time.
class PositionEdition {
public:
    int numero() const { return numero_; }
    int nombre() const { return nombre_; }
    bool ajoutEnAttente() const { return ajoutEnAttente_; }
    // A level of the file was loaded: a level added and not saved is gone.
    void charge(int numero, int nombre);
    // The file could not give a level (an empty or unreadable file).
    void aucun(int nombre);
    // The file's count as read again, the level on show kept (an added level not saved is
    // gone).
    void compter(int nombre);
    // A level was added at the end of a file of `nombre` levels, to be saved.
    void ajoute(int nombre);
    void enregistre() { ajoutEnAttente_ = false; }
    bool peutAjouter() const { return !ajoutEnAttente_; }
    bool precedentPossible() const { return numero_ > 1; }
    bool suivantPossible() const { return !ajoutEnAttente_ && numero_ < nombre_; }

private:
    int numero_ = 0;
    int nombre_ = 0;
    bool ajoutEnAttente_ = false;
};

// A position as the file's unsigned 16-bit fields hold it: a piece partly beyond the left or
// top edge is stored at 0, never wrapped round.
uint16_t coordonneeStockee(int valeur);

} // namespace brivanto
