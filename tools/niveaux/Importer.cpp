// brivanto-niveaux importer TEXTE FICHIER: writes the level file a text describes. The text is
// checked whole before anything is written, and FICHIER is replaced in one step.

#include "Commandes.h"

#include "core/FichierNiveaux.h"
#include "core/TexteNiveaux.h"

namespace brivanto {

int commandeImporter(const Arguments& arguments) {
    if (arguments.size() != 2) {
        return SortieUsage;
    }
    const std::string& cheminTexte = arguments[0];
    const std::string& cheminFichier = arguments[1];
    Octets fichier;
    try {
        const Octets texte = lireFichier(cheminTexte);
        fichier = importerTexte(std::string(texte.begin(), texte.end()));
    } catch (const ErreurNiveaux& erreur) {
        signalerErreur(cheminTexte + " : " + erreur.what());
        return SortieEchec;
    } catch (const ErreurTexteNiveaux& erreur) {
        signalerErreur(cheminTexte + ", ligne " + std::to_string(erreur.ligne()) + " : " +
                       erreur.message());
        return SortieEchec;
    }
    try {
        ecrireFichierAtomique(cheminFichier, fichier);
    } catch (const ErreurNiveaux& erreur) {
        signalerErreur(cheminFichier + " : " + erreur.what());
        return SortieEchec;
    }
    return SortieSucces;
}

} // namespace brivanto
