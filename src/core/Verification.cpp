/*
 * Decides whether a level can be won within its two clocks and, when it can't, which clock
 * prevents it, by solving again with limits lifted. verifierNiveau gathers the pieces off the
 * board, a verdict and the solution behind it; texteVerification words them in French. The text
 * reads the limits from the level it is handed, so that must be the level that was checked. Pieces
 * off the board are reported but don't change the verdict.
 */
#include "core/Verification.h"

#include "core/TexteSolution.h"

#include <sstream>

namespace brivanto {

namespace {

// The whole box must fit, and touching the far edge is allowed: a box 40 wide fits at gauche =
// LargeurPlateau - 40, but not one further.
bool dansLePlateau(const Boite& b) {
    return b.gauche >= 0 && b.haut >= 0 && b.gauche + b.largeur <= LargeurPlateau &&
           b.haut + b.hauteur <= HauteurPlateau;
}

std::string nomPiece(RefPiece p) {
    switch (p.sorte) {
    case SortePiece::Miroir:
        return "le miroir " + std::to_string(p.indice + 1);
    case SortePiece::Obstacle:
        return "l'obstacle " + std::to_string(p.indice + 1);
    case SortePiece::Emetteur:
        return "l'émetteur";
    case SortePiece::Cible:
        break;
    }
    return "la cible";
}

// The level is taken by value, so the limits are lifted on a copy and the caller's level keeps its
// own.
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

std::vector<RefPiece> piecesHorsPlateau(const Niveau& niveau, const TaillesPieces& tailles) {
    const Plateau p = plateauDuNiveau(niveau, tailles);
    std::vector<RefPiece> dehors;
    for (int i = 0; i < p.nbMiroirs; ++i) {
        if (!dansLePlateau(p.miroirs[static_cast<std::size_t>(i)].boite)) {
            dehors.push_back({SortePiece::Miroir, i});
        }
    }
    for (int i = 0; i < p.nbObstacles; ++i) {
        if (!dansLePlateau(p.obstacles[static_cast<std::size_t>(i)])) {
            dehors.push_back({SortePiece::Obstacle, i});
        }
    }
    if (!dansLePlateau(p.emetteur)) {
        dehors.push_back({SortePiece::Emetteur, 0});
    }
    if (!dansLePlateau(p.cible)) {
        dehors.push_back({SortePiece::Cible, 0});
    }
    return dehors;
}

// The same maxNoeuds is given to each search, and up to four are run, so the worst case costs
// about four times that budget.
Verification verifierNiveau(const Niveau& niveau, const TaillesPieces& tailles, int64_t maxNoeuds) {
    OptionsSolveur options;
    options.maxNoeuds = maxNoeuds;
    const auto chercher = [&](const Niveau& n) {
        return resoudre(n, tailles, LargeurPlateau, HauteurPlateau, options);
    };
    Verification v;
    v.horsPlateau = piecesHorsPlateau(niveau, tailles);
    v.solution = chercher(niveau);
    if (v.solution.resoluble) {
        v.verdict = Verdict::Gagnable;
        return v;
    }
    // A search cut short proves nothing about the level, so this must come before any verdict that
    // blames a clock or the mirrors.
    if (!v.solution.complet) {
        v.verdict = Verdict::RechercheInterrompue;
        return v;
    }
    // Which clock stands in the way: the level freed of one, then of the other, then of both.
    ResultatSolveur libre = chercher(sansLimite(niveau, true, true));
    // With both limits off, failure means the clocks aren't the cause, and the two single-clock
    // searches are skipped. v.solution then still holds the first, failed result.
    if (!libre.resoluble) {
        v.verdict = libre.complet ? Verdict::AucunChemin : Verdict::RechercheInterrompue;
        return v;
    }
    const ResultatSolveur emetteurLibre = chercher(sansLimite(niveau, true, false));
    const ResultatSolveur niveauLibre = chercher(sansLimite(niveau, false, true));
    // The emitter is tried first, so it is the one named when lifting either clock alone would do.
    // The solution kept is the one found with the limit lifted, and its times can therefore exceed
    // the level's real limits.
    if (emetteurLibre.resoluble) {
        v.verdict = Verdict::TempsEmetteur;
        v.solution = emetteurLibre;
    } else if (niveauLibre.resoluble) {
        v.verdict = Verdict::TempsNiveau;
        v.solution = niveauLibre;
    } else {
        v.verdict = Verdict::DeuxTemps;
        v.solution = libre;
    }
    return v;
}

std::string texteVerification(const Verification& v, const Niveau& niveau) {
    std::ostringstream t;
    if (!v.horsPlateau.empty()) {
        t << "Hors du plateau de " << LargeurPlateau << " x " << HauteurPlateau << " : ";
        for (std::size_t i = 0; i < v.horsPlateau.size(); ++i) {
            t << (i > 0 ? ", " : "") << nomPiece(v.horsPlateau[i]);
        }
        t << ". Le joueur ne la verrait pas en entier.\n";
    }
    const ResultatSolveur& s = v.solution;
    // The two verdicts without a solution return from inside the switch; the others break out to
    // the listing of stages below.
    switch (v.verdict) {
    case Verdict::Gagnable:
        t << "Ce niveau se gagne dans ses temps : " << resumeSolution(s) << ".\n";
        break;
    case Verdict::AucunChemin:
        t << "Ce niveau ne peut pas être gagné : aucun réglage des miroirs n'amène le rayon à "
             "la cible.\n";
        return t.str();
    case Verdict::TempsEmetteur:
        t << "Ce niveau ne peut pas être gagné : le temps de l'émetteur ne suffit pas (il lui "
             "faut plus de "
          << s.secondesRayon << " s, il en a " << int{niveau.emetteur.temps} << ").\n";
        break;
    case Verdict::TempsNiveau:
        t << "Ce niveau ne peut pas être gagné : le temps du niveau ne suffit pas (il faut "
          << s.secondesNiveau << " s, il en a " << int{niveau.tpsNiveau} << ").\n";
        break;
    case Verdict::DeuxTemps:
        t << "Ce niveau ne peut pas être gagné : ni le temps de l'émetteur ni celui du niveau ne "
             "suffisent (il faut plus de "
          << s.secondesRayon << " s de rayon et " << s.secondesNiveau << " s en tout).\n";
        break;
    case Verdict::RechercheInterrompue:
        t << "La recherche a été interrompue avant de trouver une solution.\n";
        return t.str();
    }
    if (v.verdict != Verdict::Gagnable)
        t << "Avec assez de temps : " << resumeSolution(s) << ".\n";
    // The level passed keeps its real limits, so a clock that is overrun shows a negative margin:
    // 70 s of beam against a limit of 60 gives "marge -10 s".
    ecrireEtapesEtTemps(t, niveau, s);
    return t.str();
}

} // namespace brivanto
