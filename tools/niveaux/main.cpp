// brivanto-niveaux COMMANDE ARGUMENTS...: one entry of the table below per subcommand.

#include "Commandes.h"

#include <cstring>
#include <iostream>

namespace {

using namespace brivanto;

struct Commande {
    const char* nom;
    int (*executer)(const Arguments&);
    const char* syntaxe;
    const char* role;
};

constexpr Commande Commandes[] = {
    {"exporter", commandeExporter, "exporter FICHIER",
     "écrit sur la sortie standard le texte du fichier de niveaux FICHIER"},
    {"importer", commandeImporter, "importer TEXTE FICHIER",
     "écrit le fichier de niveaux FICHIER d'après le texte TEXTE"},
    {"tracer", commandeTracer, "tracer FICHIER N [--largeur W] [--hauteur H]",
     "trace le rayon du niveau N (images lues dans le dossier images voisin de FICHIER, "
     "sinon dans celui du jeu installé) : "
     "l'issue, puis les points du chemin, un « x y » par ligne"},
    {"resoudre", commandeResoudre, "resoudre FICHIER [N] [--largeur W] [--hauteur H]",
     "dit si chaque niveau (ou le niveau N) peut être gagné dans ses temps, et comment"},
    {"proposer", commandeProposer, "proposer DIFFICULTE GRAINE",
     "écrit sur la sortie standard le texte d'un niveau neuf qui se gagne dans ses temps, "
     "de DIFFICULTE facile, moyen, difficile ou expert ; une GRAINE de 0 à 4294967295 "
     "redonne toujours le même niveau"},
};

void afficherUsage(std::ostream& sortie) {
    sortie << "Usage : brivanto-niveaux COMMANDE ARGUMENTS...\nCommandes :\n";
    for (const Commande& commande : Commandes) {
        sortie << "  brivanto-niveaux " << commande.syntaxe << "\n      " << commande.role << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::strcmp(argv[1], "--aide") == 0 || std::strcmp(argv[1], "-h") == 0 ||
                      std::strcmp(argv[1], "--help") == 0)) {
        afficherUsage(std::cout);
        return SortieSucces;
    }
    if (argc < 2) {
        afficherUsage(std::cerr);
        return SortieUsage;
    }
    for (const Commande& commande : Commandes) {
        if (std::strcmp(argv[1], commande.nom) == 0) {
            const int code = commande.executer(Arguments(argv + 2, argv + argc));
            if (code == SortieUsage) {
                std::cerr << "Usage : brivanto-niveaux " << commande.syntaxe << "\n";
            }
            return code;
        }
    }
    signalerErreur(std::string("commande inconnue « ") + argv[1] + " »");
    afficherUsage(std::cerr);
    return SortieUsage;
}
