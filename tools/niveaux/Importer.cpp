// brivanto-niveaux importer TEXTE FICHIER: writes the level file a text describes. The text is
// checked whole before anything is written; FICHIER is then saved as the game saves it.

#include "Commandes.h"

#include "core/CheminUtf8.h"
#include "core/FichierNiveaux.h"
#include "core/TexteNiveaux.h"

#include <optional>

namespace brivanto {

int commandeImporter(const Arguments& arguments) {
    if (arguments.size() != 2) {
        return SortieUsage;
    }
    const std::string& cheminTexte = arguments[0];
    const std::string& cheminFichier = arguments[1];
    Octets fichier;
    try {
        // The file actually read, however it was named (/dev/stdin redirected from the level
        // file, a link): writing it would destroy the text. A pipe holds no file to compare,
        // and the text it carries is read whole before anything is written.
        std::optional<IdentiteFichier> lu;
        const Octets texte = lireFichier(cheminDuTexte(cheminTexte), TailleMaxTexte, &lu);
        if (lu && lu == identiteFichier(cheminDuTexte(cheminFichier))) {
            signalerErreur(cheminFichier + " : le texte et le fichier de niveaux à écrire sont le "
                                           "même fichier ; rien n'est écrit.");
            return SortieEchec;
        }
        fichier = importerTexte(std::string(texte.begin(), texte.end()));
    } catch (const ErreurNiveaux& erreur) {
        signalerErreur(cheminTexte + " : " + erreur.what());
        return SortieEchec;
    } catch (const ErreurTexteNiveaux& erreur) {
        const std::string ligne =
            erreur.ligne() > 0 ? ", ligne " + std::to_string(erreur.ligne()) : "";
        signalerErreur(cheminTexte + ligne + " : " + erreur.message());
        return SortieEchec;
    }
    try {
        ecrireFichierAtomique(cheminDuTexte(cheminFichier), fichier);
    } catch (const ErreurNiveaux& erreur) {
        signalerErreur(cheminFichier + " : " + erreur.what());
        return SortieEchec;
    }
    return SortieSucces;
}

} // namespace brivanto
