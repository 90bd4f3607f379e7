// brivanto-niveaux exporter FICHIER: the level file as text, on the standard output.

#include "Commandes.h"

#include "core/CheminUtf8.h"
#include "core/FichierNiveaux.h"
#include "core/TexteNiveaux.h"

namespace brivanto {

int commandeExporter(const Arguments& arguments) {
    if (arguments.size() != 1) {
        return SortieUsage;
    }
    std::string texte;
    try {
        texte = exporterTexte(lireFichier(cheminDuTexte(arguments[0])));
    } catch (const ErreurNiveaux& erreur) {
        signalerErreur(arguments[0] + " : " + erreur.what());
        return SortieEchec;
    }
    return ecrireSortie(texte);
}

} // namespace brivanto
