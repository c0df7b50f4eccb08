// The propeller table, the setup finder and the A/B comparison on the real main window,
// headless. State / Action / Expected in each test.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>

#include "GraphTestSupport.h"
#include "MainWindowTestSupport.h"
#include "model/Diagnostics.h"
#include "ui/main/Graphs.h"
#include "ui/windows/CompareWindow.h"
#include "ui/windows/KeptSetup.h"
#include "ui/windows/PropTableWindow.h"
#include "ui/windows/SetupFinderWindow.h"

namespace {

constexpr int kCurrentColumn = 5;

class SetupChoiceWindows : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        oldSink_ = MotoComp::SetDiagnosticSink(nullptr);
        KeptSetup::Reload();
        Load();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<PropTableWindow*>(w) || qobject_cast<SetupFinderWindow*>(w) ||
                qobject_cast<CompareWindow*>(w))
                delete w;
        MotoComp::SetDiagnosticSink(oldSink_);
        MainWindowTest::TearDown();
    }
    static void Settle()
    {
        for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
    }
    // The figures of the main window, bit for bit, beside a listed point.
    static void ExpectMainShows(const MotoComp::ShownPoint& p)
    {
        const CalcState& s = State;
        EXPECT_EQ(p.Im, s.Im);
        EXPECT_EQ(p.Pin, s.Pin);
        EXPECT_EQ(p.Pout, s.Pout);
        EXPECT_EQ(p.efficiency, s.Peff);
        EXPECT_EQ(p.Prpm, s.Prpm);
        EXPECT_EQ(p.Thrust, s.Thrust);
        EXPECT_EQ(p.Tmot, s.Tmot);
    }
    MotoComp::DiagnosticSink oldSink_ = nullptr;
};

TEST_F(SetupChoiceWindows, EachRowDoubleClickedGivesTheMainWindowThatRowsFigures)
{
    // State: the table open on the start-up configuration.
    PropTableWindow* table = PropTableWindow::Open(window.get());
    const std::vector<MotoComp::SetupRow> rows = table->Rows();
    ASSERT_EQ(rows.size(), static_cast<size_t>(State.PropFilteredCount) + 10);
    auto* view = table->findChild<QTableView*>("PropTableView");
    ASSERT_NE(view, nullptr);
    // Action: double-click rows from both ends of the library and two generic ones.
    for (size_t k : {size_t{0}, rows.size() / 3, rows.size() - 11, rows.size() - 10, rows.size() - 1}) {
        SCOPED_TRACE(rows[k].maker + " " + rows[k].name);
        const QModelIndex sourceRow = view->model()->index(static_cast<int>(k), 0);
        emit view->doubleClicked(sourceRow);  // unsorted: proxy rows are library rows
        // Expected: the main window shows that propeller with the row's figures.
        EXPECT_EQ(State.PropMode, rows[k].generic ? "generic" : "library");
        EXPECT_EQ(State.PropScrollPos, rows[k].place);
        ExpectMainShows(rows[k].point);
    }
}

TEST_F(SetupChoiceWindows, SortsNumericallyFiltersToLimitsAndHighlightsTheCurrentPropeller)
{
    PropTableWindow* table = PropTableWindow::Open(window.get());
    auto* view = table->findChild<QTableView*>("PropTableView");
    QAbstractItemModel* m = view->model();
    const int all = m->rowCount();

    view->sortByColumn(kCurrentColumn, Qt::DescendingOrder);
    for (int r = 1; r < m->rowCount(); ++r)
        ASSERT_GE(m->index(r - 1, kCurrentColumn).data(Qt::UserRole).toDouble(),
                  m->index(r, kCurrentColumn).data(Qt::UserRole).toDouble())
            << "row " << r;

    int within = 0;
    for (const MotoComp::SetupRow& r : table->Rows()) within += r.withinLimits ? 1 : 0;
    ASSERT_GT(within, 0);
    ASSERT_LT(within, all) << "the start-up motor must have propellers beyond its limits";
    table->findChild<QCheckBox*>("WithinLimitsCheck")->setChecked(true);
    EXPECT_EQ(m->rowCount(), within);
    for (int r = 0; r < m->rowCount(); ++r) {
        const double im = m->index(r, kCurrentColumn).data(Qt::UserRole).toDouble();
        EXPECT_LE(im, State.CurMotor.Imax);
        EXPECT_LE(im, State.ImaxESC);
    }

    table->findChild<QCheckBox*>("WithinLimitsCheck")->setChecked(false);
    int highlighted = 0;
    for (int r = 0; r < m->rowCount(); ++r) {
        if (m->index(r, 0).data(Qt::BackgroundRole) == QVariant(QColor(255, 236, 140))) {
            ++highlighted;
            EXPECT_EQ(m->index(r, 1).data().toString().toStdString(), State.CurProp.PropName);
        }
    }
    EXPECT_EQ(highlighted, 1);
}

TEST_F(SetupChoiceWindows, TableFollowsTheMainWindowAfterItsRecalculation)
{
    PropTableWindow* table = PropTableWindow::Open(window.get());
    const double before = table->Rows().front().point.Im;
    auto* motors = Find<QComboBox>("MotorCombo");
    motors->setCurrentIndex(motors->currentIndex() == 1 ? 2 : 1);
    // Not yet: the table waits for the main window's own work to end.
    EXPECT_EQ(table->Rows().front().point.Im, before);
    Settle();
    const std::string status = table->findChild<QLabel*>("TableStatus")->text().toStdString();
    EXPECT_NE(status.find(State.CurMotor.MotName), std::string::npos) << status;
    auto scratch = std::make_unique<CalcState>(State);
    EXPECT_EQ(table->Rows().front().point.Im, MotoComp::SolveShown(*scratch, State.PropFiltered[1]).Im);
}

TEST_F(SetupChoiceWindows, CsvExportWritesEveryRowThroughTheFileDialog)
{
    PropTableWindow* table = PropTableWindow::Open(window.get());
    const QString path = QDir::current().filePath("table.csv");
    const auto old = Dialogs::SetFileDialogFunction([path](const Dialogs::FileRequest&) { return path; });
    table->ExportCmd_Click();
    Dialogs::SetFileDialogFunction(old);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), static_cast<int>(table->Rows().size()) + 1);
    EXPECT_TRUE(lines.front().startsWith("Maker,Propeller,"));
}

TEST_F(SetupChoiceWindows, FinderAppliesItsBestSetupWithItsFigures)
{
    SetupFinderWindow* finder = SetupFinderWindow::Open(window.get());
    finder->findChild<QSpinBox*>("CellMin")->setValue(3);
    finder->findChild<QSpinBox*>("CellMax")->setValue(4);
    finder->SearchCmd_Click();
    finder->WaitForSearch();
    ASSERT_FALSE(finder->Result().best.empty());
    const MotoComp::FoundSetup best = finder->Result().best.front();
    finder->Apply(0);
    EXPECT_EQ(State.CurMotor.MotName, best.motorName);
    EXPECT_EQ(State.Ncell, best.cells);
    EXPECT_EQ(State.CurProp.PropName, best.propName);
    ExpectMainShows(best.point);
}

TEST_F(SetupChoiceWindows, AGoalNothingMeetsIsSaidSo)
{
    SetupFinderWindow* finder = SetupFinderWindow::Open(window.get());
    finder->findChild<QDoubleSpinBox*>("GoalValue")->setValue(999999);
    finder->SearchCmd_Click();
    finder->WaitForSearch();
    EXPECT_TRUE(finder->Result().best.empty());
    const QString status = finder->findChild<QLabel*>("FinderStatus")->text();
    EXPECT_TRUE(status.startsWith("No setup meets the goal")) << status.toStdString();
}

TEST_F(SetupChoiceWindows, CancelLeavesTheMainWindowUntouched)
{
    const auto before = std::make_unique<CalcState>(State);
    const std::string shown = Text("ImText");
    const int runs = recalculations;
    SetupFinderWindow* finder = SetupFinderWindow::Open(window.get());
    finder->SearchCmd_Click();
    finder->CancelCmd_Click();
    finder->WaitForSearch();
    EXPECT_EQ(finder->findChild<QLabel*>("FinderStatus")->text().toStdString(), "Search cancelled.");
    EXPECT_EQ(recalculations, runs);
    EXPECT_EQ(Text("ImText"), shown);
    EXPECT_EQ(State.Im, before->Im);
    EXPECT_EQ(State.CurMotor, before->CurMotor);
    EXPECT_EQ(State.CurProp, before->CurProp);
    EXPECT_EQ(State.Ncell, before->Ncell);
}

TEST_F(SetupChoiceWindows, KeptSetupSurvivesARestartAndGoesWithForget)
{
    CompareWindow* compare = CompareWindow::Open(window.get());
    compare->KeepACmd_Click();
    const double thrustA = State.Thrust;
    ASSERT_TRUE(QFile::exists(KeptSetup::kFileName));

    // Another propeller: the panel shows A beside it.
    window->ShowLibraryProp(State.PropScrollPos > 1 ? State.PropScrollPos - 1 : 2);
    auto* table = compare->findChild<QTableWidget*>("CompareTable");
    ASSERT_GT(table->rowCount(), 0);

    KeptSetup::Reload();  // as after a restart
    const MotoComp::SetupSnapshot* a = KeptSetup::Current();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->point.Thrust, thrustA);

    // The kept curve on the efficiency graph: grey dots while kept, none after Forget.
    RecordingSurface pict;
    Graphs::Graph_KeptEta(pict, a);
    EXPECT_GT(pict.Drawn(RgbColour(160, 160, 160)).size(), 10u);

    compare->ForgetACmd_Click();
    EXPECT_FALSE(QFile::exists(KeptSetup::kFileName));
    KeptSetup::Reload();
    EXPECT_EQ(KeptSetup::Current(), nullptr);
    EXPECT_EQ(table->rowCount(), 0);
}

}  // namespace
