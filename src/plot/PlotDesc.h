// Descriptors of one chart and of one of its axes. The caller fills the titles, the
// style and, per axis, LogScale, NTicks, AxisTitle, MinVal and MaxVal; DrawFrame fills
// the rest.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plot/Surface.h"

// Colours of a chart and the form of its vertical labels.
struct PlotStyle {
    Colour Back = RgbColour(0, 0, 0);
    Colour Fore = RgbColour(255, 255, 0);
    bool Kilo = false;  // vertical labels with one decimal (a power graph in kW)
};

struct PlotAxis {
    int16_t LogScale = 0;            // 0 linear, otherwise decimal logarithmic
    int16_t NTicks = 0;              // in: requested intervals; out: index of the last tick
    std::array<float, 31> Ticks{};   // tick values (log10 of them on a log axis)
    float TickStep = 0;
    std::string AxisTitle;
    float MinVal = 0;
    float MaxVal = 0;
    float LoEnd = 0;
    float HiEnd = 0;
};

struct PlotDesc {
    PlotStyle Style;
    std::string Title1;
    std::string Title2;
    std::string Title3;
    PlotAxis XAxis;
    PlotAxis YAxis;
    int16_t OrgX = 0;
    int16_t OrgY = 0;
    int16_t PlotH = 0;
    int16_t PlotW = 0;
};

// A point in surface units, as MapPoint delivers it.
struct Point16 {
    int16_t x = 0;
    int16_t y = 0;
};
