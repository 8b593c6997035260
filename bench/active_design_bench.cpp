// One complete active design of order 6: Tchebychev prototype, target polynomial and the
// Newton solution of the three-stage cascade (goal: under 20 µs median).

#include <benchmark/benchmark.h>

#include <cmath>

#include "core/active_design.h"
#include "core/math_routines.h"
#include "core/prototypes.h"

namespace tombax {
namespace {

void BM_ActiveDesignOrder6(benchmark::State& state) {
  DesignState s;
  s.Typ = 'A';
  s.Aprox = 'C';
  s.Druh = 'D';
  s.Bmax_Zadane = -1;
  s.Bmax = std::exp(1 * PowerRatioPerDb);
  s.Stupen = 6;
  s.Pocet_OZ = 3;
  s.Jednotka_C = "nF";
  ActiveInputs inputs;
  inputs.uniform_c_checked = true;
  inputs.hodn1 = 10;
  inputs.hodn2 = 10;
  inputs.hodn3 = 10;
  inputs.zesil = 2;
  for (auto _ : state) {
    Cebysev_g(s);
    benchmark::DoNotOptimize(Vypocet_Akt(s, inputs));
    benchmark::DoNotOptimize(s.X_Akt);
  }
  if (s.Bez_Reseni != 0) {
    state.SkipWithError("the order-6 design did not converge");
  }
  state.counters["newton_steps"] = s.Pocet_Iteraci;
}

BENCHMARK(BM_ActiveDesignOrder6);

}  // namespace
}  // namespace tombax
