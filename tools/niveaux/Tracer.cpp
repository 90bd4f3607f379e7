// brivanto-niveaux tracer FICHIER N [--largeur W] [--hauteur H]: the beam of level N as a fresh
// game board traces it when the emitter is switched on: the outcome, then the path's points.

#include "Commandes.h"
#include "DemandeNiveau.h"
#include "DossierImages.h"

#include "core/CheminUtf8.h"
#include "core/FichierNiveaux.h"
#include "core/Plateau.h"

#include <filesystem>
#include <iostream>
#include <optional>

namespace brivanto {

int commandeTracer(const Arguments& arguments) {
    const std::optional<DemandeNiveau> demande = lireDemandeNiveau(arguments, true);
    if (!demande) {
        return SortieUsage;
    }
    const std::string nomFichier = texteDuChemin(demande->fichier);
    try {
        const Octets octets = lireFichier(demande->fichier);
        const int nombre = nombreNiveaux(octets);
        if (!niveauPresent(*demande, nombre)) {
            return SortieEchec;
        }
        const Niveau niveau = lireNiveau(octets, demande->niveau);
        // Pictures are looked up beside the level file, as the game looks beside itself (or in
        // the installed game's folder); the board is a freshly loaded one.
        Plateau plateau =
            plateauDuNiveau(niveau, lireTaillesPieces(dossierDesImages(demande->fichier), niveau));
        plateau.largeur = demande->largeur;
        plateau.hauteur = demande->hauteur;
        const auto [x, y] = plateau.centreEmetteur();
        plateau.tracer();
        const TraceRayon& trace = plateau.rayon();

        std::cout << nomResultat(trace.resultat) << '\n' << x << ' ' << y << '\n';
        for (int i = 0; i < trace.nbSegments; ++i) {
            const Point& p = trace.segments[static_cast<std::size_t>(i)].arrivee;
            std::cout << p.x << ' ' << p.y << '\n';
        }
        std::cout << std::flush;
        if (!std::cout) {
            signalerErreur("écriture sur la sortie standard impossible");
            return SortieEchec;
        }
        return SortieSucces;
    } catch (const ErreurNiveaux& erreur) {
        signalerErreur(nomFichier + " : " + erreur.what());
    } catch (const ErreurImage& erreur) {
        signalerErreur(erreur.what());
    }
    return SortieEchec;
}

} // namespace brivanto
