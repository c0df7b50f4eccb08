#include "ui/main/Graphs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/CalcState.h"
#include "model/Model.h"
#include "plot/Plot2D.h"

namespace Graphs {

Charts Plots;

namespace {

constexpr int kHalfMarker = 60;  // half the marker's 120 twips

// Draws the sweep's samples on the efficiency graph as the model computes them.
class EtaCurves : public MotoComp::SweepObserver {
public:
    EtaCurves(Surface& pict, const PlotDesc& desc) : pict_(pict), desc_(desc), brief_(BriefRunColour()) {}

    void ColdSample(int, double I, double eta) override
    {
        Point16 p;
        Plot2D::MapPoint(I, 100 * eta, p, desc_);
        pict_.PSet(p.x, p.y, brief_);
    }

    void HotSample(int i, double I, double prevEta) override
    {
        const double eta = State.SweepEta[i];
        Point16 p;
        Plot2D::MapPoint(I, 100 * eta, p, desc_);
        // Solid while the efficiency rises or stays above one half; single dots once it
        // has fallen below one half past the peak.
        if (i != State.SweepFirst && (eta > 0.5 || eta > prevEta))
            pict_.LineTo(p.x, p.y, kRed);
        else
            pict_.PSet(p.x, p.y, kRed);
        lastHot_ = i;
    }

    int LastHot() const { return lastHot_; }

private:
    Surface& pict_;
    const PlotDesc& desc_;
    Colour brief_;
    int lastHot_ = -1;
};

// The current of sample i of the hot pass, as the lower graphs plot it.
double SampleCurrent(int i)
{
    const double I = static_cast<double>(State.ImaxGraph) * i / kSweepLast;
    return I < State.IoV ? State.IoV : I;
}

void LowerFrame(Surface& pict, const char* toolTip, double yMax, const std::string& yTitle)
{
    pict.SetToolTipText(toolTip);
    PlotDesc& d = Plots.LowerPlot;
    d.Style = Plot2D::PlotColours(State.Background, Plots.Kilo);
    d.XAxis.MaxVal = State.ImaxGraph;
    d.XAxis.MinVal = 0;
    d.XAxis.AxisTitle = Plots.EtaPlot.XAxis.AxisTitle;
    d.XAxis.NTicks = 5;
    d.YAxis.MinVal = 0;
    d.YAxis.NTicks = 3;
    d.YAxis.MaxVal = static_cast<float>(yMax);
    d.YAxis.AxisTitle = yTitle;
    pict.SetAutoRedraw(true);
    Plot2D::DrawFrame(pict, d);
    // No DrawStyle reset: the lower curves keep the dotted style the grid left.
}

// One curve of a lower graph over the samples SweepFirst..SweepEnd, ending before the
// first sample whose value meets stop.
template <class Value, class Stop>
void LowerCurve(Surface& pict, Colour colour, Value value, Stop stop)
{
    // Stale or unset sweep limits must not read outside the sample arrays.
    const int first = std::max(0, State.SweepFirst);
    const int end = std::min(kSweepLast, State.SweepEnd);
    for (int i = first; i <= end; ++i) {
        const double I = SampleCurrent(i);
        const double v = value(i, I);
        if (stop(v)) break;
        Point16 p;
        Plot2D::MapPoint(I, v, p, Plots.LowerPlot);
        if (i == first)
            pict.PSet(p.x, p.y, colour);
        else
            pict.LineTo(p.x, p.y, colour);
    }
}

const auto kNoStop = [](double) { return false; };

}  // namespace

Colour BriefRunColour() { return State.Background == 0 ? kCyan : kBlack; }

void Graph_Eta_I(Surface& EtaI_Pict)
{
    CalcState& s = State;
    PlotDesc& d = Plots.EtaPlot;

    // The sweep's current range, needed before the sweep runs to draw the frame.
    const float imaxGraph = MotoComp::GraphCurrentRange(s);
    s.ImaxGraph = imaxGraph;
    d.XAxis.MinVal = 0;
    d.XAxis.MaxVal = imaxGraph;
    d.XAxis.AxisTitle = "current (A) ";
    d.XAxis.NTicks = 5;
    d.YAxis.MinVal = 0;
    d.YAxis.MaxVal = 100;
    d.YAxis.NTicks = 5;
    d.YAxis.AxisTitle = "Eta %" + std::string(18, ' ') + s.CurMotor.MotName;

    EtaI_Pict.SetAutoRedraw(true);
    Plots.Kilo = false;
    d.Style = Plot2D::PlotColours(s.Background);
    Plot2D::DrawFrame(EtaI_Pict, d);
    // The grid left the style dotted; the red curve is solid.
    EtaI_Pict.SetDrawStyle(kDrawSolid);

    EtaCurves curves(EtaI_Pict, d);
    MotoComp::EfficiencySweep(s, &curves);
    d.XAxis.MaxVal = s.ImaxGraph;

    // Speed relative to the zero-current speed. Samples past the one that ended the hot
    // pass still hold an earlier sweep's values, so the curve stops there.
    const double n0 = s.SweepRpmZero;
    if (!(n0 > 0)) return;
    const int last = std::min(kSweepLast, curves.LastHot() + 1);
    for (int i = s.SweepFirst; i <= last; i += 2) {
        const double I = static_cast<double>(s.ImaxGraph) * i / kSweepLast;
        const double ratio = s.SweepRpm[i] / n0;
        if (s.SweepEta[i] > ratio) break;
        Point16 p;
        Plot2D::MapPoint(I, 100 * ratio, p, d);
        EtaI_Pict.PSet(p.x, p.y, kMagenta);
        if (i == s.SweepFirst) {
            EtaI_Pict.SetForeColor(kMagenta);
            EtaI_Pict.Print(kSpeedRatioCaption);
        }
    }
}

void Graph_KeptEta(Surface& EtaI_Pict, const MotoComp::SetupSnapshot* a)
{
    if (!a)
        return;
    constexpr Colour kFaint = RgbColour(160, 160, 160);
    const PlotDesc& d = Plots.EtaPlot;
    // Every third sample: dots far enough apart to read as a dotted line.
    for (int i = std::max(a->sweepFirst, 0); i <= std::min(a->sweepEnd, kSweepLast); i += 3) {
        const double I = a->imaxGraph * i / kSweepLast;
        const double eta = a->sweepEta[static_cast<size_t>(i)];
        if (I > d.XAxis.MaxVal || !(eta > 0))
            continue;
        Point16 p;
        Plot2D::MapPoint(I, 100 * eta, p, d);
        EtaI_Pict.PSet(p.x, p.y, kFaint);
    }
}

void Graph_Lower(Surface& Wpict)
{
    const std::string& g = State.LowerGraph;
    if (g == "PowerIO")
        Graph_W_I(Wpict);
    else if (g == "Temp")
        Graph_TdegC_I(Wpict);
    else if (g == "rpm")
        Graph_rpm_I(Wpict);
}

void Graph_W_I(Surface& Wpict)
{
    CalcState& s = State;
    const bool kilo = !(s.Pmax < 1000);
    const double unit = kilo ? 1000 : 1;
    Plots.Kilo = kilo;
    LowerFrame(Wpict, "Green curve : Power In, Red : Power Out", s.Pmax / unit,
               std::string(kilo ? "kW (out power)" : "W (out power)") + std::string(5, ' ') + s.CurMotor.MotName);

    LowerCurve(Wpict, kRed, [&](int i, double) { return s.SweepPout[i] / unit; }, kNoStop);
    const double top = Plots.LowerPlot.YAxis.MaxVal;
    const double vbat = s.Vbat;
    LowerCurve(Wpict, kGreen, [&](int, double I) { return I * vbat / unit; }, [&](double v) { return v > top; });
}

void Graph_TdegC_I(Surface& Wpict)
{
    CalcState& s = State;
    constexpr double kTop = 150;  // degC
    LowerFrame(Wpict, "Temperatures : copper (red) / ambient (green)", kTop,
               "Temp. \u00B0C" + std::string(13, ' ') + s.CurMotor.MotName);
    LowerCurve(Wpict, kRed, [&](int i, double) { return s.SweepTmot[i]; }, [&](double v) { return v > kTop; });
    LowerCurve(Wpict, kGreen, [&](int, double) { return s.Tamb; }, kNoStop);
}

void Graph_rpm_I(Surface& Wpict)
{
    CalcState& s = State;
    LowerFrame(Wpict, "Propeller speed rpm (red)", s.Vbat * (s.CurMotor.Kv / s.GBratioTot) / 1000,
               "rpm/1000" + std::string(14, ' ') + s.CurMotor.MotName);
    LowerCurve(Wpict, kRed, [&](int i, double) { return s.SweepPrpm[i] / 1000; }, kNoStop);
}

namespace {
const char* const kLowerGraphs[3] = {"PowerIO", "rpm", "Temp"};  // by option index
}  // namespace

int LowerOptionIndex(const std::string& graph)
{
    for (int i = 0; i < 3; ++i)
        if (graph == kLowerGraphs[i]) return i;
    return -1;
}

void LowerOption_Click(int index, Surface& Wpict, const std::function<void()>& UpDateProp)
{
    if (index >= 0 && index < 3) State.LowerGraph = kLowerGraphs[index];
    Graph_Lower(Wpict);
    if (UpDateProp) UpDateProp();
}

void PlaceMarkers(Shape& shape, const PlotDesc& desc, double x, double y)
{
    Point16 p;
    Plot2D::MapPoint(x, y, p, desc);
    shape.SetLeft(p.x - kHalfMarker);
    shape.SetTop(p.y - kHalfMarker);
}

}  // namespace Graphs
