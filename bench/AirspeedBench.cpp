// The whole airspeed curve of the start-up configuration: 41 speeds cold and 41 heated,
// with the pitch and zero-thrust speeds of both, on a state configured once.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/Airspeed.h"
#include "model/Diagnostics.h"
#include "model/Recalc.h"

namespace {

void BM_AirspeedCurve(benchmark::State& st)
{
    const MotoComp::DiagnosticSink old = MotoComp::SetDiagnosticSink(nullptr);
    auto s = std::make_unique<CalcState>();
    MotoComp::StartState(*s);
    MotoComp::HeadlessControls controls(*s);
    MotoComp::RunConfiguration(*s, controls);
    for (auto _ : st) {
        const MotoComp::AirspeedCurve curve = MotoComp::SolveAirspeedCurve(*s);
        benchmark::DoNotOptimize(curve.hot.points[MotoComp::kAirspeedSteps].thrust);
    }
    MotoComp::SetDiagnosticSink(old);
}
BENCHMARK(BM_AirspeedCurve)->Unit(benchmark::kMicrosecond);

}  // namespace
