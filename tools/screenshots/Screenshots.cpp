// Takes the documentation's screenshots headless: the main window at the client sizes of
// common screens, the propeller calculator, the guide, a help window, the airspeed window,
// a passed limit and the Flight window.
// Usage: zuzedad_screenshots OUTDIR   (run with QT_QPA_PLATFORM=offscreen; QT_SCALE_FACTOR=2
// gives the high-resolution set)
#include <QAction>
#include <QComboBox>
#include <QScrollBar>
#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>

#include "Shots.h"
#include "model/CalcState.h"
#include "ui/main/ZarurEvori.h"
#include "ui/windows/AirspeedWindow.h"
#include "ui/windows/Desktop.h"
#include "ui/windows/Guide.h"
#include "ui/windows/Props.h"
#include "ui/windows/SettingsFolder.h"

namespace {


using Shots::Save;
using Shots::Settle;

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Velmora");
    QApplication::setApplicationName("Zuzedad_Oriz");
    Desktop::Install(app);
    Shots::OutFolder() = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString prefix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    SettingsFolder::Enter();
    State.NewLine = "\n\r";
    ZarurEvori window;
    window.Form_Load();
    window.show();
    window.Form_Activate();
    Settle();

    const QWidget* contents = window.findChild<QWidget*>("MainContents");
    std::printf("smallest contents %dx%d, menu bar %d\n", contents->minimumSizeHint().width(),
                contents->minimumSizeHint().height(), window.menuBar()->sizeHint().height());

    const struct { int w, h; const char* name; } sizes[] = {
        {1280, 650, "main-1280x650.png"},   // 1280 x 720 screen, 40 px panel, title bar
        {1366, 698, "main-1366x768.png"},
        {1920, 1010, "main-1920x1080.png"},
        {1024, 600, "main-1024x600.png"},   // below the smallest: scrolls
    };
    for (const auto& s : sizes) {
        window.resize(s.w, s.h);
        Save(&window, prefix + s.name);
    }
    window.resize(1366, 698);
    Settle();
    // The guide's worked example: a 3-cell LiPo.
    if (auto* pack = window.findChild<QComboBox*>("PackCombo")) {
        pack->setCurrentIndex(pack->findText("LiPo 3.7 V"));
        if (auto* cells = window.findChild<QScrollBar*>("ScrollPack"))
            cells->setValue(3);
    }
    Save(&window, prefix + "guide-3s.png");
    Props* props = Props::Open(&window);
    Save(props, prefix + "props-calculator.png");
    props->close();
    Settle();
    Guide* guide = Guide::Open(&window);
    Save(guide, prefix + "guide-window.png");
    guide->close();
    Settle();
    AirspeedWindow* airspeed = AirspeedWindow::Open(&window);
    airspeed->resize(1000, 760);
    Save(airspeed, prefix + "airspeed-window.png");
    airspeed->close();
    Settle();
    // Limits at a glance: a 6 A ESC under the 3-cell set-up's current, and the Flight
    // window beside it.
    if (auto* esc = window.findChild<QLineEdit*>("ImaxESCText")) {
        esc->setText("6");
        window.ImaxESCText_LostFocus();
    }
    Save(&window, prefix + "main-limit-passed.png");
    window.OpenFlight();
    if (auto* flight = window.findChild<QWidget*>("Flight")) {
        flight->resize(flight->sizeHint().expandedTo(QSize(900, 720)));
        Save(flight, prefix + "flight-window.png");
        // On a supply ("Auto"): the C rating is out of use.
        if (auto* pack = window.findChild<QComboBox*>("PackCombo")) {
            pack->setCurrentIndex(pack->findText("Auto"));
            window.Change_Motor_Source();
            Settle();
        }
        Save(flight, prefix + "flight-window-supply.png");
        flight->close();
    }
    return 0;
}
