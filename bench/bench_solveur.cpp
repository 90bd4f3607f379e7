// The solver on the shipped level set: every level in turn, and its hardest ten-mirror level
// alone, as it is and with one second too few on its level clock (then no path fits, and every
// path that might is followed until it turns too many mirrors).

#include "campagne.h"

#include "core/Solveur.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace brivanto {
namespace {

void BM_CampagneEntiere(benchmark::State& state) {
    const std::vector<Niveau>& niveaux = campagne();
    int64_t noeuds = 0;
    for (auto _ : state) {
        noeuds = 0;
        for (const Niveau& n : niveaux) {
            const ResultatSolveur r = resoudre(n, {});
            if (!r.resoluble) {
                state.SkipWithError("un niveau de la campagne est insoluble");
                return;
            }
            noeuds += r.noeuds;
        }
    }
    state.counters["niveaux"] = static_cast<double>(niveaux.size());
    state.counters["segments"] = static_cast<double>(noeuds);
}
BENCHMARK(BM_CampagneEntiere)->Unit(benchmark::kMillisecond);

void mesurerDixMiroirs(benchmark::State& state, bool tempsSuffisant) {
    const Niveau* dernier = dernierADixMiroirs();
    if (dernier == nullptr) {
        state.SkipWithError("aucun niveau à dix miroirs");
        return;
    }
    Niveau n = *dernier;
    if (!tempsSuffisant) {
        n.tpsNiveau = static_cast<uint8_t>(resoudre(n, {}).secondesNiveau - 1);
    }
    ResultatSolveur r;
    for (auto _ : state) {
        r = resoudre(n, {});
        benchmark::DoNotOptimize(r.resoluble);
    }
    if (r.resoluble != tempsSuffisant || !r.complet) {
        state.SkipWithError("résultat inattendu");
        return;
    }
    state.counters["segments"] = static_cast<double>(r.noeuds);
    state.counters["miroirs_tournes"] = r.changements;
}

void BM_DixMiroirs(benchmark::State& state) {
    mesurerDixMiroirs(state, true);
}
BENCHMARK(BM_DixMiroirs)->Unit(benchmark::kMillisecond);

void BM_DixMiroirsUneSecondeDeMoins(benchmark::State& state) {
    mesurerDixMiroirs(state, false);
}
BENCHMARK(BM_DixMiroirsUneSecondeDeMoins)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brivanto
