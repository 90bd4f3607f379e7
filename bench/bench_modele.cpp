// One redraw tick of the game model on the shipped final level, mirrors set to its solution so
// that the beam takes its whole winning path, against the bare trace of the same board.

#include "campagne.h"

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
    const ResultatSolveur r = resoudre(n, {});
    for (const EtapeSolution& e : r.etapes) {
        for (const ReglageMiroir& reglage : e.miroirs) {
            m.amenerMiroir(reglage.miroir, reglage.angle);
        }
    }
    m.changerActif(true);
    for (int etape = 0; etape < MaxObstacles; ++etape) {
        if (m.tickDessin().gagne) {
            break;
        }
        const int touche = m.obstacleTouche();
        for (int k = 0; touche >= 0 && k < PasExplosion; ++k) {
            m.decompte(touche);
        }
    }
    return m;
}

void BM_TickDuModeleNiveauFinal(benchmark::State& state) {
    ModeleJeu m = finalResolu();
    Evenements e;
    for (auto _ : state) {
        m.setRetracer(true);
        e = m.tickDessin();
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
