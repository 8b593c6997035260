// Check followed by START in the headless window, drawing the schematic and its element list
// on the picture's canvas: a passive order-9 band pass and an active order-6 low pass
// (goal: under 1 ms median each).

#include <benchmark/benchmark.h>

#include "designer/form1.h"
#include "designer/unit.h"
#include "ui/application.h"

namespace tombax::designer {
namespace {

TForm1& MainWindow() {
  static const bool created = [] {
    InitializeUnit();
    ui::Application.CreateForm(Form1);
    return true;
  }();
  (void)created;
  return *Form1;
}

void CheckAndStart(benchmark::State& state, TForm1& f, int order) {
  for (auto _ : state) {
    f.BitBtn_Kontrola.Click();
    f.SpinEdit_Stupen.SetValue(order);
    f.BitBtn_Start.Click();
  }
  if (!f.BitBtn_Start.Enabled() || Design.Stupen != order || Design.Bez_Reseni != 0) {
    state.SkipWithError("the design was not made");
  }
}

void BM_CheckAndStartPassiveBandPass9(benchmark::State& state) {
  TForm1& f = MainWindow();
  f.RadioButton_Pas.SetChecked(true);
  f.RadioButton_PP.SetChecked(true);
  CheckAndStart(state, f, 9);
}

void BM_CheckAndStartActiveLowPass6(benchmark::State& state) {
  TForm1& f = MainWindow();
  f.RadioButton_Akt.SetChecked(true);
  f.RadioButton_DP.SetChecked(true);
  CheckAndStart(state, f, 6);
}

BENCHMARK(BM_CheckAndStartPassiveBandPass9);
BENCHMARK(BM_CheckAndStartActiveLowPass6);

}  // namespace
}  // namespace tombax::designer
