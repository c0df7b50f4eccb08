// Start-up: the settings folder becomes the working folder (the settings file and the
// propeller listing live there), then the main window loads and shows itself. Without a
// settings folder the program runs on without settings.
#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "model/CalcState.h"
#include "ui/main/ZarurEvori.h"
#include "ui/windows/Desktop.h"
#include "ui/windows/SettingsFolder.h"

int main(int argc, char** argv)
{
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
