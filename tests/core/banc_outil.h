#pragma once
// Running brivanto-niveaux as a process from the tests, in a temporary folder of their own.

#include "banc_bmp.h"
#include "banc_dossier.h"
#include "banc_systeme.h"

#include "core/CheminUtf8.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#ifndef _WIN32
#include <sys/wait.h>
#endif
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

// Runs brivanto-niveaux with `arguments`; its outputs land in files of `dossier`. On POSIX a run
// that hangs is killed after two minutes, and fails; on Windows CTest's own time limit stands
// for that. A test that runs the tool starts with EXIGER_PROCESSUS().
inline Execution lancerOutil(const std::filesystem::path& dossier,
                             const std::vector<std::string>& arguments) {
#ifdef _WIN32
    // cmd.exe reads the line: each word in double quotes, and the whole in one more pair, which
    // `cmd /c` takes off.
    const auto cite = [](const std::string& mot) { return "\"" + mot + "\""; };
    std::string commande =
        cite(texteDuChemin(std::filesystem::path(BRIVANTO_OUTIL_NIVEAUX).make_preferred()));
#else
    const auto cite = [](const std::string& mot) { return "'" + mot + "'"; };
    std::string commande = "timeout -s KILL 120 " + cite(BRIVANTO_OUTIL_NIVEAUX);
#endif
    for (const std::string& argument : arguments)
        commande += " " + cite(argument);
    // Files of its own for each run: under Wine, a file the run before wrote may not yet take
    // the next one's output.
    static int runs = 0;
    const std::string numero = std::to_string(++runs);
    const std::filesystem::path sortie = dossier / ("sortie." + numero);
    const std::filesystem::path erreurs = dossier / ("erreurs." + numero);
    commande += " >" + cite(texteDuChemin(sortie)) + " 2>" + cite(texteDuChemin(erreurs));
    Execution e;
#ifdef _WIN32
    e.code = ::_wsystem(cheminDuTexte("\"" + commande + "\"").c_str());
#else
    const int etat = std::system(commande.c_str());
    e.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
#endif
    e.sortie = lireTexte(sortie);
    e.erreurs = lireTexte(erreurs);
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
