// The efficiency graph drawn from the sweep on the reference case: PeakEffTheory gives
// I_Pmax = ImaxGraph = 43.209 A; IoV = 0.888 A holds samples 1 to 4 (SweepFirst ends
// at 4); the cold peak is 0.7829 at 8.21 A (sample 19 of 100); the hot one-half point
// and I_goodMax are sample 140 (30.25 A, 0.5029).
//
// Frame on the 5415 x 4695 picture with the recording metric: OrgX 270, PlotW 5055,
// OrgY 4300, PlotH 4035, so x = 270 + 116.99 I and y = 4300 - 40.35 eta%.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/CalcState.h"
#include "plot/RecordingSurface.h"
#include "ui/GraphTestSupport.h"
#include "ui/main/Graphs.h"

namespace {

using Graphs::kMagenta;
using Graphs::kRed;

constexpr Colour kCyan = 0x00FFFF;
constexpr Colour kBlack = 0x000000;

double XOf(double I) { return 270 + 5055 * I / 43.209; }
double YOf(double etaPercent) { return 4300 - 4035 * etaPercent / 100; }

TEST_F(GraphTest, EtaFrameTicksAndTitles)
{
    RecordingSurface s(5415, 4695);
    Graphs::Graph_Eta_I(s);
    EXPECT_NEAR(State.ImaxGraph, 43.209, 0.001);
    EXPECT_FLOAT_EQ(Graphs::Plots.EtaPlot.XAxis.MaxVal, State.ImaxGraph);
    EXPECT_EQ(LabelTexts(GridTicks(s, true)), (std::vector<std::string>{"0", "10", "20", "30", "40"}));
    EXPECT_EQ(LabelTexts(GridTicks(s, false)), (std::vector<std::string>{"", "20", "40", "60", "80", "100"}));
    EXPECT_EQ(Graphs::Plots.EtaPlot.XAxis.AxisTitle, "current (A) ");
    EXPECT_EQ(Graphs::Plots.EtaPlot.YAxis.AxisTitle, "Eta %                  Ref");
    EXPECT_TRUE(s.AutoRedrawOn());
}

TEST_F(GraphTest, EtaColdDotsOnePerSample)
{
    RecordingSurface s(5415, 4695);
    Graphs::Graph_Eta_I(s);
    const std::vector<SurfaceOp> cold = InColour(CurveOps(s), kCyan);
    // Samples 1..100 of the cold pass, each a separate dot.
    ASSERT_EQ(cold.size(), 100u);
    for (const SurfaceOp& op : cold) EXPECT_EQ(op.kind, SurfaceOp::Point);
    EXPECT_NEAR(cold.front().x1, XOf(0.888), 1);  // samples 1 and 2 are held at IoV
    EXPECT_NEAR(cold[1].x1, XOf(0.888), 1);
    EXPECT_NEAR(cold.back().x1, 5325, 0.5);  // sample 100 at ImaxGraph, the right edge
    // The highest dot is the cold peak.
    const auto top = std::min_element(cold.begin(), cold.end(),
                                      [](const SurfaceOp& a, const SurfaceOp& b) { return a.y1 < b.y1; });
    EXPECT_NEAR(top->x1, XOf(8.2097), 1);
    EXPECT_NEAR(top->y1, YOf(78.29), 1);
}

TEST_F(GraphTest, EtaRedCurveSolidUpToGoodMaxDottedBeyond)
{
    RecordingSurface s(5415, 4695);
    Graphs::Graph_Eta_I(s);
    const std::vector<SurfaceOp> red = InColour(CurveOps(s), kRed);
    // Samples 1..4 dots at IoV, 5..140 joined, 141..200 separate dots.
    ASSERT_EQ(red.size(), 200u);
    for (size_t k = 0; k < red.size(); ++k) {
        const SurfaceOp::Kind expected = (k >= 4 && k < 140) ? SurfaceOp::Line : SurfaceOp::Point;
        ASSERT_EQ(red[k].kind, expected) << "sample " << k + 1;
    }
    EXPECT_NEAR(red[3].x1, XOf(0.888), 1);
    EXPECT_EQ(red[4].style, kDrawSolid);  // the frame left the style dotted
    // The line starts at the last IoV dot and ends at I_goodMax, 30.25 A, 50.29 %.
    EXPECT_DOUBLE_EQ(red[4].x1, red[3].x1);
    EXPECT_DOUBLE_EQ(red[4].y1, red[3].y1);
    EXPECT_NEAR(red[139].x2, XOf(30.246), 1);
    EXPECT_NEAR(red[139].y2, YOf(50.29), 1);
    EXPECT_NEAR(State.I_goodMax, 30.25, 0.01);
    EXPECT_NEAR(red[140].x1, XOf(43.209 * 141 / 200), 1);
    EXPECT_NEAR(red.back().x1, 5325, 0.5);
}

TEST_F(GraphTest, EtaSpeedRatioDotsAndCaption)
{
    RecordingSurface s(5415, 4695);
    Graphs::Graph_Eta_I(s);
    const std::vector<SurfaceOp> curves = CurveOps(s);
    const std::vector<SurfaceOp> magenta = InColour(curves, kMagenta);
    ASSERT_FALSE(magenta.empty());
    ASSERT_EQ(State.SweepFirst, 4);

    // Every second sample from SweepFirst until the efficiency exceeds the speed ratio;
    // on this motor that happens well inside the range.
    size_t expected = 0;
    for (int i = State.SweepFirst; i <= 200; i += 2, ++expected)
        if (State.SweepEta[i] > State.SweepRpm[i] / State.SweepRpmZero) break;
    EXPECT_EQ(magenta.size(), expected);
    EXPECT_GT(expected, 10u);
    EXPECT_LT(expected, 99u);
    // The first dot is at sample 4's own current (0.864 A, not raised to IoV); the
    // speed there is within a few per cent of the zero-current speed.
    EXPECT_NEAR(magenta[0].x1, XOf(0.86418), 1);
    EXPECT_LT(magenta[0].y1, YOf(95));
    for (size_t k = 1; k < magenta.size(); ++k) EXPECT_GT(magenta[k].x1, magenta[k - 1].x1);

    // The caption once, in magenta, beginning at the first dot.
    std::vector<SurfaceOp> captions;
    for (const SurfaceOp& op : s.Prints())
        if (op.text == "rpm / rpmo (%)") captions.push_back(op);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0].colour, kMagenta);
    EXPECT_DOUBLE_EQ(captions[0].x1, magenta[0].x1);
    EXPECT_DOUBLE_EQ(captions[0].y1, magenta[0].y1);
}

TEST_F(GraphTest, EtaDrawingOrder)
{
    RecordingSurface s(5415, 4695);
    Graphs::Graph_Eta_I(s);
    const std::vector<SurfaceOp> curves = CurveOps(s);
    int lastCyan = -1, firstRed = -1, lastRed = -1, firstMagenta = -1;
    for (int k = 0; k < static_cast<int>(curves.size()); ++k) {
        const SurfaceOp& op = curves[k];
        if (op.kind != SurfaceOp::Point && op.kind != SurfaceOp::Line) continue;
        if (op.colour == kCyan) lastCyan = k;
        if (op.colour == kRed) {
            if (firstRed < 0) firstRed = k;
            lastRed = k;
        }
        if (op.colour == kMagenta && firstMagenta < 0) firstMagenta = k;
    }
    EXPECT_LT(lastCyan, firstRed);
    EXPECT_LT(lastRed, firstMagenta);
}

TEST_F(GraphTest, EtaWhiteBackgroundDrawsBlackColdDots)
{
    State.Background = 1;
    RecordingSurface s(5415, 4695);
    Graphs::Graph_Eta_I(s);
    const std::vector<SurfaceOp> curves = CurveOps(s);
    EXPECT_TRUE(InColour(curves, kCyan).empty());
    EXPECT_EQ(InColour(curves, kBlack).size(), 100u);
    EXPECT_EQ(s.BackColor(), 0xFFFFFF);
    EXPECT_FALSE(InColour(curves, kMagenta).empty());
}

TEST_F(GraphTest, EtaResetsKiloFlag)
{
    Graphs::Plots.Kilo = true;  // left by a power graph in kW
    RecordingSurface s(5415, 4695);
    Graphs::Graph_Eta_I(s);
    EXPECT_FALSE(Graphs::Plots.Kilo);
    EXPECT_EQ(LabelTexts(GridTicks(s, false)).back(), "100");
}

// A motor that heats so much that the hot efficiency collapses before the end of the
// range: the hot pass stops there, and the samples past it still hold whatever an
// earlier sweep left. None of them may be drawn.
TEST_F(GraphTest, EtaSpeedRatioStopsWhereTheHotPassEnded)
{
    State.CurMotor.Kth = 40;  // degC per W
    State.TimeMotOn = 10;
    for (int i = 0; i <= 200; ++i) {
        State.SweepEta[i] = 0;
        State.SweepRpm[i] = 1e9;  // a stale speed far above any ratio
    }
    RecordingSurface s(5415, 4695);
    Graphs::Graph_Eta_I(s);

    int end = -1;
    for (int i = 21; i <= 200 && end < 0; ++i)
        if (State.SweepEta[i] < 0.01 && State.SweepRpm[i] < 1e9) end = i;
    ASSERT_GT(end, 0) << "the hot pass was expected to end early";
    ASSERT_LT(end, 200);
    ASSERT_EQ(State.SweepRpm[end + 1], 1e9) << "sample past the end should be stale";

    const std::vector<SurfaceOp> magenta = InColour(CurveOps(s), kMagenta);
    for (const SurfaceOp& op : magenta) {
        EXPECT_LE(op.x1, XOf(43.209 * end / 200) + 1);
        EXPECT_GT(op.y1, -32000);
    }
    // The red curve does not draw the sample that ended the pass.
    const std::vector<SurfaceOp> red = InColour(CurveOps(s), kRed);
    ASSERT_FALSE(red.empty());
    const SurfaceOp& last = red.back();
    EXPECT_LT(last.kind == SurfaceOp::Line ? last.x2 : last.x1, XOf(State.ImaxGraph * end / 200.0) - 1);
}

}  // namespace
