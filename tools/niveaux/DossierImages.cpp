/*
 * Picks the folder whose "images" subfolder will be used: the level file's own folder first, then
 * the installed data located from the running executable, with the former as fallback.
 */
#include "DossierImages.h"

#include <system_error>

namespace brivanto {

namespace fs = std::filesystem;

fs::path dossierDesImages(const fs::path& fichierNiveaux) {
    const fs::path voisin = fichierNiveaux.parent_path();
    std::error_code erreur;
    // With an error_code, a missing folder yields false instead of an exception.
    if (fs::is_directory(voisin / "images", erreur))
        return voisin;
    const fs::path outil = fs::read_symlink("/proc/self/exe", erreur);
    if (erreur)
        return voisin;
    const fs::path installe =
        (outil.parent_path() / BRIVANTO_DONNEES_INSTALLEES).lexically_normal();
    if (fs::is_directory(installe / "images", erreur))
        return installe;
    return voisin;
}

} // namespace brivanto
