// The whole source-and-motor recalculation as the main window runs it (model, graphs,
// displays, propeller preselection and policy), once per catalogue motor, with the motor
// on for half a minute. Runs headless.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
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

// The default motor's recalculation with the Flight window closed or open, as a user
// sees it: the main window on screen and the events the recalculation leaves (painting,
// the Flight window's refresh) processed. The Flight window follows every recalculation
// with its table and graphs once the recalculation's user action is over.
void BM_ChangeMotorSourceFlight(benchmark::State& st, bool open)
{
    g_window->show();
    QComboBox* combo = g_window->findChild<QComboBox*>("MotorCombo");
    combo->setCurrentIndex(State.DefaultMotor);
    State.TimeMotOn = 0.5f;
    QWidget* flight = nullptr;
    if (open) {
        g_window->OpenFlight();
        flight = g_window->findChild<QWidget*>("Flight");
    }
    QApplication::processEvents();
    // Motor-on times in a long cycle, as a user stepping through them: every recalculation
    // changes what both windows show, and no figure comes back soon enough for a cache of
    // recent texts or pictures to answer it.
    int step = 0;
    for (auto _ : st) {
        step = (step + 1) % 40;
        State.TimeMotOn = 0.5f + 0.01f * static_cast<float>(step);
        g_window->Change_Motor_Source();
        // The first pass runs the Flight window's refresh, the second paints what the
        // refresh changed: both are part of what the user waits for.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    State.TimeMotOn = 0.5f;
    if (flight)
        flight->close();
    g_window->hide();
    QApplication::processEvents();
}

}  // namespace

ZarurEvori* BenchWindow() { return g_window; }

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    QApplication app(qargc, argv);
    // The settings file is rewritten, and flushed to its disk, at every recalculation: in
    // a folder in memory where there is one, so that the disk's flush times, which vary
    // from one run to the next by more than the window's work, stay out of the figures.
    QTemporaryDir dir((QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
                      QStringLiteral("/zuzedad-bench-XXXXXX"));
    QDir::setCurrent(dir.path());
    Dialogs::SetMessageFunction([](const QString&) {});  // temperature warnings: none on screen
    auto window = std::make_unique<ZarurEvori>();
    g_window = window.get();
    window->Form_Load();
    for (int i = 1; i <= State.MotorCount; ++i) {
        const std::string name = "BM_ChangeMotorSource/" + std::to_string(i);
        benchmark::RegisterBenchmark(name.c_str(), BM_ChangeMotorSource, i)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_ChangeMotorSourceFlight/closed", BM_ChangeMotorSourceFlight, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ChangeMotorSourceFlight/open", BM_ChangeMotorSourceFlight, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
