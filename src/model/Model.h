// The performance model: plain operations over a calculation state passed to them (the
// main window's is `State`; a worker or a test holds its own). None of them touches a
// window or a global. The solver and the sweep run hundreds of times per user action and
// allocate nothing.
#pragma once

#include <cstdint>
#include <string>

#include "catalog/Records.h"
#include "model/CalcState.h"

namespace MotoComp {

// Model constants with their meaning.
constexpr double kPowerConst = 2.52e-7;     // W from metres, rpm and kg/m^3
constexpr double kThrustConst = 0.00302;    // gf from the same units
constexpr double kTorqueConst = 9549.3;     // mN.m per (W / rpm) = 60000 / (2 pi)
constexpr double kThrustPitchLimit = 0.6;   // pitch counted for thrust, times the diameter
constexpr double kNoLoadPitch = 0.0001;     // m: the pitch a typed 0 stands for; thinner is 0
constexpr double kZeroMotorOnTime = 0.01;   // min: the motor-on time a typed 0 stands for
constexpr double kN100WDensity = 1.2341;    // kg/m^3, air at 0 m and 20 degC
constexpr double kN100WPower = 100.0;       // W
constexpr double kCopperCoeff = 0.004;      // resistance rise per degC
constexpr double kCatalogueEscCurrent = 0.02;  // A, ESC own current in catalogue no-load data
constexpr double kIoGrowthPerDoubling = 1.6;   // no-load current growth when the voltage doubles
constexpr int kSolverPassLimit = 1000;
constexpr double kSolverTolerance = 1.0 / 2000.0;

// Start-up values of the state (units, source/ESC, gearbox, propellers, air, options).
void InitState(CalcState& s);

// Air density in kg/m^3 at altitude z (m) and temperature t (degC).
double AirDensityAt(double z, double t);

struct PropLoadResult {
    double power = 0;       // W absorbed
    double torque = 0;      // mN.m
    double pitchSpeed = 0;  // m/s
    double thrust = 0;      // gf
};
// Load of a propeller at speed n (rpm) in the state's air (AirD, FactorPin). The callers
// that keep the absorbed power store it in Pprop themselves.
PropLoadResult PropLoad(const CalcState& s, const PropRecord& p, double n);
PropLoadResult PropLoad(const CalcState& s, double Kpower, double K2, double Ppitch, double Pdiam,
                        double n, double Nbl);

// The same load in flight at the state's Airspeed: power and torque times the curve's
// PowerRatio, thrust times its ThrustRatio, at J = Airspeed / (n / 60 * |Pdiam|). At
// Airspeed 0 (or n <= 0) it is PropLoad itself. The solver's every load goes through here.
PropLoadResult PropLoadInFlight(const CalcState& s, const PropRecord& p, double n);

// Speed (rpm) at which the propeller absorbs 100 W in air of 1.2341 kg/m^3.
double PropN100W(const CalcState& s, const PropRecord& prop);

// RiESC = 0.5 / ImaxESC + 0.002.
void RiESCFromImax(CalcState& s);

// Completes the second no-load point of CurMotor when missing, then sets IoV.
void IoAtVbat(CalcState& s);

struct MotorPoint {
    double Pin = 0;    // W
    double Pout = 0;   // W
    double speed = 0;  // motor rpm
};
// Source, ESC and motor at current I (A), cold when t = 0, else after t minutes.
MotorPoint MotorAtCurrent(CalcState& s, double I, double t);

// Source and ESC at motor current I: the ESC output voltage, its switching drop and the
// power the motor draws. The solver and the loss budget share it.
struct EscChain {
    double vesc = 0;   // V at the motor terminals
    double vdrop = 0;  // V lost in the ESC's switching
    double pin = 0;    // W into the motor
};
EscChain SourceAndEsc(const CalcState& s, double I);
// Back EMF of the motor at current I with loop resistance rtot and switching drop vdrop.
double BackEmf(const CalcState& s, double vesc, double I, double rtot, double vdrop);

struct Solution {
    double motorSpeed = 0;  // rpm of the rotor
    double efficiency = 0;  // Pout / Pin
    int passes = 0;         // relaxation passes used (0 when the bracketing search answered)
    bool finite = true;     // false: the inputs admit no finite point; results were zeroed
};
// Operating point of s.TmpProp, cold when t = 0, else after t minutes.
Solution SolveOperatingPoint(CalcState& s, double t);

// Resistance of CurMotor at temperature T (degC).
double RppAtTemp(const CalcState& s, double T);
// Copper temperature after t minutes at a motor loss (W).
double CopperTemp(const CalcState& s, double loss, double t);
double TempCF(double celsius);

struct PeakEff {
    double I_etamax = 0;  // A
    double I_Pmax = 0;    // A
    double etamax = 0;    // fraction
    double Pmax = 0;      // W, the most the motor gives
};
// Closed-form peak efficiency of V, R, Io with a built-in gearbox's efficiency; all zero
// when V or R is not positive.
PeakEff PeakEffOf(double V, double R, double Io, double motGBeff);
// The same for the state's motor; also sets Pmax.
PeakEff PeakEffTheory(CalcState& s, double V, double R, double Io);

// Told about each sample as the sweep computes it, so a graph can draw as it goes.
class SweepObserver {
public:
    virtual ~SweepObserver() = default;
    // Cold pass sample i at current I with efficiency eta (gearboxes included).
    virtual void ColdSample(int i, double I, double eta) = 0;
    // Hot pass sample i at current I; SweepEta(i) and SweepFirst are already written.
    // Not called for the sample that ends the pass.
    virtual void HotSample(int i, double I, double prevEta) = 0;
};
// The current range of the efficiency sweep and of both graphs: the current of maximum
// power, or three times the motor's Imax when that is less.
float GraphCurrentRange(const CalcState& s);

// The sampled efficiency curve: ImaxGraph, SweepFirst, SweepEnd, the Sweep arrays and
// the peak figures. observer may be null.
void EfficiencySweep(CalcState& s, SweepObserver* observer = nullptr);

// Motor index: (9549.3 / Kv)^2 / (Rpp * We), the torque constant squared over resistance,
// per gram ("Km / weight").
double MotorIndexFigure(const MotorRecord& motor);

// Rating of the operating point against the hot peak, for the label `Efficiency`.
struct RatioDisplay {
    double ratio = 0;        // %
    uint32_t rgb = 0;        // 0xRRGGBB
    std::string caption;
};
// decimalSep: the system's decimal separator, which this caption keeps.
RatioDisplay DisplayRatioEtamax(const CalcState& s, char decimalSep = '.');

}  // namespace MotoComp
