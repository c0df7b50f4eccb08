#include <cmath>

#include "model/Model.h"

namespace MotoComp {

double AirDensityAt(double z, double t)
{
    // Sea-level density 1.3245 at 0 degC scaled by a barometric height of 18 km per decade;
    // 273 rather than 273.15 keeps the figures users know (1.2341 at 20 degC).
    return 1.3245 * std::pow(10.0, -z / 18000.0) * 273.0 / (t + 273.0);
}

PropLoadResult PropLoad(const CalcState& s, double Kpower, double K2, double Ppitch, double Pdiam,
                        double n, double Nbl)
{
    const double d = std::fabs(Pdiam);
    PropLoadResult r;
    r.pitchSpeed = n * Ppitch / 60.0;
    const double f = Nbl * n * n * d * d * d * Kpower * s.AirD;
    const double p = static_cast<double>(s.FactorPin) * kPowerConst * f * n * d * Ppitch;
    r.power = p;
    r.torque = kTorqueConst * p / n;
    // Pitch beyond 0.6 D still costs power but the blade stalls: no extra thrust.
    const double thrustPitch = (Ppitch / d > kThrustPitchLimit) ? kThrustPitchLimit * d : Ppitch;
    r.thrust = kThrustConst * f * thrustPitch * K2;
    return r;
}

PropLoadResult PropLoad(const CalcState& s, const PropRecord& p, double n)
{
    return PropLoad(s, p.Kpower, p.K2, p.Ppitch, p.Pdiam, n, p.Nbl);
}

PropLoadResult PropLoadInFlight(const CalcState& s, const PropRecord& p, double n)
{
    PropLoadResult r = PropLoad(s, p, n);
    if (!(s.Airspeed > 0) || !(n > 0))
        return r;
    const double J = s.Airspeed / (n / 60.0 * std::fabs(static_cast<double>(p.Pdiam)));
    const double powerRatio = s.AirCurve.PowerRatio(J);
    r.power *= powerRatio;
    r.torque *= powerRatio;
    r.thrust *= s.AirCurve.ThrustRatio(J);
    return r;
}

double PropN100W(const CalcState& s, const PropRecord& prop)
{
    const double d = prop.Pdiam;
    const double load = kN100WDensity * kPowerConst * static_cast<double>(s.FactorPin) *
                        prop.Nbl * static_cast<double>(prop.Kpower) *
                        static_cast<double>(prop.Ppitch) * d * d * d * d;
    return std::cbrt(kN100WPower / load);
}

}  // namespace MotoComp
