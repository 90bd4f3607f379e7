#include "core/disque/CheminWindows.h"

#include <system_error>

namespace brivanto::disque {

std::wstring cheminLong(const std::filesystem::path& chemin) {
    std::error_code erreur;
    std::filesystem::path absolu = std::filesystem::absolute(chemin, erreur);
    if (erreur) {
        return chemin.native();
    }
    // Under \\?\ the system takes the path as it is: no "..", no "/" left for it to mend.
    const std::wstring texte = absolu.lexically_normal().make_preferred().native();
    if (texte.rfind(L"\\\\?\\", 0) == 0) {
        return texte;
    }
    if (texte.rfind(L"\\\\", 0) == 0) {
        return L"\\\\?\\UNC\\" + texte.substr(2);
    }
    if (texte.size() >= 2 && texte[1] == L':') {
        return L"\\\\?\\" + texte;
    }
    return texte;
}

} // namespace brivanto::disque
