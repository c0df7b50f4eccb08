// Tick choice, nice numbers, logarithms and the point mapping of the plot engine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/CalcState.h"
#include "plot/Plot2D.h"

namespace {

struct LinearCase {
    const char* name;
    float minVal, maxVal;
    int16_t nTicks;
    float tickStepIn;  // used only when nTicks is -1
    float step;
    std::vector<float> ticks;
    float loEnd, hiEnd;
};

// Expected steps: NiceNumber(range / intervals), doubled while the range holds more
// than 29 steps; ticks are the multiples of the step inside the range, zero listed
// once going down and once going up when the range straddles it.
const LinearCase kLinearCases[] = {
    {"range 0..43.209 by 5: last tick short of the edge", 0, 43.209f, 5, 0, 10, {0, 10, 20, 30, 40}, 0, 43.209f},
    {"range 0..100 by 5", 0, 100, 5, 0, 20, {0, 20, 40, 60, 80, 100}, 0, 100},
    {"range 0..150 by 3", 0, 150, 3, 0, 50, {0, 50, 100, 150}, 0, 150},
    {"range 0..228.39 by 3", 0, 228.39f, 3, 0, 100, {0, 100, 200}, 0, 228.39f},
    {"range 0..0.5 by 5", 0, 0.5f, 5, 0, 0.1f, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 0, 0.5f},
    {"range -3..7 lists zero twice", -3, 7, 5, 0, 2, {0, -2, 0, 2, 4, 6}, -3, 7},
    {"reversed range 7..-3 is swapped", 7, -3, 5, 0, 2, {0, -2, 0, 2, 4, 6}, -3, 7},
    // In singles 9 x 0.1 is 0.90000004, a little above 0.9: the end still counts.
    {"end on a step despite rounding", 0, 0.9f, 9, 0, 0.1f,
     {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}, 0, 0.9f},
    // 80 / 8 = 10; with 5 intervals it would be 20.
    {"0 intervals means 8", 0, 80, 0, 0, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80}, 0, 80},
    // 96 / 30 = 3.2 -> 5; 96 / 31 = 3.10 -> 2, doubled twice to 8 would follow.
    {"31 intervals means 30", 0, 96, 31, 0, 5,
     {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95}, 0, 96},
    // 29.5 / 30 = 0.983 -> 1, which gives 29.5 intervals: doubled to 2.
    {"step doubled to 29 intervals or fewer", 0, 29.5f, 30, 0, 2,
     {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}, 0, 29.5f},
    // The caller's 0.1 gives 100 intervals: 0.2 gives 50, 0.4 gives 25.
    {"caller's step doubled", 0, 10, -1, 0.1f, 0.4f,
     {0, 0.4f, 0.8f, 1.2f, 1.6f, 2, 2.4f, 2.8f, 3.2f, 3.6f, 4, 4.4f, 4.8f, 5.2f, 5.6f, 6, 6.4f, 6.8f, 7.2f,
      7.6f, 8, 8.4f, 8.8f, 9.2f, 9.6f, 10},
     0, 10},
};

TEST(LinearTicks, TickTable)
{
    for (const LinearCase& c : kLinearCases) {
        SCOPED_TRACE(c.name);
        PlotAxis axis;
        axis.MinVal = c.minVal;
        axis.MaxVal = c.maxVal;
        axis.NTicks = c.nTicks;
        axis.TickStep = c.tickStepIn;
        Plot2D::LinearTicks(axis);
        EXPECT_NEAR(axis.TickStep, c.step, 1e-6 * c.step);
        ASSERT_EQ(axis.NTicks, static_cast<int>(c.ticks.size()) - 1);
        for (size_t i = 0; i < c.ticks.size(); ++i) EXPECT_NEAR(axis.Ticks[i], c.ticks[i], 1e-5) << "tick " << i;
        EXPECT_FLOAT_EQ(axis.LoEnd, c.loEnd);
        EXPECT_FLOAT_EQ(axis.HiEnd, c.hiEnd);
        // The descriptor keeps the (possibly swapped) range.
        EXPECT_FLOAT_EQ(axis.MinVal, c.loEnd);
        EXPECT_FLOAT_EQ(axis.MaxVal, c.hiEnd);
    }
}

TEST(LinearTicks, ZeroRangeStaysFinite)
{
    // Not a case the graphs produce; it must neither hang nor leave a zero-width axis.
    PlotAxis axis;
    axis.MinVal = 0;
    axis.MaxVal = 0;
    axis.NTicks = 5;
    Plot2D::LinearTicks(axis);
    EXPECT_GT(axis.HiEnd, axis.LoEnd);
    EXPECT_GT(axis.TickStep, 0);
    EXPECT_GE(axis.NTicks, 0);
    EXPECT_LE(axis.NTicks, 30);
}

TEST(LinearTicks, UnusableCallerStepFallsBackToDefault)
{
    // A caller's step of 0 would never reach the end of the range.
    PlotAxis axis;
    axis.MinVal = 0;
    axis.MaxVal = 80;
    axis.NTicks = -1;
    axis.TickStep = 0;
    Plot2D::LinearTicks(axis);
    EXPECT_FLOAT_EQ(axis.TickStep, 10);  // NiceNumber(80 / 8)
    EXPECT_EQ(axis.NTicks, 8);
}

TEST(NiceNumber, RoundsToOneTwoFiveTen)
{
    struct Case {
        double x, expected;
    };
    // Decimal logarithms: 8.64 -> .937 (above log sqrt50 = .849: 10), 2.2 -> .342
    // (below log sqrt10 = .5: 2), 3.3 -> .519 (5), 1.4 -> .146 (below log sqrt2 = .1505: 1),
    // 0.3 -> -1 + .477 (2 tenths), -40 -> 1 + .602 (5 tens, sign kept). sqrt10 itself
    // lies on a limit and takes the smaller result; 7.07 and 7.08 straddle sqrt50.
    const Case cases[] = {
        {8.64, 10}, {2.2, 2}, {3.3, 5}, {1.4, 1}, {0.3, 0.2}, {-40, -50}, {std::sqrt(10.0), 2},
        {3.1623, 5}, {7.07, 5}, {7.08, 10}, {0.0864, 0.1}, {2, 2}, {5, 5}, {1, 1}, {1e6, 1e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(Plot2D::NiceNumber(c.x), c.expected, 1e-12 * std::fabs(c.expected));
    }
}

TEST(RoundAxisTop, RoundsUpToAWholeRoundStep)
{
    struct Row {
        double top;
        int intervals;
        double end;
    } rows[] = {
        {487.6, 4, 500},  {512.1, 4, 600},   {7.26, 4, 8},      {0.83, 4, 1},  {400, 4, 400},
        {1, 4, 1},        {99.9, 5, 100},    {1234, 4, 1400},   {0, 4, 1},       {-3, 4, 1},
        {NAN, 4, 1},      {INFINITY, 4, 1},  {5, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.top);
        EXPECT_NEAR(Plot2D::RoundAxisTop(r.top, r.intervals), r.end, 1e-9 * r.end);
    }
    // A drifting top keeps its axis until it passes the step.
    for (double top = 401; top <= 500; top += 0.7)
        EXPECT_DOUBLE_EQ(Plot2D::RoundAxisTop(top, 4), 500);
}

TEST(Log10, DecimalLogarithmOfMagnitude)
{
    EXPECT_NEAR(Plot2D::Log10(1000), 3, 1e-12);
    EXPECT_NEAR(Plot2D::Log10(-100), 2, 1e-12);
    EXPECT_NEAR(Plot2D::Log10(0.5), -0.30103, 1e-5);
}

TEST(LogTicks, TicksPerDecade)
{
    struct Case {
        const char* name;
        float minVal, maxVal;
        int16_t nTicks;
        std::vector<double> values;  // tick values; the axis stores their logarithms
    };
    // 1..1000 spans 3 decades: three ticks per decade by default (1, 2, 5).
    const Case cases[] = {
        {"three decades default to 1-2-5", 1, 1000, 0, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}},
        {"one per decade requested", 1, 1000, 1, {1, 10, 100, 1000}},
        {"six decades default to one per decade", 1, 1e6f, 0, {1, 10, 100, 1e3, 1e4, 1e5, 1e6}},
        // 10 ends the first decade and starts the next, so it is listed twice.
        {"one decade defaults to ten", 1, 10, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotAxis axis;
        axis.LogScale = 1;
        axis.MinVal = c.minVal;
        axis.MaxVal = c.maxVal;
        axis.NTicks = c.nTicks;
        Plot2D::LogTicks(axis);
        ASSERT_EQ(axis.NTicks, static_cast<int>(c.values.size()) - 1);
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(axis.Ticks[i], std::log10(c.values[i]), 1e-6) << "tick " << i;
        EXPECT_NEAR(axis.LoEnd, std::log10(c.minVal), 1e-6);
        EXPECT_NEAR(axis.HiEnd, std::log10(c.maxVal), 1e-6);
    }
}

TEST(LogTicks, DegenerateRangesAreWidened)
{
    PlotAxis none;
    none.LogScale = 1;
    Plot2D::LogTicks(none);  // 0..0 becomes 0.1..1
    EXPECT_FLOAT_EQ(none.MinVal, 0.1f);
    EXPECT_FLOAT_EQ(none.MaxVal, 1);

    PlotAxis single;
    single.LogScale = 1;
    single.MinVal = 10;
    single.MaxVal = 10;
    Plot2D::LogTicks(single);  // halved and doubled
    EXPECT_FLOAT_EQ(single.MinVal, 5);
    EXPECT_FLOAT_EQ(single.MaxVal, 20);

    PlotAxis fromZero;
    fromZero.LogScale = 1;
    fromZero.MaxVal = 100;
    Plot2D::LogTicks(fromZero);  // no logarithm of 0: one decade below the top
    EXPECT_FLOAT_EQ(fromZero.MinVal, 10);
    EXPECT_TRUE(std::isfinite(fromZero.LoEnd));
    EXPECT_GE(fromZero.NTicks, 0);
}

// A descriptor laid out by hand: plot area 1000 wide from x = 200, 500 high up from
// y = 800, data 0..50 by 0..10.
PlotDesc HandDesc()
{
    PlotDesc d;
    d.OrgX = 200;
    d.OrgY = 800;
    d.PlotW = 1000;
    d.PlotH = 500;
    d.XAxis.LoEnd = 0;
    d.XAxis.HiEnd = 50;
    d.YAxis.LoEnd = 0;
    d.YAxis.HiEnd = 10;
    return d;
}

TEST(MapPoint, CornersAndClamp)
{
    const PlotDesc d = HandDesc();
    struct Case {
        const char* name;
        double x, y;
        int px, py;
    };
    // 20 surface units per x unit, 50 per y unit.
    const Case cases[] = {
        {"low ends at the origin", 0, 0, 200, 800},
        {"high ends at the far corner", 50, 10, 1200, 300},
        {"inside", 10, 2, 400, 700},
        {"far right and low clamped", 1e6, -1e6, 32000, 32000},
        {"far left and high clamped", -1e6, 1e6, -32000, -32000},
        {"exactly at the limit", 1590, -630, 32000, 32000},
        {"NaN parked off the surface", std::nan(""), std::nan(""), 32000, 32000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point16 pt;
        Plot2D::MapPoint(c.x, c.y, pt, d);
        EXPECT_EQ(pt.x, c.px);
        EXPECT_EQ(pt.y, c.py);
    }
}

TEST(MapPoint, HalvesRoundToEven)
{
    PlotDesc d = HandDesc();
    d.OrgX = 0;
    d.PlotW = 50;  // one surface unit per data unit
    Point16 pt;
    Plot2D::MapPoint(2.5, 0, pt, d);
    EXPECT_EQ(pt.x, 2);
    Plot2D::MapPoint(3.5, 0, pt, d);
    EXPECT_EQ(pt.x, 4);
    Plot2D::MapPoint(2.6, 0, pt, d);
    EXPECT_EQ(pt.x, 3);
}

TEST(MapPoint, LogarithmicAxis)
{
    PlotDesc d = HandDesc();
    d.XAxis.LogScale = 1;
    d.XAxis.LoEnd = 0;  // 1 .. 100
    d.XAxis.HiEnd = 2;
    Point16 pt;
    Plot2D::MapPoint(10, 0, pt, d);  // one decade of two: half way
    EXPECT_EQ(pt.x, 700);
    Plot2D::MapPoint(100, 0, pt, d);
    EXPECT_EQ(pt.x, 1200);
}

TEST(PlotColours, FollowsBackground)
{
    const PlotStyle dark = Plot2D::PlotColours(0);
    EXPECT_EQ(dark.Back, 0x000000);
    EXPECT_EQ(dark.Fore, 0xFFFF00);
    EXPECT_FALSE(dark.Kilo);
    const PlotStyle light = Plot2D::PlotColours(1, true);
    EXPECT_EQ(light.Back, 0xFFFFFF);
    EXPECT_EQ(light.Fore, 0x000000);
    EXPECT_TRUE(light.Kilo);
}

}  // namespace
