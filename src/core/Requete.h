#pragma once
// What the mid-end asks of its front end: a box, a dialog, or a sound heard to its end. One
// request is open at a time; the front end shows it and answers when the player has (or when
// the sound has ended), passing the instant of the answer. The clocks meanwhile do what the
// table of dialogs (TableDialogues.h) says.

#include "core/ModeleJeu.h"
#include "core/Phrase.h"

#include <cstdint>
#include <string>

namespace brivanto {

// Milliseconds of one monotonic clock, from any origin: the front end passes it with every
// call, and the mid-end runs every clock from it.
using Instant = std::int64_t;

// Every box and dialog the play window opens, by what it is for.
enum class Dialogue : uint8_t {
    // The program's own windows.
    EcranNiveau,    // the title and password of the level being loaded
    NouvellePartie, // the new-game list: answered with a level number, or 0 for none
    NiveauInedit,   // a difficulty and a seed: answered with a reference, or none
    OuvrirJeu,      // the file dialog for a level set (the front end opens it, then answers)
    Aide,           // the pieces and the keys
    APropos,        // the about window
    // Information boxes, which count as windows of the program.
    TousGagnes,  // the last level is won
    EssaiGagne,  // a try is won
    Indice,      // the hint's advice, when it turns no mirror
    NiveauGarde, // where a kept proposed level stands in the set
    // Questions and error boxes, the system's.
    NiveauSuivant, // a level won: on to the next?
    Perdu,         // a level lost: again?
    Recommencer,   // the level from its start?
    Quitter,       // the program ends?
    GarderGagne,   // a proposed level won: keep it?
    AutreInedit,   // another proposed level of the same difficulty?
    Erreur,        // a level that could not be proposed or kept
    // Not a box: a sound the game waits for before it goes on.
    SonAttendu,
};

struct Requete {
    Dialogue dialogue = Dialogue::Erreur;
    Instant instant = 0; // when it opened

    // A box: its text and caption, and for a question the default answer.
    enum class Genre : uint8_t { Aucun, Question, Information, Erreur };
    Genre genre = Genre::Aucun;
    Phrase texte;
    Phrase titre;
    bool ouiParDefaut = false;

    // The level password screen: the level's title and password (UTF-8).
    std::string titreNiveau;
    std::string motDePasse;

    // SonAttendu: the sound to hear to its end.
    Son son = Son::Debut;
};

} // namespace brivanto
