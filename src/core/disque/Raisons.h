#pragma once
// The disk's failures in the words the user reads, the same on every system: each system's
// layer names its error by the errno value closest to it, or gives its own number and words.

#include "core/ErreurNiveaux.h"

#include <filesystem>
#include <string>

namespace brivanto::disque {

// Why, for an errno value.
Phrase raison(int erreur);

// Why, for an error that has no errno value: the system's number and its own words.
Phrase raisonDuSysteme(long code, const std::string& texte);

// "chemin : raison."
Phrase cheminEtRaison(const std::filesystem::path& chemin, const Phrase& pourquoi);
Phrase cheminEtRaison(const std::filesystem::path& chemin, int erreur);

// A save that failed: AccesRefuse when `refus` (the system refused this process), else
// EcritureImpossible with the reason.
[[noreturn]] void echecEcriture(const Phrase& pourquoi, bool refus,
                                const std::filesystem::path& chemin);
// The same for an errno value.
[[noreturn]] void echecEcriture(int erreur, const std::filesystem::path& chemin);

// What a file that is no regular file is, for the user.
enum class SorteSpeciale { Tube, Peripherique, Socket, Autre };
ErreurNiveaux fichierSpecial(const std::filesystem::path& chemin, SorteSpeciale sorte);

ErreurNiveaux fichierTropGrand(const std::filesystem::path& chemin, size_t tailleMax);
ErreurNiveaux fichierNonOuvertEnEcriture(const std::filesystem::path& chemin);
ErreurNiveaux fichierRemplacePendantLEcriture(const std::filesystem::path& chemin);

} // namespace brivanto::disque
