#include "core/TableDialogues.h"

#include <array>

namespace brivanto {

namespace {

using H = EffetDialogue::Horloge;

struct Ligne {
    Dialogue dialogue;
    EffetDialogue effet;
};

// {clock, emitter off first, emitter back after, program's window, everything stands}
constexpr std::array Table{
    // The level on show has gone already; the next one's clock starts with it.
    Ligne{Dialogue::EcranNiveau, {H::Continue, false, false, true, false}},
    Ligne{Dialogue::NouvellePartie, {H::Suspendue, false, false, true, false}},
    Ligne{Dialogue::NiveauInedit, {H::Suspendue, false, false, true, false}},
    Ligne{Dialogue::OuvrirJeu, {H::Suspendue, false, false, true, false}},
    // Reading the help, the hint's advice or where a level was kept costs nothing: every clock
    // waits where it stood.
    Ligne{Dialogue::Aide, {H::Continue, false, false, true, true}},
    // Its three and a half seconds are the level's: only the emitter is spared.
    Ligne{Dialogue::APropos, {H::Continue, true, false, true, false}},
    // The level is over, its clock stopped, when these open.
    Ligne{Dialogue::TousGagnes, {H::Continue, true, false, true, false}},
    Ligne{Dialogue::EssaiGagne, {H::Continue, true, false, true, false}},
    Ligne{Dialogue::NiveauSuivant, {H::Continue, false, false, false, false}},
    Ligne{Dialogue::Perdu, {H::Continue, false, false, false, false}},
    Ligne{Dialogue::GarderGagne, {H::Continue, false, false, false, false}},
    Ligne{Dialogue::AutreInedit, {H::Continue, false, false, false, false}},
    Ligne{Dialogue::Indice, {H::Continue, false, false, true, true}},
    Ligne{Dialogue::NiveauGarde, {H::Continue, false, false, true, true}},
    Ligne{Dialogue::Recommencer, {H::Suspendue, false, false, false, false}},
    // The level clock runs while the player makes up their mind; the beam does not.
    Ligne{Dialogue::Quitter, {H::Continue, true, true, false, false}},
    Ligne{Dialogue::Erreur, {H::Continue, false, false, false, false}},
    Ligne{Dialogue::SonAttendu, {H::Continue, false, false, false, true}},
};

} // namespace

const EffetDialogue& effetDialogue(Dialogue dialogue) {
    for (const Ligne& l : Table)
        if (l.dialogue == dialogue)
            return l.effet;
    return Table.back().effet;
}

} // namespace brivanto
