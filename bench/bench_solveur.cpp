// The solver on the shipped level set: every level in turn, and its hardest ten-mirror level
// alone, as it is and with one second too few on its level clock (then no path fits, and every
// path that might is followed until it turns too many mirrors).

#include "core/FichierNiveaux.h"
#include "core/Solveur.h"
#include "core/TexteNiveaux.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace brivanto {
namespace {

std::filesystem::path texteCampagne() {
#ifdef BRIVANTO_SOURCES
    return std::filesystem::path(BRIVANTO_SOURCES) / "levels" / "niveaux.txt";
#else
    // This file lies in bench/ of the source tree.
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "levels" / "niveaux.txt";
#endif
}

const std::vector<Niveau>& campagne() {
    static const std::vector<Niveau> niveaux = [] {
        std::ifstream entree(texteCampagne(), std::ios::binary);
        if (!entree) {
            throw std::runtime_error("niveaux.txt introuvable : " + texteCampagne().string());
        }
        std::ostringstream texte;
        texte << entree.rdbuf();
        const Octets octets = importerTexte(texte.str());
        std::vector<Niveau> n;
        for (int k = 1; k <= nombreNiveaux(octets); ++k) {
            n.push_back(lireNiveau(octets, k));
        }
        return n;
    }();
    return niveaux;
}

// The last level with ten mirrors: the set ends on its hardest.
const Niveau* dernierADixMiroirs() {
    const std::vector<Niveau>& n = campagne();
    for (auto i = n.rbegin(); i != n.rend(); ++i) {
        if (i->miroirs.size() == MaxMiroirs) {
            return &*i;
        }
    }
    return nullptr;
}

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
