// Model timings: the propeller load, one operating point, one sweep, and the model work
// of one source-and-motor recalculation (peak efficiency, sweep, and a heated operating
// point for each of 280 propellers from the lightest to the heaviest load).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/Diagnostics.h"
#include "model/Model.h"

using namespace MotoComp;

namespace {

// 1000 rpm/V, 0.1 ohm, 0.8 A at 10 V, 100 g motor on 11.1 V, 18 A ESC, 10x6 propeller.
void ReferenceCase()
{
    ResetState();
    InitState(State);
    CalcState& s = State;
    MotorRecord& m = s.CurMotor;
    m.Kv = 1000;
    m.Rpp = 0.1f;
    m.Io = 0.8f;
    m.Vo = 10;
    m.We = 100;
    m.Imax = 30;
    m.MotGBratio = 1;
    m.MotGBeff = 1;
    ThermalFromWeight(m);
    s.Vbat = 11.1;
    s.ImaxESC = 18;
    RiESCFromImax(State);
    s.GBratioTot = 1;
    s.TimeMotOn = 1;
    s.TmpProp.Pdiam = 0.254f;
    s.TmpProp.Ppitch = 0.1524f;
    s.TmpProp.Nbl = 2;
    s.TmpProp.Kpower = 1;
    s.TmpProp.K2 = 1;
    IoAtVbat(State);
}

void PeakAndSweep()
{
    CalcState& s = State;
    const PeakEff pe = PeakEffTheory(State, s.Vbat, static_cast<double>(s.CurMotor.Rpp) + s.RiESC, s.IoV);
    s.I_etamax = pe.I_etamax;
    s.I_Pmax = pe.I_Pmax;
    s.Etamax = pe.etamax;
    EfficiencySweep(State);
}

// 280 propellers from 3x2 inch to 1.25 m, N100W from about 47000 down to about 400 rpm.
std::vector<PropRecord> SyntheticLibrary()
{
    std::vector<PropRecord> props(280);
    for (int k = 0; k < 280; ++k) {
        PropRecord& p = props[k];
        const double f = k / 279.0;
        p.Pdiam = static_cast<float>(0.0762 * std::pow(1.25 / 0.0762, f));
        p.Ppitch = static_cast<float>(std::min(0.5, p.Pdiam * (0.66 - 0.2 * f)));
        p.Nbl = 2;
        p.Kpower = 1;
        p.K2 = 1;
    }
    return props;
}

void BM_PropLoad(benchmark::State& st)
{
    ReferenceCase();
    double n = 8000;
    for (auto _ : st) {
        const PropLoadResult load = PropLoad(State, 1, 1, 0.1524, 0.254, n, 2);
        benchmark::DoNotOptimize(load.power);
        benchmark::DoNotOptimize(load.thrust);
        n += 1e-9;
    }
}
BENCHMARK(BM_PropLoad);

void BM_SolveOperatingPoint(benchmark::State& st)
{
    ReferenceCase();
    const double t = static_cast<double>(st.range(0));
    for (auto _ : st)
        benchmark::DoNotOptimize(SolveOperatingPoint(State, t));
}
BENCHMARK(BM_SolveOperatingPoint)->Arg(0)->Arg(1);

void BM_EfficiencySweep(benchmark::State& st)
{
    ReferenceCase();
    for (auto _ : st) {
        PeakAndSweep();
        benchmark::DoNotOptimize(State.EtamaxHot);
    }
}
BENCHMARK(BM_EfficiencySweep);

void BM_Recalculation(benchmark::State& st)
{
    ReferenceCase();
    const std::vector<PropRecord> props = SyntheticLibrary();
    const DiagnosticSink old = SetDiagnosticSink(nullptr);
    for (auto _ : st) {
        PeakAndSweep();
        for (const PropRecord& p : props) {
            State.TmpProp = p;
            benchmark::DoNotOptimize(SolveOperatingPoint(State, State.TimeMotOn));
        }
    }
    SetDiagnosticSink(old);
}
BENCHMARK(BM_Recalculation)->Unit(benchmark::kMillisecond);

}  // namespace
