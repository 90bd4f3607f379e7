// What a killed process left among the files of a folder, the same on every system; whether a
// living process still holds a file is the system's (Verrouillage.h).

#include "core/Disque.h"
#include "core/disque/Verrouillage.h"

#include <system_error>

namespace brivanto {

namespace fs = std::filesystem;

namespace {

// ".brivanto-" and eight hexadecimal digits, as each system's save names its new file, in the
// characters of the system's own names.
template <class Caractere> bool nomDeSauvegarde(const std::basic_string<Caractere>& nom) {
    constexpr const char* Debut = ".brivanto-";
    constexpr size_t LongueurDebut = 10;
    if (nom.size() != LongueurDebut + 8) {
        return false;
    }
    for (size_t i = 0; i < LongueurDebut; ++i) {
        if (nom[i] != static_cast<Caractere>(Debut[i])) {
            return false;
        }
    }
    for (size_t i = LongueurDebut; i < nom.size(); ++i) {
        const Caractere c = nom[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool nomDeSauvegardeEnCours(const fs::path& nom) {
    return nomDeSauvegarde(nom.native());
}

void balayerAbandonnes(const fs::path& dossier, bool (*laisse)(const fs::path& nom)) {
    std::error_code erreur;
    for (fs::directory_iterator it(dossier, erreur), fin; !erreur && it != fin;
         it.increment(erreur)) {
        if (laisse(it->path().filename())) {
            disque::retirerSiAbandonne(it->path());
        }
    }
}

} // namespace brivanto
