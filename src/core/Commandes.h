#pragma once
// The play window's commands (its menus and their shortcuts) and its keys on the board, as the
// mid-end takes them.

#include <cstdint>

namespace brivanto {

enum class Commande : uint8_t {
    NouvellePartie, // F2
    Recommencer,    // Ctrl+R
    Indice,         // Ctrl+I
    Pause,          // P, Pause: stops every clock and hides the board, or resumes
    NiveauInedit,   // Ctrl+U
    GarderInedit,   // the proposed level on show, kept at the end of the set
    OuvrirJeu,      // Ctrl+O
    Aide,           // F1
    APropos,
    Editeur, // Ctrl+E
    Quitter, // Ctrl+Q, the window's close box
};
inline constexpr int NombreCommandes = static_cast<int>(Commande::Quitter) + 1;

// The keys the board takes.
enum class Touche : uint8_t {
    Suivant,   // Tab: the next mirror
    Precedent, // Shift+Tab: the previous one
    Gauche,    // turns the chosen mirror 5 degrees counter-clockwise (45 with Shift)
    Droite,    // the same, clockwise
    Espace,    // switches the emitter
    Echap,     // ends a try
};

} // namespace brivanto
