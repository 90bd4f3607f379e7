/*
 * Scores a solved level from the solver's win and from the weighted share of mirror settings that
 * win. The share comes from Comptage, a recursive walk: suivre follows the beam to its next event,
 * brancher tries the angles of a free mirror, terminer scores a win or removes a brick and
 * restarts from the emitter. The walk works on one board and one table of settings, so whatever a
 * call changes before going deeper it puts back afterwards. The figures then become one number and
 * a French sentence.
 */
#include "core/Difficulte.h"

#include "core/PlateauRecherche.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace brivanto {

namespace {

// The winning settings, weighed: a depth-first walk of the beam's paths from the emitter.
class Comptage {
public:
    // The board is kept by reference and modified during the walk, so it must outlive this object.
    Comptage(PlateauRecherche& plateau, uint8_t tempsEmetteur, int64_t maxNoeuds)
        : plateau_(plateau), tempsEmetteur_(tempsEmetteur), maxNoeuds_(maxNoeuds) {
        reglages_.fill(MiroirLibre);
    }

    // The weight starts at 1, the whole space of settings. When the first ray is already useless
    // the share stays 0 and the count is still complete.
    void compter() {
        if (plateau_.rayonUtile(DepuisLaser, plateau_.angleLaser())) {
            suivre(DepuisLaser, plateau_.depart(), plateau_.angleLaser(), {}, 1.0);
        }
    }

    double part() const { return part_; }
    bool epuise() const { return epuise_; }
    int64_t noeuds() const { return noeuds_; }

private:
    void suivre(int depuis, Point debut, int angle, const IssueChemin& issue, double poids) {
        const PointChemin p =
            plateau_.suivre(depuis, debut, angle, issue, reglages_, noeuds_, maxNoeuds_);
        switch (p.sorte) {
        case PointChemin::Sorte::Fin:
            terminer(p.issue, poids);
            break;
        case PointChemin::Sorte::MiroirLibre:
            brancher(p, poids);
            break;
        case PointChemin::Sorte::Epuise:
            epuise_ = true;
            break;
        }
    }

    // Each angle of the mirror met is a branch of its own: an angle and its opposite reflect
    // alike here, but not where the beam may meet the mirror again.
    void brancher(const PointChemin& p, double poids) {
        const int i = p.arret.miroir;
        const std::size_t si = static_cast<std::size_t>(i);
        // Once the node bound is reached, epuise_ ends the pending loops at every depth, and part_
        // keeps the wins found so far.
        for (int m = 0; m < 360 && !epuise_; m += 5) {
            IssueChemin issue = p.issue;
            Point depart;
            int sortie = p.angle;
            if (!poursuivreChemin(issue, p.arret, m, depart, sortie) ||
                !plateau_.rayonUtile(i, sortie)) {
                continue; // stopped on its back, or sent where it cannot win
            }
            // The angle stays fixed for everything deeper, including restarts after a brick, since
            // the beam may meet this mirror again. It is freed afterwards so that other paths can
            // branch on it.
            reglages_[si] = m;
            // A win that depends on two mirrors weighs 1/72 x 1/72, or 1/5184: the share of
            // settings that agree on both angles.
            suivre(i, depart, sortie, issue, poids / NbAnglesMiroir);
            reglages_[si] = MiroirLibre;
        }
    }

    // The beam won, or rests on a brick that then blows up and the same mirrors carry it on,
    // or stopped for good.
    void terminer(const IssueChemin& fin, double poids) {
        if (fin.resultat == rrCible) {
            if (dansLeTemps(explosions_)) {
                part_ += poids;
            }
            return;
        }
        // The time is tested with this brick already counted, so a path that could no longer win
        // in time is dropped before the restart.
        if (!plateau_.blesse(fin) || !dansLeTemps(explosions_ + 1)) {
            return;
        }
        Detruits d = plateau_.detruits();
        d.set(static_cast<std::size_t>(fin.obstacleTouche));
        plateau_.voir(d);
        ++explosions_;
        // The weight is passed on undivided: the mirrors already met keep their angles in
        // reglages_, so no new choice has been made yet.
        suivre(DepuisLaser, plateau_.depart(), plateau_.angleLaser(), {}, poids);
        --explosions_;
        // Clearing this one bit gives back the caller's set of bricks; otherwise the sibling
        // branches would run on a board without it.
        d.reset(static_cast<std::size_t>(fin.obstacleTouche));
        plateau_.voir(d);
    }

    // Whether the emitter still has time for a win after `explosions` bricks.
    bool dansLeTemps(int explosions) const {
        const OptionsSolveur o;
        return emetteurTient(tempsEmetteur_,
                             o.secondesReaction + o.secondesParObstacle * explosions);
    }

    PlateauRecherche& plateau_;
    uint8_t tempsEmetteur_;
    Reglages reglages_;
    int explosions_ = 0;
    double part_ = 0;
    int64_t noeuds_ = 0;
    int64_t maxNoeuds_;
    bool epuise_ = false;
};

// 12,3 with one decimal, the French way.
std::string decimal(double v) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.1f", v);
    std::string s = texte;
    // printf follows the C locale, so the separator may already be a comma; then nothing is
    // replaced.
    for (char& c : s) {
        if (c == '.') {
            c = ',';
        }
    }
    return s;
}

// 4 200 below ten million, 3,1e15 above.
std::string grandNombre(double v) {
    if (v >= 1e7) {
        const int exposant = static_cast<int>(std::floor(std::log10(v)));
        return decimal(v / std::pow(10.0, exposant)) + "e" + std::to_string(exposant);
    }
    std::string chiffres = std::to_string(static_cast<long long>(std::llround(v)));
    // Working from the right keeps the positions still to come valid: 1234567 takes a space at 4,
    // then at 1, giving 1 234 567. Stopping above 0 avoids a leading space.
    for (int i = static_cast<int>(chiffres.size()) - 3; i > 0; i -= 3) {
        chiffres.insert(static_cast<std::size_t>(i), " ");
    }
    return chiffres;
}

// Zero and one both take the singular, as French does; `suite` follows the plural mark, as in "3
// miroirs à tourner".
std::string pluriel(int n, const std::string& mot, const std::string& suite = "") {
    return std::to_string(n) + " " + mot + (n > 1 ? "s" : "") + suite;
}

std::string marge(int m) {
    return m < 0 ? std::string("illimité") : std::to_string(m) + " s";
}

} // namespace

PartGagnante compterReglagesGagnants(const Niveau& niveau, const TaillesPieces& tailles,
                                     const OptionsDifficulte& options) {
    PlateauRecherche plateau(niveau, tailles, options.largeur, options.hauteur);
    Comptage comptage(plateau, niveau.emetteur.temps, options.maxNoeuds);
    comptage.compter();
    return {comptage.part(), !comptage.epuise(), comptage.noeuds()};
}

// With 3 mirrors, 1 stage, 2 bricks, 12 bits, 1 second of beam to spare and no level limit: 3 + 0
// + 3 + 3 + 3 = 12.
double noteDifficulte(const Difficulte& d) {
    double note =
        1.0 * d.miroirsATourner + 2.0 * (d.etapes - 1) + 1.5 * d.obstaclesEnOrdre + 0.25 * d.bits;
    if (d.margeEmetteur >= 0) {
        note += 6.0 / (1 + d.margeEmetteur);
    }
    if (d.margeNiveau >= 0) {
        // The floor of 1 avoids dividing by zero when no mirror has to turn. With 20 seconds to
        // spare and 4 mirrors this adds 15 / (5 + 5) = 1.5.
        note += 15.0 / (5 + static_cast<double>(d.margeNiveau) / std::max(1, d.miroirsATourner));
    }
    return note;
}

Difficulte mesurerDifficulte(const Niveau& niveau, const TaillesPieces& tailles,
                             const ResultatSolveur& solution, const OptionsDifficulte& options) {
    Difficulte d;
    d.resoluble = solution.resoluble;
    d.complete = solution.complet;
    if (!d.resoluble) {
        return d;
    }
    d.miroirsATourner = solution.changements;
    d.etapes = static_cast<int>(solution.etapes.size());
    for (const EtapeSolution& e : solution.etapes) {
        d.obstaclesEnOrdre += static_cast<int>(e.obstaclesDetruits.size());
    }
    // An unlimited clock leaves its margin at -1, which noteDifficulte and marge read as no limit.
    if (niveau.emetteur.temps != TempsIllimite) {
        d.margeEmetteur = niveau.emetteur.temps - solution.secondesRayon;
    }
    if (niveau.tpsNiveau != TempsIllimite) {
        d.margeNiveau = niveau.tpsNiveau - solution.secondesNiveau;
    }
    const PartGagnante part = compterReglagesGagnants(niveau, tailles, options);
    d.partGagnante = part.part;
    d.complete = d.complete && part.complete;
    d.noeuds = part.noeuds;
    // The logarithm of 0 is infinite and that of 1 would come out as -0, so both ends give plain
    // 0. This must precede the note, which reads the bits.
    d.bits = part.part > 0 && part.part < 1 ? -std::log2(part.part) : 0;
    d.note = noteDifficulte(d);
    return d;
}

Difficulte mesurerDifficulte(const Niveau& niveau, const TaillesPieces& tailles,
                             const OptionsDifficulte& options) {
    // The solver gets the same board bounds as the count, so both judge the beam on one board.
    return mesurerDifficulte(niveau, tailles,
                             resoudre(niveau, tailles, options.largeur, options.hauteur), options);
}

std::string texteDifficulte(const Difficulte& d) {
    if (!d.resoluble) {
        return "Difficulté : sans objet, le niveau ne se gagne pas";
    }
    std::string t = "Difficulté " + decimal(d.note) + " : " +
                    pluriel(d.miroirsATourner, "miroir", " à tourner") + ", " +
                    pluriel(d.etapes, "étape") + ", " +
                    pluriel(d.obstaclesEnOrdre, "obstacle", " à détruire") + ", ";
    // A share of 0.125 reads "12,5 % des réglages gagnent"; one decimal would blur shares under a
    // hundredth, so 1/4200 reads "un réglage sur 4 200 gagne".
    if (d.partGagnante >= 0.01) {
        t += decimal(100 * d.partGagnante) + " % des réglages gagnent";
    } else {
        t += "un réglage sur " + grandNombre(1 / d.partGagnante) + " gagne";
    }
    t += " (" + decimal(d.bits) + " bits), marges : émetteur " + marge(d.margeEmetteur) +
         ", niveau " + marge(d.margeNiveau);
    if (!d.complete) {
        t += " (recherche interrompue : la part des réglages gagnants est un minimum)";
    }
    return t;
}

} // namespace brivanto
