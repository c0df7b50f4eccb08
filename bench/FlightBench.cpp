// The part-throttle table of one configuration: eleven throttles, each solved cold and
// heated on a private copy of the state, as the Flight window does at every recalculation.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/Diagnostics.h"
#include "model/Flight.h"
#include "model/Recalc.h"

namespace {

void BM_ThrottleTable(benchmark::State& st)
{
    const MotoComp::DiagnosticSink old = MotoComp::SetDiagnosticSink(nullptr);
    auto s = std::make_unique<CalcState>();
    MotoComp::StartState(*s);
    s->PackType = 2;
    MotoComp::HeadlessControls c(*s);
    MotoComp::RunConfiguration(*s, c);
    for (auto _ : st)
        benchmark::DoNotOptimize(MotoComp::ThrottleTable(*s));
    MotoComp::SetDiagnosticSink(old);
}
BENCHMARK(BM_ThrottleTable)->Unit(benchmark::kMillisecond);

}  // namespace
