/*
 * Turns a failure kind and an optional detail into the texts the error carries. texteSorte gives
 * the kind's fixed phrase and message adds the detail for the base class, which makes what() from
 * the result; the constructor also keeps the French of the kind and of the detail apart, so that a
 * caller can show either alone.
 */
#include "core/ErreurNiveaux.h"

namespace brivanto {

namespace {

constexpr const char* Contexte = "FichierNiveaux";

Phrase texteSorte(ErreurNiveaux::Sorte sorte) {
    switch (sorte) {
    case ErreurNiveaux::Sorte::Introuvable:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Fichier introuvable"));
    case ErreurNiveaux::Sorte::AccesRefuse:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Accès au fichier refusé"));
    case ErreurNiveaux::Sorte::FinDeFichier:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Lecture au delà de la fin de fichier"));
    case ErreurNiveaux::Sorte::NiveauInvalide:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Niveau invalide"));
    case ErreurNiveaux::Sorte::CapaciteDepassee:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Fichier de niveaux plein"));
    case ErreurNiveaux::Sorte::EcritureImpossible:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Écriture du fichier impossible"));
    case ErreurNiveaux::Sorte::TropGrand:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Fichier trop grand"));
    case ErreurNiveaux::Sorte::AucunNiveau:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Aucun niveau"));
    case ErreurNiveaux::Sorte::PasUnJeu:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Ce fichier ne contient pas de niveaux"));
    case ErreurNiveaux::Sorte::TexteInvalide:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Texte de niveaux invalide"));
    case ErreurNiveaux::Sorte::FichierSpecial:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Fichier spécial"));
    }
    // Reached only by a value that is no enumerator. Leaving out a default label lets compilers
    // warn when a new kind has no text above.
    return Phrase(Contexte, PHRASE("FichierNiveaux", "Erreur du fichier de niveaux"));
}

// The kind's text, then the detail on a line of its own when there is one.
Phrase message(ErreurNiveaux::Sorte sorte, const Phrase& detail) {
    return detail.vide() ? texteSorte(sorte) : Phrase::lignes({texteSorte(sorte), detail});
}

} // namespace

// The detail is moved in the last initialiser: the base and detail_ read it first, and members are
// initialised in the order the class declares them, so phraseDetail_ must stay declared after
// detail_.
ErreurNiveaux::ErreurNiveaux(Sorte sorte, Phrase detail)
    : ErreurPhrase(message(sorte, detail)), sorte_(sorte), texte_(enFrancais(texteSorte(sorte))),
      detail_(enFrancais(detail)), phraseDetail_(std::move(detail)) {}

Phrase ErreurNiveaux::phraseTexte() const {
    return texteSorte(sorte_);
}

ErreurNiveaux::ErreurNiveaux(Sorte sorte, const std::string& detail)
    : ErreurNiveaux(sorte, Phrase::donnee(detail)) {}

} // namespace brivanto
