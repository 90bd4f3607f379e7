// brivanto-niveaux tracer FICHIER N [--largeur W] [--hauteur H]: the beam of level N as a fresh
// game board traces it when the emitter is switched on: the outcome, then the path's points.

#include "Commandes.h"
#include "DemandeNiveau.h"
#include "DossierImages.h"

#include "core/Bmp.h"
#include "core/Explosion.h"
#include "core/FichierNiveaux.h"
#include "core/Miroir.h"
#include "core/Rayon.h"
#include "core/Solveur.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

namespace brivanto {

int commandeTracer(const Arguments& arguments) {
    const std::optional<DemandeNiveau> demande = lireDemandeNiveau(arguments, true);
    if (!demande) {
        return SortieUsage;
    }
    const std::string nomFichier = demande->fichier.string();
    try {
        const Octets octets = lireFichier(demande->fichier);
        const int nombre = nombreNiveaux(octets);
        if (!niveauPresent(*demande, nombre)) {
            return SortieEchec;
        }
        const Niveau niveau = lireNiveau(octets, demande->niveau);
        // A fresh board's mirrors take their stored angles through the face rule.
        const TaillesPieces tailles = lireTaillesPieces(dossierDesImages(demande->fichier), niveau);
        const std::vector<int> angles = anglesDeDepart(niveau);

        std::vector<MiroirRayon> miroirs;
        for (std::size_t i = 0; i < niveau.miroirs.size(); ++i) {
            const PieceStockee& m = niveau.miroirs[i];
            miroirs.push_back({{m.gauche, m.haut, TailleMiroir, TailleMiroir, true}, angles[i]});
        }
        std::vector<Boite> obstacles;
        for (const PieceStockee& o : niveau.obstacles) {
            const TailleImage& t = tailles.obstacles[o.valeur];
            obstacles.push_back({o.gauche, o.haut, t.largeur, t.hauteur, true});
        }
        const int angleLaser = niveau.emetteur.orientation * 90;

        GeometriePlateau plateau;
        plateau.largeur = demande->largeur;
        plateau.hauteur = demande->hauteur;
        plateau.laser = {niveau.emetteur.gauche, niveau.emetteur.haut, tailles.laser.largeur,
                         tailles.laser.hauteur, true};
        plateau.cible = {niveau.cible.gauche, niveau.cible.haut, tailles.cible.largeur,
                         tailles.cible.hauteur, true};
        plateau.miroirs = miroirs.data();
        plateau.nbMiroirs = static_cast<int>(miroirs.size());
        plateau.obstacles = obstacles.data();
        plateau.nbObstacles = static_cast<int>(obstacles.size());

        const int x = plateau.laser.gauche + plateau.laser.largeur / 2;
        const int y = plateau.laser.haut + plateau.laser.hauteur / 2;
        TraceRayon trace;
        tracerRayon(plateau, x, y, angleLaser, trace);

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
