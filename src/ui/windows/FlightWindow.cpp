#include "ui/windows/FlightWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QShowEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "format/Formats.h"
#include "format/Units.h"
#include "persist/FlightRecords.h"
#include "plot/Plot2D.h"
#include "ui/common/Dialogs.h"
#include "ui/common/EntryField.h"
#include "ui/common/PictureSurface.h"
#include "ui/common/PlainTextDelegate.h"
#include "ui/windows/MainLink.h"

namespace {

QString Num(double v, const char* pattern)
{
    return QString::fromStdString(Formats::FormatDot(std::isfinite(v) ? v : 0, pattern));
}

// Sets a text only when it differs: the window follows every recalculation, and most
// leave its figures as they were.
template <class W>
void SetText(W* w, const QString& text)
{
    if (w->text() != text)
        w->setText(text);
}

// A number without a trailing point: "25", "25.5".
QString Short(double v, const char* pattern)
{
    QString t = Num(v, pattern);
    if (t.endsWith('.'))
        t.chop(1);
    return t;
}

const QString kSupplyTip = "A battery's limit: choose a battery type in the main window's Source list";

QLineEdit* InputBox(const char* name, const QString& tip)
{
    auto* e = new QLineEdit;
    e->setObjectName(name);
    e->setToolTip(tip);
    e->setProperty("batteryTip", tip);
    e->setMaximumWidth(80);
    return e;
}

QLineEdit* ResultBox(const char* name)
{
    auto* e = new QLineEdit;
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMaximumWidth(80);
    return e;
}

// A caption, its box and its unit on row r of a group's grid.
void AddRow(QGridLayout* grid, int r, const QString& caption, QWidget* box, QWidget* unit)
{
    grid->addWidget(new QLabel(caption), r, 0);
    grid->addWidget(box, r, 1);
    grid->addWidget(unit, r, 2);
}

// Graph size in twips: small beside the table.
constexpr int kGraphWidth = 4800;
constexpr int kGraphHeight = 2700;

}  // namespace

FlightWindow::FlightWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("Flight");
    setWindowTitle("Flight");
    setAttribute(Qt::WA_DeleteOnClose, false);
    BuildUi();
    Refresh();
}

FlightWindow::~FlightWindow()
{
    // Closing the destroyed window takes the focus from a box, whose editingFinished
    // would then read into a window whose members are already gone.
    for (QLineEdit* box : {CapacityText, CRatingText, UsableText, WeightText, CruiseText})
        box->disconnect(this);
}

void FlightWindow::BuildUi()
{
    auto* inputs = new QGroupBox("Model");
    inputs->setObjectName("FlightInputs");
    auto* g = new QGridLayout(inputs);
    const auto row = [g](int r, const QString& caption, QWidget* box, QWidget* unit) { AddRow(g, r, caption, box, unit); };
    CapacityText = InputBox("CapacityText", "Battery capacity");
    CRatingText = InputBox("CRatingText", "Continuous discharge rating of the battery");
    UsableText = InputBox("UsableText", "Share of the capacity flown before landing");
    WeightText = InputBox("WeightText", "All-up weight of the model, battery included");
    CruiseText = InputBox("CruiseText", "Throttle of the cruise row of the table");
    WeightUnitLabel = new QLabel("g");
    WeightUnitLabel->setObjectName("WeightUnitLabel");
    row(0, "Battery capacity", CapacityText, new QLabel("mAh"));
    row(1, "Discharge rating", CRatingText, new QLabel("C"));
    row(2, "Usable capacity", UsableText, new QLabel("%"));
    row(3, "All-up weight", WeightText, WeightUnitLabel);
    row(4, "Cruise throttle", CruiseText, new QLabel("%"));
    for (QLineEdit* box : {CapacityText, CRatingText, UsableText, WeightText, CruiseText})
        connect(box, &QLineEdit::editingFinished, this, [this, box] { EntryDone(box); });

    auto* figures = new QGroupBox("At full throttle");
    figures->setObjectName("FlightFigures");
    auto* f = new QGridLayout(figures);
    const auto frow = [f](int r, const QString& caption, QWidget* box, QWidget* unit) { AddRow(f, r, caption, box, unit); };
    BatteryCurrentText = ResultBox("BatteryCurrentText");
    CLoadText = ResultBox("CLoadText");
    FlightTimeText = ResultBox("FlightTimeText");
    ThrustWeightText = ResultBox("ThrustWeightText");
    PowerLoadingText = ResultBox("PowerLoadingText");
    PowerLoadingLabel = new QLabel("W/kg");
    PowerLoadingLabel->setObjectName("PowerLoadingLabel");
    frow(0, "Battery current", BatteryCurrentText, new QLabel("A"));
    frow(1, "Battery load", CLoadText, new QLabel("C"));
    frow(2, "Flight time", FlightTimeText, new QLabel("min"));
    frow(3, "Thrust / weight", ThrustWeightText, new QLabel(""));
    frow(4, "Power loading", PowerLoadingText, PowerLoadingLabel);

    ThrottleGrid = new QTableWidget;
    ThrottleGrid->setObjectName("ThrottleGrid");
    ThrottleGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ThrottleGrid->setItemDelegate(new PlainTextDelegate(ThrottleGrid));
    ThrottleGrid->verticalHeader()->setVisible(false);
    ThrottleGrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    ThrottleGrid->setMinimumWidth(760);
    // Eleven rows and the header without scrolling.
    ThrottleGrid->setMinimumHeight(13 * (fontMetrics().height() + 6) + 4);

    ThrustGraph = new PictureSurface(kGraphWidth, kGraphHeight);
    ThrustGraph->setObjectName("ThrustGraph");
    CurrentGraph = new PictureSurface(kGraphWidth, kGraphHeight);
    CurrentGraph->setObjectName("CurrentGraph");

    CopyCmd = new QPushButton("Copy");
    CopyCmd->setObjectName("CopyCmd");
    CopyCmd->setToolTip("Copy the table as text");
    SaveCsvCmd = new QPushButton("Save as CSV...");
    SaveCsvCmd->setObjectName("SaveCsvCmd");
    connect(CopyCmd, &QPushButton::clicked, this, &FlightWindow::CopyTable);
    connect(SaveCsvCmd, &QPushButton::clicked, this, &FlightWindow::SaveCsv);

    auto* left = new QVBoxLayout;
    left->addWidget(inputs);
    left->addWidget(figures);
    left->addStretch(1);
    auto* graphs = new QVBoxLayout;
    graphs->addWidget(ThrustGraph);
    graphs->addWidget(CurrentGraph);
    graphs->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(graphs, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CopyCmd);
    buttons->addWidget(SaveCsvCmd);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(new QLabel("Part throttle, after the motor ON time"));
    v->addWidget(ThrottleGrid, 1);
    v->addLayout(buttons);
}

void FlightWindow::EntryDone(QLineEdit* box)
{
    FlightInputs& in = State.Flight;
    const std::string name = "Flight/" + box->objectName().toStdString();
    const bool weight = box == WeightText;
    const std::string unit = weight ? State.WeUnit : std::string();
    const Entry::Outcome o = EntryField::Read(box, EntryField::RowOf(name, unit), unit);
    if (o.read) {
        double* target = box == CapacityText ? &in.CapacityMah
                         : box == CRatingText ? &in.CRating
                         : box == UsableText  ? &in.UsablePct
                         : weight             ? &in.WeightG
                                              : &in.CruisePct;
        *target = o.value;
        Persist::WriteFlightSettings(State);
    }
    Refresh();
    if (MainLink* main = MainLink::Current())
        main->FlightInputsChanged();
}

void FlightWindow::Refresh()
{
    rows_ = MotoComp::ThrottleTable(State);
    ShowInputs();
    ShowFigures();
    ShowTable();
    DrawGraphs();
}

void FlightWindow::FollowRecalculation()
{
    // A closed window is kept for its next opening: it catches up then, instead of
    // solving its table at every recalculation nobody sees.
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        Refresh();
    });
}

void FlightWindow::ShowInputs()
{
    const FlightInputs& in = State.Flight;
    // The C rating only sets the battery's limit, which a supply ("To keep V", "Auto")
    // does not have: its box keeps its value for the next battery, out of use.
    const bool battery = MotoComp::OnBattery(State);
    if (CRatingText->isEnabled() != battery) {
        CRatingText->setEnabled(battery);
        CRatingText->setToolTip(battery ? CRatingText->property("batteryTip").toString() : kSupplyTip);
    }
    SetText(CapacityText, Num(in.CapacityMah, "0"));
    SetText(CRatingText, Short(in.CRating, "0.#"));
    SetText(UsableText, Num(in.UsablePct, "0"));
    SetText(CruiseText, Num(in.CruisePct, "0"));
    SetText(WeightUnitLabel, QString::fromStdString(State.WeUnit));
    if (const auto t = Units::Text(Units::Box::Weight, State.WeUnit, in.WeightG))
        SetText(WeightText, QString::fromStdString(*t));
}

void FlightWindow::ShowFigures()
{
    const MotoComp::FlightFigures f = MotoComp::FlightAt(State);
    SetText(BatteryCurrentText, Num(f.batteryA, "0.00"));
    SetText(CLoadText, Num(f.cLoad, "0.0"));
    SetText(FlightTimeText, Num(f.minutes, "0.0"));
    SetText(ThrustWeightText, Num(f.thrustToWeight, "0.00"));
    const Units::Unit* weight = Units::Find(Units::Quantity::Weight, State.WeUnit);
    const Units::PerMass per = Units::PowerLoadingUnit(weight ? *weight : Units::UnitsOf(Units::Quantity::Weight)[0]);
    SetText(PowerLoadingLabel, QString(per.label));
    SetText(PowerLoadingText, Num(f.wattsPerGram * per.grams, "0"));
}

void FlightWindow::ShowTable()
{
    const std::vector<std::vector<std::string>> table = MotoComp::ThrottleTableCells(rows_, State);
    if (table.empty())
        return;
    const std::vector<std::string>& head = table.front();
    const int columns = static_cast<int>(head.size());
    const int rows = static_cast<int>(table.size()) - 1;
    // The items stay and only their texts change: the window follows every
    // recalculation, and rebuilding and measuring the grid each time costs more than the
    // table's solving. The model is silent while the texts change, and the grid repaints
    // only the changed stretch of each row: a small change leaves most rounded figures as
    // they were, and grid lines across the whole table cost as much as the cells' texts.
    const bool reshaped = ThrottleGrid->columnCount() != columns || ThrottleGrid->rowCount() != rows;
    if (reshaped) {
        ThrottleGrid->setColumnCount(columns);
        ThrottleGrid->setRowCount(rows);
    }
    bool headChanged = reshaped;
    for (int c = 0; c < columns; ++c) {
        const QString text = QString::fromStdString(head[c]);
        QTableWidgetItem* h = ThrottleGrid->horizontalHeaderItem(c);
        if (!h || h->text() != text) {
            ThrottleGrid->setHorizontalHeaderItem(c, new QTableWidgetItem(text));
            headChanged = true;
        }
    }
    // The changed cells of each row, from the first to the last.
    std::vector<std::pair<int, int>> changed(static_cast<std::size_t>(rows), {columns, -1});
    {
        const QSignalBlocker quiet(ThrottleGrid->model());
        for (int r = 0; r < rows; ++r) {
            const std::vector<std::string>& cells = table[r + 1];
            for (int c = 0; c < columns && c < static_cast<int>(cells.size()); ++c) {
                const QString text = QString::fromStdString(cells[c]);
                QTableWidgetItem* item = ThrottleGrid->item(r, c);
                if (!item) {
                    item = new QTableWidgetItem;
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    ThrottleGrid->setItem(r, c, item);
                }
                if (item->text() != text) {
                    item->setText(text);
                    changed[r].first = std::min(changed[r].first, c);
                    changed[r].second = c;
                }
            }
        }
    }
    if (reshaped)
        ThrottleGrid->viewport()->update();
    else
        for (int r = 0; r < rows; ++r)
            if (changed[r].second >= 0)
                ThrottleGrid->viewport()->update(
                    ThrottleGrid->visualRect(ThrottleGrid->model()->index(r, changed[r].first))
                        .united(ThrottleGrid->visualRect(ThrottleGrid->model()->index(r, changed[r].second))));
    if (headChanged)
        ThrottleGrid->resizeColumnsToContents();
}

void FlightWindow::DrawGraphs()
{
    const Units::Unit* thrustUnit = Units::Find(Units::Quantity::Thrust, State.ThrustUnit);
    struct Curve {
        PictureSurface* pict;
        std::string title;
        double (*value)(const MotoComp::ThrottlePoint&, const Units::Unit*);
    } curves[] = {
        {ThrustGraph, "thrust (" + State.ThrustUnit + ")",
         [](const MotoComp::ThrottlePoint& p, const Units::Unit* u) { return u ? Units::ToShown(*u, p.thrust) : p.thrust; }},
        {CurrentGraph, "battery current (A)",
         [](const MotoComp::ThrottlePoint& p, const Units::Unit*) { return p.batteryA; }},
    };
    for (const Curve& c : curves) {
        double top = 0;
        std::vector<double> drawn{static_cast<double>(State.Background)};
        for (std::size_t k = 0; k + 1 < rows_.size(); ++k) {
            top = std::max(top, c.value(rows_[k].hot, thrustUnit));
            drawn.push_back(c.value(rows_[k].hot, thrustUnit));
        }
        // The same curve under the same title is already on the picture.
        std::vector<double>& last = c.pict == ThrustGraph ? thrustDrawn_ : currentDrawn_;
        std::string& lastTitle = c.pict == ThrustGraph ? thrustTitle_ : currentTitle_;
        if (drawn == last && c.title == lastTitle)
            continue;
        last = drawn;
        lastTitle = c.title;
        PlotDesc d;
        d.Style = Plot2D::PlotColours(State.Background);
        d.XAxis.MinVal = 0;
        d.XAxis.MaxVal = 100;
        d.XAxis.NTicks = 5;
        d.XAxis.AxisTitle = "throttle (%)";
        d.YAxis.NTicks = 4;
        d.YAxis.MinVal = 0;
        // The axis ends on a round figure a little above the curve's top: easier to read,
        // and a frame that stays as it is while the curve moves a little.
        d.YAxis.MaxVal = static_cast<float>(Plot2D::RoundAxisTop(top, d.YAxis.NTicks));
        d.YAxis.AxisTitle = c.title;
        Plot2D::DrawFrame(*c.pict, d);
        c.pict->SetDrawStyle(kDrawSolid);
        const Colour ink = d.Style.Fore;
        bool first = true;
        for (std::size_t k = 0; k + 1 < rows_.size(); ++k) {
            const double v = c.value(rows_[k].hot, thrustUnit);
            if (!std::isfinite(v))
                continue;
            Point16 p;
            Plot2D::MapPoint(100 * rows_[k].throttle, v, p, d);
            if (first)
                c.pict->PSet(p.x, p.y, ink);
            else
                c.pict->LineTo(p.x, p.y, ink);
            first = false;
        }
    }
}

QString FlightWindow::TableText(char sep) const
{
    return QString::fromStdString(MotoComp::ThrottleTableText(rows_, State, sep));
}

void FlightWindow::CopyTable() { QApplication::clipboard()->setText(TableText('\t')); }

void FlightWindow::SaveCsv() { Dialogs::SaveCsv("Save the throttle table", TableText(',')); }

void FlightWindow::showEvent(QShowEvent* event)
{
    if (stale_) {
        stale_ = false;
        Refresh();
    }
    QWidget::showEvent(event);
}

void FlightWindow::closeEvent(QCloseEvent* event)
{
    State.Flight.WindowOpen = false;
    Persist::WriteFlightSettings(State);
    QWidget::closeEvent(event);
}
