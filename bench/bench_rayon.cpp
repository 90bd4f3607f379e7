#include "core/Rayon.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace brivanto {
namespace {

MiroirRayon miroir(int gauche, int haut, int angle) {
    return {{gauche, haut, 41, 41, true}, angle};
}

struct Plateau {
    std::vector<MiroirRayon> miroirs;
    std::vector<Boite> obstacles;
    GeometriePlateau g;

    void lier() {
        g.miroirs = miroirs.data();
        g.nbMiroirs = static_cast<int>(miroirs.size());
        g.obstacles = obstacles.data();
        g.nbObstacles = static_cast<int>(obstacles.size());
    }
};

void mesurer(benchmark::State& state, const GeometriePlateau& g, int x, int y, int angle) {
    TraceRayon t;
    for (auto _ : state) {
        tracerRayon(g, x, y, angle, t);
        benchmark::DoNotOptimize(t.resultat);
        benchmark::ClobberMemory();
    }
    state.counters["segments"] = t.nbSegments;
}

// The reference board: one mirror reflecting the beam up and off the board.
void BM_ExempleUnMiroir(benchmark::State& state) {
    Plateau p;
    p.g = {800, 600, {100, 200, 40, 40, true}, {700, 500, 40, 40, true}};
    p.miroirs = {miroir(300, 200, 225)};
    p.lier();
    mesurer(state, p.g, 120, 220, 0);
}
BENCHMARK(BM_ExempleUnMiroir);

// A full board: 10 mirrors carry the beam in a spiral over the whole window, 100 obstacles
// that it never meets are scanned at every sample, and the path ends on the target.
void BM_PlateauComplet(benchmark::State& state) {
    Plateau p;
    p.g = {800, 600, {20, 20, 40, 40, true}, {380, 300, 40, 40, true}};
    // Right, down, left, up, right, down, left, up, right, down into the target.
    p.miroirs = {miroir(720, 20, 315),  miroir(720, 540, 225), miroir(80, 540, 135),
                 miroir(80, 80, 45),    miroir(660, 80, 315),  miroir(660, 480, 225),
                 miroir(140, 480, 135), miroir(140, 140, 45),  miroir(600, 140, 315),
                 miroir(600, 300, 225)};
    for (int i = 0; i < 100; ++i) {
        // Off every leg of the path: a column between the legs.
        p.obstacles.push_back({200 + 4 * (i % 25), 200 + 20 * (i / 25), 3, 3, true});
    }
    p.lier();
    TraceRayon t;
    tracerRayon(p.g, 40, 40, 0, t);
    if (t.resultat != rrCible || t.nbSegments != 11) {
        state.SkipWithError("le chemin attendu n'est pas celui tracé");
        return;
    }
    mesurer(state, p.g, 40, 40, 0);
}
BENCHMARK(BM_PlateauComplet);

// Two facing mirrors send the beam back and forth until the reflection bound.
void BM_RayonPiegeJusquALaBorne(benchmark::State& state) {
    Plateau p;
    p.g = {800, 600, {600, 400, 40, 40, true}, {700, 50, 40, 40, true}};
    p.miroirs = {miroir(100, 200, 90), miroir(400, 200, 270)};
    p.lier();
    TraceRayon t;
    tracerRayon(p.g, 200, 220, 0, t);
    if (!t.borne) {
        state.SkipWithError("le rayon n'est pas piégé");
        return;
    }
    mesurer(state, p.g, 200, 220, 0);
}
BENCHMARK(BM_RayonPiegeJusquALaBorne);

} // namespace
} // namespace brivanto
