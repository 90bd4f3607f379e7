// The level proposer, one difficulty at a time: the time to propose the level of each of the
// seeds 0 to 299, with the median and the worst of them as counters (in seconds). The game
// proposes a level while the player waits: the median should stay under 0.2 s and the worst
// under 1 s, "Expert" included.

#include "core/Proposeur.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace brivanto {
namespace {

constexpr uint32_t Graines = 300;

void BM_Proposeur(benchmark::State& state, DegreDifficulte degre) {
    std::vector<double> durees;
    for (auto _ : state) {
        durees.clear();
        for (uint32_t graine = 0; graine < Graines; ++graine) {
            const auto debut = std::chrono::steady_clock::now();
            const Proposition p = proposer(degre, graine);
            durees.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
            benchmark::DoNotOptimize(p.difficulte.note);
        }
    }
    std::sort(durees.begin(), durees.end());
    state.counters["graines"] = Graines;
    state.counters["mediane_s"] = (durees[Graines / 2 - 1] + durees[Graines / 2]) / 2;
    state.counters["pire_s"] = durees.back();
}

BENCHMARK_CAPTURE(BM_Proposeur, Facile, DegreDifficulte::Facile)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Proposeur, Moyen, DegreDifficulte::Moyen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Proposeur, Difficile, DegreDifficulte::Difficile)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Proposeur, Expert, DegreDifficulte::Expert)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
} // namespace brivanto
