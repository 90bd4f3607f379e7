#pragma once
// Running brivanto-niveaux as a process from the tests, in a temporary folder of their own.

#include "banc_bmp.h"
#include "banc_dossier.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace brivanto::banc {

inline std::string lireTexte(const std::filesystem::path& chemin) {
    std::ifstream entree(chemin, std::ios::binary);
    std::ostringstream tout;
    tout << entree.rdbuf();
    return tout.str();
}

struct Execution {
    int code = -1;
    std::string sortie;
    std::string erreurs;
};

// Runs brivanto-niveaux with `arguments`; its outputs land in files of `dossier`. A run that
// hangs is killed after two minutes, and fails.
inline Execution lancerOutil(const std::filesystem::path& dossier,
                             const std::vector<std::string>& arguments) {
    const auto cite = [](const std::string& mot) { return "'" + mot + "'"; };
    std::string commande = "timeout -s KILL 120 " + cite(BRIVANTO_OUTIL_NIVEAUX);
    for (const std::string& argument : arguments)
        commande += " " + cite(argument);
    commande +=
        " >" + cite((dossier / "sortie").string()) + " 2>" + cite((dossier / "erreurs").string());
    const int etat = std::system(commande.c_str());
    Execution e;
    e.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    e.sortie = lireTexte(dossier / "sortie");
    e.erreurs = lireTexte(dossier / "erreurs");
    return e;
}

// The pieces' pictures the level tool reads beside a level file: emitter and target 40 x 40,
// obstacles 30 x 30, in `dossier`/images.
inline void ecrireImagesDesPieces(const std::filesystem::path& dossier) {
    std::filesystem::create_directory(dossier / "images");
    for (const char* nom : {"Laser1.bmp", "Laser2.bmp", "Laser3.bmp", "Laser4.bmp", "cible1.bmp"})
        ecrireOctets(dossier / "images" / nom, octetsBmp(40, 40));
    for (const char* nom : {"Obs1.bmp", "Obs2.bmp"})
        ecrireOctets(dossier / "images" / nom, octetsBmp(30, 30));
}

} // namespace brivanto::banc
