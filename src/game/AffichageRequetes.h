#pragma once
// What the mid-end asks, shown on the desktop: each box and dialog modally, with the program's
// own windows and boxes, and a sound the game waits for played to its end; then what the player
// answered, for the window to pass on.

#include "core/Proposeur.h"
#include "core/Requete.h"

#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <optional>

namespace brivanto {

class SessionJeu;
class SonJeu;
class TFeuilleJeu;
class TfrmInedit;
class TfrmNiveau;
class TfrmNouvPart;
class TfrmPresent;

struct ReponseRequete {
    bool oui = true; // a question's answer
    int niveau = 0;  // the new-game list: the level chosen, 0 or less for none
    std::optional<ReferenceProposition> inedit;   // the proposed level's dialog
    std::optional<std::filesystem::path> fichier; // the level set chosen to open
};

class AffichageRequetes {
    Q_DECLARE_TR_FUNCTIONS(brivanto::AffichageRequetes)

public:
    // `fenetre`: the play window the boxes belong to; `present`: its splash and about window.
    AffichageRequetes(TFeuilleJeu& fenetre, SonJeu& son, std::function<TfrmPresent&()> present);
    void brancher(TfrmNouvPart& nouvellePartie, TfrmNiveau& ecranNiveau, TfrmInedit& inedit);

    // Shows `r`, the new-game list for the player's session `joueur`, and returns once the
    // player has answered.
    ReponseRequete montrer(const Requete& r, SessionJeu& joueur);

private:
    TFeuilleJeu& fenetre_;
    SonJeu& son_;
    std::function<TfrmPresent&()> present_;
    TfrmNouvPart* frmNouvPart_ = nullptr;
    TfrmNiveau* frmNiveau_ = nullptr;
    TfrmInedit* frmInedit_ = nullptr;
};

} // namespace brivanto
