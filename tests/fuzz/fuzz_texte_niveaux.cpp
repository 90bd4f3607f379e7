// A level text from anywhere. Refused with ErreurTexteNiveaux, or imported to a sound file of at
// least one level whose export imports again to the same bytes and exports to the same text.

#include "exiger.h"

#include "core/FichierNiveaux.h"
#include "core/TexteNiveaux.h"

#include <cstdint>
#include <string>

using namespace brivanto;
using fuzz::exiger;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (taille > TailleMaxTexte)
        return 0; // the tool refuses it before reading it
    const std::string texte(donnees, donnees + taille);
    Octets fichier;
    try {
        fichier = importerTexte(texte);
    } catch (const ErreurTexteNiveaux&) {
        return 0;
    }
    verifierFichier(fichier);
    exiger(nombreNiveaux(fichier) >= 1, "un texte importé décrit au moins un niveau");
    const std::string exporte = exporterTexte(fichier);
    const Octets relu = importerTexte(exporte);
    exiger(relu == fichier, "importé, exporté, importé : les mêmes octets");
    exiger(exporterTexte(relu) == exporte, "le texte exporté se réexporte à l'identique");
    return 0;
}
