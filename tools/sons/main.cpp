// brivanto-sons DOSSIER: makes the game's sound effects and its tune into DOSSIER.

#include "Effets.h"
#include "Fichier.h"
#include "Movra.h"
#include "Wav.h"

#include <exception>
#include <filesystem>
#include <iostream>

// Returns 2 for a wrong command line, 1 when an exception stops the work and 0 on success. Effects
// are made and written one by one before the tune, so a failure midway leaves out whatever had not
// been reached.
int main(int argc, char** argv) {
    using namespace brivanto::sons;
    if (argc != 2) {
        std::cerr << "Utilisation : brivanto-sons DOSSIER\n";
        return 2;
    }
    try {
        const std::filesystem::path dossier = argv[1];
        std::filesystem::create_directories(dossier);
        for (const Effet& e : Effets)
            ecrireFichier(dossier / e.fichier, fichierWav(e.fabriquer()));
        ecrireFichier(dossier / "movra.mid", composerMovra());
    } catch (const std::exception& e) {
        std::cerr << "brivanto-sons : " << e.what() << '\n';
        return 1;
    }
    return 0;
}
