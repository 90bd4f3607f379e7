/*
 * Builds the wording of a solver result as Phrase objects, and turns them into French strings only
 * in the functions that return or write plain text. lignesEtapesEtTemps walks the stages in order,
 * has phraseEtape word each one, then appends one line for the emitter and one for the level.
 * ecrireEtapesEtTemps and the two std::string functions pass the same phrases through enFrancais,
 * so both forms share one wording. Nothing is kept between calls.
 */
#include "core/TexteSolution.h"

namespace brivanto {

namespace {

// The PHRASE calls below repeat this value as a literal, so the two have to change together.
constexpr const char* Contexte = "TexteSolution";

// Collects the parts that apply, then joins them. Stage 2 with mirror index 0 turned to 45, mirror
// index 2 left at 90, obstacles {3, 1}, the target reached and 7 s of beam reads "  Étape 2 :
// miroir 1 → 45°, miroir 3 → 90° (déjà en place) ; détruit l'obstacle 4 puis l'obstacle 2 ;
// atteint la cible ; rayon 7 s".
Phrase phraseEtape(int numero, const EtapeSolution& e) {
    std::vector<Phrase> miroirs;
    for (const ReglageMiroir& r : e.miroirs) {
        miroirs.push_back(
            r.tourne ? Phrase(Contexte, PHRASE("TexteSolution", "miroir %1 → %2°"), r.miroir + 1,
                              r.angle)
                     : Phrase(Contexte, PHRASE("TexteSolution", "miroir %1 → %2° (déjà en place)"),
                              r.miroir + 1, r.angle));
    }
    std::vector<Phrase> parties;
    // The mirror part is present even without mirrors, so a stage never opens on a bare separator.
    parties.push_back(miroirs.empty() ? Phrase(Contexte, PHRASE("TexteSolution", "aucun miroir"))
                                      : Phrase::joindre(std::move(miroirs), Phrase::donnee(", ")));
    if (!e.obstaclesDetruits.empty()) {
        // In the order they blow up.
        std::vector<Phrase> obstacles;
        for (std::size_t i = 0; i < e.obstaclesDetruits.size(); ++i) {
            // Indices count from 0 in the result, from 1 in the text.
            const int o = e.obstaclesDetruits[i] + 1;
            obstacles.push_back(
                i == 0 ? Phrase(Contexte, PHRASE("TexteSolution", "détruit l'obstacle %1"), o)
                       : Phrase(Contexte, PHRASE("TexteSolution", "puis l'obstacle %1"), o));
        }
        parties.push_back(Phrase::joindre(std::move(obstacles), Phrase::donnee(" ")));
    }
    if (e.gagnante) {
        parties.emplace_back(Contexte, PHRASE("TexteSolution", "atteint la cible"));
    }
    parties.emplace_back(Contexte, PHRASE("TexteSolution", "rayon %1 s"), e.secondesRayon);
    //: Between the parts of a stage of a solution: its mirrors, the obstacles it destroys...
    const Phrase separateur(Contexte, PHRASE("TexteSolution", " ; "));
    return Phrase(Contexte, PHRASE("TexteSolution", "  Étape %1 : %2"), numero,
                  Phrase::joindre(std::move(parties), separateur));
}

} // namespace

Phrase phraseTemps(int temps) {
    // Just the one value TempsIllimite reads as unlimited; 0 gives "0 s".
    return temps == TempsIllimite ? Phrase(Contexte, PHRASE("TexteSolution", "illimité"))
                                  : Phrase(Contexte, PHRASE("TexteSolution", "%1 s"), temps);
}

std::string texteTemps(int temps) {
    return enFrancais(phraseTemps(temps));
}

Phrase phraseResumeSolution(const ResultatSolveur& r) {
    const auto etapes = static_cast<long long>(r.etapes.size());
    // Each count picks its own singular or plural, hence two plural phrases set inside a third.
    return Phrase(Contexte, PHRASE("TexteSolution", "%1, %2"),
                  Phrase::pluriel(Contexte, PHRASE("TexteSolution", "%1 étape"),
                                  PHRASE("TexteSolution", "%1 étapes"), etapes),
                  Phrase::pluriel(Contexte, PHRASE("TexteSolution", "%1 miroir à tourner"),
                                  PHRASE("TexteSolution", "%1 miroirs à tourner"), r.changements));
}

std::string resumeSolution(const ResultatSolveur& r) {
    return enFrancais(phraseResumeSolution(r));
}

std::vector<Phrase> lignesEtapesEtTemps(const Niveau& niveau, const ResultatSolveur& r) {
    std::vector<Phrase> lignes;
    // The result holds the player's seconds per stage only, so their total is summed here for the
    // level line.
    int joueur = 0;
    for (std::size_t i = 0; i < r.etapes.size(); ++i) {
        lignes.push_back(phraseEtape(static_cast<int>(i) + 1, r.etapes[i]));
        joueur += r.etapes[i].secondesJoueur;
    }
    const int emetteur = niveau.emetteur.temps;
    if (emetteur != TempsIllimite) {
        // The margin is the emitter's time less the beam's: 60 against 42 gives 18, and a longer
        // beam gives a negative number. It is left out for an unlimited emitter, where the
        // subtraction would mean nothing.
        lignes.emplace_back(
            Contexte, PHRASE("TexteSolution", "  Émetteur : %1 s de rayon, temps %2 (marge %3 s)"),
            r.secondesRayon, phraseTemps(emetteur), emetteur - r.secondesRayon);
    } else {
        lignes.emplace_back(Contexte,
                            PHRASE("TexteSolution", "  Émetteur : %1 s de rayon, temps %2"),
                            r.secondesRayon, phraseTemps(emetteur));
    }
    const int temps = niveau.tpsNiveau;
    if (temps != TempsIllimite) {
        // The total after "=" comes from the solver's secondesNiveau, not from adding the two
        // figures before it.
        lignes.emplace_back(
            Contexte,
            PHRASE("TexteSolution",
                   "  Niveau : %1 s de rayon + %2 s de manœuvres = %3 s, temps %4 (marge %5 s)"),
            r.secondesRayon, joueur, r.secondesNiveau, phraseTemps(temps),
            temps - r.secondesNiveau);
    } else {
        lignes.emplace_back(Contexte,
                            PHRASE("TexteSolution",
                                   "  Niveau : %1 s de rayon + %2 s de manœuvres = %3 s, temps %4"),
                            r.secondesRayon, joueur, r.secondesNiveau, phraseTemps(temps));
    }
    return lignes;
}

void ecrireEtapesEtTemps(std::ostream& sortie, const Niveau& niveau, const ResultatSolveur& r) {
    for (const Phrase& ligne : lignesEtapesEtTemps(niveau, r)) {
        sortie << enFrancais(ligne) << '\n';
    }
}

} // namespace brivanto
