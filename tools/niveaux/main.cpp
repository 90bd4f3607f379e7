// brivanto-niveaux COMMANDE ARGUMENTS...: one entry of the table below per subcommand.

#include "Commandes.h"
#include "Systeme.h"

#include <iostream>

namespace {

using namespace brivanto;

// One subcommand: `executer` receives only the words after the subcommand's name, and what it
// returns becomes the exit code of the process.
struct Commande {
    const char* nom;
    int (*executer)(const Arguments&);
    const char* syntaxe;
    const char* role;
};

// The help lists the entries in this order, and the first entry whose name matches is run, so
// names must stay distinct.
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

// The caller picks the stream: standard output when help was asked for, standard error after a
// mistake, so that redirected output stays free of usage text.
void afficherUsage(std::ostream& sortie) {
    sortie << "Usage : brivanto-niveaux COMMANDE ARGUMENTS...\nCommandes :\n";
    for (const Commande& commande : Commandes) {
        sortie << "  brivanto-niveaux " << commande.syntaxe << "\n      " << commande.role << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    // Must come before anything is written, the help included, since its text has accented
    // letters.
    preparerSorties();
    const std::vector<std::string> mots = argumentsDuProgramme(argc, argv);
    // The size test comes first because mots[1] may not exist. Help is recognised only as the
    // first word; after a subcommand, "--help" goes to that subcommand.
    if (mots.size() >= 2 && (mots[1] == "--aide" || mots[1] == "-h" || mots[1] == "--help")) {
        afficherUsage(std::cout);
        return SortieSucces;
    }
    if (mots.size() < 2) {
        afficherUsage(std::cerr);
        return SortieUsage;
    }
    for (const Commande& commande : Commandes) {
        if (mots[1] == commande.nom) {
            // At least two words are present here, so begin() + 2 is valid: "tracer F 3" passes
            // {"F", "3"}, and "tracer" alone passes an empty list.
            const int code = commande.executer(Arguments(mots.begin() + 2, mots.end()));
            if (code == SortieUsage) {
                std::cerr << "Usage : brivanto-niveaux " << commande.syntaxe << "\n";
            }
            return code;
        }
    }
    signalerErreur("commande inconnue « " + mots[1] + " »");
    afficherUsage(std::cerr);
    return SortieUsage;
}
