#include "ui/windows/PropTableWindow.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "format/Formats.h"
#include "format/Units.h"
#include "model/CalcState.h"
#include "ui/common/Dialogs.h"
#include "ui/windows/MainLink.h"
#include "ui/windows/Desktop.h"

namespace {

QPointer<PropTableWindow> g_open;

// A value under a stored unit label; the internal value when the label names no unit.
double Shown(Units::Quantity q, const std::string& label, double internal)
{
    const Units::Unit* u = Units::Find(q, label);
    return u ? Units::ToShown(*u, internal) : internal;
}

enum Column { Maker, Name, Diameter, Pitch, Blades, Current, InPower, OutPower, Efficiency, Rpm, Thrust,
              PerWatt, PitchSpeed, Temperature, Limits, FlightTime, ColumnCount };

}  // namespace

// The rows with the units of the preferences; the sort role carries numbers so that
// every numeric column sorts by value.
class PropTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // As many rows as before (the usual case) are new figures in place: the view keeps
    // its selection and scroll position and measures nothing again.
    void SetRows(const std::vector<MotoComp::SetupRow>* rows)
    {
        const CalcState& s = State;
        const bool reset = rows_ != rows || static_cast<int>(rows->size()) != shownRows_;
        if (reset)
            beginResetModel();
        rows_ = rows;
        shownRows_ = static_cast<int>(rows->size());
        currentGeneric_ = s.PropMode == "generic";
        currentPlace_ = s.PropMode == "generic" || s.PropMode == "library" ? s.PropScrollPos : -1;
        if (reset) {
            endResetModel();
        } else if (shownRows_ > 0) {
            emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
            emit dataChanged(index(0, 0), index(shownRows_ - 1, ColumnCount - 1));
        }
    }

    const MotoComp::SetupRow& Row(int r) const { return (*rows_)[static_cast<size_t>(r)]; }
    bool IsCurrent(const MotoComp::SetupRow& row) const
    {
        return row.generic == currentGeneric_ && row.place == currentPlace_;
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !rows_ ? 0 : static_cast<int>(rows_->size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        const CalcState& s = State;
        const Units::Unit* thrust = Units::Find(Units::Quantity::Thrust, s.ThrustUnit);
        switch (section) {
        case Maker: return "Maker";
        case Name: return "Propeller";
        case Diameter: return QString("Diam. (%1)").arg(QString::fromStdString(s.PdimUnit));
        case Pitch: return QString("Pitch (%1)").arg(QString::fromStdString(s.PdimUnit));
        case Blades: return "Blades";
        case Current: return "Current (A)";
        case InPower: return "Input (W)";
        case OutPower: return "Output (W)";
        case Efficiency: return "Eff. (%)";
        case Rpm: return "Prop. rpm";
        case Thrust: return QString("Thrust (%1)").arg(QString::fromStdString(s.ThrustUnit));
        case PerWatt: return thrust ? QString(Units::PerWattLabel(*thrust)) : QString("g/W");
        case PitchSpeed: return QString("Pitch speed (%1)").arg(QString::fromStdString(s.SpeedUnit));
        case Temperature: return QString("Temp. (°%1)").arg(QString::fromStdString(s.TempUnit));
        case Limits: return "Limits passed";
        case FlightTime: return "Flight (min)";
        }
        return {};
    }

    // The figure of a column in the preferences' units; text columns have none.
    double Number(const MotoComp::SetupRow& r, int column) const
    {
        const CalcState& s = State;
        const MotoComp::ShownPoint& p = r.point;
        using Units::Quantity;
        switch (column) {
        case Diameter: return Shown(Quantity::PropDim, s.PdimUnit, r.diameter);
        case Pitch: return Shown(Quantity::PropDim, s.PdimUnit, r.pitch);
        case Blades: return r.blades;
        case Current: return p.Im;
        case InPower: return p.Pin;
        case OutPower: return p.Pout;
        case Efficiency: return 100 * p.efficiency;
        case Rpm: return p.Prpm;
        case Thrust: return Shown(Quantity::Thrust, s.ThrustUnit, p.Thrust);
        case PerWatt: return Shown(Quantity::Thrust, s.ThrustUnit, p.gPerW);
        case PitchSpeed: return Shown(Quantity::Speed, s.SpeedUnit, p.pitchSpeed);
        case Temperature: return Shown(Quantity::Temperature, s.TempUnit, p.Tmot);
        case FlightTime: return r.flightMinutes;
        }
        return 0;
    }

    QString Text(const MotoComp::SetupRow& r, int column) const
    {
        static const char* const kPattern[ColumnCount] = {nullptr, nullptr, "##0.0#", "##0.0#", "#0",
                                                          "##0.00", "###0.0", "###0.0", "##0.0", "####0",
                                                          "####0", "#0.00", "##0.0", "##0.0", nullptr,
                                                          "##0.0"};
        if (column == Maker)
            return QString::fromStdString(r.maker);
        if (column == Limits)
            return QString::fromStdString(r.limitFlags);
        if (column == Name)
            return QString::fromStdString(r.name);
        if (column == FlightTime && !(r.flightMinutes > 0))
            return "-";  // a supply, or nothing flowing
        return QString::fromStdString(Formats::FormatDot(Number(r, column), kPattern[column]));
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || !rows_)
            return {};
        const MotoComp::SetupRow& r = Row(index.row());
        const int c = index.column();
        switch (role) {
        case Qt::DisplayRole: return Text(r, c);
        case Qt::UserRole:
            if (c == Maker || c == Name || c == Limits)
                return Text(r, c);
            return Number(r, c);
        case Qt::TextAlignmentRole:
            return c <= Name || c == Limits ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                            : int(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (IsCurrent(r))
                return QColor(255, 236, 140);
            if (!r.withinLimits)
                return QColor(250, 225, 225);
            return {};
        case Qt::ToolTipRole:
            return r.withinLimits ? QVariant() : QVariant(QString::fromStdString(r.limits));
        }
        return {};
    }

private:
    const std::vector<MotoComp::SetupRow>* rows_ = nullptr;
    int shownRows_ = -1;
    bool currentGeneric_ = false;
    int currentPlace_ = -1;
};

namespace {

// The rows within the limits only, when asked.
class LimitsProxy : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetWithinOnly(bool on)
    {
        withinOnly_ = on;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        if (!withinOnly_)
            return true;
        const auto* m = static_cast<const PropTableModel*>(sourceModel());
        return m->Row(row).withinLimits;
    }

private:
    bool withinOnly_ = false;
};

}  // namespace

PropTableWindow::PropTableWindow(QWidget* parent) : QMainWindow(parent), scratch_(std::make_unique<CalcState>())
{
    setObjectName("PropTableWindow");
    setWindowTitle("Propeller table");
    setAttribute(Qt::WA_DeleteOnClose);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* bar = new QHBoxLayout;
    WithinLimitsCheck = new QCheckBox("Within limits only");
    WithinLimitsCheck->setObjectName("WithinLimitsCheck");
    WithinLimitsCheck->setToolTip("Within the ESC's rating, the motor's Imax, a battery's capacity x C and the highest motor temperature");
    auto* copy = new QPushButton("Copy");
    copy->setObjectName("CopyCmd");
    auto* exportCmd = new QPushButton("Export CSV...");
    exportCmd->setObjectName("ExportCmd");
    TableStatus = new QLabel;
    TableStatus->setObjectName("TableStatus");
    bar->addWidget(WithinLimitsCheck);
    bar->addStretch();
    bar->addWidget(TableStatus);
    bar->addStretch();
    bar->addWidget(copy);
    bar->addWidget(exportCmd);
    layout->addLayout(bar);

    model_ = new PropTableModel(this);
    auto* proxy = new LimitsProxy(this);
    proxy_ = proxy;
    proxy_->setSourceModel(model_);
    proxy_->setSortRole(Qt::UserRole);
    PropTableView = new QTableView;
    PropTableView->setObjectName("PropTableView");
    PropTableView->setModel(proxy_);
    PropTableView->setSortingEnabled(true);
    PropTableView->sortByColumn(-1, Qt::AscendingOrder);  // library order until a header is clicked
    PropTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    PropTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PropTableView->verticalHeader()->setVisible(false);
    PropTableView->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    PropTableView->setToolTip("Double-click a row to make that propeller the main window's");
    layout->addWidget(PropTableView);
    setCentralWidget(central);
    resize(1340, 560);

    connect(WithinLimitsCheck, &QCheckBox::toggled, this, [proxy](bool on) { proxy->SetWithinOnly(on); });
    connect(copy, &QPushButton::clicked, this, [this] { CopyCmd_Click(); });
    connect(exportCmd, &QPushButton::clicked, this, [this] { ExportCmd_Click(); });
    connect(PropTableView, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { RowDoubleClicked(i); });
    if (MainLink* link = MainLink::Current())
        link->OnRecalculated(this, [this] { ScheduleRecompute(); });
    Recompute();
}

PropTableWindow::~PropTableWindow() = default;

PropTableWindow* PropTableWindow::Open(QWidget* parent)
{
    if (!g_open)
        g_open = new PropTableWindow(parent);
    else if (!g_open->isVisible())
        g_open->Recompute();
    Desktop::Present(g_open);
    return g_open;
}

PropTableWindow* PropTableWindow::Current() { return g_open; }

void PropTableWindow::ScheduleRecompute()
{
    // Several recalculations in one step of the user make one table.
    if (pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        if (isVisible())  // a hidden table catches up when shown again
            Recompute();
    });
}

void PropTableWindow::Recompute()
{
    QElapsedTimer clock;
    clock.start();
    *scratch_ = State;
    MotoComp::ComputeSetupTable(*scratch_, rows_);
    lastMs_ = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const bool first = model_->rowCount() == 0;
    model_->SetRows(&rows_);
    if (first) {
        // Numbers set the widths, once: measuring every cell costs more than the rows.
        // A long propeller name is cut rather than widening the table.
        for (int c = 0; c < ColumnCount; ++c) PropTableView->resizeColumnToContents(c);
        PropTableView->setColumnWidth(Maker, std::min(PropTableView->columnWidth(Maker), 110));
        PropTableView->setColumnWidth(Name, std::min(PropTableView->columnWidth(Name), 150));
    }
    TableStatus->setText(QString("%1 propellers on %2, computed in %3 ms")
                             .arg(rows_.size())
                             .arg(QString::fromStdString(State.CurMotor.MotName))
                             .arg(lastMs_, 0, 'f', 1));
}

void PropTableWindow::RowDoubleClicked(const QModelIndex& index)
{
    MainLink* link = MainLink::Current();
    if (!link || !index.isValid())
        return;
    const MotoComp::SetupRow row = model_->Row(proxy_->mapToSource(index).row());
    if (row.generic)
        link->ShowGenericProp(row.place);
    else
        link->ShowLibraryProp(row.place);
}

QString PropTableWindow::TableText(QChar sep, bool selectedOnly) const
{
    auto field = [sep](QString t) {
        if (sep == ',' && (t.contains(',') || t.contains('"')))
            t = '"' + t.replace("\"", "\"\"") + '"';
        return t;
    };
    QStringList lines;
    QStringList header;
    for (int c = 0; c < ColumnCount; ++c) header << field(model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    lines << header.join(sep);
    const QItemSelectionModel* sel = PropTableView->selectionModel();
    for (int r = 0; r < proxy_->rowCount(); ++r) {
        if (selectedOnly && !sel->isRowSelected(r, {}))
            continue;
        const MotoComp::SetupRow& row = model_->Row(proxy_->mapToSource(proxy_->index(r, 0)).row());
        QStringList fields;
        for (int c = 0; c < ColumnCount; ++c) fields << field(model_->Text(row, c));
        lines << fields.join(sep);
    }
    return lines.join('\n') + '\n';
}

void PropTableWindow::CopyCmd_Click()
{
    const bool any = PropTableView->selectionModel()->hasSelection();
    QApplication::clipboard()->setText(TableText('\t', any));
}

void PropTableWindow::ExportCmd_Click() { Dialogs::SaveCsv("Export the propeller table", TableText(',', false)); }
