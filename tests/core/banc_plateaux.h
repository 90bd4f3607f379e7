#pragma once
// Boards for the tests of the solver and of the difficulty measure: a level's board with its
// pieces at hand, small random boards, and the shipped level set.

#include "core/Plateau.h"
#include "core/QualiteNiveau.h"
#include "core/Regles.h"

#include "fabrique_niveau.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <utility>
#include <vector>

namespace brivanto {

// The board of a level as the game loads it, its mirrors and obstacles in use seen as spans so
// that a test sets angles and hides destroyed obstacles directly.
struct PlateauEssai {
    Plateau plateau;
    std::span<MiroirRayon> miroirs;
    std::span<Boite> obstacles;

    explicit PlateauEssai(const Niveau& n, const TaillesPieces& t = {})
        : plateau(plateauDuNiveau(n, t)),
          miroirs(plateau.miroirs.data(), static_cast<std::size_t>(plateau.nbMiroirs)),
          obstacles(plateau.obstacles.data(), static_cast<std::size_t>(plateau.nbObstacles)) {}
    PlateauEssai(const PlateauEssai&) = delete;

    TraceRayon tracer() {
        plateau.tracer();
        return plateau.rayon();
    }

    // Every setting of the mirrors in turn, each mirror at every multiple of 5, until `f`
    // (called with the mirrors so set) returns false. True when every setting was tried.
    template <class F> bool pourChaqueReglage(F f) {
        std::vector<int> indices(miroirs.size(), 0);
        for (;;) {
            for (std::size_t i = 0; i < miroirs.size(); ++i) {
                miroirs[i].angle = 5 * indices[i];
            }
            if (!f()) {
                return false;
            }
            std::size_t i = 0;
            while (i < indices.size() && ++indices[i] == 72) {
                indices[i++] = 0;
            }
            if (i == indices.size()) {
                return true;
            }
        }
    }

    // The emitter switched on and left on, as in the game (tirerJusquAuBout): the bricks go to
    // `detruits`, in the order they blow up.
    TraceRayon tirer(std::vector<int>& detruits) {
        tirerJusquAuBout(plateau, &detruits);
        return plateau.rayon();
    }
};

// A small random board: mirrors strung along a path from the emitter, so that many boards can
// be won, bricks and steel blocks near that path, the target at the end of it or anywhere,
// the clocks often limited.
inline Niveau plateauAleatoire(std::mt19937& alea, int nbMiroirs) {
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
    auto borne = [](double v, int max) { return std::clamp(static_cast<int>(v), 0, max); };
    const int orientation = entre(0, 3);
    const int lx = entre(0, 740);
    const int ly = entre(0, 480);
    std::vector<std::pair<double, double>> chemin{{lx + 20.0, ly + 20.0}};
    int a = 90 * orientation;
    for (int i = 0; i <= nbMiroirs; ++i) {
        const double d = entre(90, 350);
        const double r = a * std::numbers::pi / 180;
        chemin.push_back(
            {chemin.back().first + d * std::cos(r), chemin.back().second - d * std::sin(r)});
        a = 10 * entre(0, 35);
    }
    const bool cibleAuBout = entre(0, 1) > 0;
    const auto [cx, cy] = chemin.back();
    Fabrique f(lx, ly, 90 * orientation, cibleAuBout ? borne(cx - 20, 740) : entre(0, 740),
               cibleAuBout ? borne(cy - 20, 480) : entre(0, 480));
    for (int i = 1; i <= nbMiroirs; ++i) {
        const auto [x, y] = chemin[static_cast<std::size_t>(i)];
        f.miroir(borne(x - 20, 739), borne(y - 20, 479), 5 * entre(0, 71));
    }
    for (int i = entre(0, 3); i > 0; --i) {
        const std::size_t s = static_cast<std::size_t>(entre(0, nbMiroirs));
        const double t = entre(30, 70) / 100.0;
        const double x = chemin[s].first + t * (chemin[s + 1].first - chemin[s].first);
        const double y = chemin[s].second + t * (chemin[s + 1].second - chemin[s].second);
        f.obstacle(borne(x - 15 + entre(-20, 20), 750), borne(y - 15 + entre(-20, 20), 490),
                   entre(0, 2) == 0 ? Indestructible : Destructible);
    }
    if (entre(0, 2) == 0) {
        f.temps(static_cast<uint8_t>(entre(5, 25)), static_cast<uint8_t>(entre(1, 8)));
    }
    return f;
}

} // namespace brivanto
