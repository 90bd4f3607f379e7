// brivanto-niveaux tracer FICHIER N [--largeur W] [--hauteur H]: the beam of level N as a fresh
// game board traces it when the emitter is switched on: the outcome, then the path's points.

#include "Commandes.h"
#include "DemandeNiveau.h"

#include "core/Bmp.h"
#include "core/Explosion.h"
#include "core/FichierNiveaux.h"
#include "core/Miroir.h"
#include "core/Rayon.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

namespace brivanto {

namespace {

// The mirror's angle before its first turn: no game angle is ever taken for it.
constexpr int AngleMiroirNeuf = 1;

// A piece as the board places it: at its stored corner, with the size of its picture.
Boite boiteImage(const std::filesystem::path& dossier, const std::string& image, int gauche,
                 int haut) {
    const TailleImage t = lireTailleBmp(dossier / image);
    return {gauche, haut, t.largeur, t.hauteur, true};
}

} // namespace

int commandeTracer(const Arguments& arguments) {
    const std::optional<DemandeNiveau> demande = lireDemandeNiveau(arguments, true);
    if (!demande) {
        return SortieUsage;
    }
    const std::string nomFichier = demande->fichier.string();
    try {
        const Octets octets = lireFichier(demande->fichier);
        const int nombre = nombreNiveaux(octets);
        if (demande->niveau > nombre) {
            signalerErreur(nomFichier + " : pas de niveau " + std::to_string(demande->niveau) +
                           " (le fichier en compte " + std::to_string(nombre) + ")");
            return SortieEchec;
        }
        const Niveau niveau = lireNiveau(octets, demande->niveau);
        // Pictures are looked up beside the level file, as the game looks beside itself.
        const std::filesystem::path dossier = demande->fichier.parent_path();

        std::vector<MiroirRayon> miroirs;
        for (const PieceStockee& m : niveau.miroirs) {
            // A fresh board creates its mirrors, which then turn to the stored angle through
            // the face rule: the angle played may be the stored one's opposite.
            const int choisi = angleMiroirChoisi(AngleMiroirNeuf, m.valeur * 5);
            miroirs.push_back({{m.gauche, m.haut, TailleMiroir, TailleMiroir, true},
                               choisi < 0 ? AngleMiroirNeuf : choisi});
        }
        std::vector<Boite> obstacles;
        for (const PieceStockee& o : niveau.obstacles) {
            obstacles.push_back(boiteImage(dossier, nomImageObstacle(o.valeur), o.gauche, o.haut));
        }
        const int angleLaser = niveau.emetteur.orientation * 90;

        GeometriePlateau plateau;
        plateau.largeur = demande->largeur;
        plateau.hauteur = demande->hauteur;
        plateau.laser = boiteImage(dossier, nomImageLaser(angleLaser), niveau.emetteur.gauche,
                                   niveau.emetteur.haut);
        plateau.cible = boiteImage(dossier, nomImageCible(niveau.cible.valeur), niveau.cible.gauche,
                                   niveau.cible.haut);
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
