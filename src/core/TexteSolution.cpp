/*
 * Turns solver results into French text for people to read. resumeSolution gives the one-line
 * count, while ecrireEtapesEtTemps lists the stages through ecrireEtape and then sets both clocks
 * against the level's limits. Beam and level totals come ready-made from the result; only the
 * player's seconds are added up here.
 */
#include "core/TexteSolution.h"

namespace brivanto {

namespace {

// The "s" is added only above 1, as French wants: "0 miroir", "1 miroir", "2 miroirs". It suits
// only words whose plural takes a plain "s".
std::string pluriel(int n, const std::string& mot) {
    return std::to_string(n) + " " + mot + (n > 1 ? "s" : "");
}

void ecrireEtape(std::ostream& sortie, int numero, const EtapeSolution& e) {
    sortie << "  Étape " << numero << " : ";
    for (std::size_t i = 0; i < e.miroirs.size(); ++i) {
        // Indices start at 0 but are shown from 1, so index 0 reads "miroir 1"; obstacles below
        // follow the same rule.
        const ReglageMiroir& r = e.miroirs[i];
        sortie << (i > 0 ? ", " : "") << "miroir " << r.miroir + 1 << " → " << r.angle << "°"
               << (r.tourne ? "" : " (déjà en place)");
    }
    if (e.miroirs.empty()) {
        sortie << "aucun miroir";
    }
    for (std::size_t i = 0; i < e.obstaclesDetruits.size(); ++i) {
        sortie << (i == 0 ? " ; détruit l'obstacle " : " puis l'obstacle ")
               << e.obstaclesDetruits[i] + 1;
    }
    if (e.gagnante) {
        sortie << " ; atteint la cible";
    }
    sortie << " ; rayon " << e.secondesRayon << " s\n";
}

} // namespace

std::string texteTemps(int temps) {
    return temps == TempsIllimite ? std::string("illimité") : std::to_string(temps) + " s";
}

std::string resumeSolution(const ResultatSolveur& r) {
    return pluriel(static_cast<int>(r.etapes.size()), "étape") + ", " +
           pluriel(r.changements, "miroir") + " à tourner";
}

void ecrireEtapesEtTemps(std::ostream& sortie, const Niveau& niveau, const ResultatSolveur& r) {
    int joueur = 0;
    for (std::size_t i = 0; i < r.etapes.size(); ++i) {
        ecrireEtape(sortie, static_cast<int>(i) + 1, r.etapes[i]);
        joueur += r.etapes[i].secondesJoueur;
    }
    const int emetteur = niveau.emetteur.temps;
    sortie << "  Émetteur : " << r.secondesRayon << " s de rayon, temps " << texteTemps(emetteur);
    // TempsIllimite is a marker, not a duration, so no margin is worked out from it. Otherwise a
    // limit of 60 with 42 s of beam gives "marge 18 s".
    if (emetteur != TempsIllimite) {
        sortie << " (marge " << emetteur - r.secondesRayon << " s)";
    }
    sortie << "\n  Niveau : " << r.secondesRayon << " s de rayon + " << joueur
           << " s de manœuvres = " << r.secondesNiveau << " s, temps "
           << texteTemps(niveau.tpsNiveau);
    if (niveau.tpsNiveau != TempsIllimite) {
        sortie << " (marge " << niveau.tpsNiveau - r.secondesNiveau << " s)";
    }
    sortie << "\n";
}

} // namespace brivanto
