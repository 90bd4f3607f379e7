// brivanto-conception [OPTIONS]: proposes levels, as level text, each with its difficulty and
// the solver's answer in a comment, for a designer to look at, play, name and keep or not.
//
//   --graine G          first seed (1)             --essais N      seeds tried (2000)
//   --nombre C          levels proposed at most (10)
//   --miroirs K         mirrors on the path (3)    --leurres D     decoy mirrors (0)
//   --briques B         bricks on the path (0)     --murs W        steel walls (0)
//   --blocs S           single steel blocks (0)    --pas A         path angles: 10, 45, 90 (90)
//   --marge-emetteur E  seconds of beam to spare   --marge-niveau M  seconds of level time
//                       (unlimited without)                           to spare (unlimited)
//   --tournes-min T     mirrors to turn, at least (1)
//   --note-min X, --note-max Y   only figures in this range
//   --difficulte D      the game's own proposals instead, D one of facile, moyen, difficile,
//                       expert: one level for each seed, with its title and password; the
//                       options of the parameters above do not apply
//
// A seed gives the same proposal again, on every machine, from the same version of the core's
// proposer.

#include "core/Proposeur.h"
#include "core/TexteSolution.h"
#include "core/TexteUnNiveau.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace brivanto;

void ecrireProposition(uint32_t graine, const Proposition& prop) {
    std::cout << "# graine " << graine << " : " << texteDifficulte(prop.difficulte) << "\n";
    std::ostringstream solution;
    ecrireEtapesEtTemps(solution, prop.niveau, prop.solution);
    std::string ligne;
    std::istringstream lignes(solution.str());
    while (std::getline(lignes, ligne)) {
        std::cout << "#" << ligne << "\n";
    }
    std::cout << texteDUnNiveau(prop.niveau) << "\n";
}

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, double> o{
        {"--graine", 1},   {"--essais", 2000},       {"--nombre", 10},       {"--miroirs", 3},
        {"--leurres", 0},  {"--briques", 0},         {"--murs", 0},          {"--blocs", 0},
        {"--pas", 90},     {"--marge-emetteur", -1}, {"--marge-niveau", -1}, {"--tournes-min", 1},
        {"--note-min", 0}, {"--note-max", 1000},
    };
    std::optional<DegreDifficulte> degre;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--difficulte") == 0 && i + 1 < argc) {
            degre = degreDuNom(argv[++i]);
            if (!degre) {
                std::cerr << "brivanto-conception : difficulté inconnue : " << argv[i] << "\n";
                return 2;
            }
            continue;
        }
        const auto option = o.find(argv[i]);
        if (option == o.end() || i + 1 >= argc) {
            std::cerr << "brivanto-conception : option inconnue ou sans valeur : " << argv[i]
                      << "\n";
            return 2;
        }
        const char* valeur = argv[++i];
        const char* fin = valeur + std::strlen(valeur);
        const auto [reste, erreur] = std::from_chars(valeur, fin, option->second);
        if (erreur != std::errc{} || reste != fin) {
            std::cerr << "brivanto-conception : valeur illisible : " << valeur << "\n";
            return 2;
        }
    }
    ParametresConception p;
    p.miroirs = static_cast<int>(o["--miroirs"]);
    p.leurres = static_cast<int>(o["--leurres"]);
    p.briques = static_cast<int>(o["--briques"]);
    p.murs = static_cast<int>(o["--murs"]);
    p.blocs = static_cast<int>(o["--blocs"]);
    p.pasAngle = static_cast<int>(o["--pas"]);
    p.margeEmetteur = static_cast<int>(o["--marge-emetteur"]);
    p.margeNiveau = static_cast<int>(o["--marge-niveau"]);
    p.tournesMin = static_cast<int>(o["--tournes-min"]);
    if (p.miroirs + p.leurres > MaxMiroirs ||
        (p.pasAngle != 10 && p.pasAngle != 45 && p.pasAngle != 90)) {
        std::cerr << "brivanto-conception : trop de miroirs, ou pas d'angle autre que 10, 45, 90\n";
        return 2;
    }
    const uint32_t premiere = static_cast<uint32_t>(o["--graine"]);
    int proposes = 0;
    for (uint32_t g = premiere; g < premiere + static_cast<uint32_t>(o["--essais"]) &&
                                proposes < static_cast<int>(o["--nombre"]);
         ++g) {
        std::optional<Proposition> prop;
        try {
            prop = degre ? proposer(*degre, g) : proposerCandidat(g, p);
        } catch (const ErreurProposition& erreur) {
            std::cerr << "brivanto-conception : " << erreur.what() << "\n";
            return 1;
        }
        if (!prop || prop->difficulte.note < o["--note-min"] ||
            prop->difficulte.note > o["--note-max"]) {
            continue;
        }
        ++proposes;
        ecrireProposition(g, *prop);
    }
    std::cerr << proposes << " niveau(x) proposé(s)\n";
    return 0;
}
