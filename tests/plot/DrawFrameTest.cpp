// The frame the plot engine draws: layout, grid, labels, titles and colours, checked on
// a recording surface whose text metric is fixed (90 units a character, 195 a line).
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "format/Formats.h"
#include "model/CalcState.h"
#include "plot/Plot2D.h"
#include "plot/RecordingSurface.h"

namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kYellow = 0xFFFF00;
constexpr Colour kGreen = 0x00FF00;

void SetAxis(PlotAxis& a, float minVal, float maxVal, int16_t nTicks, const std::string& title = "")
{
    a.MinVal = minVal;
    a.MaxVal = maxVal;
    a.NTicks = nTicks;
    a.AxisTitle = title;
}

// The efficiency graph's descriptor on its 5415 x 4695 picture.
PlotDesc EtaDesc()
{
    PlotDesc d;
    SetAxis(d.XAxis, 0, 43.209f, 5, "current (A) ");
    SetAxis(d.YAxis, 0, 100, 5, "Eta %                  M");
    return d;
}

class DrawFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetState();
    }
};

// Layout with the fixed metric: a = 195, OrgX = TextWidth("100") = 270, bottom margin
// 2a + 5 = 395, top margin a + 50 = 245, half of the label "40" = 90;
// PlotW = 5415 - 270 - 90 = 5055, PlotH = 4695 - 245 - 395 - 20 = 4035,
// OrgY = 4035 + 245 + 20 = 4300.
TEST_F(DrawFrameTest, LayoutOfTheEfficiencyFrame)
{
    RecordingSurface s;
    PlotDesc d = EtaDesc();
    Plot2D::DrawFrame(s, d);
    EXPECT_EQ(d.OrgX, 270);
    EXPECT_EQ(d.PlotW, 5055);
    EXPECT_EQ(d.PlotH, 4035);
    EXPECT_EQ(d.OrgY, 4300);
    // NTicks now holds the last tick index.
    EXPECT_EQ(d.XAxis.NTicks, 4);
    EXPECT_EQ(d.YAxis.NTicks, 5);

    // The corners of the plot area.
    Point16 pt;
    Plot2D::MapPoint(d.XAxis.LoEnd, d.YAxis.LoEnd, pt, d);
    EXPECT_EQ(pt.x, d.OrgX);
    EXPECT_EQ(pt.y, d.OrgY);
    Plot2D::MapPoint(d.XAxis.HiEnd, d.YAxis.HiEnd, pt, d);
    EXPECT_EQ(pt.x, d.OrgX + d.PlotW);
    EXPECT_EQ(pt.y, d.OrgY - d.PlotH);
}

TEST_F(DrawFrameTest, StartsByClearingInThePlotColours)
{
    RecordingSurface s;
    PlotDesc d = EtaDesc();
    Plot2D::DrawFrame(s, d);
    ASSERT_GE(s.ops.size(), 3u);
    EXPECT_EQ(s.ops[0].kind, SurfaceOp::BackColor);
    EXPECT_EQ(s.ops[0].colour, kBlack);
    EXPECT_EQ(s.ops[1].kind, SurfaceOp::ForeColor);
    EXPECT_EQ(s.ops[1].colour, kYellow);
    EXPECT_EQ(s.ops[2].kind, SurfaceOp::Cls);
}

// h = TextHeight("A") + 2 = 197. The horizontal title (12 characters, 1080 wide) ends
// 20 short of the right edge on the last line: (5415 - 1080 - 20, 4695 - 197). The
// vertical title starts at x = 4, 1.5 h above the top of the plot area (265).
TEST_F(DrawFrameTest, AxisTitles)
{
    RecordingSurface s;
    PlotDesc d = EtaDesc();
    Plot2D::DrawFrame(s, d);
    const std::vector<SurfaceOp> prints = s.Prints();
    ASSERT_GE(prints.size(), 2u);
    EXPECT_EQ(prints[0].text, "current (A) ");
    EXPECT_DOUBLE_EQ(prints[0].x1, 4315);
    EXPECT_DOUBLE_EQ(prints[0].y1, 4498);
    EXPECT_EQ(prints[1].text, "Eta %                  M");
    EXPECT_DOUBLE_EQ(prints[1].x1, 4);
    EXPECT_DOUBLE_EQ(prints[1].y1, -30.5);
}

// Vertical lines at 270 + 5055 x / 43.209 (rounded), from the top of the plot area
// (265) to its bottom (4300); labels centred under them, 195 / 5 = 39 below.
TEST_F(DrawFrameTest, VerticalGridAndLabels)
{
    RecordingSurface s;
    PlotDesc d = EtaDesc();
    Plot2D::DrawFrame(s, d);
    struct Expected {
        double x;
        int style;
        std::string label;
    };
    const Expected expected[] = {
        {270, kDrawSolid, "0"}, {1440, kDrawDot, "10"}, {2610, kDrawDot, "20"},
        {3780, kDrawDot, "30"}, {4950, kDrawDot, "40"},
    };
    const std::vector<GridTick> ticks = GridTicks(s, true);
    ASSERT_EQ(ticks.size(), std::size(expected));
    for (size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(expected[i].label);
        const GridTick& t = ticks[i];
        EXPECT_DOUBLE_EQ(t.line.x1, expected[i].x);
        EXPECT_DOUBLE_EQ(t.line.y1, 265);
        EXPECT_DOUBLE_EQ(t.line.y2, 4300);
        EXPECT_EQ(t.line.colour, kGreen);
        EXPECT_EQ(t.line.style, expected[i].style);
        ASSERT_TRUE(t.labelled);
        EXPECT_EQ(t.label.text, expected[i].label);
        EXPECT_DOUBLE_EQ(t.label.x1, expected[i].x - 90.0 * expected[i].label.size() / 2);
        EXPECT_DOUBLE_EQ(t.label.y1, 4339);
        EXPECT_EQ(t.label.colour, kYellow);
    }
}

// Horizontal lines at 4300 - 40.35 v (rounded), from the right edge (5325) to the left
// edge (270); labels end at the left edge, raised by half a line (98, 97.5 to even).
TEST_F(DrawFrameTest, HorizontalGridAndLabels)
{
    RecordingSurface s;
    PlotDesc d = EtaDesc();
    Plot2D::DrawFrame(s, d);
    struct Expected {
        double y;
        int style;
        std::string label;
    };
    const Expected expected[] = {
        {4300, kDrawSolid, ""}, {3493, kDrawDot, "20"}, {2686, kDrawDot, "40"},
        {1879, kDrawDot, "60"}, {1072, kDrawDot, "80"},  {265, kDrawDot, "100"},
    };
    const std::vector<GridTick> ticks = GridTicks(s, false);
    ASSERT_EQ(ticks.size(), std::size(expected));
    for (size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(i);
        const GridTick& t = ticks[i];
        EXPECT_DOUBLE_EQ(t.line.y1, expected[i].y);
        EXPECT_DOUBLE_EQ(t.line.x1, 5325);
        EXPECT_DOUBLE_EQ(t.line.x2, 270);
        EXPECT_EQ(t.line.style, expected[i].style);
        ASSERT_TRUE(t.labelled);
        EXPECT_EQ(t.label.text, expected[i].label);
        EXPECT_DOUBLE_EQ(t.label.x1, 270 - 90.0 * expected[i].label.size());
        EXPECT_DOUBLE_EQ(t.label.y1, expected[i].y - 98);
    }
    // The last horizontal line (100) was dotted, and the style stays so.
    EXPECT_EQ(s.Style(), kDrawDot);
}

TEST_F(DrawFrameTest, ZeroLinesSolidWhenTheRangeStraddlesZero)
{
    RecordingSurface s;
    PlotDesc d = EtaDesc();
    SetAxis(d.YAxis, -3, 7, 5);
    Plot2D::DrawFrame(s, d);
    const std::vector<GridTick> ticks = GridTicks(s, false);
    const int styles[] = {kDrawSolid, kDrawDot, kDrawSolid, kDrawDot, kDrawDot, kDrawDot};  // 0 -2 0 2 4 6
    ASSERT_EQ(ticks.size(), std::size(styles));
    for (size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(ticks[i].line.style, styles[i]) << "tick " << i;
    EXPECT_EQ(ticks[1].label.text, "-2");
    EXPECT_EQ(s.Style(), kDrawDot);
}

TEST_F(DrawFrameTest, VerticalLabelRules)
{
    struct Case {
        const char* name;
        float maxVal;
        int16_t nTicks;
        int32_t kilo;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"W: whole numbers", 150, 3, 0, {"", "50", "100", "150"}},
        {"kW: one decimal", 0.5f, 5, 1, {"", "0.1", "0.2", "0.3", "0.4", "0.5"}},
        {"kW: 1 shows 1.0", 1, 5, 1, {"", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        {"left in kW by a power graph", 150, 3, 1, {"", "50.0", "100.0", "150.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s(5415, 2655);
        PlotDesc d = EtaDesc();
        d.Style.Kilo = c.kilo != 0;
        SetAxis(d.YAxis, 0, c.maxVal, c.nTicks);
        Plot2D::DrawFrame(s, d);
        const std::vector<GridTick> ticks = GridTicks(s, false);
        ASSERT_EQ(ticks.size(), c.labels.size());
        for (size_t i = 0; i < ticks.size(); ++i) {
            ASSERT_TRUE(ticks[i].labelled);
            EXPECT_EQ(ticks[i].label.text, c.labels[i]) << "tick " << i;
        }
    }
}

// Horizontal labels through AxisFormat: whole numbers and up to three decimals up to
// 999.999, engineering notation with one, two or three leading digits above.
TEST_F(DrawFrameTest, HorizontalLabelPatterns)
{
    const std::string kInteger = "##0;\\-##0";
    const std::string kDecimals = "##0.###;\\-##0.###";
    const std::string kEng1 = "0E+###;\\-0E+###";
    const std::string kEng2 = "00E+###;\\-00E+###";
    const std::string kEng3 = "000E+###;\\-000E+###";
    struct Case {
        const char* name;
        float minVal, maxVal, step;
        std::vector<std::string> patterns;  // one per tick
        std::vector<std::string> literal;   // expected text where the pattern leaves no doubt
    };
    const Case cases[] = {
        {"integers", 0, 40, 10, {kInteger, kInteger, kInteger, kInteger, kInteger}, {"0", "10", "20", "30", "40"}},
        {"decimals", 0, 7.5f, 2.5f, {kInteger, kDecimals, kInteger, kDecimals}, {"0", "2.5", "5", "7.5"}},
        {"negative integers", -4, 2, 2, {kInteger, kInteger, kInteger, kInteger, kInteger}, {"0", "-2", "-4", "0", "2"}},
        {"thousands", 0, 3000, 1500, {kInteger, kEng1, kEng1}, {}},
        {"ten thousands", 0, 30000, 15000, {kInteger, kEng2, kEng2}, {}},
        {"hundred thousands", 0, 300000, 150000, {kInteger, kEng3, kEng3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s;
        PlotDesc d = EtaDesc();
        SetAxis(d.XAxis, c.minVal, c.maxVal, -1);
        d.XAxis.TickStep = c.step;
        Plot2D::DrawFrame(s, d);
        const std::vector<GridTick> ticks = GridTicks(s, true);
        ASSERT_EQ(ticks.size(), c.patterns.size());
        for (size_t i = 0; i < ticks.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(ticks[i].labelled);
            EXPECT_EQ(ticks[i].label.text, Formats::Format(d.XAxis.Ticks[i], c.patterns[i]));
            if (!c.literal.empty()) {
                EXPECT_EQ(ticks[i].label.text, c.literal[i]);
            }
        }
    }
}

TEST(AxisFormat, FixedPatternUpTo999_999)
{
    // The largest value with a fixed pattern; the engine itself only labels nice ticks.
    EXPECT_EQ(Formats::AxisFormat(999.999), Formats::Format(999.999, "##0.###;\\-##0.###"));
    EXPECT_EQ(Formats::AxisFormat(1500), Formats::Format(1500, "0E+###;\\-0E+###"));
}

// Title1 is centred on the first line ((5415 - 360) / 2), Title2 follows on the next
// line and adds a line to the top margin (t = 195 + 50 + 195 = 440, so PlotH = 3840),
// Title3 is printed in green one line above the bottom margin (4695 - 395 + 195).
TEST_F(DrawFrameTest, Titles)
{
    RecordingSurface s;
    PlotDesc d = EtaDesc();
    d.Title1 = "Plot";
    d.Title2 = "sub";
    d.Title3 = "note";
    Plot2D::DrawFrame(s, d);
    const std::vector<SurfaceOp> prints = s.Prints();
    ASSERT_GE(prints.size(), 4u);
    EXPECT_EQ(prints[0].text, "Plot");
    EXPECT_DOUBLE_EQ(prints[0].x1, 2527.5);
    EXPECT_DOUBLE_EQ(prints[0].y1, 0);
    EXPECT_EQ(prints[1].text, "sub");
    EXPECT_DOUBLE_EQ(prints[1].x1, 0);
    EXPECT_DOUBLE_EQ(prints[1].y1, 195);
    EXPECT_EQ(prints[2].text, "note");
    EXPECT_DOUBLE_EQ(prints[2].y1, 4495);
    EXPECT_EQ(prints[2].colour, kGreen);
    EXPECT_EQ(prints[3].colour, kYellow);  // axis title: back to the plot colour
    EXPECT_EQ(d.PlotH, 3840);
    EXPECT_EQ(d.OrgY, 4300);
}

TEST_F(DrawFrameTest, ColoursOfBothBackgrounds)
{
    struct Case {
        int16_t background;
        Colour back, fore;
    };
    const Case cases[] = {{0, kBlack, kYellow}, {1, kWhite, kBlack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        RecordingSurface s;
        PlotDesc d = EtaDesc();
        d.Style = Plot2D::PlotColours(c.background);
        Plot2D::DrawFrame(s, d);
        EXPECT_EQ(s.BackColor(), c.back);
        const std::vector<SurfaceOp> cls = s.OfKind(SurfaceOp::Cls);
        ASSERT_EQ(cls.size(), 1u);
        EXPECT_EQ(cls[0].colour, c.back);
        for (const SurfaceOp& p : s.Prints()) {
            EXPECT_EQ(p.colour, c.fore) << p.text;
        }
        // Grid green on both; the points that only move the text position are invisible.
        for (const SurfaceOp& l : s.Lines()) {
            EXPECT_EQ(l.colour, kGreen);
        }
        for (const SurfaceOp& p : s.Points()) {
            EXPECT_EQ(p.colour, c.back);
        }
    }
}

}  // namespace
