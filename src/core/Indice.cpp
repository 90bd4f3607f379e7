/*
 * Solves the position as it stands and keeps only the first turn of the solution, so a hint holds
 * for a single move.
 */
#include "core/Indice.h"

namespace brivanto {

Indice indiceDepuis(const ModeleJeu& modele, int64_t maxNoeuds) {
    OptionsSolveur options;
    options.maxNoeuds = maxNoeuds;
    const Plateau& p = modele.plateau();
    const ResultatSolveur r = resoudreDepuis(modele.niveauRestant(), modele.tailles(),
                                             modele.anglesActuels(), p.largeur, p.hauteur, options);
    Indice indice;
    // A fresh `Indice` already says Impossible.
    if (!r.resoluble) {
        return indice;
    }
    indice.sorte = Indice::Sorte::Allumer;
    for (const EtapeSolution& e : r.etapes) {
        for (const ReglageMiroir& reglage : e.miroirs) {
            // Steps may also list mirrors that stay put; these are passed over.
            if (reglage.tourne) {
                indice.sorte = Indice::Sorte::Tourner;
                indice.reglage = reglage;
                return indice;
            }
        }
    }
    return indice;
}

} // namespace brivanto
