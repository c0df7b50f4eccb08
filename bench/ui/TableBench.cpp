// The main window's source-and-motor recalculation with the propeller table open: the
// table computes on a zero timer after the recalculation, so the first figure is the main
// window's own time (the table's work excluded by pausing around the event processing),
// the second the recalculation followed by the events it leaves (the table's rows, the
// repaints), the third the same with the table closed. Runs headless.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "BenchWindow.h"
#include "ui/windows/PropTableWindow.h"

namespace {

void BM_RecalcWithTableOpen(benchmark::State& st)
{
    ZarurEvori* w = BenchWindow();
    const bool open = st.range(0) != 2;
    PropTableWindow* table = PropTableWindow::Open(w);
    if (!open)
        table->hide();
    QCoreApplication::processEvents();
    const bool thenTable = st.range(0) != 0;
    for (auto _ : st) {
        w->Change_Motor_Source();
        if (!thenTable)
            st.PauseTiming();
        QCoreApplication::processEvents();
        if (!thenTable)
            st.ResumeTiming();
    }
    st.counters["table_ms"] = table->LastMilliseconds();
    table->hide();
}
BENCHMARK(BM_RecalcWithTableOpen)->ArgName("table")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
