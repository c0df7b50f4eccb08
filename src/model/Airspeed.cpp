#include "model/Airspeed.h"

#include <algorithm>
#include <cmath>

#include "catalog/AdvanceCurve.h"
#include "model/Model.h"

namespace MotoComp {

namespace {

bool Finite(double v) { return std::isfinite(v); }

// The balance at airspeed v (m/s) after t minutes (0 cold), as one point.
AirspeedPoint PointAt(CalcState& s, double v, double t)
{
    s.Airspeed = v;
    const Solution sol = SolveOperatingPoint(s, t);
    AirspeedPoint p;
    p.airspeed = v;
    p.thrust = s.Thrust;
    p.current = s.Im;
    p.propRpm = s.Prpm;
    p.outputPower = s.Pout;
    const double useful = v * s.Thrust * kNewtonPerGramForce;  // W the thrust does on the air
    const double drawn = s.Im * s.Vbat;
    p.propEff = (useful > 0 && s.Pprop > 0) ? useful / s.Pprop : 0;
    p.overallEff = (useful > 0 && drawn > 0) ? useful / drawn : 0;
    p.valid = sol.finite && Finite(p.thrust) && Finite(p.current) && Finite(p.propRpm) &&
              Finite(p.outputPower) && Finite(p.propEff) && Finite(p.overallEff);
    if (!p.valid)
        p = AirspeedPoint{v};
    if (!Finite(p.airspeed))
        p.airspeed = 0;
    return p;
}

// The airspeed at which the advance ratio is J: v = J n(v) D / 60, n being the propeller
// speed the balance gives at v. n rises with v (the propeller unloads), slowly near the
// zero-thrust end, so repeating the substitution from the static speed converges in a few
// solves; the tolerance stays above the solver's own so that its rounding cannot cycle.
double SpeedAtAdvance(CalcState& s, double J, double diameter, double staticRpm, double t)
{
    double v = J * diameter * staticRpm / 60.0;
    for (int k = 0; k < 20; ++k) {
        const AirspeedPoint p = PointAt(s, v, t);
        if (!p.valid)
            break;
        const double next = J * diameter * p.propRpm / 60.0;
        const bool settled = std::fabs(next - v) <= 1e-3 * next;
        v = next;
        if (settled)
            break;
    }
    return Finite(v) && v > 0 ? v : 0;
}

}  // namespace

AirspeedPoint AirspeedAt(const AirspeedRun& run, double v)
{
    const double top = run.points[kAirspeedSteps].airspeed;
    if (!(top > 0) || !(v >= 0) || v > top)
        return AirspeedPoint{};
    const double place = v / top * kAirspeedSteps;
    const int i = std::min(kAirspeedSteps - 1, static_cast<int>(place));
    const AirspeedPoint& a = run.points[i];
    const AirspeedPoint& b = run.points[i + 1];
    if (!a.valid || !b.valid)
        return AirspeedPoint{};
    const double f = place - i;
    auto mix = [f](double x, double y) { return x + f * (y - x); };
    AirspeedPoint p;
    p.airspeed = v;
    p.thrust = mix(a.thrust, b.thrust);
    p.current = mix(a.current, b.current);
    p.propRpm = mix(a.propRpm, b.propRpm);
    p.propEff = mix(a.propEff, b.propEff);
    p.overallEff = mix(a.overallEff, b.overallEff);
    p.outputPower = mix(a.outputPower, b.outputPower);
    p.valid = true;
    return p;
}

AirspeedCurve SolveAirspeedCurve(CalcState& s)
{
    AirspeedCurve curve;
    s.Airspeed = 0;
    s.TmpProp = s.CurProp;
    const double diameter = std::fabs(static_cast<double>(s.CurProp.Pdiam));
    if (s.CurProp.Ppitch < 0.0002f || !(diameter > 0) || !Finite(diameter))
        return curve;  // the no-load propeller pulls nothing at any speed
    s.AirCurve = PropCurves::CurveFor(s.CurProp);

    const double t = s.TimeMotOn;
    curve.heated = t > 0;
    curve.minutes = curve.heated ? t : 0;

    // Static points first, each straight after the state's own recalculation: the first
    // points of the runs are the main window's operating points.
    const AirspeedPoint coldStatic = PointAt(s, 0, 0);
    const AirspeedPoint hotStatic = curve.heated ? PointAt(s, 0, t) : coldStatic;
    if (!coldStatic.valid || !(coldStatic.propRpm > 0) || !(coldStatic.thrust > 0)) {
        s.Airspeed = 0;
        return AirspeedCurve{};
    }

    const double jz = s.AirCurve.ZeroThrustJ();
    const double jp = s.AirCurve.PitchSpeedJ();
    AirspeedRun* runs[2] = {&curve.cold, &curve.hot};
    const double times[2] = {0, t};
    const AirspeedPoint statics[2] = {coldStatic, hotStatic};
    for (int r = 0; r < (curve.heated ? 2 : 1); ++r) {
        runs[r]->zeroThrustSpeed = SpeedAtAdvance(s, jz, diameter, statics[r].propRpm, times[r]);
        runs[r]->pitchSpeed = SpeedAtAdvance(s, jp, diameter, statics[r].propRpm, times[r]);
    }

    const double top = curve.cold.zeroThrustSpeed;
    for (int r = 0; r < (curve.heated ? 2 : 1); ++r) {
        runs[r]->points[0] = statics[r];
        for (int i = 1; i <= kAirspeedSteps; ++i)
            runs[r]->points[i] = PointAt(s, top * i / kAirspeedSteps, times[r]);
    }
    if (!curve.heated)
        curve.hot = curve.cold;
    curve.valid = top > 0;
    s.Airspeed = 0;
    if (!curve.valid)
        return AirspeedCurve{};
    return curve;
}

}  // namespace MotoComp
