#include "ui/windows/AirspeedWindow.h"

#include <QTimer>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "format/Formats.h"
#include "format/Units.h"
#include "model/CalcState.h"
#include "plot/Plot2D.h"
#include "ui/common/Dialogs.h"
#include "ui/common/PictureSurface.h"
#include "ui/windows/Desktop.h"
#include "ui/windows/MainLink.h"

namespace {

AirspeedWindow* g_open = nullptr;

constexpr Colour kHeatedColour = RgbColour(255, 0, 0);
constexpr Colour kPitchColour = RgbColour(255, 0, 255);
constexpr Colour kZeroThrustColour = RgbColour(255, 140, 0);  // orange: the grid is green

// The colour of the motor-on-briefly curves, as on the main window's graphs.
Colour BriefColour(int background) { return background == 0 ? RgbColour(0, 255, 255) : RgbColour(0, 0, 0); }

// Speed and thrust units of the preferences; a label no option writes shows m/s and gf.
const Units::Unit& SpeedUnit(const CalcState& s)
{
    const Units::Unit* u = Units::Find(Units::Quantity::Speed, s.SpeedUnit);
    return u ? *u : Units::UnitsOf(Units::Quantity::Speed).front();
}
const Units::Unit& ThrustUnit(const CalcState& s)
{
    const Units::Unit* u = Units::Find(Units::Quantity::Thrust, s.ThrustUnit);
    return u ? *u : Units::UnitsOf(Units::Quantity::Thrust).front();
}

QString Num(double v, const char* pattern) { return QString::fromStdString(Formats::FormatDot(v, pattern)); }

QString MinutesText(double minutes) { return Num(minutes, "##0.##") + " min"; }

}  // namespace

AirspeedWindow::AirspeedWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), state_(std::make_unique<CalcState>()),
      thrustDesc_(std::make_unique<PlotDesc>()), currentDesc_(std::make_unique<PlotDesc>())
{
    setObjectName("AirspeedWindow");
    setWindowTitle("Airspeed");
    setAttribute(Qt::WA_DeleteOnClose);
    CreateUi();
    if (MainLink* link = MainLink::Current()) {
        // Once per user action: a recalculation nests the propeller level several times,
        // and only the last one's point is the one shown.
        link->OnRecalculated(this, [this] {
            if (refreshPending_)
                return;
            refreshPending_ = true;
            QTimer::singleShot(0, this, [this] {
                refreshPending_ = false;
                Refresh();
            });
        });
    }
    Refresh();
}

AirspeedWindow::~AirspeedWindow()
{
    if (g_open == this)
        g_open = nullptr;
}

AirspeedWindow* AirspeedWindow::Open(QWidget* parent)
{
    if (!g_open) {
        g_open = new AirspeedWindow(parent);
        g_open->resize(1000, 760);
        Desktop::PlaceBesideOpener(g_open, parent);
    }
    Desktop::Present(g_open);
    return g_open;
}

AirspeedWindow* AirspeedWindow::Current() { return g_open; }

void AirspeedWindow::CreateUi()
{
    caption_ = new QLabel;
    caption_->setObjectName("AirspeedCaption");
    caption_->setWordWrap(true);

    thrustPict_ = new PictureSurface(6000, 3600);
    thrustPict_->setObjectName("AirspeedThrustPict");
    currentPict_ = new PictureSurface(6000, 3600);
    currentPict_->setObjectName("AirspeedCurrentPict");
    for (PictureSurface* p : {thrustPict_, currentPict_}) {
        p->setMouseTracking(true);
        p->installEventFilter(this);
    }
    auto* graphs = new QHBoxLayout;
    graphs->addWidget(thrustPict_);
    graphs->addWidget(currentPict_);

    readout_ = new QLabel(" ");
    readout_->setObjectName("AirspeedReadout");

    table_ = new QTableWidget;
    table_->setObjectName("AirspeedTable");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setVisible(false);
    table_->setMinimumHeight(180);

    auto* copy = new QPushButton("Copy table");
    copy->setObjectName("AirspeedCopyCmd");
    auto* csv = new QPushButton("Save as CSV...");
    csv->setObjectName("AirspeedCsvCmd");
    connect(copy, &QPushButton::clicked, this, &AirspeedWindow::CopyTableCmd);
    connect(csv, &QPushButton::clicked, this, &AirspeedWindow::SaveCsvCmd);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(csv);

    auto* v = new QVBoxLayout(this);
    v->addWidget(caption_);
    v->addLayout(graphs, 3);
    v->addWidget(readout_);
    v->addWidget(table_, 2);
    v->addLayout(buttons);
}

void AirspeedWindow::Refresh()
{
    *state_ = State;
    curve_ = MotoComp::SolveAirspeedCurve(*state_);
    const CalcState& s = *state_;
    if (curve_.valid) {
        QString text = QString::fromStdString(s.CurMotor.MotName) + ", " +
                       QString::fromStdString(s.CurProp.Maker + " " + s.CurProp.PropName).trimmed() +
                       ": full throttle from the bench to the zero-thrust speed. Red: after " +
                       MinutesText(curve_.minutes) + "; " + (s.Background == 0 ? "cyan" : "black") +
                       ": motor ON briefly. Dotted: pitch speed (magenta), zero thrust (orange).";
        if (!curve_.heated)
            text = QString::fromStdString(s.CurMotor.MotName) + ", " +
                   QString::fromStdString(s.CurProp.Maker + " " + s.CurProp.PropName).trimmed() +
                   ": full throttle from the bench to the zero-thrust speed. Dotted: pitch speed "
                   "(magenta), zero thrust (orange).";
        caption_->setText(text);
    } else {
        caption_->setText("No airspeed curve: the propeller gives no thrust on the bench.");
    }
    DrawGraph(*thrustPict_, *thrustDesc_, true);
    DrawGraph(*currentPict_, *currentDesc_, false);
    FillTable();
    readout_->setText(" ");
}

void AirspeedWindow::DrawGraph(PictureSurface& pict, PlotDesc& d, bool thrust)
{
    const CalcState& s = *state_;
    const Units::Unit& speed = SpeedUnit(s);
    const Units::Unit& force = ThrustUnit(s);
    const double vScale = Units::Scale(speed);
    const double yScale = thrust ? Units::Scale(force) : 1.0;
    auto value = [&](const MotoComp::AirspeedPoint& p) {
        // Past its zero-thrust speed the heated propeller brakes a little: drawn on the axis.
        return thrust ? std::max(0.0, p.thrust) * yScale : p.current;
    };

    double top = 0;
    for (const MotoComp::AirspeedRun* run : {&curve_.cold, &curve_.hot})
        for (const MotoComp::AirspeedPoint& p : run->points)
            if (p.valid)
                top = std::max(top, value(p));

    d.Style = Plot2D::PlotColours(s.Background);
    d.XAxis.MinVal = 0;
    // A little room past the zero-thrust speed, so that its marker stands clear of the frame.
    d.XAxis.MaxVal = curve_.valid ? static_cast<float>(1.08 * curve_.cold.zeroThrustSpeed * vScale) : 1.0f;
    d.XAxis.NTicks = 5;
    d.XAxis.AxisTitle = std::string("airspeed (") + speed.label + ") ";
    d.YAxis.MinVal = 0;
    d.YAxis.MaxVal = top > 0 ? static_cast<float>(top) : 1.0f;
    d.YAxis.NTicks = 4;
    d.YAxis.AxisTitle = thrust ? std::string("thrust (") + force.label + ")" : std::string("current (A)");
    pict.SetAutoRedraw(true);
    Plot2D::DrawFrame(pict, d);
    if (!curve_.valid)
        return;

    // The speed markers of the run the main window shows: the heated one when there is one.
    const MotoComp::AirspeedRun& shown = curve_.heated ? curve_.hot : curve_.cold;
    pict.SetDrawStyle(kDrawDot);
    const struct {
        double v;
        Colour colour;
        const char* label;
    } marks[] = {{shown.pitchSpeed, kPitchColour, "pitch"}, {shown.zeroThrustSpeed, kZeroThrustColour, "T = 0"}};
    for (const auto& m : marks) {
        if (!(m.v > 0))
            continue;
        Point16 lo, hi;
        Plot2D::MapPoint(m.v * vScale, d.YAxis.LoEnd, lo, d);
        Plot2D::MapPoint(m.v * vScale, d.YAxis.HiEnd, hi, d);
        pict.Line(lo.x, lo.y, hi.x, hi.y, m.colour);
        if (thrust) {
            pict.SetForeColor(m.colour);
            pict.SetCurrentX(hi.x - pict.TextWidth(m.label) - 40);
            pict.SetCurrentY(hi.y + 20 + (m.colour == kPitchColour ? 0 : pict.TextHeight(m.label)));
            pict.Print(m.label);
        }
    }

    pict.SetDrawStyle(kDrawSolid);
    const Colour brief = BriefColour(s.Background);
    for (int r = 0; r < (curve_.heated ? 2 : 1); ++r) {
        // The heated curve is drawn last, on top: it is the main window's own point.
        const MotoComp::AirspeedRun& run = (curve_.heated && r == 1) ? curve_.hot : curve_.cold;
        const Colour colour = (curve_.heated && r == 0) ? brief : kHeatedColour;
        bool drawing = false;
        for (const MotoComp::AirspeedPoint& p : run.points) {
            if (!p.valid) {
                drawing = false;
                continue;
            }
            Point16 pt;
            Plot2D::MapPoint(p.airspeed * vScale, value(p), pt, d);
            if (drawing)
                pict.LineTo(pt.x, pt.y, colour);
            else
                pict.PSet(pt.x, pt.y, colour);
            drawing = true;
        }
    }
}

void AirspeedWindow::FillTable()
{
    const CalcState& s = *state_;
    const Units::Unit& speed = SpeedUnit(s);
    const Units::Unit& force = ThrustUnit(s);
    const QString forceLabel = force.label;
    const char* forcePattern = Units::PatternOf(Units::Box::Thrust, force, 0);

    QStringList headers{QString("Airspeed ") + speed.label};
    struct RunColumns {
        const MotoComp::AirspeedRun* run;
        QString when;
    };
    std::vector<RunColumns> runs;
    if (curve_.heated)
        runs.push_back({&curve_.hot, MinutesText(curve_.minutes)});
    runs.push_back({&curve_.cold, curve_.heated ? QString("brief") : QString()});
    for (const RunColumns& rc : runs) {
        const QString tail = rc.when.isEmpty() ? QString() : " (" + rc.when + ")";
        headers << "Thrust " + forceLabel + tail << "Current A" + tail << "Prop. rpm" + tail
                << "Prop. eff. %" + tail << "Overall eff. %" + tail << "Output W" + tail;
    }

    table_->clear();
    table_->setColumnCount(headers.size());
    table_->setHorizontalHeaderLabels(headers);
    int rows = 0;
    if (curve_.valid) {
        for (const MotoComp::AirspeedPoint& p : curve_.cold.points)
            rows += p.valid ? 1 : 0;
    }
    table_->setRowCount(rows);
    if (!curve_.valid)
        return;
    int row = 0;
    for (int i = 0; i <= MotoComp::kAirspeedSteps; ++i) {
        // A speed without a finite balance in either run has no row.
        bool whole = true;
        for (const RunColumns& rc : runs)
            whole = whole && rc.run->points[i].valid;
        if (!whole || row >= rows)
            continue;
        int col = 0;
        auto put = [&](const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, col++, item);
        };
        put(Num(Units::ToShown(speed, curve_.cold.points[i].airspeed), "###0.0"));
        for (const RunColumns& rc : runs) {
            const MotoComp::AirspeedPoint& p = rc.run->points[i];
            put(Num(Units::ToShown(force, p.thrust), forcePattern));
            put(Num(p.current, "##0.00"));
            put(Num(p.propRpm, "#####0"));
            put(Num(100 * p.propEff, "##0.0"));
            put(Num(100 * p.overallEff, "##0.0"));
            put(Num(p.outputPower, "####0.0"));
        }
        ++row;
    }
    table_->setRowCount(row);
    table_->resizeColumnsToContents();
}

QString AirspeedWindow::TableText(QChar separator) const
{
    QStringList lines;
    QStringList cells;
    for (int c = 0; c < table_->columnCount(); ++c)
        cells << table_->horizontalHeaderItem(c)->text();
    lines << cells.join(separator);
    for (int r = 0; r < table_->rowCount(); ++r) {
        cells.clear();
        for (int c = 0; c < table_->columnCount(); ++c) {
            const QTableWidgetItem* item = table_->item(r, c);
            cells << (item ? item->text() : QString());
        }
        lines << cells.join(separator);
    }
    return lines.join('\n') + '\n';
}

void AirspeedWindow::CopyTableCmd() { QApplication::clipboard()->setText(TableText('\t')); }

void AirspeedWindow::SaveCsvCmd() { Dialogs::SaveCsv("Save the airspeed table", TableText(',')); }

bool AirspeedWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && (watched == thrustPict_ || watched == currentPict_)) {
        auto* pict = static_cast<PictureSurface*>(watched);
        const PlotDesc& d = watched == thrustPict_ ? *thrustDesc_ : *currentDesc_;
        const double xTwips = static_cast<QMouseEvent*>(event)->position().x() * pict->TwipsPerPixelX();
        if (d.PlotW > 0)
            ShowReadout(d.XAxis.LoEnd + (xTwips - d.OrgX) * (d.XAxis.HiEnd - d.XAxis.LoEnd) / d.PlotW);
    } else if (event->type() == QEvent::Leave && (watched == thrustPict_ || watched == currentPict_)) {
        readout_->setText(" ");
    }
    return QWidget::eventFilter(watched, event);
}

void AirspeedWindow::ShowReadout(double shownSpeed)
{
    const CalcState& s = *state_;
    const Units::Unit& speed = SpeedUnit(s);
    const Units::Unit& force = ThrustUnit(s);
    const double v = Units::ToInternal(speed, shownSpeed);
    const MotoComp::AirspeedPoint hot = MotoComp::AirspeedAt(curve_.hot, v);
    const MotoComp::AirspeedPoint cold = MotoComp::AirspeedAt(curve_.cold, v);
    if (!curve_.valid || !hot.valid || !cold.valid) {
        readout_->setText(" ");
        return;
    }
    const char* forcePattern = Units::PatternOf(Units::Box::Thrust, force, 0);
    auto part = [&](const MotoComp::AirspeedPoint& p) {
        return "thrust " + Num(Units::ToShown(force, p.thrust), forcePattern) + " " + force.label + ", " +
               Num(p.current, "##0.0") + " A, " + Num(p.propRpm, "#####0") + " rpm, prop. eff. " +
               Num(100 * p.propEff, "##0") + " %";
    };
    QString text = Num(shownSpeed, "###0.0") + " " + speed.label + ":  " + part(hot);
    if (curve_.heated)
        text += " (after " + MinutesText(curve_.minutes) + ");  " + part(cold) + " (brief)";
    readout_->setText(text);
}
