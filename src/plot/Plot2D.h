// The plot engine: clears a surface in the plot colours, chooses the ticks of both
// axes, lays the plot area out inside the surface, draws the grid with its labels and
// the axis titles, and maps data points to surface coordinates for the callers'
// curves and markers. It keeps nothing: colours and the label form come with the
// caller's PlotDesc (its Style).
//
// Distances are in the surface's scale units; the constants (4, 5, 20, 50) suit
// twips. Call DrawFrame before MapPoint whenever the ranges or the surface changed,
// and set NTicks and the ranges again before each DrawFrame (it overwrites them).
#pragma once

#include "plot/PlotDesc.h"
#include "plot/Surface.h"

namespace Plot2D {

constexpr Colour kBlack = RgbColour(0, 0, 0);
constexpr Colour kWhite = RgbColour(255, 255, 255);
constexpr Colour kYellow = RgbColour(255, 255, 0);
constexpr Colour kGreen = RgbColour(0, 255, 0);

// Surface coordinates MapPoint never leaves, so that they fit 16 bits.
constexpr double kCoordLimit = 32000.0;

// The chart colours of a background choice: 0 black and yellow, else white and black.
PlotStyle PlotColours(int background, bool kilo = false);

// Clears the surface and draws the frame of desc, filling its derived fields.
void DrawFrame(Surface& surface, PlotDesc& desc);

// Surface point of the data point (x, y) in the layout of desc's last DrawFrame.
void MapPoint(double x, double y, Point16& pt, const PlotDesc& desc);

// Inner steps of DrawFrame.
void LinearTicks(PlotAxis& axis);
void LogTicks(PlotAxis& axis);
// x rounded to 1, 2, 5 or 10 times a power of ten (nearest in logarithmic distance).
double NiceNumber(double x);
// The end of a linear axis from 0 that shows values up to top in about `intervals`
// steps: top rounded up to a whole step of a round size, 1 when top is not a positive
// finite number. Graphs redrawn as their values drift keep the same axis.
double RoundAxisTop(double top, int intervals);
// Decimal logarithm of |x|.
double Log10(double x);
void PlotLayout(Surface& surface, PlotDesc& desc);
void XGrid(Surface& surface, const PlotDesc& desc, int style);
void YGrid(Surface& surface, const PlotDesc& desc, int style);

}  // namespace Plot2D
