#include "core/Solveur.h"

#include "core/Miroir.h"
#include "core/Rayon.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <unordered_map>

namespace brivanto {

namespace {

using Detruits = std::bitset<MaxObstacles>;

constexpr int NbAngles = 72; // the multiples of 5 from 0 to 355
constexpr int Libre = -1;    // a mirror the beam has not met yet
constexpr int DepuisLaser = -1;

std::size_t indice(int depuis, int angle) {
    return static_cast<std::size_t>((depuis + 1) * NbAngles + angle / 5);
}

// The board under a set of destroyed obstacles, with the marches already made: a segment starts
// either at the emitter or at a mirror's centre, and its march depends on nothing but the start,
// the angle and the obstacles still standing, so each set of destroyed obstacles keeps its own.
class PlateauRecherche {
public:
    PlateauRecherche(const Niveau& niveau, const TaillesPieces& tailles, int largeur, int hauteur)
        : plateau_(plateauDuNiveau(niveau, tailles)) {
        plateau_.largeur = largeur;
        plateau_.hauteur = hauteur;
        for (int i = 0; i < plateau_.nbObstacles; ++i) {
            destructibles_.push_back(plateau_.sortesObstacles[static_cast<std::size_t>(i)] ==
                                     SorteDestructible);
        }
        geometrie_ = plateau_.geometrie();
        depart_ = plateau_.centreEmetteur();
        angleLaser_ = plateau_.angleEmetteur % 360;
        voir({});
    }
    PlateauRecherche(const PlateauRecherche&) = delete; // geometrie_ points into plateau_
    PlateauRecherche& operator=(const PlateauRecherche&) = delete;

    Point depart() const { return depart_; }
    int angleLaser() const { return angleLaser_; }
    int nbMiroirs() const { return geometrie_.nbMiroirs; }
    bool destructible(int obstacle) const {
        return destructibles_[static_cast<std::size_t>(obstacle)];
    }
    const Detruits& detruits() const { return detruits_; }

    // Hides the destroyed obstacles.
    void voir(const Detruits& detruits) {
        detruits_ = detruits;
        for (std::size_t k = 0; k < destructibles_.size(); ++k) {
            plateau_.obstacles[k].visible = !detruits[k];
        }
        std::unique_ptr<Marches>& m = marches_[detruits];
        if (!m) {
            const std::size_t n = indice(nbMiroirs(), 0);
            m = std::make_unique<Marches>();
            m->arrets.resize(n);
            m->connus.assign(n, false);
        }
        courantes_ = m.get();
    }

    // The march from the emitter (`depuis` DepuisLaser) or from mirror `depuis`'s centre.
    const ArretSegment& marche(int depuis, Point debut, int angle) {
        const std::size_t i = indice(depuis, angle);
        if (!courantes_->connus[i]) {
            courantes_->arrets[i] = marcherSegment(geometrie_, debut, angle);
            courantes_->connus[i] = true;
        }
        return courantes_->arrets[i];
    }

    // Whether the ray leaving the emitter or mirror `depuis` at `angle` could still reach the
    // target with every mirror it meets free (at each meeting) and every destructible obstacle
    // already gone. A winning path is such a ray, so a false answer rules a ray out for good.
    bool rayonUtile(int depuis, int angle) {
        if (rayonsUtiles_.empty()) {
            calculerRayonsUtiles();
        }
        return rayonsUtiles_[indice(depuis, angle)];
    }

private:
    struct Marches {
        std::vector<ArretSegment> arrets;
        std::vector<bool> connus;
    };

    // On the board without its destructible obstacles: a ray is useful when it ends on the
    // target, or on a mirror (with no piece on its centre) that some angle turns into a useful
    // ray. Worked backwards from the rays that end on the target. Beam angles keep the
    // emitter's remainder modulo 10, so only those are worked out.
    void calculerRayonsUtiles() {
        const Detruits avant = detruits_;
        Detruits tous;
        for (std::size_t k = 0; k < destructibles_.size(); ++k) {
            tous[k] = destructibles_[k];
        }
        voir(tous);

        const std::size_t n = indice(nbMiroirs(), 0);
        rayonsUtiles_.assign(n, false);
        std::vector<std::vector<std::size_t>> versMiroir(n);   // rays that end on a meeting
        std::vector<std::vector<std::size_t>> depuisMiroir(n); // a meeting's rays
        std::vector<std::size_t> aTraiter;
        const auto rayon = [&](int depuis, Point debut, int angle) {
            const std::size_t r = indice(depuis, angle);
            const ArretSegment& arret = marche(depuis, debut, angle);
            if (arret.miroir >= 0 && !arret.piece) {
                versMiroir[indice(arret.miroir, angle)].push_back(r);
                return;
            }
            IssueChemin issue;
            Point p;
            int b = angle;
            poursuivreChemin(issue, arret, 0, p, b);
            if (issue.resultat == rrCible) {
                rayonsUtiles_[r] = true;
                aTraiter.push_back(r);
            }
        };
        rayon(DepuisLaser, depart_, angleLaser_);
        for (int j = 0; j < nbMiroirs(); ++j) {
            ArretSegment rencontre;
            rencontre.miroir = j;
            rencontre.centreMiroir =
                centreMiroir(plateau_.miroirs[static_cast<std::size_t>(j)].boite);
            for (int a = angleLaser_ % 10; a < 360; a += 10) {
                rayon(j, rencontre.centreMiroir, a);
                for (int m = 0; m < 360; m += 5) {
                    IssueChemin issue;
                    Point p;
                    int b = a;
                    if (poursuivreChemin(issue, rencontre, m, p, b)) {
                        depuisMiroir[indice(j, b)].push_back(indice(j, a));
                    }
                }
            }
        }
        // A ray from mirror j at b is useful, so every meeting of j that can turn into it is,
        // so every ray that ends on such a meeting is.
        std::vector<bool> rencontresUtiles(n, false);
        while (!aTraiter.empty()) {
            const std::size_t r = aTraiter.back();
            aTraiter.pop_back();
            for (std::size_t rencontre : depuisMiroir[r]) {
                if (rencontresUtiles[rencontre]) {
                    continue;
                }
                rencontresUtiles[rencontre] = true;
                for (std::size_t precedent : versMiroir[rencontre]) {
                    if (!rayonsUtiles_[precedent]) {
                        rayonsUtiles_[precedent] = true;
                        aTraiter.push_back(precedent);
                    }
                }
            }
        }
        voir(avant);
    }

    Plateau plateau_; // its mirrors' angles play no part in a march
    std::vector<bool> destructibles_;
    GeometriePlateau geometrie_;
    Point depart_;
    int angleLaser_ = 0;
    Detruits detruits_;
    std::unordered_map<Detruits, std::unique_ptr<Marches>> marches_;
    Marches* courantes_ = nullptr;
    std::vector<bool> rayonsUtiles_; // by start (emitter, then each mirror) and angle
};

// The clocks: what a stage costs and whether a total fits.
class Horloges {
public:
    Horloges(const Niveau& niveau, const OptionsSolveur& options)
        : emetteur_(niveau.emetteur.temps), niveau_(niveau.tpsNiveau), o_(options) {}

    int rayonEtape(int obstacles) const {
        return o_.secondesReaction + o_.secondesParObstacle * obstacles;
    }
    int joueurEtape(int changements, bool gagnante) const {
        return o_.secondesParReglage * changements + o_.secondesParBascule * (gagnante ? 1 : 2);
    }
    bool gainValide(int rayon, int joueur) const {
        return (emetteur_ == TempsIllimite || rayon < emetteur_) &&
               (niveau_ == TempsIllimite || rayon + joueur <= niveau_);
    }

private:
    int emetteur_;
    int niveau_;
    OptionsSolveur o_;
};

struct Gain {
    int changements = 0;
    std::vector<ReglageMiroir> miroirs;
    std::vector<int> detruits;
};

// The winning stage with the fewest turns: the beam's path followed segment by segment from
// the emitter, a branch for each group of angles of a mirror where the path first meets it,
// explosions followed by a new trace with the same mirrors.
class Recherche {
public:
    Recherche(PlateauRecherche& plateau, const Horloges& horloges, const std::vector<int>& depart,
              int64_t maxNoeuds)
        : plateau_(plateau), horloges_(horloges), maxNoeuds_(maxNoeuds) {
        avant_.fill(0);
        std::copy_n(depart.begin(), std::min<std::size_t>(depart.size(), MaxMiroirs),
                    avant_.begin());
        assigne_.fill(Libre);
    }

    void explorer() {
        if (plateau_.rayonUtile(DepuisLaser, plateau_.angleLaser())) {
            suivre(DepuisLaser, plateau_.depart(), plateau_.angleLaser(), {});
        }
    }

    const std::optional<Gain>& meilleur() const { return meilleur_; }
    int64_t noeuds() const { return noeuds_; }
    bool epuise() const { return epuise_; }

private:
    struct Choix {
        int angle = 0;
        int cout = 0;
        Point depart;
        int sortie = 0;
        IssueChemin issue;
    };

    // Follows the path from `debut`, through the mirrors already set, up to its end or to a
    // mirror not set yet.
    void suivre(int depuis, Point debut, int angle, IssueChemin issue) {
        for (;;) {
            if (++noeuds_ > maxNoeuds_) {
                epuise_ = true;
                return;
            }
            const ArretSegment arret = plateau_.marche(depuis, debut, angle);
            if (arret.miroir < 0 || arret.piece) {
                // Settled here whatever the mirror (if any) does.
                poursuivreChemin(issue, arret, 0, debut, angle);
                terminer(issue);
                return;
            }
            const int i = arret.miroir;
            const int reglage = assigne_[static_cast<std::size_t>(i)];
            if (reglage == Libre) {
                brancher(i, arret, angle, issue);
                return;
            }
            if (!poursuivreChemin(issue, arret, reglage, debut, angle)) {
                return; // stopped on a mirror's back
            }
            depuis = i;
        }
    }

    bool blesse(const IssueChemin& fin) const {
        return fin.resultat == rrObstacle && plateau_.destructible(fin.obstacleTouche);
    }

    // Mirror `i`, not set yet, is hit. Its angles that stop the beam lead nowhere; those that
    // send it where it can no longer win are dropped; those that send it straight onto the
    // target are one branch; every other outgoing angle is a branch of its own (an angle and
    // its opposite give the same one). Each branch takes its cheapest angle: the one the mirror
    // already has, if it is in.
    void brancher(int i, const ArretSegment& arret, int a, const IssueChemin& issue) {
        const std::size_t si = static_cast<std::size_t>(i);
        std::optional<Choix> gain;
        std::array<std::optional<Choix>, NbAngles> directions;
        for (int m = 0; m < 360; m += 5) {
            Choix c;
            c.angle = m;
            c.cout = m == avant_[si] ? 0 : 1;
            c.issue = issue;
            c.sortie = a;
            if (!poursuivreChemin(c.issue, arret, m, c.depart, c.sortie) ||
                !plateau_.rayonUtile(i, c.sortie)) {
                continue;
            }
            std::optional<Choix>* place = &directions[static_cast<std::size_t>(c.sortie / 5)];
            const ArretSegment& suivant = plateau_.marche(i, c.depart, c.sortie);
            if (suivant.miroir < 0 || suivant.piece) {
                IssueChemin fin = c.issue;
                Point p = c.depart;
                int b = c.sortie;
                poursuivreChemin(fin, suivant, 0, p, b);
                if (fin.resultat == rrCible) {
                    place = &gain;
                } else if (!blesse(fin)) {
                    continue; // the emitter, or nothing
                }
            }
            if (!*place || c.cout < (*place)->cout) {
                *place = c;
            }
        }

        std::vector<const Choix*> choix;
        if (gain) {
            choix.push_back(&*gain);
        }
        for (const std::optional<Choix>& c : directions) {
            if (c) {
                choix.push_back(&*c);
            }
        }
        std::stable_sort(choix.begin(), choix.end(),
                         [](const Choix* x, const Choix* y) { return x->cout < y->cout; });

        for (const Choix* c : choix) {
            assigne_[si] = c->angle;
            changements_ += c->cout;
            ordre_.push_back({i, c->angle, c->cout != 0});
            if (!elaguer()) {
                suivre(i, c->depart, c->sortie, c->issue);
            }
            ordre_.pop_back();
            changements_ -= c->cout;
            assigne_[si] = Libre;
            if (epuise_) {
                return;
            }
        }
    }

    // The path is over: the beam won, or blew up an obstacle (then the same mirrors carry it
    // on), or stopped, or broke the emitter.
    void terminer(const IssueChemin& fin) {
        if (fin.resultat == rrCible) {
            enregistrer();
        } else if (blesse(fin)) {
            Detruits d = plateau_.detruits();
            d.set(static_cast<std::size_t>(fin.obstacleTouche));
            detruits_.push_back(fin.obstacleTouche);
            plateau_.voir(d);
            if (!elaguer()) {
                suivre(DepuisLaser, plateau_.depart(), plateau_.angleLaser(), {});
            }
            d.reset(static_cast<std::size_t>(fin.obstacleTouche));
            plateau_.voir(d);
            detruits_.pop_back();
        }
    }

    // Turns and explosions only add up: once nothing from here can beat the best win or fit
    // the clocks, stop.
    bool elaguer() const {
        if (epuise_ || (meilleur_ && changements_ >= meilleur_->changements)) {
            return true;
        }
        return !horloges_.gainValide(horloges_.rayonEtape(static_cast<int>(detruits_.size())),
                                     horloges_.joueurEtape(changements_, true));
    }

    void enregistrer() {
        if (elaguer()) {
            return;
        }
        meilleur_ = Gain{changements_, ordre_, detruits_};
    }

    PlateauRecherche& plateau_;
    const Horloges& horloges_;
    std::array<int, MaxMiroirs> avant_;
    std::array<int, MaxMiroirs> assigne_;
    int changements_ = 0;
    std::vector<ReglageMiroir> ordre_;
    std::vector<int> detruits_; // in this stage, in the order they blew up
    std::optional<Gain> meilleur_;
    int64_t noeuds_ = 0;
    int64_t maxNoeuds_;
    bool epuise_ = false;
};

} // namespace

std::vector<int> anglesDeDepart(const Niveau& niveau) {
    std::vector<int> angles;
    for (const PieceStockee& m : niveau.miroirs) {
        angles.push_back(angleMiroirCharge(m.valeur));
    }
    return angles;
}

ResultatSolveur resoudre(const Niveau& niveau, const TaillesPieces& tailles, int largeur,
                         int hauteur, const OptionsSolveur& options) {
    return resoudreDepuis(niveau, tailles, anglesDeDepart(niveau), largeur, hauteur, options);
}

ResultatSolveur resoudreDepuis(const Niveau& niveau, const TaillesPieces& tailles,
                               const std::vector<int>& angles, int largeur, int hauteur,
                               const OptionsSolveur& options) {
    PlateauRecherche plateau(niveau, tailles, largeur, hauteur);
    const Horloges horloges(niveau, options);
    Recherche recherche(plateau, horloges, angles, options.maxNoeuds);
    recherche.explorer();

    ResultatSolveur resultat;
    resultat.noeuds = recherche.noeuds();
    resultat.complet = !recherche.epuise();
    const std::optional<Gain>& gain = recherche.meilleur();
    if (!gain) {
        return resultat;
    }
    EtapeSolution e;
    e.miroirs = gain->miroirs;
    e.obstaclesDetruits = gain->detruits;
    e.gagnante = true;
    e.secondesRayon = horloges.rayonEtape(static_cast<int>(gain->detruits.size()));
    e.secondesJoueur = horloges.joueurEtape(gain->changements, true);
    resultat.resoluble = true;
    resultat.changements = gain->changements;
    resultat.secondesRayon = e.secondesRayon;
    resultat.secondesNiveau = e.secondesRayon + e.secondesJoueur;
    resultat.etapes.push_back(std::move(e));
    return resultat;
}

} // namespace brivanto
