// The calculation state: every input, option and result of the calculator in one
// record, in fixed internal units (metres for propellers, mm for motor dimensions, g, V,
// A, ohm, W, rpm, gf, mN.m, degC, minutes, kg/m^3; efficiencies as fractions). The main
// window works on one instance, `State`; windows format what they show from it and store
// what is typed back into it. A worker thread or a test runs a configuration of its own
// on another instance: nothing in the core reaches for `State` by name.
//
// How the model is driven (model/Recalc.h holds the flow, the window applies it):
//   level 1, motor selection: copies Motors(i) into CurMotor, adapts source/ESC/gearbox,
//            then runs level 2;
//   level 2, Change_Motor_Source: GBratioTot, PeakEffTheory, EfficiencySweep (+ graph),
//            generic and library propeller preselection (one SolveOperatingPoint per
//            propeller), the change policy, then level 3, then the settings file;
//   level 3, UpDateProp: SolveOperatingPoint of CurProp cold and after TimeMotOn,
//            markers, temperature warning, rating label, displays.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "catalog/AdvanceCurve.h"
#include "catalog/Records.h"

// A value that holds either a number or the formatted text of a number (Vbat, GBratio,
// GBeff after an entry). Calculations always use the numeric value; files store the
// form it holds.
class NumText {
public:
    NumText() = default;
    NumText(double v) { SetNumber(v); }  // NOLINT: assignment from a number is the common case
    void SetNumber(double v) { num_ = v; isText_ = false; text_.clear(); }
    // Keeps the text and caches its numeric reading.
    void SetText(const std::string& text);
    double Value() const { return num_; }
    operator double() const { return num_; }  // NOLINT: every calculation reads the number
    bool IsText() const { return isText_; }
    const std::string& Text() const { return text_; }

private:
    double num_ = 0;
    bool isText_ = false;
    std::string text_;
};

constexpr int kSweepLast = 200;      // last sample index of the efficiency sweep

// The model aircraft the power train flies: its battery and weight, for the flight
// figures and the part-throttle table.
struct FlightInputs {
    double CapacityMah = 2200;  // mAh
    double CRating = 25;        // continuous discharge, times the capacity
    double UsablePct = 85;      // share of the capacity flown before landing, %
    double WeightG = 1000;      // all-up weight, g
    double CruisePct = 50;      // throttle of the cruise row, %
    bool WindowOpen = false;    // the Flight window was open when the program ended
};

struct CalcState {
    // 1. Environment
    double Tamb = 0;      // degC
    double Z = 0;         // m
    double AirD = 0;      // kg/m^3
    double Tref = 0;      // degC at which Rpp is given

    // 2. Source and ESC
    int32_t PackType = 0;
    NumText Vbat;         // V
    float Ribat = 0;      // ohm
    int32_t ImaxESC = 0;  // A
    float RiESC = 0;      // ohm
    double Iesc = 0;      // A
    float DutyFactor = 0;
    float Vdrop = 0;      // V
    double CellV = 0;     // V per cell of the selected battery type
    int16_t Ncell = 0;
    // Part of the ESC output voltage the motor sees. The main window always runs at 1,
    // which leaves the electrical chain exactly as at full throttle.
    double Throttle = 1.0;

    // 3. Motor
    int32_t MotorIndex = 0;
    MotorRecord CurMotor;
    double TmotMax = 0;
    int16_t MotEdit = 0;
    float TimeMotOn = 0;  // minutes
    float RmFactor = 0;
    double Rtot = 0;      // ohm
    double Tmot = 0;      // degC
    double IoV = 0;       // A

    // 4. Gearbox
    NumText GBratio;
    NumText GBeff;
    double GBratioTot = 0;

    // 5. Propeller
    std::string PropMode;
    int32_t PropLockIndex = 0;
    PropRecord CurProp;
    PropRecord TmpProp;
    PropRecord OptProp;
    std::array<PropRecord, 11> GenericProps;  // 1..10 used
    double DovPPref = 0;
    double DovP = 0;
    float FactorPin = 0;
    int16_t PropScrollMin = 0;
    int16_t PropScrollMax = 0;
    int16_t PropScrollPos = 0;
    int16_t GenericBest = 0;
    int16_t LibraryBest = 0;
    double N100WScrollMin = 0;
    double N100WScrollMax = 0;
    int16_t PropOptionBusy = 0;

    // Flow bookkeeping, never stored: how deep the running recalculation is nested, whether
    // it solved the propeller level (the temperature is judged once, at its outermost end),
    // and the motor place the ESC was last sized for.
    int16_t FlowDepth = 0;
    bool PropSolved = false;
    int32_t EscSizedMotor = -1;

    // 6. Operating point of the last propeller solved
    double Prpm = 0;
    double Im = 0;
    double Pprop = 0;
    double Pin = 0;
    double Pout = 0;
    double Thrust = 0;    // gf
    double Peff = 0;
    double Torque = 0;    // mN.m
    // Flight speed of the propeller load (m/s). 0, the bench, leaves every operation as it
    // always was; above 0 the load follows AirCurve at the advance ratio (model/Airspeed.h).
    double Airspeed = 0;
    PropCurves::AdvanceCurve AirCurve;

    // 7. Peak-efficiency figures
    double I_etamax = 0;
    double Etamax = 0;
    double I_Pmax = 0;
    double Pmax = 0;
    double I_etamaxHot = 0;
    double EtamaxHot = 0;
    double I_goodMax = 0;
    double I_eta50 = 0;
    double Pout50 = 0;
    double Eta50 = 0;

    // 8. Options
    int32_t WarningsOff = 0;
    int16_t Background = 0;
    std::string LowerGraph;
    std::string PdimUnit, MdimUnit, SpeedUnit, ThrustUnit, WeUnit, TorcUnit, TempUnit, ZUnit;

    // 9. Catalogues
    std::array<MotorRecord, kMotorCapacity + 1> Motors;  // 0 = custom slot
    int16_t MotorCount = 0;
    int32_t DefaultMotor = 0;
    std::string MakerName;
    std::string TitleText;
    std::string MotorListHelp;

    std::array<PropRecord, kPropCapacity + 1> PropLib;       // 0 = dummy
    int16_t PropLibCount = 0;
    std::array<PropRecord, kPropCapacity + 1> PropFiltered;  // 0 = dummy
    int16_t PropFilteredCount = 0;
    std::string PropBrandFilter;

    // Efficiency sweep
    float ImaxGraph = 0;
    int32_t SweepFirst = 0;
    int32_t SweepEnd = 0;
    std::array<double, kSweepLast + 1> SweepPout{};
    std::array<double, kSweepLast + 1> SweepEta{};
    std::array<double, kSweepLast + 1> SweepTmot{};
    std::array<double, kSweepLast + 1> SweepRpm{};
    std::array<double, kSweepLast + 1> SweepPrpm{};
    double SweepRpmZero = 0;  // motor speed at zero current, start of the speed curve

    // Propeller calculator window
    PropRecord CalcProp;  // its own propeller: the solver's TmpProp is rewritten at every main recalculation
    int16_t CalcPropIndex = 0;
    double CalcRpm = 0;
    double CalcPower = 0;
    double CalcTorque = 0;
    double CalcThrust = 0;

    int32_t OpenSaveMode = 0;

    FlightInputs Flight;

    std::string Language;
    std::string AirTempCaption;
    std::string HelpText;

    std::string NewLine;  // "\n\r": line feed then carriage return
};

// The main window's instance.
extern CalcState State;

// Back to "all fields zero or empty" (program start); tests call it between cases.
void ResetState();
