// Start-up: the settings folder becomes the working folder (the settings file, the
// propeller listing and the first project dialog live there), then the main window loads
// and shows itself. Without a settings folder the program runs on without settings. With
// --report the program prints a report instead and opens no window.
#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/CalcState.h"
#include "persist/Report.h"
#include "ui/main/ZarurEvori.h"
#include "ui/windows/Desktop.h"
#include "ui/windows/SettingsFolder.h"

namespace {

// zuzedad --report [FILE.kvx] [--json]: the project's report, or the last run's settings
// when no file is named. Returns the exit status, or -1 when not asked for a report.
int ReportMode(int argc, char** argv)
{
    bool report = false, json = false;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--report") == 0)
            report = true;
        else if (std::strcmp(argv[i], "--json") == 0)
            json = true;
        else if (argv[i][0] != '-' && path.empty())
            path = argv[i];
    }
    if (!report)
        return -1;
    if (path.empty() && !SettingsFolder::Enter()) {
        std::fputs("zuzedad: the settings folder cannot be entered\n", stderr);
        return 2;
    }
    const Report::Outcome r = Report::Run(path, json);
    std::fputs(r.err.c_str(), stderr);
    std::fputs(r.out.c_str(), stdout);
    return r.status;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setOrganizationName("Velmora");
    QCoreApplication::setApplicationName("Zuzedad_Oriz");
    if (const int status = ReportMode(argc, argv); status >= 0)
        return status;

    QApplication app(argc, argv);
    QApplication::setOrganizationName("Velmora");
    QApplication::setApplicationName("Zuzedad_Oriz");
    QApplication::setApplicationVersion("3.02");
    QGuiApplication::setDesktopFileName("com.velmora.zuzedad");
    Desktop::Install(app);
    // For the package test: start as a user would, then leave once the window is up.
    const bool exitWhenShown = QApplication::arguments().contains("--exit-when-shown");
    State.NewLine = "\n\r";
    const bool settingsFolder = SettingsFolder::Enter();
    ZarurEvori window;
    if (!settingsFolder)
        window.KeepNoSettings();
    window.Form_Load();
    window.show();
    window.Form_Activate();
    QTimer watch;
    if (exitWhenShown) {
        int polls = 0;
        QObject::connect(&watch, &QTimer::timeout, &window, [&window, &polls] {
            const bool shown = window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed();
            if (!shown && ++polls < 500)
                return;  // the window system has not drawn it yet
            std::puts(shown ? "main window shown" : "main window not shown");
            std::fflush(stdout);
            QApplication::exit(shown ? 0 : 1);
        });
        watch.start(20);
    }
    return QApplication::exec();
}
