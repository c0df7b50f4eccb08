// Display units. Internal units never change (m for propellers, mm for motor bodies, g,
// gf, mN.m, m/s, m, degC, W); a unit converts only at display and entry. The factors
// are the program's own fixed numbers (3.28083 ft per m, not 1 / 0.3048), and each unit
// keeps the direction it has always been applied in (ounces divide, feet multiply), so
// that displayed and stored values agree bit for bit with earlier releases.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Units {

enum class Quantity { Temperature, PropDim, MotorDim, Speed, Weight, Thrust, Torque, Altitude, Power };

struct Unit {
    const char* label;    // as stored in the settings and shown beside the value
    const char* caption;  // the preferences' option text
    double factor;
    bool divides;         // shown = internal / factor, else internal * factor
    double offset;        // added to the scaled value
};

// A quantity's units in the order of the preferences' option rows.
const std::vector<Unit>& UnitsOf(Quantity q);

// The labels a settings or project file may hold for the quantity.
bool Accepts(Quantity q, const std::string& label);

// Option row place of a label, -1 when the quantity has no such unit.
int IndexOf(Quantity q, const std::string& label);

// The unit a stored label stands for. Labels no option writes fall back as they always
// have: temperatures to Fahrenheit (anything but "C"), altitudes to feet (anything but
// "m"), propeller sizes to cm, motor sizes to inches, thrust to ozf; a weight, speed or
// torque under an unknown label is neither shown nor read.
const Unit* Find(Quantity q, const std::string& label);

double ToShown(const Unit& u, double internal);
double ToInternal(const Unit& u, double shown);

// Inches, whichever quantity: sizes rounded to whole and tenth inches.
bool IsInch(const Unit& u);

// Shown units per internal unit, as one multiplier (1 / factor for dividing units).
double Scale(const Unit& u);

// The boxes that show a quantity; their patterns differ per window.
enum class Box {
    AirTemp,       // main window and preferences: ambient temperature
    MotorTemp,     // main window: estimated motor temperature
    Altitude,      // main window and preferences
    MainPropDim,   // main window: propeller diameter and pitch
    CalcPropDim,   // propeller calculator: diameter and pitch
    Weight,        // main window and motor dimensions: motor weight
    MotorBody,     // motor dimensions: body diameter and length, shaft length
    MotorShaft,    // motor dimensions: shaft diameter
    Thrust,        // main window and propeller calculator
    Speed,         // main window and propeller calculator: pitch speed
    Torque,        // main window and propeller calculator
    PerfsThrust,   // more performances: thrust
    ThrustPerWatt, // more performances: thrust per watt drawn
};

// The text a box shows for an internal value under the stored label; nothing when the
// label names no unit of the box's quantity.
std::optional<std::string> Text(Box box, const std::string& label, double internal);

// The pattern a box uses for the value under the unit.
const char* PatternOf(Box box, const Unit& u, double internal);

// "g/W" or "ozf/W": thrust per watt under a thrust unit.
const char* PerWattLabel(const Unit& thrust);

// Power loading beside a weight unit: W/kg with grams, W/lb with ounces.
struct PerMass {
    const char* label;
    double grams;  // grams in one kg or lb
};
PerMass PowerLoadingUnit(const Unit& weight);

// Temperatures as a difference (an excess over a limit): the scale without the offset.
double TempDifferenceShown(const Unit& temperature, double kelvins);

// Tip-speed message: km/h and mph from m/s.
double KmhOf(double metresPerSecond);
double MphOf(double metresPerSecond);

// Propeller sizes of the catalogue's inch rows.
constexpr double kMetresPerInch = 0.0254;

}  // namespace Units
