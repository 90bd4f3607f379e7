#include "core/Emplacements.h"

#include "core/CheminUtf8.h"
#include "core/FichierNiveaux.h"

#include <system_error>

namespace brivanto {

namespace fs = std::filesystem;

namespace {

const char* const NomFichierNiveaux = "niveaux.dat";
// Not niveaux.dat: installed with the prefix ~/.local, the shipped levels share their folder
// with the user's level file.
const char* const NomNiveauxLivres = "niveaux-livres.dat";

// The base directory of the user's data files: APPDATA on Windows; elsewhere XDG_DATA_HOME, or
// ~/.local/share when it is unset or relative (a relative one is to be ignored).
fs::path dossierDonneesUtilisateur(const VariablesUtilisateur& variables) {
#ifdef _WIN32
    const fs::path appData = cheminDuTexte(variables.appData);
    if (appData.is_absolute())
        return appData;
    throw ErreurEmplacement(
        Phrase("Emplacements",
               PHRASE("Emplacements", "Dossier personnel introuvable\nAPPDATA ne désigne pas un "
                                      "dossier : le fichier des niveaux n'a pas de place.")));
#else
    const fs::path xdg = variables.xdgDataHome;
    if (xdg.is_absolute())
        return xdg;
    const fs::path home = variables.home;
    if (home.is_absolute())
        return home / ".local" / "share";
    throw ErreurEmplacement(
        Phrase("Emplacements",
               PHRASE("Emplacements", "Dossier personnel introuvable\nNi XDG_DATA_HOME ni HOME "
                                      "ne désignent un dossier : le fichier des niveaux n'a "
                                      "pas de place.")));
#endif
}

} // namespace

Emplacements trouverEmplacements(const fs::path& dossierProgramme,
                                 const fs::path& donneesInstallees,
                                 const VariablesUtilisateur& variables) {
    const fs::path voisin = dossierProgramme / NomFichierNiveaux;
    const fs::path installees = (dossierProgramme / donneesInstallees).lexically_normal();
    const fs::path livres = installees / NomNiveauxLivres;
    std::error_code erreur;
    // Without shipped levels to start from, the program is not installed: it stays with the
    // folder it runs from, and a missing level file is reported there, as always.
    if (fs::exists(voisin, erreur) || !fs::exists(livres, erreur))
        return {dossierProgramme, voisin, {}};
    return {installees, dossierDonneesUtilisateur(variables) / "brivanto" / NomFichierNiveaux,
            livres};
}

void preparerFichierNiveaux(const Emplacements& emplacements) {
    if (emplacements.niveauxLivres.empty())
        return;
    std::error_code erreur;
    if (fs::exists(emplacements.fichierNiveaux, erreur))
        return;
    const fs::path dossier = emplacements.fichierNiveaux.parent_path();
    fs::create_directories(dossier, erreur);
    if (erreur) {
        if (erreur == std::errc::permission_denied || erreur == std::errc::operation_not_permitted)
            throw ErreurNiveaux(ErreurNiveaux::Sorte::AccesRefuse, dossier.string());
        throw ErreurNiveaux(ErreurNiveaux::Sorte::EcritureImpossible,
                            Phrase("Emplacements",
                                   PHRASE("Emplacements", "%1 : le dossier ne peut pas être créé."),
                                   dossier.string()));
    }
    ecrireFichierAtomique(emplacements.fichierNiveaux, lireFichier(emplacements.niveauxLivres));
}

} // namespace brivanto
