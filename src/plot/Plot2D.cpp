/*
 * Chooses the ticks of both axes, lays the plot area out on a Surface, draws the grid, labels and
 * titles, and maps data points to 16-bit surface coordinates. DrawFrame drives it in a fixed
 * order. It clears the surface, then runs LinearTicks or LogTicks per axis, which fill Ticks,
 * NTicks, LoEnd and HiEnd. PlotLayout then sets OrgX, OrgY, PlotW and PlotH from the text size and
 * the last x tick. Last come the titles and both grids, which place each line through MapPoint.
 * Text is positioned by moving the current point with a point in the back colour and then
 * printing, and nothing is kept outside the PlotDesc.
 */
#include "plot/Plot2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "format/Formats.h"

namespace Plot2D {
namespace {

// Every loop that stores a tick stops at this count, so Ticks is never written past its end.
constexpr int kMaxTicks = 31;  // size of PlotAxis::Ticks
// LinearTicks doubles the step until the range holds no more than this many steps.
constexpr int kMaxIntervals = 29;
// Used when the caller asks for no intervals (NTicks 0 or less) or the chosen step is not a
// positive finite number.
constexpr int kDefaultIntervals = 8;
// A larger request is cut down to this number of intervals.
constexpr int kMostIntervals = 30;
// Admits an axis end that is a multiple of the step despite single rounding.
constexpr double kEndSlack = 1.0000002;

// Rounds to the nearest integer, halves to even (the default rounding mode).
double RoundEven(double v) { return std::nearbyint(v); }

// Clamps to plus or minus kCoordLimit and rounds halves to even, so 2.5 gives 2 and 3.5 gives 4;
// an infinity lands on the limit of its sign.
int16_t ToCoord(double v)
{
    // NaN has no place on the surface: park it off the visible area like any far point.
    if (std::isnan(v) || v > kCoordLimit) return static_cast<int16_t>(kCoordLimit);
    if (v < -kCoordLimit) return static_cast<int16_t>(-kCoordLimit);
    return static_cast<int16_t>(RoundEven(v));
}

// Line style and label rule shared by both grids. v is the tick as stored (its
// logarithm on a log axis) and comes back as the value to label.
bool TickStyle(Surface& surface, const PlotAxis& axis, int i, int style, double& v)
{
    // On a linear axis every tick is labelled, and the zero line is drawn solid unless the grid is
    // meant to be invisible.
    if (axis.LogScale == 0) {
        surface.SetDrawStyle(v == 0 && style != kDrawTransparent ? kDrawSolid : style);
        return true;
    }
    // f is the fractional part of the tick's logarithm: 0 at an exact power of ten, so decades and
    // both ends of the axis get a solid, labelled line.
    const double f = v - std::floor(v);
    bool label;
    if ((f == 0 || i == 0 || i == axis.NTicks) && style != kDrawTransparent) {
        surface.SetDrawStyle(kDrawSolid);
        label = true;
    } else {
        surface.SetDrawStyle(style);
        // Only the 2 and 5 times a power of ten between the decades get a label.
        label = (f > 0.698 && f < 0.7) || (f > 0.3 && f < 0.302);
    }
    // The tick goes back from its logarithm to the data value, which both the label and MapPoint
    // (which takes the logarithm again) expect.
    v = std::pow(10.0, v);
    return label;
}

// LoEnd and HiEnd hold logarithms on a log axis; this returns a data value so that it can go
// through MapPoint like any point.
double AxisEnd(const PlotAxis& axis, float end)
{
    return axis.LogScale == 0 ? end : std::pow(10.0, static_cast<double>(end));
}

}  // namespace

PlotStyle PlotColours(int background, bool kilo)
{
    PlotStyle style;
    style.Back = background == 0 ? kBlack : kWhite;
    style.Fore = background == 0 ? kYellow : kBlack;
    style.Kilo = kilo;
    return style;
}

// x = 0 gives minus infinity.
double Log10(double x) { return std::log(std::fabs(x)) / std::log(10.0); }

// The thresholds are the logarithms of the geometric midpoints √2, √10 and √50, so each value goes
// to the nearest of 1, 2, 5 and 10 by ratio. For example, 0.03 has logarithm −1.523, so whole = −2
// and f = 0.477, giving 2 × 10⁻² = 0.02. A value of 7.5 has f = 0.875, giving 10, and −300 gives
// −200 because the sign is kept.
double NiceNumber(double x)
{
    if (x == 0 || !std::isfinite(x)) return x;
    const double L = Log10(x);
    const double whole = std::floor(L);
    const double f = L - whole;
    double m;
    if (f <= 0.1505149978)
        m = 1;
    else if (f <= 0.5)
        m = 2;
    else if (f <= 0.8494850022)
        m = 5;
    else
        m = 10;
    return (x < 0 ? -1.0 : 1.0) * m * std::pow(10.0, whole);
}

// For example, top 37 with 8 intervals gives a step of NiceNumber(4.625) = 5, and ceil(7.4) × 5 =
// 40. A top of 40 stays 40.
double RoundAxisTop(double top, int intervals)
{
    if (!(top > 0) || !std::isfinite(top) || intervals <= 0) return 1;
    const double step = NiceNumber(top / intervals);
    const double end = std::ceil(top / step) * step;
    // Falls back to top itself if the product overflowed or floating rounding left it below top.
    return std::isfinite(end) && end >= top ? end : top;
}

// For example, MinVal 0, MaxVal 37 and NTicks 8 give a step of 5 and ticks 0, 5, …, 35, with
// NTicks coming back as 7. The ends stay at 0 and 37: the axis is not widened to a whole step.
void LinearTicks(PlotAxis& axis)
{
    if (axis.MinVal > axis.MaxVal) std::swap(axis.MinVal, axis.MaxVal);
    const float lo = axis.MinVal;
    float hi = axis.MaxVal;
    float range = hi - lo;
    if (range == 0) {
        // A single value: show it at the low edge of a range of its own size (or of 1),
        // so that the step and the mapping stay finite.
        range = std::max(1.0f, std::fabs(lo));
        hi = lo + range;
    }

    // NTicks = −1 keeps the caller's TickStep, which is still checked just below.
    if (axis.NTicks != -1) {
        int k = axis.NTicks;
        if (k <= 0) k = kDefaultIntervals;
        if (k > kMostIntervals) k = kMostIntervals;
        axis.TickStep = static_cast<float>(NiceNumber(range / static_cast<float>(k)));
    }
    if (!(axis.TickStep > 0) || !std::isfinite(axis.TickStep))
        axis.TickStep = static_cast<float>(NiceNumber(range / static_cast<float>(kDefaultIntervals)));
    while (range / axis.TickStep > kMaxIntervals) axis.TickStep = 2 * axis.TickStep;

    int n = 0;
    // Negative ticks are stored from 0 downwards, and the positive ones follow from 0 upwards. So
    // the array is ordered by side, not by value, and its last entry is the highest tick when hi >
    // 0.
    if (lo < 0) {
        const double limit = kEndSlack * lo;
        for (int k = 0; n < kMaxTicks; ++k) {
            const float v = -static_cast<float>(k) * axis.TickStep;
            // Written as a negated test so that a NaN step also ends the loop.
            if (!(v >= limit)) break;
            if (v <= hi) axis.Ticks[n++] = v;
        }
    }
    // When lo > 0 this walks up from 0 and stores only the multiples of the step that lie at or
    // above lo.
    if (hi > 0) {
        const double limit = kEndSlack * hi;
        for (int k = 0; n < kMaxTicks; ++k) {
            const float v = static_cast<float>(k) * axis.TickStep;
            if (!(v <= limit)) break;
            if (v >= lo) axis.Ticks[n++] = v;
        }
    }
    // An index, not a count: −1 when no tick was stored, which makes the grid loops draw nothing.
    axis.NTicks = static_cast<int16_t>(n - 1);
    axis.LoEnd = lo;
    axis.HiEnd = hi;
}

// A zero high end becomes 1, and an equal pair is widened by a factor of 2 on each side. For
// example, 5 and 5 become 2.5 and 10, so the logarithms never span zero width.
void LogTicks(PlotAxis& axis)
{
    if (axis.MaxVal == 0) {
        axis.MaxVal = 1;
        if (axis.MinVal == 0) axis.MinVal = 0.1f;
    }
    if (axis.MinVal == axis.MaxVal) {
        axis.MinVal = axis.MinVal * 0.5f;
        axis.MaxVal = axis.MaxVal * 2;
    }
    // Zero has no logarithm: start such an axis one decade below its high end.
    if (axis.MinVal == 0) axis.MinVal = std::fabs(axis.MaxVal) * 0.1f;

    axis.LoEnd = static_cast<float>(Log10(axis.MinVal));
    axis.HiEnd = static_cast<float>(Log10(axis.MaxVal));
    // Whole decades spanned, rounded half to even: 1 to 1000 gives 3.
    const double decades = RoundEven(static_cast<double>(axis.HiEnd) - axis.LoEnd);

    // A request of 1, 3 or 10 ticks per decade is kept. Otherwise, more than 4 decades get 1 per
    // decade, 3 to 4 get 3, and fewer get 10.
    int perDecade = axis.NTicks;
    if (perDecade != 1 && perDecade != 3 && perDecade != 10) {
        if (decades > 4)
            perDecade = 1;
        else if (decades >= 3)
            perDecade = 3;
        else
            perDecade = 10;
    }
    axis.NTicks = static_cast<int16_t>(perDecade);

    static const int kOne[] = {1};
    static const int kThree[] = {1, 2, 5};
    static const int kTen[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const int* mult = perDecade == 1 ? kOne : perDecade == 3 ? kThree : kTen;

    // The factors move both limits outwards when the end logarithms are positive, so that a tick
    // on an end shifted by float rounding still passes.
    const double top = 1.001 * axis.HiEnd;
    const double bottom = 0.999 * axis.LoEnd;
    int n = 0;
    // For example, 1 to 1000 with 3 per decade stores 1, 2, 5, 10, 20, 50, 100, 200, 500 and 1000.
    // The next candidate, 2000, is above top and breaks the inner loop, so NTicks becomes 9.
    for (int d = 0; d <= decades && n < kMaxTicks; ++d) {
        const double base = std::pow(10.0, std::floor(axis.LoEnd) + d);
        for (int j = 0; j < perDecade && n < kMaxTicks; ++j) {
            const double t = Log10(mult[j] * base);
            if (t > top) break;
            // The product is at most zero only when t lies between bottom and top, whichever of
            // them is larger.
            if ((t - top) * (t - bottom) <= 0) axis.Ticks[n++] = static_cast<float>(t);
        }
    }
    axis.NTicks = static_cast<int16_t>(n - 1);
}

// Must run after the ticks are chosen (it reads the last x tick) and before anything is mapped. It
// also prints the titles at the current point, which Cls in DrawFrame has left at the top-left
// corner.
void PlotLayout(Surface& surface, PlotDesc& desc)
{
    const double a = RoundEven(surface.TextHeight("A"));
    const double w = RoundEven(surface.TextWidth("100"));
    desc.OrgX = ToCoord(w);  // room for three-digit vertical labels

    // b is the bottom margin, two text lines plus 5; t is the top margin, one line plus 50, with
    // another line added when there is a second title.
    const double b = 2 * a + 5;
    double t = a + 50;

    if (!desc.Title1.empty()) {
        surface.SetCurrentX((surface.ScaleWidth() - surface.TextWidth(desc.Title1)) * 0.5);
        surface.Print(desc.Title1);
    }
    // Print left the current point at x = 0 one line down, so the second title starts at the left
    // edge under the first.
    if (!desc.Title2.empty()) {
        t = t + a;
        surface.Print(desc.Title2);
    }
    if (!desc.Title3.empty()) {
        surface.SetCurrentY(surface.ScaleHeight() - b + a);
        surface.SetForeColor(kGreen);
        surface.Print(desc.Title3);
    }
    // Title3 switched the text colour to green; this restores the style's foreground for the
    // labels.
    surface.SetForeColor(desc.Style.Fore);

    // Half the last horizontal label sticks out right of the plot area.
    double half = 0;
    const PlotAxis& x = desc.XAxis;
    if (x.NTicks >= 0 && x.NTicks < kMaxTicks)
        half = RoundEven(surface.TextWidth(Formats::AxisFormat(x.Ticks[x.NTicks])) / 2);

    // For example, width 6000, OrgX 300 and half 150 give PlotW 5550. Height 4000 with a = 180 (t
    // = 230, b = 365) gives PlotH 3385 and OrgY 3635, which is the bottom edge of the plot area
    // since y grows downwards.
    desc.PlotW = ToCoord(surface.ScaleWidth() - desc.OrgX - half);
    desc.PlotH = ToCoord(surface.ScaleHeight() - t - b - 20);
    desc.OrgY = ToCoord(desc.PlotH + t + 20);
}

// Draws one vertical line per x tick, from the top to the bottom of the y range. The Line call
// leaves the current point at the bottom end, and the invisible PSetStep then moves it half the
// label width left and a fifth of a line down. TickStyle must run before MapPoint because it turns
// a log tick back into a value. The line is drawn even when the label is not.
void XGrid(Surface& surface, const PlotDesc& desc, int style)
{
    const PlotAxis& x = desc.XAxis;
    const PlotAxis& y = desc.YAxis;
    const double low = AxisEnd(y, y.LoEnd);
    const double high = AxisEnd(y, y.HiEnd);
    Point16 top, bottom;
    for (int i = 0; i <= x.NTicks && i < kMaxTicks; ++i) {
        double v = x.Ticks[i];
        const bool label = TickStyle(surface, x, i, style, v);
        const std::string s = Formats::AxisFormat(v);
        MapPoint(v, high, top, desc);
        MapPoint(v, low, bottom, desc);
        surface.Line(top.x, top.y, bottom.x, bottom.y, kGreen);
        // Centred under its line, just below the plot area.
        surface.PSetStep(-surface.TextWidth(s) / 2, surface.TextHeight("A") / 5, surface.BackColor());
        if (label) surface.Print(s);
    }
}

// Draws one horizontal line per y tick, from the right end to the left end, so the current point
// finishes at the plot's left edge. The label is then moved left by its full width and up half a
// line, ending flush against the edge.
void YGrid(Surface& surface, const PlotDesc& desc, int style)
{
    const PlotAxis& x = desc.XAxis;
    const PlotAxis& y = desc.YAxis;
    const double low = AxisEnd(x, x.LoEnd);
    const double high = AxisEnd(x, x.HiEnd);
    const double h2 = RoundEven(surface.TextHeight("0") / 2);
    Point16 right, left;
    for (int i = 0; i <= y.NTicks && i < kMaxTicks; ++i) {
        double v = y.Ticks[i];
        const bool label = TickStyle(surface, y, i, style, v);
        // "####" shows 0 as nothing: the bottom line carries no label.
        const std::string s =
            Formats::FormatDot(v, v == 0 || !desc.Style.Kilo ? "####" : "#0.0");
        MapPoint(high, v, right, desc);
        MapPoint(low, v, left, desc);
        surface.Line(right.x, right.y, left.x, left.y, kGreen);
        // Ends at the left edge, centred on its line.
        surface.PSetStep(-surface.TextWidth(s), -h2, surface.BackColor());
        if (label) surface.Print(s);
    }
}

// The order matters. The colours and Cls come first, so the fill uses the new back colour and the
// titles start at the origin. The ticks come before PlotLayout, which reads them, and PlotLayout
// comes before the titles and grids, which use its origin and size. MarkBackground comes last, so
// that only the frame is marked.
void DrawFrame(Surface& surface, PlotDesc& desc)
{
    surface.SetBackColor(desc.Style.Back);
    surface.SetForeColor(desc.Style.Fore);
    surface.Cls();

    const double h = RoundEven(surface.TextHeight("A") + 2);

    if (desc.XAxis.LogScale == 0)
        LinearTicks(desc.XAxis);
    else
        LogTicks(desc.XAxis);
    if (desc.YAxis.LogScale == 0)
        LinearTicks(desc.YAxis);
    else
        LogTicks(desc.YAxis);

    PlotLayout(surface, desc);

    const std::string& xTitle = desc.XAxis.AxisTitle;
    // Bottom right, 20 units in from the right edge and one line plus 2 up from the bottom. It
    // uses a point in the back colour, so only the pen moves.
    surface.PSet(surface.ScaleWidth() - surface.TextWidth(xTitle) - 20, surface.ScaleHeight() - h,
                 surface.BackColor());
    surface.Print(xTitle);

    // Near the left edge, one and a half lines above the top of the plot area (OrgY − PlotH).
    surface.PSet(4, desc.OrgY - desc.PlotH - 1.5 * h, surface.BackColor());
    surface.Print(desc.YAxis.AxisTitle);

    XGrid(surface, desc, kDrawDot);
    YGrid(surface, desc, kDrawDot);
    surface.MarkBackground();
}

// For example, with x from 0 to 40 over PlotW 4000 and OrgX 300, x = 10 maps to 100 × 10 + 300 =
// 1300. With y from 0 to 100 over PlotH 2000 and OrgY 2500, y = 50 maps to 2500 − 1000 = 1500. A
// log axis takes Log10 of the data value first.
void MapPoint(double x, double y, Point16& pt, const PlotDesc& desc)
{
    const PlotAxis& xa = desc.XAxis;
    const PlotAxis& ya = desc.YAxis;
    const float sx = static_cast<float>(desc.PlotW) / (xa.HiEnd - xa.LoEnd);
    const float sy = static_cast<float>(desc.PlotH) / (ya.HiEnd - ya.LoEnd);
    const double xv = xa.LogScale == 0 ? x : Log10(x);
    const double yv = ya.LogScale == 0 ? y : Log10(y);
    const double px = sx * (xv - xa.LoEnd) + desc.OrgX;
    // y is subtracted because surface y grows downwards while data values grow upwards.
    const double py = desc.OrgY - sy * (yv - ya.LoEnd);
    pt.x = ToCoord(px);
    pt.y = ToCoord(py);
}

}  // namespace Plot2D
