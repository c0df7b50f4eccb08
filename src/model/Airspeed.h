// The power train in flight: the motor-propeller balance of the current configuration at
// airspeeds from 0 to the speed where the propeller's thrust reaches zero, full throttle,
// cold and after the motor-on time. The propeller's load follows its advance curve
// (catalog/AdvanceCurve.h) through the state's Airspeed, so the balance at each speed is
// the main window's own solver; at airspeed 0 it is the main window's operating point.
//
// Runs on a state the caller owns and may spoil: a copy of the main window's (it rewrites
// TmpProp, the operating point and AirCurve, and leaves Airspeed at 0). Allocates nothing.
#pragma once

#include <array>

#include "model/CalcState.h"

namespace MotoComp {

constexpr int kAirspeedSteps = 40;                 // equal intervals from 0 to the top speed
constexpr double kNewtonPerGramForce = 9.80665e-3;  // standard gravity: newtons per gram-force

struct AirspeedPoint {
    double airspeed = 0;     // m/s
    double thrust = 0;       // gf; below 0 the propeller brakes
    double current = 0;      // A, the motor current as the main window shows it
    double propRpm = 0;
    double propEff = 0;      // airspeed x thrust / power the propeller absorbs; 0 when braking
    double overallEff = 0;   // airspeed x thrust / power drawn (current x source voltage)
    double outputPower = 0;  // W at the motor shaft
    bool valid = false;      // false: no finite balance at this speed, every number above 0
};

// One motor temperature over the common speed grid.
struct AirspeedRun {
    std::array<AirspeedPoint, kAirspeedSteps + 1> points{};
    double pitchSpeed = 0;       // m/s where the propeller advances one pitch per turn
    double zeroThrustSpeed = 0;  // m/s where the thrust reaches zero
};

struct AirspeedCurve {
    // False when there is nothing to draw: the no-load propeller, a propeller without
    // diameter, or no finite static point. Every number is then 0.
    bool valid = false;
    // The heated run exists when the motor-on time is above 0 (the main window's heated
    // point is then not its cold one).
    bool heated = false;
    double minutes = 0;  // the motor-on time of the heated run
    // Both runs share the grid from 0 to the cold zero-thrust speed, the higher of the two:
    // the heated motor turns slower, its thrust ends a little earlier and then goes negative.
    AirspeedRun cold;
    AirspeedRun hot;
};

// The run read at airspeed v (m/s), linear between its points; not valid outside the
// grid or next to a point without a finite balance.
AirspeedPoint AirspeedAt(const AirspeedRun& run, double v);

// The curve of s.CurProp on the configuration in s (started and recalculated).
AirspeedCurve SolveAirspeedCurve(CalcState& s);

}  // namespace MotoComp
