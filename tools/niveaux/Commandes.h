#pragma once
// The subcommands of brivanto-niveaux. Each receives the arguments that follow its name and
// returns the exit code; it writes its errors, in French, on the error output.

#include <iostream>
#include <string>
#include <vector>

namespace brivanto {

using Arguments = std::vector<std::string>;

inline constexpr int SortieSucces = 0;
inline constexpr int SortieEchec = 1;
// Wrong arguments: main.cpp then prints the subcommand's usage line.
inline constexpr int SortieUsage = 2;

inline void signalerErreur(const std::string& message) {
    std::cerr << "brivanto-niveaux : " << message << '\n';
}

// Writes `texte` whole on the standard output; says so when it cannot.
inline int ecrireSortie(const std::string& texte) {
    std::cout << texte << std::flush;
    if (!std::cout) {
        signalerErreur("écriture sur la sortie standard impossible");
        return SortieEchec;
    }
    return SortieSucces;
}

int commandeExporter(const Arguments& arguments);
int commandeImporter(const Arguments& arguments);
int commandeTracer(const Arguments& arguments);
int commandeResoudre(const Arguments& arguments);
int commandeProposer(const Arguments& arguments);

} // namespace brivanto
