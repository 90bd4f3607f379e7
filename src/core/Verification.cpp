/*
 * Runs the solver on a level up to four times to tell whether it can be won and, if not, which
 * clock prevents it, then puts the answer in words. verifierNiveau gathers the verdict, a solution
 * and the pieces off the board; verifierEdite does the same for a level being edited, but takes
 * those pieces from the editor's own board. phraseVerification must be given the level that was
 * checked, because the time limits it quotes come from the level and not from the result.
 */
#include "core/Verification.h"

#include "core/TexteSolution.h"

namespace brivanto {

namespace {

// The far edges are inclusive: on a board 800 wide, a box 40 wide fits with its left at 760 (760 +
// 40 = 800) and sticks out at 761.
bool dansLePlateau(const Boite& b) {
    return b.gauche >= 0 && b.haut >= 0 && b.gauche + b.largeur <= LargeurPlateau &&
           b.haut + b.hauteur <= HauteurPlateau;
}

constexpr const char* Contexte = "Verification";

// Indices count from 0 and the text from 1, so mirror 0 reads "le miroir 1". The emitter and the
// target are single and carry no number.
Phrase nomPiece(RefPiece p) {
    switch (p.sorte) {
    case SortePiece::Miroir:
        return Phrase(Contexte, PHRASE("Verification", "le miroir %1"), p.indice + 1);
    case SortePiece::Obstacle:
        return Phrase(Contexte, PHRASE("Verification", "l'obstacle %1"), p.indice + 1);
    case SortePiece::Emetteur:
        return Phrase(Contexte, PHRASE("Verification", "l'émetteur"));
    case SortePiece::Cible:
        break;
    }
    return Phrase(Contexte, PHRASE("Verification", "la cible"));
}

// The verdict's line; `s` the solution found, `niveau` the level's own clocks.
Phrase phraseVerdict(Verdict verdict, const ResultatSolveur& s, const Niveau& niveau) {
    switch (verdict) {
    case Verdict::Gagnable:
        return Phrase(Contexte, PHRASE("Verification", "Ce niveau se gagne dans ses temps : %1."),
                      phraseResumeSolution(s));
    case Verdict::AucunChemin:
        return Phrase(Contexte,
                      PHRASE("Verification", "Ce niveau ne peut pas être gagné : aucun réglage des "
                                             "miroirs n'amène le rayon à la cible."));
    // The seconds needed come from the solution found with the emitter's clock lifted and the
    // level's kept; the limit quoted beside them is the level's real one.
    case Verdict::TempsEmetteur:
        return Phrase(Contexte,
                      PHRASE("Verification",
                             "Ce niveau ne peut pas être gagné : le temps de l'émetteur ne suffit "
                             "pas (il lui faut plus de %1 s, il en a %2)."),
                      s.secondesRayon, int{niveau.emetteur.temps});
    case Verdict::TempsNiveau:
        return Phrase(Contexte,
                      PHRASE("Verification", "Ce niveau ne peut pas être gagné : le temps du "
                                             "niveau ne suffit pas (il faut %1 s, il en a %2)."),
                      s.secondesNiveau, int{niveau.tpsNiveau});
    case Verdict::DeuxTemps:
        return Phrase(Contexte,
                      PHRASE("Verification",
                             "Ce niveau ne peut pas être gagné : ni le temps de l'émetteur ni "
                             "celui du niveau ne suffisent (il faut plus de %1 s de rayon et %2 s "
                             "en tout)."),
                      s.secondesRayon, s.secondesNiveau);
    case Verdict::RechercheInterrompue:
        break;
    }
    return Phrase(
        Contexte,
        PHRASE("Verification", "La recherche a été interrompue avant de trouver une solution."));
}

// Works on its own copy, so the caller's level keeps its clocks. The flags name the clocks to
// lift: `emetteur` the emitter's, `niveau` the level's.
Niveau sansLimite(Niveau n, bool emetteur, bool niveau) {
    if (emetteur) {
        n.emetteur.temps = TempsIllimite;
    }
    if (niveau) {
        n.tpsNiveau = TempsIllimite;
    }
    return n;
}

} // namespace

std::vector<RefPiece> piecesHorsPlateau(const Plateau& p) {
    std::vector<RefPiece> dehors;
    // Numbered among the pieces on show of their kind, as the level holds them.
    const auto compter = [&](SortePiece sorte, int nombre) {
        int numero = 0;
        for (int i = 0; i < nombre; ++i) {
            const Boite& b = p.boite({sorte, i});
            // A hidden slot takes no number. With slots 0 and 2 shown and slot 1 hidden, a piece
            // off the board in slot 2 is reported as index 1, which nomPiece prints as 2.
            if (!b.visible) {
                continue;
            }
            if (!dansLePlateau(b)) {
                dehors.push_back({sorte, numero});
            }
            ++numero;
        }
    };
    compter(SortePiece::Miroir, p.nbMiroirs);
    compter(SortePiece::Obstacle, p.nbObstacles);
    for (const SortePiece sorte : {SortePiece::Emetteur, SortePiece::Cible}) {
        const Boite& b = p.boite({sorte, 0});
        if (b.visible && !dansLePlateau(b)) {
            dehors.push_back({sorte, 0});
        }
    }
    return dehors;
}

std::vector<RefPiece> piecesHorsPlateau(const Niveau& niveau, const TaillesPieces& tailles) {
    return piecesHorsPlateau(plateauDuNiveau(niveau, tailles));
}

Verification verifierNiveau(const Niveau& niveau, const TaillesPieces& tailles, int64_t maxNoeuds) {
    OptionsSolveur options;
    options.maxNoeuds = maxNoeuds;
    const auto chercher = [&](const Niveau& n) {
        return resoudre(n, tailles, LargeurPlateau, HauteurPlateau, options);
    };
    Verification v;
    v.horsPlateau = piecesHorsPlateau(niveau, tailles);
    v.solution = chercher(niveau);
    // Tested before `complet`, so a solution that was found counts whether or not the search went
    // to its end.
    if (v.solution.resoluble) {
        v.verdict = Verdict::Gagnable;
        return v;
    }
    // Only a search that went to its end proves there is no solution; short of that, nothing can
    // be said about the clocks.
    if (!v.solution.complet) {
        v.verdict = Verdict::RechercheInterrompue;
        return v;
    }
    // Which clock stands in the way: the level freed of one, then of the other, then of both.
    ResultatSolveur libre = chercher(sansLimite(niveau, true, true));
    // With both clocks lifted, only the paths are left to blame, so a complete failure here means
    // that no path exists and the single-clock searches are not needed.
    if (!libre.resoluble) {
        v.verdict = libre.complet ? Verdict::AucunChemin : Verdict::RechercheInterrompue;
        return v;
    }
    const ResultatSolveur emetteurLibre = chercher(sansLimite(niveau, true, false));
    const ResultatSolveur niveauLibre = chercher(sansLimite(niveau, false, true));
    // Lifting either clock alone may be enough, through different paths; the emitter is then the
    // one named. The solution is replaced along with the verdict, so that the seconds quoted
    // belong to the clock blamed.
    if (emetteurLibre.resoluble) {
        v.verdict = Verdict::TempsEmetteur;
        v.solution = emetteurLibre;
    } else if (niveauLibre.resoluble) {
        v.verdict = Verdict::TempsNiveau;
        v.solution = niveauLibre;
    } else {
        // A path exists but needs both clocks lifted, so the solution kept is the one from the
        // search without limits.
        v.verdict = Verdict::DeuxTemps;
        v.solution = libre;
    }
    return v;
}

Verification verifierEdite(const NiveauEdite& edite, const TaillesPieces& tailles,
                           int64_t maxNoeuds) {
    Verification v = verifierNiveau(edite.versNiveau(), tailles, maxNoeuds);
    // Replaces only the list of pieces; the verdict and the solution remain those of the level as
    // it would be saved.
    v.horsPlateau = piecesHorsPlateau(edite.plateau());
    return v;
}

Phrase phraseVerification(const Verification& v, const Niveau& niveau) {
    std::vector<Phrase> lignes;
    // Independent of the verdict: a winnable level can still have pieces off the board, and
    // accepte() then refuses it.
    if (!v.horsPlateau.empty()) {
        std::vector<Phrase> noms;
        for (const RefPiece& p : v.horsPlateau) {
            noms.push_back(nomPiece(p));
        }
        lignes.emplace_back(Contexte,
                            PHRASE("Verification", "Hors du plateau de %1 x %2 : %3. Le joueur ne "
                                                   "la verrait pas en entier."),
                            LargeurPlateau, HauteurPlateau,
                            Phrase::joindre(std::move(noms), Phrase::donnee(", ")));
    }
    const ResultatSolveur& s = v.solution;
    lignes.push_back(phraseVerdict(v.verdict, s, niveau));
    // Under these two verdicts `v.solution` is still the result of the first, failed search, so
    // there are no steps to list.
    const bool chemin =
        v.verdict != Verdict::AucunChemin && v.verdict != Verdict::RechercheInterrompue;
    if (chemin) {
        // The line for a winnable level already holds this summary; the clock verdicts give only
        // the seconds.
        if (v.verdict != Verdict::Gagnable) {
            lignes.emplace_back(Contexte, PHRASE("Verification", "Avec assez de temps : %1."),
                                phraseResumeSolution(s));
        }
        // Taken by non-const reference so that each phrase can be moved into the list.
        for (Phrase& ligne : lignesEtapesEtTemps(niveau, s)) {
            lignes.push_back(std::move(ligne));
        }
    }
    lignes.push_back(Phrase::donnee("")); // the text ends with a line break
    return Phrase::lignes(std::move(lignes));
}

std::string texteVerification(const Verification& v, const Niveau& niveau) {
    return enFrancais(phraseVerification(v, niveau));
}

} // namespace brivanto
