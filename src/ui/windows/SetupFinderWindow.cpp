#include "ui/windows/SetupFinderWindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "format/Formats.h"
#include "format/Units.h"
#include "model/CalcState.h"
#include "model/Recalc.h"
#include "ui/windows/MainLink.h"
#include "ui/windows/Desktop.h"

namespace {

QPointer<SetupFinderWindow> g_open;

const Units::Unit* UnitOf(Units::Quantity q, const std::string& label) { return Units::Find(q, label); }
double Shown(Units::Quantity q, const std::string& label, double v)
{
    const Units::Unit* u = UnitOf(q, label);
    return u ? Units::ToShown(*u, v) : v;
}
double Internal(Units::Quantity q, const std::string& label, double v)
{
    const Units::Unit* u = UnitOf(q, label);
    return u ? Units::ToInternal(*u, v) : v;
}

// PackCombo places 2..7, the battery types.
const char* const kBatteryNames[] = {"LiPo 3.7 V", "LiIon 3.6 V", "LiFe 3.2 V", "NiMH 1 V", "NiCd 1 V", "Alka 1.2 V"};
constexpr int kFirstBatteryPlace = 2;

QDoubleSpinBox* Spin(const char* name, double lo, double hi, double value, int decimals)
{
    auto* b = new QDoubleSpinBox;
    b->setObjectName(name);
    b->setRange(lo, hi);
    b->setDecimals(decimals);
    b->setValue(value);
    return b;
}

QString Num(double v, const char* pattern) { return QString::fromStdString(Formats::FormatDot(v, pattern)); }

}  // namespace

SetupFinderWindow::SetupFinderWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("SetupFinderWindow");
    setWindowTitle("Setup finder");
    setAttribute(Qt::WA_DeleteOnClose);
    CreateUi();
}

SetupFinderWindow::~SetupFinderWindow()
{
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
}

SetupFinderWindow* SetupFinderWindow::Open(QWidget* parent)
{
    if (!g_open)
        g_open = new SetupFinderWindow(parent);
    Desktop::Present(g_open);
    return g_open;
}

void SetupFinderWindow::CreateUi()
{
    const CalcState& s = State;
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* top = new QHBoxLayout;

    auto* goalBox = new QGroupBox("Goal");
    auto* goalForm = new QFormLayout(goalBox);
    GoalCombo = new QComboBox;
    GoalCombo->setObjectName("GoalCombo");
    GoalCombo->addItems({"Static thrust at least", "Output power at least", "Pitch speed at least"});
    auto* goalRow = new QHBoxLayout;
    GoalValue = Spin("GoalValue", 0, 1e6, Shown(Units::Quantity::Thrust, s.ThrustUnit, 1000), 1);
    GoalUnit = new QLabel;
    GoalUnit->setObjectName("GoalUnit");
    goalRow->addWidget(GoalValue);
    goalRow->addWidget(GoalUnit);
    goalForm->addRow(GoalCombo);
    goalForm->addRow("Value", goalRow);
    RankingCombo = new QComboBox;
    RankingCombo->setObjectName("RankingCombo");
    RankingCombo->addItems({"Overall efficiency", "Thrust per watt", "Lightest motor", "Longest flight time"});
    goalForm->addRow("Rank by", RankingCombo);
    // The Flight window's battery to begin with: a user who gave one expects it here.
    Capacity = Spin("Capacity", 0, 1e6, s.Flight.CapacityMah, 0);
    Capacity->setSuffix(" mAh");
    Capacity->setToolTip("Battery capacity for the flight time at full throttle, of which the Flight window's "
                         "usable share is flown; 0 = none");
    goalForm->addRow("Battery capacity", Capacity);
    top->addWidget(goalBox);

    auto* boundsBox = new QGroupBox("Bounds");
    auto* bounds = new QFormLayout(boundsBox);
    BatteryCombo = new QComboBox;
    BatteryCombo->setObjectName("BatteryCombo");
    for (const char* name : kBatteryNames) BatteryCombo->addItem(name);
    if (s.PackType >= kFirstBatteryPlace)
        BatteryCombo->setCurrentIndex(s.PackType - kFirstBatteryPlace);
    bounds->addRow("Battery", BatteryCombo);
    auto* cells = new QHBoxLayout;
    CellMin = new QSpinBox;
    CellMin->setObjectName("CellMin");
    CellMax = new QSpinBox;
    CellMax->setObjectName("CellMax");
    cells->addWidget(CellMin);
    cells->addWidget(new QLabel("to"));
    cells->addWidget(CellMax);
    bounds->addRow("Cells", cells);
    auto cellRange = [this] {
        const MotoComp::BatteryType& b = MotoComp::BatteryOf(BatteryCombo->currentIndex() + kFirstBatteryPlace);
        for (QSpinBox* box : {CellMin, CellMax}) box->setRange(b.nmin, b.nmax);
        CellMin->setValue(b.nmin);
        CellMax->setValue(b.nmax);
    };
    cellRange();
    connect(BatteryCombo, &QComboBox::currentIndexChanged, this, cellRange);
    MaxCurrent = Spin("MaxCurrent", 0, 1000, 60, 1);
    MaxCurrent->setSuffix(" A");
    bounds->addRow("Current at most", MaxCurrent);
    auto* tempRow = new QHBoxLayout;
    MaxTemp = Spin("MaxTemp", -100, 1000, Shown(Units::Quantity::Temperature, s.TempUnit, s.TmotMax), 0);
    MaxTempUnit = new QLabel(QString("°%1").arg(QString::fromStdString(s.TempUnit)));
    tempRow->addWidget(MaxTemp);
    tempRow->addWidget(MaxTempUnit);
    bounds->addRow("Motor temperature at most", tempRow);
    auto* diamRow = new QHBoxLayout;
    MaxDiameter = Spin("MaxDiameter", 0, 10000, Shown(Units::Quantity::PropDim, s.PdimUnit, 0.5), 1);
    MaxDiameterUnit = new QLabel(QString::fromStdString(s.PdimUnit));
    diamRow->addWidget(MaxDiameter);
    diamRow->addWidget(MaxDiameterUnit);
    bounds->addRow("Propeller diameter at most", diamRow);
    MotorsCombo = new QComboBox;
    MotorsCombo->setObjectName("MotorsCombo");
    MotorsCombo->addItems({"Every catalogue motor", "Only the current motor"});
    bounds->addRow("Motors", MotorsCombo);
    top->addWidget(boundsBox);
    layout->addLayout(top);

    auto* run = new QHBoxLayout;
    SearchCmd = new QPushButton("Search");
    SearchCmd->setObjectName("SearchCmd");
    CancelCmd = new QPushButton("Cancel");
    CancelCmd->setObjectName("CancelCmd");
    CancelCmd->setEnabled(false);
    SearchProgress = new QProgressBar;
    SearchProgress->setObjectName("SearchProgress");
    SearchProgress->setValue(0);
    run->addWidget(SearchCmd);
    run->addWidget(CancelCmd);
    run->addWidget(SearchProgress, 1);
    layout->addLayout(run);
    FinderStatus = new QLabel("Set a goal and its bounds, then Search.");
    FinderStatus->setObjectName("FinderStatus");
    layout->addWidget(FinderStatus);

    results_ = new QStandardItemModel(this);
    ResultsView = new QTableView;
    ResultsView->setObjectName("ResultsView");
    ResultsView->setModel(results_);
    ResultsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ResultsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultsView->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    ResultsView->setToolTip("Double-click a setup to apply its motor, battery and propeller to the main window");
    layout->addWidget(ResultsView, 1);
    setCentralWidget(central);
    resize(1200, 640);

    poll_ = new QTimer(this);
    poll_->setInterval(50);
    connect(poll_, &QTimer::timeout, this, [this] { Poll(); });
    connect(GoalCombo, &QComboBox::currentIndexChanged, this, [this] { GoalChanged(); });
    connect(SearchCmd, &QPushButton::clicked, this, [this] { SearchCmd_Click(); });
    connect(CancelCmd, &QPushButton::clicked, this, [this] { CancelCmd_Click(); });
    connect(ResultsView, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { Apply(i.row()); });
    GoalChanged();
}

void SetupFinderWindow::GoalChanged()
{
    const CalcState& s = State;
    switch (GoalCombo->currentIndex()) {
    case 0:
        GoalUnit->setText(QString::fromStdString(s.ThrustUnit));
        GoalValue->setValue(Shown(Units::Quantity::Thrust, s.ThrustUnit, 1000));
        break;
    case 1:
        GoalUnit->setText("W");
        GoalValue->setValue(200);
        break;
    default:
        GoalUnit->setText(QString::fromStdString(s.SpeedUnit));
        GoalValue->setValue(Shown(Units::Quantity::Speed, s.SpeedUnit, 25));
        break;
    }
}

MotoComp::FinderRequest SetupFinderWindow::Request() const
{
    const CalcState& s = State;
    MotoComp::FinderRequest r;
    const int goal = GoalCombo->currentIndex();
    r.goal = goal == 0 ? MotoComp::FinderGoal::Thrust
             : goal == 1 ? MotoComp::FinderGoal::OutputPower
                         : MotoComp::FinderGoal::PitchSpeed;
    r.goalValue = goal == 0 ? Internal(Units::Quantity::Thrust, s.ThrustUnit, GoalValue->value())
                  : goal == 1 ? GoalValue->value()
                              : Internal(Units::Quantity::Speed, s.SpeedUnit, GoalValue->value());
    r.packPlace = BatteryCombo->currentIndex() + kFirstBatteryPlace;
    r.cellMin = CellMin->value();
    r.cellMax = CellMax->value();
    r.maxCurrent = MaxCurrent->value();
    r.maxTemp = Internal(Units::Quantity::Temperature, s.TempUnit, MaxTemp->value());
    r.maxDiameter = Internal(Units::Quantity::PropDim, s.PdimUnit, MaxDiameter->value());
    r.currentMotorOnly = MotorsCombo->currentIndex() == 1;
    r.ranking = static_cast<MotoComp::FinderRanking>(RankingCombo->currentIndex());
    r.capacity = Capacity->value();
    r.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    r.keep = 50;
    return r;
}

void SetupFinderWindow::SearchCmd_Click()
{
    if (worker_.joinable())
        return;
    request_ = Request();
    if (request_.ranking == MotoComp::FinderRanking::FlightTime && request_.capacity <= 0) {
        FinderStatus->setText("Give the battery capacity to rank by flight time.");
        return;
    }
    // The workers start from a copy: the main window's state is never read while they run.
    base_ = std::make_unique<CalcState>(State);
    cancel_ = false;
    finished_ = false;
    done_ = 0;
    total_ = 1;
    SearchCmd->setEnabled(false);
    CancelCmd->setEnabled(true);
    SearchProgress->setValue(0);
    FinderStatus->setText("Searching...");
    worker_ = std::thread([this] {
        const auto start = std::chrono::steady_clock::now();
        running_ = MotoComp::FindSetups(
            *base_, request_,
            [this](int done, int total) {
                total_ = total;
                done_ = done;
            },
            &cancel_);
        seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        finished_ = true;
    });
    poll_->start();
}

void SetupFinderWindow::CancelCmd_Click() { cancel_ = true; }

void SetupFinderWindow::Poll()
{
    SearchProgress->setValue(static_cast<int>(100.0 * done_ / std::max(1, total_.load())));
    if (!finished_)
        return;
    poll_->stop();
    worker_.join();
    ShowResult();
}

void SetupFinderWindow::WaitForSearch()
{
    if (!worker_.joinable())
        return;
    worker_.join();
    poll_->stop();
    ShowResult();
}

void SetupFinderWindow::ShowResult()
{
    SearchCmd->setEnabled(true);
    CancelCmd->setEnabled(false);
    base_.reset();
    if (running_.cancelled) {
        FinderStatus->setText("Search cancelled.");
        SearchProgress->setValue(0);
        return;
    }
    result_ = std::move(running_);
    SearchProgress->setValue(100);
    const CalcState& s = State;
    results_->clear();
    const Units::Unit* thrust = Units::Find(Units::Quantity::Thrust, s.ThrustUnit);
    results_->setHorizontalHeaderLabels(
        {"Motor", "Cells", "Propeller", "Current (A)", "Input (W)", "Output (W)", "Overall eff. (%)",
         QString("Thrust (%1)").arg(QString::fromStdString(s.ThrustUnit)),
         thrust ? QString(Units::PerWattLabel(*thrust)) : QString("g/W"),
         QString("Pitch speed (%1)").arg(QString::fromStdString(s.SpeedUnit)),
         QString("Temp. (°%1)").arg(QString::fromStdString(s.TempUnit)), "Motor (g)", "Full throttle (min)"});
    for (const MotoComp::FoundSetup& f : result_.best) {
        const MotoComp::ShownPoint& p = f.point;
        QList<QStandardItem*> row;
        auto add = [&row](const QString& t) {
            auto* item = new QStandardItem(t);
            if (row.size() != 0 && row.size() != 2)  // the motor and propeller names stay left
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row << item;
        };
        add(QString::fromStdString(f.motorName));
        add(QString::number(f.cells));
        add(QString::fromStdString(f.propMaker + " " + f.propName));
        add(Num(p.Im, "##0.00"));
        add(Num(p.Pin, "###0.0"));
        add(Num(p.Pout, "###0.0"));
        add(Num(100 * f.overallEfficiency, "##0.0"));
        add(Num(Shown(Units::Quantity::Thrust, s.ThrustUnit, p.Thrust), "####0"));
        add(Num(Shown(Units::Quantity::Thrust, s.ThrustUnit, p.gPerW), "#0.00"));
        add(Num(Shown(Units::Quantity::Speed, s.SpeedUnit, p.pitchSpeed), "##0.0"));
        add(Num(Shown(Units::Quantity::Temperature, s.TempUnit, p.Tmot), "##0.0"));
        add(Num(f.motorWeight, "###0"));
        add(f.flightMinutes > 0 ? Num(f.flightMinutes, "##0.0") : QString("-"));
        results_->appendRow(row);
    }
    ResultsView->resizeColumnsToContents();
    if (result_.best.empty()) {
        FinderStatus->setText(QString("No setup meets the goal (%1 operating points solved).").arg(result_.evaluated));
    } else {
        FinderStatus->setText(QString("The best %1 setups; %2 operating points solved in %3 s on %4 threads. "
                                      "Double-click a setup to apply it.")
                                  .arg(result_.best.size())
                                  .arg(result_.evaluated)
                                  .arg(seconds_, 0, 'f', 2)
                                  .arg(request_.threads));
    }
}

void SetupFinderWindow::Apply(int k)
{
    MainLink* link = MainLink::Current();
    if (!link || k < 0 || k >= static_cast<int>(result_.best.size()))
        return;
    const MotoComp::FoundSetup& f = result_.best[static_cast<size_t>(k)];
    link->ApplySetup(request_.currentMotorOnly ? -1 : f.motorPlace, request_.packPlace, f.cells, f.propPlace);
}
