// Number text reading and element value text, as every Check and every value list use them.

#include <benchmark/benchmark.h>

#include <string>

#include "core/number_text.h"
#include "core/value_text.h"

namespace tombax {
namespace {

void BM_CtiCislo(benchmark::State& state) {
  const std::string typed = "  -1,25e+1";
  for (auto _ : state) {
    std::string text = typed;
    benchmark::DoNotOptimize(Cti_Cislo(text));
    benchmark::DoNotOptimize(text);
  }
}

void BM_FormatHodnoty(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(Format_Hodnoty('C', 3, 2.2e-8));
  }
}

BENCHMARK(BM_CtiCislo);
BENCHMARK(BM_FormatHodnoty);

}  // namespace
}  // namespace tombax
