#pragma once
// Filters whose cut-off may change at every sample (wah, filter sweeps).

namespace brivanto::sons {

// State-variable filter (topology-preserving form): stable at any cut-off and resonance.
class FiltreEtatVariable {
public:
    struct Sorties {
        double basses;
        double bande;
        double hautes;
    };
    // `resonance` >= 0.5; higher rings more.
    Sorties traiter(double entree, double coupure, double resonance);
    double passeBas(double entree, double coupure, double resonance) {
        return traiter(entree, coupure, resonance).basses;
    }
    double passeBande(double entree, double coupure, double resonance) {
        return traiter(entree, coupure, resonance).bande;
    }

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

class PasseBasUnPole {
public:
    double traiter(double entree, double coupure);

private:
    double etat_ = 0.0;
};

} // namespace brivanto::sons
