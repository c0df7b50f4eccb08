// The propeller table of the start-up configuration (every library propeller and the ten
// generic ones) and the setup finder's full search: every catalogue motor x every library
// propeller x the fifteen LiPo cell counts, heated, with 1 and 2 threads, within the
// finder window's usual bounds and (once, 2 threads) with none.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/Diagnostics.h"
#include "model/Recalc.h"
#include "model/SetupFinder.h"
#include "model/SetupTable.h"

using namespace MotoComp;

namespace {

std::unique_ptr<CalcState> StartConfiguration()
{
    auto s = std::make_unique<CalcState>();
    StartState(*s);
    HeadlessControls c(*s);
    RunConfiguration(*s, c);
    return s;
}

void BM_PropTable(benchmark::State& st)
{
    const DiagnosticSink old = SetDiagnosticSink(nullptr);
    const auto s = StartConfiguration();
    auto scratch = std::make_unique<CalcState>();
    std::vector<SetupRow> rows;
    for (auto _ : st) {
        // The window's work: the configuration copied, then every row.
        *scratch = *s;
        ComputeSetupTable(*scratch, rows);
        benchmark::DoNotOptimize(rows.data());
    }
    st.counters["rows"] = static_cast<double>(rows.size());
    SetDiagnosticSink(old);
}
BENCHMARK(BM_PropTable)->Unit(benchmark::kMillisecond);

// The search timed, with the number of points it solved as a counter.
void RunFinder(benchmark::State& st, const CalcState& s, const FinderRequest& r)
{
    long evaluated = 0;
    for (auto _ : st) {
        const FinderResult found = FindSetups(s, r);
        evaluated = found.evaluated;
        benchmark::DoNotOptimize(found.best.data());
    }
    st.counters["points"] = static_cast<double>(evaluated);
}

void BM_SetupFinder(benchmark::State& st)
{
    const DiagnosticSink old = SetDiagnosticSink(nullptr);
    const auto s = StartConfiguration();
    FinderRequest r;
    r.goal = FinderGoal::Thrust;
    r.goalValue = 500;
    r.packPlace = 2;
    r.cellMin = 1;
    r.cellMax = 15;
    // The finder window's bounds on the start-up configuration, but no diameter bound.
    r.maxCurrent = 60;
    r.maxTemp = s->TmotMax;
    r.threads = static_cast<int>(st.range(0));
    RunFinder(st, *s, r);
    SetDiagnosticSink(old);
}
BENCHMARK(BM_SetupFinder)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every one of the 206,550 points solved: no current or temperature bound to stop at.
void BM_SetupFinderUnbounded(benchmark::State& st)
{
    const DiagnosticSink old = SetDiagnosticSink(nullptr);
    const auto s = StartConfiguration();
    FinderRequest r;
    r.goalValue = 500;
    r.cellMin = 1;
    r.cellMax = 15;
    r.threads = static_cast<int>(st.range(0));
    RunFinder(st, *s, r);
    SetDiagnosticSink(old);
}
BENCHMARK(BM_SetupFinderUnbounded)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
