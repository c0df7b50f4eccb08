/*
 * Splits the power drawn at the state's operating point into source, ESC, copper, no-load and
 * gearbox losses and shaft power, using the motor current and temperatures already in the state.
 */
#include "model/PowerBudget.h"

#include "model/Model.h"

namespace MotoComp {

PowerBudget BudgetOfOperatingPoint(const CalcState& s, double t)
{
    const MotorRecord& m = s.CurMotor;
    PowerBudget b;
    const double im = s.Im;
    const double itot = im + s.Iesc;
    b.drawn = s.Vbat * itot;
    b.sourceLoss = itot * itot * s.Ribat;
    const EscChain el = SourceAndEsc(s, im);
    // Winding resistance at the motor temperature once heated, at ambient when t is 0 (cold).
    const double rpp = RppAtTemp(s, t != 0 ? s.Tmot : s.Tamb);
    double emf = BackEmf(s, el.vesc, im, rpp + s.RiESC, el.vdrop);
    // Only a heated point clamps a negative EMF, so its no-load loss and output power come out as
    // zero rather than negative.
    if (t != 0 && emf < 0)
        emf = 0;
    const double pout = (im - s.IoV) * emf;
    b.escLoss = b.drawn - b.sourceLoss - el.pin + im * im * s.RmFactor * s.RiESC + im * el.vdrop;
    b.copperLoss = im * im * s.RmFactor * rpp;
    b.noLoadLoss = s.IoV * emf;
    const double gearEff = s.GBeff * m.MotGBeff;
    b.shaft = pout * gearEff;
    b.gearboxLoss = pout - b.shaft;
    b.thrustPerWatt = b.drawn > 0 ? s.Thrust / b.drawn : 0;
    b.imaxShare = m.Imax > 0 ? im / m.Imax : 0;
    return b;
}

}  // namespace MotoComp
