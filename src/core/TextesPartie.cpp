/*
 * Composes the messages of a game as Phrase objects, leaving their rendering to the caller. Most
 * functions wrap one fixed source; the others choose a source from a cause, a difficulty or a
 * flag, or fill in numbers, names and paths. Messages made of two sources go through suivies,
 * which puts nothing between them, so the line breaks belong to the sources themselves. No state
 * is kept, and the functions can be called in any order.
 */
#include "core/TextesPartie.h"

#include "core/Regles.h"

namespace brivanto::textes {

namespace {

// Repeated as a literal in the PHRASE calls; titreFichierPlein alone uses another context.
constexpr const char* Contexte = "Partie";

// Two sources one after the other, each a whole line or more of its own.
Phrase suivies(Phrase premiere, Phrase seconde) {
    // The empty Phrase is the separator: a line break between the two has to end the first source
    // or begin the second.
    return Phrase::joindre({std::move(premiere), std::move(seconde)}, Phrase());
}

// The last component of the path, extension included. u8string gives UTF-8 on every platform,
// where string() would follow the system's narrow encoding on Windows; the bytes are copied
// unchanged from char8_t to char.
std::string nomLisible(const std::filesystem::path& jeu) {
    const std::u8string nom = jeu.filename().u8string();
    return std::string(nom.begin(), nom.end());
}

// The total decides whether a clock is unlimited, not the seconds left: with a limited total, the
// remainder is printed as it stands, down to "0 s".
Phrase secondes(int reste, int total) {
    if (total == TempsIllimite)
        return Phrase(Contexte, PHRASE("Partie", "illimité"));
    return Phrase(Contexte, PHRASE("Partie", "%1 s"), reste);
}

} // namespace

Phrase nomDifficulte(DegreDifficulte degre) {
    switch (degre) {
    case DegreDifficulte::Facile:
        return Phrase(Contexte, PHRASE("Partie", "Facile"));
    case DegreDifficulte::Moyen:
        return Phrase(Contexte, PHRASE("Partie", "Moyen"));
    case DegreDifficulte::Difficile:
        return Phrase(Contexte, PHRASE("Partie", "Difficile"));
    case DegreDifficulte::Expert:
        // Expert leaves the switch for the final return, which also serves a value outside the
        // enumeration, so every path returns a phrase.
        break;
    }
    return Phrase(Contexte, PHRASE("Partie", "Expert"));
}

Phrase gagneSuivant() {
    return Phrase(Contexte,
                  PHRASE("Partie", "C'est gagné\nVoulez-vous passer au niveau suivant ?"));
}

Phrase titreNiveauSuivant() {
    return Phrase(Contexte, PHRASE("Partie", "Niveau suivant"));
}

Phrase gagne() {
    return Phrase(Contexte, PHRASE("Partie", "C'est gagné"));
}

Phrase titreEssai() {
    return Phrase(Contexte, PHRASE("Partie", "Essai"));
}

Phrase tousGagnes() {
    return Phrase(Contexte, PHRASE("Partie", "BRAVO !!!!\nVous avez réussi tous les niveaux."));
}

// The cause follows the question, on a line of its own thanks to the "\n" that opens each of its
// sources. A value matching no case leaves pourquoi empty, and the question stands alone.
Phrase perdu(CausePerte cause) {
    Phrase pourquoi;
    switch (cause) {
    case CausePerte::RayonRenvoye:
        pourquoi = Phrase(Contexte, PHRASE("Partie", "\nLe rayon est revenu dans l'émetteur."));
        break;
    case CausePerte::EmetteurEpuise:
        pourquoi = Phrase(Contexte, PHRASE("Partie", "\nL'émetteur n'a plus d'énergie."));
        break;
    case CausePerte::TempsEcoule:
        pourquoi = Phrase(Contexte, PHRASE("Partie", "\nLe temps du niveau est écoulé."));
        break;
    }
    return suivies(Phrase(Contexte, PHRASE("Partie", "C'est perdu\nVoulez vous recommencer ce "
                                                     "niveau ?")),
                   pourquoi);
}

Phrase titrePerdu() {
    return Phrase(Contexte, PHRASE("Partie", "Perdu"));
}

Phrase recommencer() {
    return Phrase(Contexte,
                  PHRASE("Partie", "Êtes-vous sûr(e) de vouloir recommencer ce niveau ?"));
}

Phrase titreRecommencer() {
    return Phrase(Contexte, PHRASE("Partie", "Nouvelle partie"));
}

Phrase quitter() {
    return Phrase(Contexte, PHRASE("Partie", "Êtes-vous sûr(e) de vouloir quitter ?"));
}

Phrase titreQuitter() {
    return Phrase(Contexte, PHRASE("Partie", "Quitter"));
}

Phrase allumez() {
    return Phrase(Contexte,
                  PHRASE("Partie", "Tous les miroirs sont en place : allumez l'émetteur."));
}

Phrase plusDeSolution() {
    return Phrase(Contexte, PHRASE("Partie", "Plus aucune solution ne tient dans le temps qui "
                                             "reste.\nRecommencez le niveau (Ctrl+R)."));
}

Phrase titreIndice() {
    return Phrase(Contexte, PHRASE("Partie", "Indice"));
}

Phrase aucuneProposition(uint32_t graine) {
    return Phrase(Contexte,
                  PHRASE("Partie", "Aucun niveau n'a pu être proposé pour la graine %1.\n"
                                   "Essayez-en une autre."),
                  graine);
}

Phrase titreInedit() {
    return Phrase(Contexte, PHRASE("Partie", "Niveau inédit"));
}

Phrase garderGagne() {
    return Phrase(Contexte, PHRASE("Partie", "C'est gagné\nEnregistrer ce niveau dans vos "
                                             "niveaux ?"));
}

Phrase titreGarder() {
    return Phrase(Contexte, PHRASE("Partie", "Enregistrer dans mes niveaux"));
}

// Ends with a line break because autreInedit appends its question directly to what it is given.
Phrase debutGagne() {
    return Phrase(Contexte, PHRASE("Partie", "C'est gagné\n"));
}

// An empty debut leaves the question alone, with no blank line before it.
Phrase autreInedit(const Phrase& debut) {
    return suivies(debut, Phrase(Contexte, PHRASE("Partie", "Un autre niveau inédit de la même "
                                                            "difficulté ?")));
}

// Only the first sentence depends on deja; the password line is common to both cases and brings
// its own line break.
Phrase garde(int numero, bool deja, const std::filesystem::path& jeu,
             const std::string& motDePasse) {
    const std::string nom = nomLisible(jeu);
    Phrase ou =
        deja ? Phrase(Contexte, PHRASE("Partie", "Ce niveau est déjà le niveau %1 de « %2 »."),
                      numero, nom)
             : Phrase(Contexte,
                      PHRASE("Partie", "Niveau enregistré : c'est le niveau %1 de « %2 »."), numero,
                      nom);
    return suivies(std::move(ou),
                   Phrase(Contexte, PHRASE("Partie", "\nSon mot de passe : %1"), motDePasse));
}

// Gives the whole path, unlike garde, which shows the file name only. The reason is nested as a
// Phrase, so it is rendered along with the sentence around it.
Phrase gardeImpossible(const std::filesystem::path& jeu, const Phrase& raison) {
    const std::u8string chemin = jeu.u8string();
    return Phrase(Contexte,
                  PHRASE("Partie", "Le niveau n'a pas pu être enregistré dans « %1 ».\n%2"),
                  std::string(chemin.begin(), chemin.end()), raison);
}

Phrase fichierPlein(const Phrase& detail) {
    Phrase suite(Contexte, PHRASE("Partie", "Impossible d'ajouter un niveau."));
    // Without a detail, the general sentence is returned by itself rather than joined to an empty
    // one.
    if (detail.vide())
        return suite;
    return Phrase::lignes({detail, std::move(suite)});
}

Phrase titreFichierPlein() {
    // The context differs from the rest of the file, so both arguments name "FichierPlein" instead
    // of using Contexte.
    return Phrase("FichierPlein", PHRASE("FichierPlein", "Fichier de niveaux plein"));
}

// numero is printed as received, with no shift: it has to be the number the player knows, counted
// from 1.
Phrase niveauAbsent(const std::filesystem::path& jeu, int numero, int nombre) {
    const std::u8string chemin = jeu.u8string();
    return Phrase(Contexte,
                  PHRASE("Partie", "%1 : le niveau %2 n'existe pas, le fichier en compte %3."),
                  std::string(chemin.begin(), chemin.end()), numero, nombre);
}

// The heading is a level number unless a special case replaces it. Number 3, titled "Essai", with
// 42 s left of 60 and an unlimited emitter gives "Niveau 3 « Essai » — temps du niveau : 42 s —
// émetteur : illimité".
Phrase ligneEtat(const Etat& etat) {
    Phrase niveau = Phrase(Contexte, PHRASE("Partie", "Niveau %1"), etat.numero);
    // A trial wins over a generated level when both are set; numero is then not shown in either
    // case. inedit is read only after the test that it holds a value.
    if (etat.essai)
        niveau = titreEssai();
    else if (etat.inedit)
        niveau = Phrase(Contexte, PHRASE("Partie", "Niveau inédit %1, graine %2"),
                        nomDifficulte(etat.inedit->degre), etat.inedit->graine);
    return Phrase(Contexte, PHRASE("Partie", "%1 « %2 » — temps du niveau : %3 — émetteur : %4"),
                  niveau, etat.titre, secondes(etat.tempsNiveau, etat.totalNiveau),
                  secondes(etat.tempsEmetteur, etat.totalEmetteur));
}

// Unlike the status line, this shows the total too: 42 of 60 reads "42 s sur 60". An unlimited
// total makes reste irrelevant.
Phrase bulleTempsNiveau(int reste, int total) {
    if (total == TempsIllimite)
        return Phrase(Contexte, PHRASE("Partie", "Temps du niveau : illimité"));
    return Phrase(Contexte,
                  PHRASE("Partie", "Temps du niveau : %1 s sur %2 ; à 0, le niveau est perdu."),
                  reste, total);
}

// Same test on the total as for the level's clock, but the wording adds that this one runs down
// only while the emitter is lit.
Phrase bulleTempsEmetteur(int reste, int total) {
    if (total == TempsIllimite)
        return Phrase(Contexte, PHRASE("Partie", "Énergie de l'émetteur : illimitée"));
    return Phrase(Contexte,
                  PHRASE("Partie", "Énergie de l'émetteur : %1 s sur %2, dépensée tant qu'il est "
                                   "allumé ; à 0, le niveau est perdu."),
                  reste, total);
}

} // namespace brivanto::textes
