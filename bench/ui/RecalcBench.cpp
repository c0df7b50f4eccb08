// The whole source-and-motor recalculation as the main window runs it (model, graphs,
// displays, propeller preselection and policy), once per catalogue motor, with the motor
// on for half a minute. Runs headless.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "BenchWindow.h"
#include "model/CalcState.h"
#include "ui/common/Dialogs.h"

namespace {

ZarurEvori* g_window = nullptr;

void BM_ChangeMotorSource(benchmark::State& st, int motor)
{
    QComboBox* combo = g_window->findChild<QComboBox*>("MotorCombo");
    combo->setCurrentIndex(motor);  // selection, with its own recalculation
    State.TimeMotOn = 0.5f;
    for (auto _ : st)
        g_window->Change_Motor_Source();
}

}  // namespace

ZarurEvori* BenchWindow() { return g_window; }

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    QApplication app(qargc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    Dialogs::SetMessageFunction([](const QString&) {});  // temperature warnings: none on screen
    auto window = std::make_unique<ZarurEvori>();
    g_window = window.get();
    window->Form_Load();
    for (int i = 1; i <= State.MotorCount; ++i) {
        const std::string name = "BM_ChangeMotorSource/" + std::to_string(i);
        benchmark::RegisterBenchmark(name.c_str(), BM_ChangeMotorSource, i)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
