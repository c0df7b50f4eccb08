// The lower graphs on the reference case, drawn after the efficiency graph as the
// recalculation does: ImaxGraph 43.209 A, Pmax 228.39 W, samples 4 (SweepFirst) to 140
// (SweepEnd, the one-half point at 30.25 A where Pout50 = 153.1 W).
//
// Frame on the 5415 x 2655 picture with the recording metric: OrgX 270, PlotW 5055,
// OrgY 2260, PlotH 1995, so x = 270 + 116.99 I.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CalcState.h"
#include "plot/RecordingSurface.h"
#include "ui/GraphTestSupport.h"
#include "ui/main/Graphs.h"

namespace {

using Graphs::kGreen;
using Graphs::kRed;

double XOf(double I) { return 270 + 5055 * I / 43.209; }

class LowerGraphTest : public GraphTest {
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        RecordingSurface eta(5415, 4695);
        Graphs::Graph_Eta_I(eta);
    }
    RecordingSurface w{5415, 2655};
};

// Joined samples: the first a point, every later one a line from the last.
void ExpectJoined(const std::vector<SurfaceOp>& curve, size_t samples)
{
    ASSERT_EQ(curve.size(), samples);
    EXPECT_EQ(curve.front().kind, SurfaceOp::Point);
    for (size_t k = 1; k < curve.size(); ++k) {
        ASSERT_EQ(curve[k].kind, SurfaceOp::Line) << k;
        EXPECT_EQ(curve[k].style, kDrawDot) << k;  // the style the grid left
    }
}

TEST_F(LowerGraphTest, PowerGraphInWatts)
{
    ASSERT_EQ(State.SweepFirst, 4);
    ASSERT_EQ(State.SweepEnd, 140);
    Graphs::Plots.Kilo = true;
    Graphs::Graph_W_I(w);
    EXPECT_EQ(w.ToolTip(), "Green curve : Power In, Red : Power Out");
    EXPECT_FALSE(Graphs::Plots.Kilo);
    EXPECT_NEAR(Graphs::Plots.LowerPlot.YAxis.MaxVal, 228.39, 0.01);
    EXPECT_EQ(Graphs::Plots.LowerPlot.YAxis.AxisTitle, "W (out power)     Ref");
    EXPECT_EQ(Graphs::Plots.LowerPlot.XAxis.AxisTitle, "current (A) ");
    EXPECT_EQ(LabelTexts(GridTicks(w, true)), (std::vector<std::string>{"0", "10", "20", "30", "40"}));
    EXPECT_EQ(LabelTexts(GridTicks(w, false)), (std::vector<std::string>{"", "100", "200"}));

    const std::vector<SurfaceOp> curves = CurveOps(w);
    const std::vector<SurfaceOp> red = InColour(curves, kRed);
    ExpectJoined(red, 137);  // samples 4..140
    EXPECT_NEAR(red.front().x1, XOf(0.888), 1);
    // Sample 140: 30.246 A, 153.1 W, y = 2260 - 1995 * 153.1 / 228.39.
    EXPECT_NEAR(red.back().x2, XOf(30.246), 1);
    EXPECT_NEAR(red.back().y2, 2260 - 1995 * 153.1 / 228.39, 1.5);

    // Power in, 11.1 V times the current, leaves the graph above 228.39 W, that is
    // above 20.58 A: samples 4..95 (sample 96 is 20.74 A).
    const std::vector<SurfaceOp> green = InColour(curves, kGreen);
    ExpectJoined(green, 92);
    EXPECT_NEAR(green.back().x2, XOf(43.209 * 95 / 200), 1);
}

TEST_F(LowerGraphTest, PowerGraphSwitchesToKilowattsAt1000W)
{
    State.Pmax = 1000;
    Graphs::Graph_W_I(w);
    EXPECT_TRUE(Graphs::Plots.Kilo);
    EXPECT_FLOAT_EQ(Graphs::Plots.LowerPlot.YAxis.MaxVal, 1.0f);
    EXPECT_EQ(Graphs::Plots.LowerPlot.YAxis.AxisTitle, "kW (out power)     Ref");
    EXPECT_EQ(LabelTexts(GridTicks(w, false)), (std::vector<std::string>{"", "0.5", "1.0"}));
    // Power out in kW: 153.1 W at sample 140 is 0.1531 of the 1.0 kW axis.
    const std::vector<SurfaceOp> red = InColour(CurveOps(w), kRed);
    ASSERT_EQ(red.size(), 137u);
    EXPECT_NEAR(red.back().y2, 2260 - 1995 * 0.1531, 1.5);
}

TEST_F(LowerGraphTest, TemperatureGraph)
{
    Graphs::Graph_TdegC_I(w);
    EXPECT_EQ(w.ToolTip(), "Temperatures : copper (red) / ambient (green)");
    EXPECT_EQ(Graphs::Plots.LowerPlot.YAxis.AxisTitle, "Temp. \u00B0C             Ref");
    EXPECT_EQ(LabelTexts(GridTicks(w, false)), (std::vector<std::string>{"", "50", "100", "150"}));
    const std::vector<SurfaceOp> curves = CurveOps(w);
    // One minute at up to 30 A stays far below 150 degC: both curves run 4..140.
    ExpectJoined(InColour(curves, kRed), 137);
    const std::vector<SurfaceOp> green = InColour(curves, kGreen);
    ExpectJoined(green, 137);
    // Ambient 20 degC: a horizontal line at 2260 - 1995 * 20 / 150 = 1994.
    for (const SurfaceOp& op : green) EXPECT_NEAR(op.kind == SurfaceOp::Line ? op.y2 : op.y1, 1994, 0.5);
}

TEST_F(LowerGraphTest, TemperatureCurveStopsAbove150)
{
    // Copper at 20 + i degC: sample 130 is at 150, sample 131 the first above it.
    for (int i = 0; i <= 200; ++i) State.SweepTmot[i] = 20 + i;
    Graphs::Graph_TdegC_I(w);
    const std::vector<SurfaceOp> red = InColour(CurveOps(w), kRed);
    ExpectJoined(red, 127);  // samples 4..130
    EXPECT_NEAR(red.back().x2, XOf(43.209 * 130 / 200), 1);
    EXPECT_NEAR(red.back().y2, 2260 - 1995, 0.5);  // 150 degC, the top edge
}

TEST_F(LowerGraphTest, SpeedGraph)
{
    Graphs::Graph_rpm_I(w);
    EXPECT_EQ(w.ToolTip(), "Propeller speed rpm (red)");
    // 11.1 V * 1000 rpm/V / 1000: 11.1 thousand rpm, ticks by 5.
    EXPECT_NEAR(Graphs::Plots.LowerPlot.YAxis.MaxVal, 11.1, 1e-5);
    EXPECT_EQ(Graphs::Plots.LowerPlot.YAxis.AxisTitle, "rpm/1000              Ref");
    EXPECT_EQ(LabelTexts(GridTicks(w, false)), (std::vector<std::string>{"", "5", "10"}));
    const std::vector<SurfaceOp> red = InColour(CurveOps(w), kRed);
    ExpectJoined(red, 137);
    // Near no load the propeller turns at about 10.6 thousand rpm (E = 10.6 V at IoV).
    EXPECT_NEAR(red.front().y1, 2260 - 1995 * 10.6 / 11.1, 25);
}

TEST_F(LowerGraphTest, FrameOnlyWhenSweepEndPrecedesSweepFirst)
{
    State.SweepEnd = 2;
    Graphs::Graph_W_I(w);
    EXPECT_TRUE(InColour(CurveOps(w), kRed).empty());
    EXPECT_TRUE(InColour(CurveOps(w), kGreen).empty());
    EXPECT_EQ(GridTicks(w, true).size(), 5u);
}

TEST_F(LowerGraphTest, GraphLowerFollowsLowerGraph)
{
    struct Case {
        const char* lowerGraph;
        const char* toolTip;  // empty: nothing drawn
    };
    const Case cases[] = {
        {"PowerIO", "Green curve : Power In, Red : Power Out"},
        {"Temp", "Temperatures : copper (red) / ambient (green)"},
        {"rpm", "Propeller speed rpm (red)"},
        {"power", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lowerGraph);
        RecordingSurface pict(5415, 2655);
        State.LowerGraph = c.lowerGraph;
        Graphs::Graph_Lower(pict);
        if (*c.toolTip) {
            EXPECT_EQ(pict.ToolTip(), c.toolTip);
            EXPECT_EQ(pict.OfKind(SurfaceOp::Cls).size(), 1u);
        } else {
            EXPECT_TRUE(pict.ops.empty());
        }
    }
}

TEST_F(LowerGraphTest, LowerOptionClick)
{
    struct Case {
        int index;
        const char* before;
        const char* after;
        const char* toolTip;
    };
    const Case cases[] = {
        {0, "Temp", "PowerIO", "Green curve : Power In, Red : Power Out"},
        {1, "PowerIO", "rpm", "Propeller speed rpm (red)"},
        {2, "PowerIO", "Temp", "Temperatures : copper (red) / ambient (green)"},
        {3, "rpm", "rpm", "Propeller speed rpm (red)"},  // unknown index: choice kept, redrawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        RecordingSurface pict(5415, 2655);
        State.LowerGraph = c.before;
        int calls = 0;
        size_t opsAtCall = 0;
        Graphs::LowerOption_Click(c.index, pict, [&] {
            ++calls;
            opsAtCall = pict.ops.size();
        });
        EXPECT_EQ(State.LowerGraph, c.after);
        EXPECT_EQ(pict.ToolTip(), c.toolTip);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(opsAtCall, pict.ops.size());  // UpDateProp runs after the drawing
    }
}

TEST_F(LowerGraphTest, TemperatureAfterKilowattPowerGraphHasOneDecimal)
{
    State.Pmax = 1000;
    Graphs::Graph_W_I(w);
    RecordingSurface pict(5415, 2655);
    Graphs::LowerOption_Click(2, pict, nullptr);
    EXPECT_EQ(LabelTexts(GridTicks(pict, false)), (std::vector<std::string>{"", "50.0", "100.0", "150.0"}));
}

struct FakeShape : Shape {
    double left = -1, top = -1;
    double Left() const override { return left; }
    double Top() const override { return top; }
    void SetLeft(double v) override { left = v; }
    void SetTop(double v) override { top = v; }
};

TEST_F(LowerGraphTest, PlaceMarkersCentresTheCircle)
{
    struct Case {
        const char* name;
        double x, y;
        int markX, markY;
    };
    // EtaPlot: origin (270, 4300), far corner (5325, 265).
    const Case cases[] = {
        {"origin", 0, 0, 270, 4300},
        {"far corner", 43.209, 100, 5325, 265},
        {"clamped", 1e6, -1e6, 32000, 32000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeShape shape;
        Graphs::PlaceMarkers(shape, Graphs::Plots.EtaPlot, c.x, c.y);
        EXPECT_DOUBLE_EQ(shape.Left(), c.markX - 60);
        EXPECT_DOUBLE_EQ(shape.Top(), c.markY - 60);
    }
}

}  // namespace
