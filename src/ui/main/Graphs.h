// The two performance graphs of the main window, drawn against the motor current on any
// Surface (the pictures EtaI_Pict and Wpict in the window, a recording surface in tests).
//
// Graph_Eta_I runs the efficiency sweep and draws each sample as the sweep computes it:
// frame, brief-run dots, the red curve after the motor-on time, then the magenta speed
// ratio. The lower graphs draw from the sweep it leaves behind, so Graph_Lower always
// follows Graph_Eta_I. Marker shapes are moved separately by PlaceMarkers (UpDateProp).
#pragma once

#include <functional>
#include <string>

#include "model/Snapshot.h"
#include "plot/PlotDesc.h"
#include "plot/Surface.h"

namespace Graphs {

// The two charts of the main window, as their last frames laid them out.
struct Charts {
    PlotDesc EtaPlot;
    PlotDesc LowerPlot;
    // Set by the power graph (kW) and cleared by the efficiency graph; the speed and
    // temperature graphs keep whatever the last of those left.
    bool Kilo = false;
};
extern Charts Plots;

constexpr Colour kRed = RgbColour(255, 0, 0);
constexpr Colour kGreen = RgbColour(0, 255, 0);
constexpr Colour kMagenta = RgbColour(255, 0, 255);
constexpr Colour kCyan = RgbColour(0, 255, 255);
constexpr Colour kBlack = RgbColour(0, 0, 0);

// Design-time texts and sizes of the pictures and markers (twips).
inline constexpr const char* kEtaPictToolTip = "Blue dot for very short time motor ON";
inline constexpr const char* kWpictToolTip = "Green curve is Power In";
inline constexpr int kPictWidth = 5415;
inline constexpr int kEtaPictHeight = 4695;
inline constexpr int kWpictHeight = 2655;
inline constexpr int kMarkSize = 120;
inline constexpr Colour kMark0Border = kCyan;  // P_Mark0, motor on only briefly
inline constexpr Colour kMarkBorder = kRed;    // P_Mark and W_mark

inline constexpr const char* kSpeedRatioCaption = "rpm / rpmo (%)";

// Colour of the brief-run efficiency dots: cyan on black, black on white.
Colour BriefRunColour();

// The efficiency graph, with the efficiency sweep it draws from.
void Graph_Eta_I(Surface& EtaI_Pict);

// A kept setup's heated efficiency curve, faint and dotted, over the efficiency graph
// drawn last; a null a draws nothing.
void Graph_KeptEta(Surface& EtaI_Pict, const MotoComp::SetupSnapshot* a);

// The lower graph chosen by LowerGraph ("PowerIO", "Temp", "rpm"); any other value
// leaves the picture as it is.
void Graph_Lower(Surface& Wpict);
void Graph_W_I(Surface& Wpict);
void Graph_TdegC_I(Surface& Wpict);
void Graph_rpm_I(Surface& Wpict);

// Option 0 power, 1 speed, 2 temperature; then the lower graph and UpDateProp, which
// places the markers again.
void LowerOption_Click(int index, Surface& Wpict, const std::function<void()>& UpDateProp);
// The option of a LowerGraph value; -1 for a value no option stands for.
int LowerOptionIndex(const std::string& graph);

// Centres a 120-twip marker on the data point (x, y) of the graph desc.
void PlaceMarkers(Shape& shape, const PlotDesc& desc, double x, double y);

}  // namespace Graphs
