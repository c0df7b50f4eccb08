// Screenshots of the propeller table, the setup finder and the A/B comparison, taken
// headless in a scratch settings folder.
// Usage: zuzedad_choose_screenshots OUTDIR   (run with QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

#include "Shots.h"
#include "model/CalcState.h"
#include "ui/main/ZarurEvori.h"
#include "ui/windows/CompareWindow.h"
#include "ui/windows/Desktop.h"
#include "ui/windows/PropTableWindow.h"
#include "ui/windows/SetupFinderWindow.h"

namespace {


using Shots::Save;
using Shots::Settle;

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Desktop::Install(app);
    Shots::OutFolder() = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    QTemporaryDir settings;
    QDir::setCurrent(settings.path());
    State.NewLine = "\n\r";
    ZarurEvori window;
    window.Form_Load();
    window.show();
    window.Form_Activate();
    window.resize(1366, 698);
    if (auto* pack = window.findChild<QComboBox*>("PackCombo")) {
        pack->setCurrentIndex(pack->findText("LiPo 3.7 V"));
        if (auto* cells = window.findChild<QScrollBar*>("ScrollPack"))
            cells->setValue(3);
    }
    Settle();

    PropTableWindow* table = PropTableWindow::Open(&window);
    table->resize(1640, 560);
    // Sorted by thrust, scrolled to the main window's propeller (the yellow row).
    if (auto* view = table->findChild<QTableView*>("PropTableView")) {
        view->sortByColumn(10, Qt::DescendingOrder);
        for (int r = 0; r < view->model()->rowCount(); ++r) {
            const QModelIndex i = view->model()->index(r, 0);
            if (i.data(Qt::BackgroundRole) == QVariant(QColor(255, 236, 140)))
                view->scrollTo(i, QAbstractItemView::PositionAtCenter);
        }
    }
    Save(table, "choose-prop-table.png");

    SetupFinderWindow* finder = SetupFinderWindow::Open(&window);
    finder->findChild<QDoubleSpinBox*>("Capacity")->setValue(2200);
    finder->findChild<QSpinBox*>("CellMin")->setValue(3);
    finder->findChild<QSpinBox*>("CellMax")->setValue(4);
    finder->SearchCmd_Click();
    finder->WaitForSearch();
    Save(finder, "choose-setup-finder.png");

    CompareWindow* compare = CompareWindow::Open(&window);
    compare->KeepACmd_Click();
    finder->Apply(0);
    Settle();
    Save(compare, "choose-compare.png");
    Save(&window, "choose-main-with-a.png");
    return 0;
}
