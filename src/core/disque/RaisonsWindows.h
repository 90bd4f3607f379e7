#pragma once
// Windows' errors in the words the user reads: the errno value closest to each, so that the
// words are POSIX's, else the system's own number and words. Windows only.

#include "core/Phrase.h"

namespace brivanto::disque {

// The errno value a Windows error (a DWORD) stands for; 0 when none does.
int errnoDe(unsigned long erreur);

// Why, for a Windows error.
Phrase raisonDe(unsigned long erreur);

} // namespace brivanto::disque
