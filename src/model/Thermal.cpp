#include <cmath>

#include "model/Model.h"

namespace MotoComp {

double RppAtTemp(const CalcState& s, double T)
{
    return ((T - s.Tref) * kCopperCoeff + 1.0) * s.CurMotor.Rpp;
}

double CopperTemp(const CalcState& s, double loss, double t)
{
    const MotorRecord& m = s.CurMotor;
    // Without a time constant the copper is at once at its steady temperature.
    const double reached = m.Cth > 0 ? 1.0 - std::exp(-t / m.Cth) : (t > 0 ? 1.0 : 0.0);
    return s.Tamb + loss * m.Kth * reached;
}

double TempCF(double celsius) { return 1.8 * celsius + 32.0; }

}  // namespace MotoComp
