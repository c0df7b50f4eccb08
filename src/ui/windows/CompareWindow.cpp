#include "ui/windows/CompareWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "format/Formats.h"
#include "format/Units.h"
#include "model/CalcState.h"
#include "ui/common/Dialogs.h"
#include "ui/windows/KeptSetup.h"
#include "ui/windows/MainLink.h"
#include "ui/windows/Desktop.h"

namespace {

QPointer<CompareWindow> g_open;

// How each compared figure shows: its unit label, pattern and, for the quantities the
// preferences set, the unit it converts to. The per cent difference is taken on internal
// values, which a unit's offset (temperatures) would otherwise distort.
struct FigureView {
    std::string unit;
    const char* pattern = "###0.0";
    double scale = 1;
    std::optional<Units::Quantity> quantity;
    std::string label;  // the stored unit label of quantity
};
FigureView ViewOf(const std::string& figure, const CalcState& s)
{
    using Units::Quantity;
    if (figure == "Current") return {"A", "##0.00", 1, {}, {}};
    if (figure == "Input power" || figure == "Output power") return {"W", "###0.0", 1, {}, {}};
    if (figure == "Efficiency") return {"%", "##0.0", 100, {}, {}};
    if (figure == "Propeller speed") return {"rpm", "####0", 1, {}, {}};
    if (figure == "Thrust") return {s.ThrustUnit, "####0", 1, Quantity::Thrust, s.ThrustUnit};
    if (figure == "Thrust per watt") {
        const Units::Unit* t = Units::Find(Quantity::Thrust, s.ThrustUnit);
        return {t ? Units::PerWattLabel(*t) : "g/W", "#0.00", 1, Quantity::Thrust, s.ThrustUnit};
    }
    if (figure == "Pitch speed") return {s.SpeedUnit, "##0.0", 1, Quantity::Speed, s.SpeedUnit};
    return {"°" + s.TempUnit, "##0.0", 1, Quantity::Temperature, s.TempUnit};
}

QString Shown(const FigureView& v, double internal)
{
    double x = internal * v.scale;
    if (v.quantity)
        if (const Units::Unit* u = Units::Find(*v.quantity, v.label))
            x = Units::ToShown(*u, internal);
    return QString::fromStdString(Formats::FormatDot(x, v.pattern));
}

QString SetupLine(const MotoComp::SetupSnapshot& a, const std::string& pdimUnit)
{
    const Units::Unit* u = Units::Find(Units::Quantity::PropDim, pdimUnit);
    auto size = [u](double m) {
        return QString::fromStdString(Formats::FormatDot(u ? Units::ToShown(*u, m) : m, "##0.0#"));
    };
    return QString("%1, %2 V%3, %4 %5 %6x%7 %8")
        .arg(QString::fromStdString(a.motorName))
        .arg(QString::fromStdString(Formats::FormatDot(a.Vbat, "##0.0#")))
        .arg(a.packType >= 2 ? QString(" (%1 cells)").arg(a.cells) : QString())
        .arg(QString::fromStdString(a.propMaker), QString::fromStdString(a.propName))
        .arg(size(a.propDiameter), size(a.propPitch), QString::fromStdString(pdimUnit));
}

}  // namespace

CompareWindow::CompareWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("CompareWindow");
    setWindowTitle("Compare setups");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* bar = new QHBoxLayout;
    KeepACmd = new QPushButton("Keep as A");
    KeepACmd->setObjectName("KeepACmd");
    ForgetACmd = new QPushButton("Forget A");
    ForgetACmd->setObjectName("ForgetACmd");
    bar->addWidget(KeepACmd);
    bar->addWidget(ForgetACmd);
    bar->addStretch();
    layout->addLayout(bar);
    CompareStatus = new QLabel;
    CompareStatus->setObjectName("CompareStatus");
    CompareStatus->setWordWrap(true);
    CompareStatus->setTextFormat(Qt::PlainText);
    layout->addWidget(CompareStatus);
    CompareTable = new QTableWidget(0, 4);
    CompareTable->setObjectName("CompareTable");
    CompareTable->setHorizontalHeaderLabels({"Figure", "A", "Current", "Difference (%)"});
    CompareTable->verticalHeader()->setVisible(false);
    CompareTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CompareTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    CompareTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(CompareTable);
    setCentralWidget(central);
    resize(560, 420);

    connect(KeepACmd, &QPushButton::clicked, this, [this] { KeepACmd_Click(); });
    connect(ForgetACmd, &QPushButton::clicked, this, [this] { ForgetACmd_Click(); });
    if (MainLink* link = MainLink::Current())
        link->OnRecalculated(this, [this] { Refresh(); });
    Refresh();
}

CompareWindow* CompareWindow::Open(QWidget* parent)
{
    if (!g_open)
        g_open = new CompareWindow(parent);
    Desktop::Present(g_open);
    return g_open;
}

void CompareWindow::KeepACmd_Click()
{
    if (!KeptSetup::Keep(MotoComp::TakeSnapshot(State)))
        Dialogs::ShowMessage("Setup A could not be written to the settings folder; it is kept until the program ends.");
    if (MainLink* link = MainLink::Current())
        link->RedrawEfficiencyGraph();
    Refresh();
}

void CompareWindow::ForgetACmd_Click()
{
    KeptSetup::Forget();
    if (MainLink* link = MainLink::Current())
        link->RedrawEfficiencyGraph();
    Refresh();
}

void CompareWindow::Refresh()
{
    const CalcState& s = State;
    const MotoComp::SetupSnapshot* a = KeptSetup::Current();
    ForgetACmd->setEnabled(a != nullptr);
    const MotoComp::SetupSnapshot b = MotoComp::TakeSnapshot(s);
    if (!a) {
        CompareStatus->setText("No setup kept. \"Keep as A\" keeps the main window's setup and its results.\n"
                               "Current: " + SetupLine(b, s.PdimUnit));
        CompareTable->setRowCount(0);
        return;
    }
    CompareStatus->setText("A: " + SetupLine(*a, s.PdimUnit) + "\nCurrent: " + SetupLine(b, s.PdimUnit) +
                           "\nA's efficiency curve shows dotted grey on the main window's graph.");
    const std::vector<MotoComp::Comparison> rows = MotoComp::Compare(*a, b);
    CompareTable->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const MotoComp::Comparison& c = rows[static_cast<size_t>(r)];
        const FigureView v = ViewOf(c.figure, s);
        auto set = [this, r](int col, const QString& text, bool right) {
            auto* item = new QTableWidgetItem(text);
            if (right)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            CompareTable->setItem(r, col, item);
        };
        set(0, QString::fromStdString(c.figure + " (" + v.unit + ")"), false);
        set(1, Shown(v, c.a), true);
        set(2, Shown(v, c.b), true);
        const std::string sign = c.percent > 0 ? "+" : "";
        set(3, c.a != 0 ? QString::fromStdString(sign + Formats::FormatDot(c.percent, "##0.0")) : QString("-"), true);
    }
}
