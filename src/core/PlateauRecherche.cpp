#include "core/PlateauRecherche.h"

namespace brivanto {

namespace {

std::size_t indice(int depuis, int angle) {
    return static_cast<std::size_t>((depuis + 1) * NbAnglesMiroir + angle / 5);
}

} // namespace

PlateauRecherche::PlateauRecherche(const Niveau& niveau, const TaillesPieces& tailles, int largeur,
                                   int hauteur)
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

void PlateauRecherche::voir(const Detruits& detruits) {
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

const ArretSegment& PlateauRecherche::marche(int depuis, Point debut, int angle) {
    const std::size_t i = indice(depuis, angle);
    if (!courantes_->connus[i]) {
        courantes_->arrets[i] = marcherSegment(geometrie_, debut, angle);
        courantes_->connus[i] = true;
    }
    return courantes_->arrets[i];
}

bool PlateauRecherche::rayonUtile(int depuis, int angle) {
    if (rayonsUtiles_.empty()) {
        calculerRayonsUtiles();
    }
    return rayonsUtiles_[indice(depuis, angle)];
}

PointChemin PlateauRecherche::suivre(int depuis, Point debut, int angle, IssueChemin issue,
                                     const Reglages& reglages, int64_t& noeuds, int64_t maxNoeuds) {
    PointChemin p;
    for (;;) {
        if (++noeuds > maxNoeuds) {
            p.sorte = PointChemin::Sorte::Epuise;
            return p;
        }
        p.arret = marche(depuis, debut, angle);
        if (p.arret.miroir < 0 || p.arret.piece) {
            // Settled here whatever the mirror (if any) does.
            poursuivreChemin(issue, p.arret, 0, debut, angle);
            p.issue = issue;
            return p;
        }
        const int i = p.arret.miroir;
        const int reglage = reglages[static_cast<std::size_t>(i)];
        if (reglage == MiroirLibre) {
            p.sorte = PointChemin::Sorte::MiroirLibre;
            p.issue = issue;
            p.angle = angle;
            return p;
        }
        if (!poursuivreChemin(issue, p.arret, reglage, debut, angle)) {
            p.issue = issue; // stopped on a mirror's back, or held at the bound
            return p;
        }
        depuis = i;
    }
}

// On the board without its destructible obstacles: a ray is useful when it ends on the
// target, or on a mirror (with no piece on its centre) that some angle turns into a useful
// ray. Worked backwards from the rays that end on the target. Beam angles keep the
// emitter's remainder modulo 10, so only those are worked out.
void PlateauRecherche::calculerRayonsUtiles() {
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
        rencontre.centreMiroir = centreMiroir(plateau_.miroirs[static_cast<std::size_t>(j)].boite);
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

} // namespace brivanto
