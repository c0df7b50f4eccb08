// The menu entries of the main window that open the program's other windows. Coming back
// from any of them is an activation of the main window, which recalculates everything.
#include <QAction>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "catalog/PropList.h"
#include "ui/main/ZarurEvori.h"
#include "ui/windows/AboutFactory.h"
#include "ui/windows/AirspeedWindow.h"
#include "ui/windows/Dealers.h"
#include "ui/windows/Guide.h"
#include "ui/windows/MainHelp.h"
#include "ui/windows/MotorDim.h"
#include "ui/windows/Props.h"
#include "ui/windows/CompareWindow.h"
#include "ui/windows/PropTableWindow.h"
#include "ui/windows/SetupFinderWindow.h"

void ZarurEvori::ConnectMenus()
{
    auto onTrigger = [this](const char* name, auto handler) {
        if (QAction* entry = findChild<QAction*>(name))
            connect(entry, &QAction::triggered, this, handler);
    };

    onTrigger("PropsMnu", [this] { Props::Open(this); });
    onTrigger("AirspeedMnu", [this] { AirspeedWindow::Open(this); });
    if (QPushButton* airspeed = findChild<QPushButton*>("AirspeedCmd"))
        connect(airspeed, &QPushButton::clicked, this, [this] { AirspeedWindow::Open(this); });

    // Choosing a setup: the propeller table, the finder and the A/B comparison.
    QMenu* choose = menuBar()->addMenu("&Choose");
    choose->setObjectName("ChooseMnu");
    auto chooseEntry = [this, choose](const char* name, const char* text, auto open) {
        QAction* entry = choose->addAction(text);
        entry->setObjectName(name);
        connect(entry, &QAction::triggered, this, [this, open] { open(this); });
    };
    chooseEntry("PropTableMnu", "Propeller &table", [](QWidget* w) { PropTableWindow::Open(w); });
    chooseEntry("SetupFinderMnu", "Setup &finder", [](QWidget* w) { SetupFinderWindow::Open(w); });
    chooseEntry("CompareMnu", "&Compare setups (A/B)", [](QWidget* w) { CompareWindow::Open(w); });
    if (QPushButton* table = findChild<QPushButton*>("PropTableCmd"))
        connect(table, &QPushButton::clicked, this, [this] { PropTableWindow::Open(this); });
    onTrigger("FlightMnu", [this] { OpenFlight(); });
    if (FlightCmd)
        connect(FlightCmd, &QPushButton::clicked, this, [this] { OpenFlight(); });

    if (QPushButton* more = findChild<QPushButton*>("MechCmd")) {
        connect(more, &QPushButton::clicked, this, [this] {
            MotorDim window(this);
            window.exec();
        });
    }

    for (const HelpEntry& entry : kHelpEntries) {
        const HelpTopic topic = entry.topic;
        onTrigger(entry.entry, [this, topic] { ShowHelp(topic, this); });
    }

    onTrigger("GuideMnu", [this] { Guide::Open(this); });

    onTrigger("AboutSCMnu", [this] {
        AboutFactory window(this);
        window.exec();
    });
    onTrigger("DealersMnu", [this] {
        Dealers window(this);
        window.exec();
    });

    // The developer listing lands in the current directory, the folder of the settings file,
    // in the system's date and number conventions.
    onTrigger("PrintPropList", [] {
        const QLocale system = QLocale::system();
        const QString date = system.toString(QDate::currentDate(), QLocale::ShortFormat);
        const QString point = system.decimalPoint();
        char separator = point.isEmpty() ? '.' : point.at(0).toLatin1();
        if (separator == 0)
            separator = '.';  // a separator outside the 8-bit set
        PropList::PrintPropList(MotoComp::PropListing(State), QDir::currentPath().toStdString(),
                                date.toStdString(), separator);
    });
}
