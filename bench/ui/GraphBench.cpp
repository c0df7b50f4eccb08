// The two graphs as the window draws them after a recalculation (the efficiency graph
// with its sweep, then the lower graph), each then painted to device pixels at a
// standard and at a double-density screen resolution.
#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "ui/common/PictureSurface.h"

namespace {

void BM_GraphsPainted(benchmark::State& st)
{
    ZarurEvori* window = BenchWindow();
    auto* eta = window->findChild<PictureSurface*>("EtaI_Pict");
    auto* lower = window->findChild<PictureSurface*>("Wpict");
    const int dpi = static_cast<int>(st.range(0));
    for (auto _ : st) {
        window->Graph_Eta_I();
        window->Graph_Lower();
        QImage top = eta->RenderImage(dpi);
        QImage bottom = lower->RenderImage(dpi);
        benchmark::DoNotOptimize(top.constBits());
        benchmark::DoNotOptimize(bottom.constBits());
    }
}
BENCHMARK(BM_GraphsPainted)->Arg(96)->Arg(192)->Unit(benchmark::kMicrosecond);

}  // namespace
