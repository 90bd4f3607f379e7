// One redraw tick of the game model on the shipped final level, mirrors set to its solution so
// that the beam takes its whole winning path, against the bare trace of the same board; and
// the hint's search from levels played half way.

#include "campagne.h"

#include "core/Indice.h"
#include "core/ModeleJeu.h"
#include "core/Solveur.h"

#include <benchmark/benchmark.h>

namespace brivanto {
namespace {

// The final level loaded, turned to its solution, emitter on, and played until the bricks in
// the way are gone: the next trace wins.
ModeleJeu finalResolu() {
    const Niveau& n = campagne().back();
    ModeleJeu m;
    m.charger(n, {});
    m.setDessinEnMarche(true);
    const ResultatSolveur r = resoudre(n, {});
    for (const EtapeSolution& e : r.etapes) {
        for (const ReglageMiroir& reglage : e.miroirs) {
            m.amenerMiroir(reglage.miroir, reglage.angle);
        }
    }
    m.changerActif(true);
    for (int t = 0; t < 600'000 && !m.avancer(IntervalleDessinMs).fin(); t += IntervalleDessinMs) {
    }
    return m;
}

void BM_TickDuModeleNiveauFinal(benchmark::State& state) {
    ModeleJeu m = finalResolu();
    Evenements e;
    for (auto _ : state) {
        m.setRetracer(true);
        e = m.avancer(IntervalleDessinMs);
        benchmark::DoNotOptimize(e);
    }
    if (!e.gagne) {
        state.SkipWithError("la solution ne gagne pas");
    }
    state.counters["segments"] = m.plateau().rayon().nbSegments;
}
BENCHMARK(BM_TickDuModeleNiveauFinal);

void BM_TraceNiveauFinal(benchmark::State& state) {
    const ModeleJeu m = finalResolu();
    const GeometriePlateau g = m.plateau().geometrie();
    const Point depart = m.plateau().centreEmetteur();
    TraceRayon t;
    for (auto _ : state) {
        tracerRayon(g, depart.x, depart.y, m.plateau().angleEmetteur, t);
        benchmark::DoNotOptimize(t.resultat);
        benchmark::ClobberMemory();
    }
    state.counters["segments"] = t.nbSegments;
}
BENCHMARK(BM_TraceNiveauFinal);

} // namespace
} // namespace brivanto

namespace brivanto {
namespace {

// Every shipped level played half way: the first half of its solution's turns made, the
// emitter on long enough to blow up to three bricks they uncover, then off. The hint's search
// from there, for all levels in turn.
std::vector<ModeleJeu> partiesEntamees() {
    std::vector<ModeleJeu> parties;
    for (const Niveau& n : campagne()) {
        ModeleJeu m;
        m.charger(n, {});
        const ResultatSolveur r = resoudre(n, {});
        std::vector<ReglageMiroir> tours;
        for (const EtapeSolution& e : r.etapes)
            for (const ReglageMiroir& reglage : e.miroirs)
                if (reglage.tourne)
                    tours.push_back(reglage);
        for (std::size_t i = 0; i < tours.size() / 2; ++i)
            m.amenerMiroir(tours[i].miroir, tours[i].angle);
        m.setDessinEnMarche(true);
        m.changerActif(true);
        for (int etape = 0; etape < 3 && !m.avancer(IntervalleDessinMs).fin(); ++etape) {
            if (m.dernierTir() != rrObstacle || m.avancer(SecondesExplosion * 1000).fin())
                break;
        }
        m.changerActif(false);
        parties.push_back(m);
    }
    return parties;
}

void BM_IndicesDesPartiesEntamees(benchmark::State& state) {
    const std::vector<ModeleJeu> parties = partiesEntamees();
    int trouves = 0;
    for (auto _ : state) {
        trouves = 0;
        for (const ModeleJeu& m : parties)
            trouves += indiceDepuis(m).sorte != Indice::Sorte::Impossible;
    }
    state.counters["niveaux"] = static_cast<double>(parties.size());
    state.counters["avec_indice"] = trouves;
}
BENCHMARK(BM_IndicesDesPartiesEntamees)->Unit(benchmark::kMillisecond);

// The slowest of them alone.
void BM_IndicePlusLent(benchmark::State& state) {
    const std::vector<ModeleJeu> parties = partiesEntamees();
    std::size_t lent = 0;
    int64_t pire = -1;
    for (std::size_t i = 0; i < parties.size(); ++i) {
        const ModeleJeu& m = parties[i];
        const ResultatSolveur r = resoudreDepuis(m.niveauRestant(), m.tailles(), m.anglesActuels());
        if (r.noeuds > pire) {
            pire = r.noeuds;
            lent = i;
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(indiceDepuis(parties[lent]));
    state.counters["niveau"] = static_cast<double>(lent + 1);
    state.counters["segments"] = static_cast<double>(pire);
}
BENCHMARK(BM_IndicePlusLent)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brivanto
