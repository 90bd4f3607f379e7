// brivanto-niveaux importer TEXTE FICHIER: writes the level file a text describes. The text is
// checked whole before anything is written, and FICHIER is replaced in one step.

#include "Commandes.h"

#include "core/FichierNiveaux.h"
#include "core/TexteNiveaux.h"

#include <sys/stat.h>

namespace brivanto {

namespace {

// Whether both names lead to one file (through links too): writing it would destroy the text.
bool memeFichier(const std::string& a, const std::string& b) {
    struct stat ea {};
    struct stat eb {};
    return ::stat(a.c_str(), &ea) == 0 && ::stat(b.c_str(), &eb) == 0 && ea.st_dev == eb.st_dev &&
           ea.st_ino == eb.st_ino;
}

} // namespace

int commandeImporter(const Arguments& arguments) {
    if (arguments.size() != 2) {
        return SortieUsage;
    }
    const std::string& cheminTexte = arguments[0];
    const std::string& cheminFichier = arguments[1];
    if (memeFichier(cheminTexte, cheminFichier)) {
        signalerErreur(cheminFichier + " : le texte et le fichier de niveaux à écrire sont le même "
                                       "fichier ; rien n'est écrit.");
        return SortieEchec;
    }
    Octets fichier;
    try {
        const Octets texte = lireFichier(cheminTexte, TailleMaxTexte);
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
        ecrireFichierAtomique(cheminFichier, fichier);
    } catch (const ErreurNiveaux& erreur) {
        signalerErreur(cheminFichier + " : " + erreur.what());
        return SortieEchec;
    }
    return SortieSucces;
}

} // namespace brivanto
