#pragma once
// The texts of the play window's boxes and status line, as the mid-end composes them: French
// sources for every front end to render in the language in use.

#include "core/ModeleJeu.h"
#include "core/Phrase.h"
#include "core/Proposeur.h"

#include <filesystem>

namespace brivanto::textes {

// "Facile", "Moyen", "Difficile", "Expert": the difficulty as the player reads it.
Phrase nomDifficulte(DegreDifficulte degre);

Phrase gagneSuivant();
Phrase titreNiveauSuivant();
Phrase gagne();
Phrase titreEssai();
Phrase tousGagnes();
Phrase perdu(CausePerte cause);
Phrase titrePerdu();
Phrase recommencer();
Phrase titreRecommencer();
Phrase quitter();
Phrase titreQuitter();
Phrase allumez();
Phrase plusDeSolution();
Phrase titreIndice();
Phrase aucuneProposition(uint32_t graine);
Phrase titreInedit();
Phrase garderGagne();
Phrase titreGarder();
// `debut`: what the box says first (the level won, where it was kept, or nothing).
Phrase autreInedit(const Phrase& debut);
Phrase debutGagne();
// Where a kept level stands in the set `jeu`, and its password.
Phrase garde(int numero, bool deja, const std::filesystem::path& jeu,
             const std::string& motDePasse);
Phrase gardeImpossible(const std::filesystem::path& jeu, const Phrase& raison);
Phrase fichierPlein(const Phrase& detail);
Phrase titreFichierPlein();
Phrase niveauAbsent(const std::filesystem::path& jeu, int numero, int nombre);

// The line under the bars: the level on show and the seconds left on each clock.
struct Etat {
    bool essai = false;
    std::optional<ReferenceProposition> inedit;
    int numero = 0;
    std::string titre;
    int tempsNiveau = 0, totalNiveau = 0;
    int tempsEmetteur = 0, totalEmetteur = 0;
};
Phrase ligneEtat(const Etat& etat);
Phrase bulleTempsNiveau(int reste, int total);
Phrase bulleTempsEmetteur(int reste, int total);

} // namespace brivanto::textes
