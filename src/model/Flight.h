// What the power train means for the model it flies: the limits the operating point
// passes, the battery's load and flight time, thrust for the weight, and the same figures
// at part throttle. Everything reads the operating point the main window shows (the
// heated one, after the flow's level 3); the part-throttle rows are solved on a private
// copy of the state, so the caller's state is never touched.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/CalcState.h"

namespace MotoComp {

// ---- Limits --------------------------------------------------------------------------

enum class LimitKind { Esc, Motor, Battery, Temperature };

struct LimitItem {
    LimitKind kind = LimitKind::Esc;
    bool applies = false;  // the limit exists (a battery source, a positive rating)
    bool passed = false;   // value above limit
    double value = 0;      // A or degC
    double limit = 0;      // A or degC
    double overPct = 0;    // (value / limit - 1) x 100; for temperatures on the Celsius scale
    std::string text;      // when passed: "ESC: 42.9 A over its 40 A (+7 %)", in the preferences' units
};

struct LimitReport {
    std::array<LimitItem, 4> items;  // in the order of LimitKind
    int worst = -1;                  // index of the passed limit with the largest excess
    bool CurrentPassed() const;      // ESC, motor or battery
    bool TemperaturePassed() const;
    // The worst limit's sentence, empty when all is within limits.
    std::string Sentence() const;
    // The passed limits' sentences, one per line, current or temperature ones.
    std::string CurrentTip() const;
    std::string TemperatureTip() const;
};

LimitReport CheckLimits(const CalcState& s);

// ---- Flight figures at the operating point -------------------------------------------

// A battery type is the source (not "To keep V" or "Auto", which run from a supply of
// the typed voltage): only then does the battery's capacity x C limit the current. The
// flight figures use the capacity whatever the source: the model flies on a battery.
bool OnBattery(const CalcState& s);

struct FlightFigures {
    double batteryA = 0;        // motor plus ESC own current
    double cLoad = 0;           // battery current over the capacity, in C
    double minutes = 0;         // usable capacity / battery current
    double thrustToWeight = 0;  // thrust (gf) over the all-up weight (g)
    double wattsPerGram = 0;    // input power shown over the all-up weight
};
FlightFigures FlightAt(const CalcState& s);

// Minutes the usable capacity lasts at a battery current (A); 0 when nothing flows.
double FlightMinutes(const FlightInputs& f, double batteryA);

// ---- Part throttle -------------------------------------------------------------------

struct ThrottlePoint {
    double batteryA = 0;  // throttle x motor current + ESC own current
    double motorA = 0;
    double pin = 0;       // W: the source's no-load voltage x throttle x motor current
    double pout = 0;      // W
    double eta = 0;       // the solver's efficiency, as the main window shows it
    double prpm = 0;      // propeller rpm
    double thrust = 0;    // gf
    double gPerW = 0;     // thrust over pin
    double tmot = 0;      // degC copper (ambient for the cold point)
    double minutes = 0;   // flight time at this throttle
};

struct ThrottleRow {
    double throttle = 0;  // fraction
    bool cruise = false;
    ThrottlePoint cold;
    ThrottlePoint hot;    // after the motor-on time: the point the main window shows
};

// Rows at 10 %, 20 %, ... 100 %, then the cruise row at s.Flight.CruisePct.
std::vector<ThrottleRow> ThrottleTable(const CalcState& s);

// The table's cells as shown, heated figures, the header row first: the one source of
// the table's form for the window, the text and the report.
std::vector<std::vector<std::string>> ThrottleTableCells(const std::vector<ThrottleRow>& rows, const CalcState& s);

// The table as tab-separated text (sep '\t') or CSV (sep ','), a header line first.
std::string ThrottleTableText(const std::vector<ThrottleRow>& rows, const CalcState& s, char sep);

}  // namespace MotoComp
