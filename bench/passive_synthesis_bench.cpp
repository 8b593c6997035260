// One passive synthesis of order 9: prototype and ladder adaptation (goal: under 1 µs median).

#include <benchmark/benchmark.h>

#include <cmath>

#include "core/math_routines.h"
#include "core/prototypes.h"

namespace tombax {
namespace {

void BM_PassiveSynthesisOrder9(benchmark::State& state, char aprox) {
  DesignState s;
  s.Typ = 'P';
  s.Aprox = aprox;
  s.Bmax = std::exp(1 * PowerRatioPerDb);
  s.Stupen = 9;
  s.R_Zdroj = 50;
  for (auto _ : state) {
    if (aprox == 'C') {
      Cebysev_g(s);
    } else {
      Butterworth_g(s);
    }
    Pasivni_R(s, true);
    benchmark::DoNotOptimize(s.Prototyp);
  }
}

BENCHMARK_CAPTURE(BM_PassiveSynthesisOrder9, tchebychev, 'C');
BENCHMARK_CAPTURE(BM_PassiveSynthesisOrder9, butterworth, 'B');

}  // namespace
}  // namespace tombax
