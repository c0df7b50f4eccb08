// The figures of one power train with many propellers. Each figure is the one the main
// window shows when that propeller is the current one: the heated operating point after
// the motor-on time, the input power as the source's no-load voltage times the motor
// current, and the Flight limits and flight time at that point.
#pragma once

#include <string>
#include <vector>

#include "model/CalcState.h"

namespace MotoComp {

// The operating point of one propeller as the main window shows it.
struct ShownPoint {
    double Im = 0;          // A
    double Pin = 0;         // W, Im x Vbat
    double Pout = 0;        // W, motor output
    double efficiency = 0;  // fraction, motor Pout / Pin (the window's "Eff.")
    double Prpm = 0;        // propeller rpm
    double Thrust = 0;      // gf
    double Torque = 0;      // mN.m
    double Tmot = 0;        // degC after the motor-on time
    double gPerW = 0;       // gf per W of Pin
    double pitchSpeed = 0;  // m/s
};

// Solves p on s (its motor, source, ESC, gearbox and air) as the main window's level 3
// does. Overwrites s's operating point and TmpProp.
ShownPoint SolveShown(CalcState& s, const PropRecord& p);

struct SetupRow {
    bool generic = false;
    int place = 0;  // PropFiltered place, or GenericProps index 1..10
    std::string maker;
    std::string name;
    double diameter = 0;  // m
    double pitch = 0;     // m
    int blades = 0;
    ShownPoint point;
    bool withinLimits = false;  // none of the Flight limits (ESC, motor, battery, temperature) passed
    std::string limits;         // the passed limits' sentences, one per line
    std::string limitFlags;     // their short names: "ESC", "motor", "battery", "temp."
    double flightMinutes = 0;   // usable capacity at this propeller's battery current
};

// Every filtered library propeller, then the ten generic ones, on s: a scratch copy of a
// configuration after its recalculation (its generic sizes and filtered library in place).
std::vector<SetupRow> ComputeSetupTable(CalcState& s);
// The same into rows, reusing their storage.
void ComputeSetupTable(CalcState& s, std::vector<SetupRow>& rows);

}  // namespace MotoComp
