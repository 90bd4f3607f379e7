/*
 * Reads the command line in one pass into an ArgumentsJeu, and holds the usage text. The first
 * argument that cannot be accepted fills erreur and ends the reading, so erreur has to be looked
 * at before the other fields, which keep what was read up to then.
 */
#include "core/ArgumentsJeu.h"

namespace {
constexpr const char* Contexte = "ArgumentsJeu";
}

namespace brivanto {

ArgumentsJeu analyserArguments(const std::vector<std::string>& arguments) {
    ArgumentsJeu a;
    // Turns false at a lone "--"; what follows is then a file name, even when it starts with a
    // dash.
    bool options = true;
    for (auto it = arguments.begin(); it != arguments.end(); ++it) {
        const std::string& argument = *it;
        if (options && (argument == "--langue" || argument.starts_with("--langue="))) {
            std::string code;
            // "--langue=en" gives what follows the equals sign, while "--langue en" takes the next
            // argument, whatever it looks like: in "--langue --aide", "--aide" is read as the
            // code.
            if (argument != "--langue")
                code = argument.substr(std::string_view("--langue=").size());
            else if (it + 1 != arguments.end())
                code = *++it;
            a.langue = langueDuCode(code);
            if (!a.langue) {
                a.erreur =
                    Phrase(Contexte, PHRASE("ArgumentsJeu", "l'option --langue attend fr ou en"));
                return a;
            }
        } else if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "--aide" || argument == "--help" || argument == "-h")) {
            a.aide = true;
        } else if (options && argument == "--editeur") {
            a.editeur = true;
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            // A lone "-" is one character long and does not come here: it counts as a file name.
            a.erreur = Phrase(Contexte, PHRASE("ArgumentsJeu", "option inconnue « %1 »"), argument);
            return a;
        } else if (a.fichier) {
            a.erreur =
                Phrase(Contexte, PHRASE("ArgumentsJeu", "un seul fichier de niveaux à la fois"));
            return a;
        } else {
            a.fichier = std::filesystem::path(argument);
        }
    }
    return a;
}

Phrase usageJeu() {
    return Phrase(
        Contexte,
        PHRASE("ArgumentsJeu",
               "Usage : brivanto [--editeur] [--langue fr|en] [FICHIER]\n"
               "Jeu de rayon laser et de miroirs, avec son éditeur de niveaux.\n"
               "\n"
               "  FICHIER    un jeu de niveaux à ouvrir : un fichier de niveaux, ou un texte de\n"
               "             niveaux (celui de « brivanto-niveaux exporter »)\n"
               "  --editeur  ouvre le jeu de niveaux dans l'éditeur de niveaux\n"
               "  --langue   fr (français) ou en (anglais), pour cette fois ; sinon la langue\n"
               "             choisie dans Options › Langue\n"
               "  --aide     affiche cette aide\n"
               "\n"
               "Sans FICHIER, le jeu reprend le dernier jeu de niveaux ouvert.\n"));
}

} // namespace brivanto
