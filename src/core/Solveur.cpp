#include "core/Solveur.h"

#include "core/Miroir.h"
#include "core/PlateauRecherche.h"

#include <algorithm>
#include <array>
#include <optional>

namespace brivanto {

namespace {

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
        return emetteurTient(static_cast<uint8_t>(emetteur_), rayon) &&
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
        assigne_.fill(MiroirLibre);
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
    void suivre(int depuis, Point debut, int angle, const IssueChemin& issue) {
        const PointChemin p =
            plateau_.suivre(depuis, debut, angle, issue, assigne_, noeuds_, maxNoeuds_);
        switch (p.sorte) {
        case PointChemin::Sorte::Fin:
            terminer(p.issue);
            break;
        case PointChemin::Sorte::MiroirLibre:
            brancher(p.arret.miroir, p.arret, p.angle, p.issue);
            break;
        case PointChemin::Sorte::Epuise:
            epuise_ = true;
            break;
        }
    }

    // Mirror `i`, not set yet, is hit. Its angles that stop the beam lead nowhere; those that
    // send it where it can no longer win are dropped; those that send it straight onto the
    // target are one branch; every other outgoing angle is a branch of its own (an angle and
    // its opposite give the same one). Each branch takes its cheapest angle: the one the mirror
    // already has, if it is in.
    void brancher(int i, const ArretSegment& arret, int a, const IssueChemin& issue) {
        const std::size_t si = static_cast<std::size_t>(i);
        std::optional<Choix> gain;
        std::array<std::optional<Choix>, NbAnglesMiroir> directions;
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
                } else if (!plateau_.blesse(fin)) {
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
            assigne_[si] = MiroirLibre;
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
        } else if (plateau_.blesse(fin)) {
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
    Reglages assigne_;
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
