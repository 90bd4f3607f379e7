// brivanto-niveaux resoudre FICHIER [N] [--largeur W] [--hauteur H]: whether each level (or
// level N) can be won within its clocks, a solution stage by stage, and how hard it is.

#include "Commandes.h"
#include "DemandeNiveau.h"
#include "DossierImages.h"

#include "core/Bmp.h"
#include "core/CheminUtf8.h"
#include "core/Cp1252.h"
#include "core/Difficulte.h"
#include "core/FichierNiveaux.h"
#include "core/Solveur.h"
#include "core/TexteSolution.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

namespace brivanto {

namespace {

// Writes the verdict of one level, and how hard it is; true when it can be won.
bool ecrireNiveau(std::ostream& sortie, int numero, const Niveau& niveau, const ResultatSolveur& r,
                  const Difficulte& d) {
    sortie << "Niveau " << numero << " « " << cp1252VersUtf8(niveau.titre) << " » : ";
    if (!r.resoluble) {
        // Only a search that ran to its end proves there is no solution; an interrupted one can
        // just report how far it went.
        if (r.complet) {
            sortie << "INSOLUBLE : aucun réglage des miroirs n'amène le rayon à la cible dans "
                      "les temps\n";
        } else {
            sortie << "aucune solution trouvée, recherche interrompue après " << r.noeuds
                   << " segments\n";
        }
        return false;
    }
    sortie << "résoluble en " << resumeSolution(r)
           << (r.complet ? "" : " (recherche interrompue : solution peut-être pas la plus courte)")
           << "\n";
    ecrireEtapesEtTemps(sortie, niveau, r);
    sortie << "  " << texteDifficulte(d) << "\n";
    return true;
}

// The rules the solver counts by, in its own figures.
std::string regles(const OptionsSolveur& o) {
    std::ostringstream r;
    r << "Règles : un allumage de l'émetteur lui coûte " << o.secondesReaction << " s, plus "
      << o.secondesParObstacle
      << " s par obstacle que le rayon détruit ; son temps doit au moins égaler ce "
         "total. Le temps du niveau doit couvrir ce rayon, plus "
      << o.secondesParReglage << " s par miroir tourné et " << o.secondesParBascule
      << " s par allumage ou extinction. Un rayon renvoyé dans l'émetteur est refusé, même après "
         "une explosion. "
      << int{TempsIllimite} << " : illimité.\n";
    return r.str();
}

} // namespace

int commandeResoudre(const Arguments& arguments) {
    const std::optional<DemandeNiveau> demande = lireDemandeNiveau(arguments, false);
    if (!demande) {
        return SortieUsage;
    }
    const std::string nomFichier = texteDuChemin(demande->fichier);
    try {
        const Octets octets = lireFichier(demande->fichier);
        const int nombre = nombreNiveaux(octets);
        // Comes before the test for an empty file: asking for level 3 there reports the missing
        // level, while a request without a number passes and reaches the next test.
        if (!niveauPresent(*demande, nombre)) {
            return SortieEchec;
        }
        // Without this exit an empty file would count as a success: the loop would run from 1 to
        // 0, leaving resolus and demandes both at 0.
        if (nombre == 0) {
            signalerErreur(nomFichier + " : le fichier ne contient aucun niveau");
            return SortieEchec;
        }
        const std::filesystem::path dossier = dossierDesImages(demande->fichier);
        // Without a number the range covers the file, 1 to 5 for five levels; with N = 3 it
        // shrinks to 3 to 3.
        const int premier = demande->niveau > 0 ? demande->niveau : 1;
        const int dernier = demande->niveau > 0 ? demande->niveau : nombre;

        std::cout << regles(OptionsSolveur{});
        int resolus = 0;
        for (int k = premier; k <= dernier; ++k) {
            const Niveau niveau = lireNiveau(octets, k);
            const TaillesPieces tailles = lireTaillesPieces(dossier, niveau);
            const ResultatSolveur r = resoudre(niveau, tailles, demande->largeur, demande->hauteur);
            OptionsDifficulte options;
            // The difficulty must be measured on the same window size the level was solved for,
            // since r describes a solution on that board.
            options.largeur = demande->largeur;
            options.hauteur = demande->hauteur;
            std::cout << '\n';
            // The returned bool adds 1 for a winnable level and 0 otherwise. The difficulty is
            // measured in both cases, but printed just for a winnable one.
            resolus += ecrireNiveau(std::cout, k, niveau, r,
                                    mesurerDifficulte(niveau, tailles, r, options));
        }
        const int demandes = dernier - premier + 1;
        std::cout << "\n"
                  << resolus
                  << (resolus > 1 ? " niveaux résolubles sur " : " niveau résoluble sur ")
                  << demandes << ".\n"
                  << std::flush;
        // A failed write leaves its mark on the stream, so this single test after the flush covers
        // the whole report.
        if (!std::cout) {
            signalerErreur("écriture sur la sortie standard impossible");
            return SortieEchec;
        }
        // Success requires every requested level to be winnable: 2 out of 3 gives SortieEchec,
        // though the report is complete.
        return resolus == demandes ? SortieSucces : SortieEchec;
    } catch (const ErreurNiveaux& erreur) {
        // An error in level 3 ends the run: the reports on levels 1 and 2 are already written, but
        // the closing count is not. Both handlers fall through to the failure code below.
        signalerErreur(nomFichier + " : " + erreur.what());
    } catch (const ErreurImage& erreur) {
        signalerErreur(erreur.what());
    }
    return SortieEchec;
}

} // namespace brivanto
