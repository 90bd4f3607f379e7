// The difficulty measure on the shipped level set: the solver and the count of the winning
// settings, every level in turn, and the hardest ten-mirror level alone.

#include "campagne.h"

#include "core/Difficulte.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace brivanto {
namespace {

void BM_DifficulteCampagne(benchmark::State& state) {
    const std::vector<Niveau>& niveaux = campagne();
    int64_t noeuds = 0;
    for (auto _ : state) {
        noeuds = 0;
        for (const Niveau& n : niveaux) {
            const Difficulte d = mesurerDifficulte(n, {});
            if (!d.resoluble || !d.complete) {
                state.SkipWithError("un niveau de la campagne n'a pas de mesure complète");
                return;
            }
            noeuds += d.noeuds;
        }
    }
    state.counters["niveaux"] = static_cast<double>(niveaux.size());
    state.counters["segments"] = static_cast<double>(noeuds);
}
BENCHMARK(BM_DifficulteCampagne)->Unit(benchmark::kMillisecond);

void BM_DifficulteDixMiroirs(benchmark::State& state) {
    const Niveau* dernier = dernierADixMiroirs();
    if (dernier == nullptr) {
        state.SkipWithError("aucun niveau à dix miroirs");
        return;
    }
    Difficulte d;
    for (auto _ : state) {
        d = mesurerDifficulte(*dernier, {});
        benchmark::DoNotOptimize(d.note);
    }
    state.counters["segments"] = static_cast<double>(d.noeuds);
}
BENCHMARK(BM_DifficulteDixMiroirs)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brivanto
