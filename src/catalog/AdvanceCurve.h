// Thrust and power of a propeller in flight, against the advance ratio J = V / (n D)
// (V airspeed in m/s, n propeller speed in rev/s, D diameter in m), as ratios to its static
// values: ThrustRatio(J) = CT(J) / CT(0) and PowerRatio(J) = CP(J) / CP(0). The static point
// stays the propeller's own Kpower and K2 of the load model: thrust at J is the static thrust formula
// times ThrustRatio(J), power likewise times PowerRatio(J), and J = 0 gives exactly 1.
//
// A library propeller that is a measured one (PropCurveTable.h) follows its wind-tunnel sweep
// (UIUC Propeller Database): linear between the measured points and exact at them, its own
// static measurement as J = 0. Between J = 0 and the first measured point, and beyond the
// last, the measured curve follows the family model's shape, shifted to meet the measured
// end points. Every other propeller (library rows without a sweep, generic and typed
// propellers) takes the family model, from its pitch-to-diameter ratio, diameter and Kpower.
// Nbl and K2 do not enter the ratios: every measured sweep is of a two-blade propeller, and
// K2 scales the static thrust only. The fit and its validation: README.md, "Airspeed data".
//
// Plain values, no allocation: a curve is built once (CurveFor) and read many times.
#pragma once

#include "catalog/PropCurveTable.h"
#include "catalog/Records.h"

namespace PropCurves {

class AdvanceCurve {
public:
    // The family curve of a 10x6 two-blade propeller with Kpower 1.
    AdvanceCurve();

    // The family model for a propeller of pitch / diameter ratio pitchRatio, diameter in m
    // and power coefficient kpower. Inputs outside the measured range are clamped into it;
    // a non-finite input takes the reference value (P/D 0.65, 0.254 m, Kpower 1).
    static AdvanceCurve Family(double pitchRatio, double diameter, double kpower,
                               const FamilyModel& model = kFamily);

    // A measured curve: count points of a sweep (J strictly ascending and > 0, every number
    // finite) and the static coefficients ct0, cp0 (finite, > 0) that J = 0 stands for; the
    // other arguments as for Family, whose shape fills in before the first and after the last
    // point. A sweep that breaks these rules, or has fewer than two points, is not used: the
    // result is then the family curve. The curve reads the points where they are: they must
    // outlive it (those of the compiled table do).
    static AdvanceCurve FromSweep(const CurvePoint* points, int count, double ct0, double cp0,
                                  double pitchRatio, double diameter, double kpower,
                                  const FamilyModel& model = kFamily);

    // CT(J) / CT(0). 1 for J <= 0 and for a J that is not a number; finite for every J.
    // Beyond the zero-thrust J it goes negative (the propeller brakes).
    double ThrustRatio(double J) const;
    // CP(J) / CP(0). 1 for J <= 0 and for a J that is not a number; finite and >= 0.
    double PowerRatio(double J) const;
    // The advance ratio at which the thrust first reaches zero. When it never does within the
    // model's range (J up to 1.4 times the model's Jz, or the end of the sweep), that range's end.
    double ZeroThrustJ() const { return zeroThrustJ_; }
    // The advance ratio of the pitch speed: pitch / diameter.
    double PitchSpeedJ() const { return pitchSpeedJ_; }

    // The library data this curve follows, or null for a family curve.
    const MeasuredCurve* Measured() const { return measured_; }
    bool IsMeasured() const { return sweep_ != nullptr; }
    // The static coefficients a measured curve's ratios divide by (0 for a family curve).
    double StaticCT() const { return ct0_; }
    double StaticCP() const { return cp0_; }

private:
    friend AdvanceCurve CurveFor(const PropRecord& prop);

    struct Blank {};
    explicit AdvanceCurve(Blank) {}

    double FamilyThrust(double J) const;
    double FamilyPower(double J) const;
    double RawThrust(double J) const;  // ThrustRatio for J > 0
    double RawPower(double J) const;   // PowerRatio for J > 0, before the clamp at 0
    void FindZeroThrust();

    double pitchSpeedJ_ = 0;
    double jz_ = 1;                       // the family model's zero-thrust estimate
    double thrustNodes_[kFamilyNodes] = {};
    double powerNodes_[kFamilyNodes] = {};
    const CurvePoint* sweep_ = nullptr;   // measured points, or null
    int count_ = 0;
    double ct0_ = 0;
    double cp0_ = 0;
    double headThrust_ = 0;               // measured - family at the first point
    double headPower_ = 0;
    double tailThrust_ = 0;               // measured - family at the last point
    double tailPower_ = 0;
    double zeroThrustJ_ = 0;
    const MeasuredCurve* measured_ = nullptr;
};

// The entry of kMeasuredCurves that this record is, or -1: its Maker and PropName are those of
// a library row with a measured curve, and its Nbl, Pdiam and Ppitch are still that row's
// (an edited copy takes the family model).
int MeasuredCurveIndex(const PropRecord& prop);

// The curve of any propeller record: the measured curve of a library propeller that has one,
// else the family model for its Ppitch / |Pdiam|, |Pdiam| and Kpower.
AdvanceCurve CurveFor(const PropRecord& prop);

}  // namespace PropCurves
