#pragma once
// The level on show in the editor, apart from the widgets: its properties and its pieces slot
// by slot, erased ones included, and what the designer's tools do to them.

#include "core/Plateau.h"

#include <array>
#include <cstdint>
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

    // A release on the free board at (x, y), snapped to the 10-pixel grid when `grille`. With
    // the left button, places a piece with `outil`: a mirror (at 0 degrees) or an obstacle in
    // the lowest erased slot or the next one, while the level has room; the emitter (at 0
    // degrees) or the target, which then hand back the arrow. Any release marks the beam for
    // tracing. Returns the tool chosen afterwards. A picture that cannot be read throws before
    // anything changes.
    uint8_t relacher(uint8_t outil, bool gauche, int x, int y, bool grille, SourceTailles& tailles);
    // The laser dialog's answer: orientation 0, 90, 180 or 270 and time.
    void orienterEmetteur(int angle, uint8_t temps, SourceTailles& tailles);

    // The level as the file stores it: the pieces on the board in slot order. A mirror keeps
    // the byte it was loaded with while it shows the angle that byte gives, so a level saved
    // untouched keeps its bytes. The emitter and the target must be on the board.
    Niveau versNiveau() const;

    // The same level: texts, pieces slot by slot (erased ones included); the beam aside.
    bool memeContenu(const NiveauEdite& autre) const;

private:
    int slotMiroir();
    int slotObstacle();

    Plateau plateau_;
    // The stored angle byte each mirror slot was loaded with, -1 for a mirror placed here.
    std::array<int, MaxMiroirs> octetsCharges_{};
};

// A position as the file's unsigned 16-bit fields hold it: a piece partly beyond the left or
// top edge is stored at 0, never wrapped round.
uint16_t coordonneeStockee(int valeur);

} // namespace brivanto
