#include "model/Preselect.h"

#include <cmath>

#include "format/Formats.h"
#include "format/Units.h"
#include "model/Model.h"

namespace MotoComp {

const double kGenericDiamFactor[11] = {0,      1 / 1.2, 1 / 1.1, 1 / 1.0466, 1,     1.0466,
                                       1.0954, 1.1465,  1.2,     1.256,      1.3145};

namespace {
// Rounds a size in inches: whole inches above 7 inches, tenths below, halves up.
double RoundInches(double inches, bool whole)
{
    return whole ? std::floor(inches + 0.5) : std::floor(inches * 10 + 0.5) / 10;
}

constexpr double kSmallestDiameter = 0.02;  // m, the smallest propeller the entries accept
}  // namespace

void OptimumProp(CalcState& s)
{
    const double I = 1.05 * s.I_etamaxHot;
    if (s.DovP <= 0)
        s.DovP = s.DovPPref;
    const MotorPoint mp = MotorAtCurrent(s, I, 0);
    s.Pin = mp.Pin;
    s.Pprop = mp.Pout;
    const double n = mp.speed / s.GBratioTot;
    s.Prpm = n;
    // The power law solved for the diameter with Kpower 1, two blades and a power factor
    // of 1, so the sized propeller takes FactorPin x Pout at speed n.
    double d = std::pow(s.DovP * mp.Pout / (kPowerConst * 1 * 2 * n * n * n * s.AirD), 0.2);
    if (!(d > 0) || !std::isfinite(d))
        d = kSmallestDiameter;  // a motor that gives no power: keep a sizeable propeller
    // A motor that gives next to none sizes a propeller thinner than the 0.1 mm the sizes
    // are rounded to; rounded to nothing, its pitch would be a zero divisor.
    if (d < 0.0001)
        d = 0.0001;
    double p = d / s.DovP;
    const Units::Unit& unit = *Units::Find(Units::Quantity::PropDim, s.PdimUnit);
    if (Units::IsInch(unit)) {
        const double din = Units::ToShown(unit, d);
        const bool whole = din > 7;
        d = Units::ToInternal(unit, RoundInches(din, whole));
        p = Units::ToInternal(unit, RoundInches(Units::ToShown(unit, p), whole));
        if (!(d > 0))
            d = Units::ToInternal(unit, 0.1);
        if (!(p > 0))
            p = Units::ToInternal(unit, 0.1);
    }
    s.OptProp.Pdiam = static_cast<float>(Formats::RoundThrough(d, "0.0000"));
    s.OptProp.Ppitch = static_cast<float>(Formats::RoundThrough(p, "0.0000"));
    if (!(s.OptProp.Ppitch > 0))
        s.OptProp.Ppitch = 0.0001f;
    s.OptProp.Kpower = 1.0f;
    s.OptProp.Nbl = 2;
    s.OptProp.N100W = static_cast<float>(PropN100W(s, s.OptProp));
}

void GenericPreselected(CalcState& s)
{
    OptimumProp(s);
    for (int i = 1; i <= 10; ++i)
        s.GenericProps[i].Pdiam = static_cast<float>(s.OptProp.Pdiam * kGenericDiamFactor[i]);
    double best = 0;
    for (int i = 1; i <= 10; ++i) {
        PropRecord& g = s.GenericProps[i];
        g.Ppitch = static_cast<float>(g.Pdiam / s.DovP);
        g.Kpower = 1.0f;
        g.N100W = static_cast<float>(PropN100W(s, g));
        s.TmpProp = g;
        s.Peff = SolveOperatingPoint(s, s.TimeMotOn).efficiency;
        if (s.Peff > best) {  // strictly: the lighter propeller wins a tie
            best = s.Peff;
            s.GenericBest = static_cast<int16_t>(i);
        }
    }
    // Before any propeller has turned the motor there is no best: take the optimum's size.
    if (s.GenericBest < 1 || s.GenericBest > 10)
        s.GenericBest = 4;
}

void LibraryPreselected(CalcState& s)
{
    s.PropScrollMax = s.PropFilteredCount;
    s.PropScrollMin = 1;
    double best = 0;
    for (int i = 1; i <= s.PropFilteredCount; ++i) {
        const PropRecord& p = s.PropFiltered[i];
        s.TmpProp = p;
        s.Peff = SolveOperatingPoint(s, s.TimeMotOn).efficiency;
        if (s.Peff > best) {
            best = s.Peff;
            s.LibraryBest = static_cast<int16_t>(i);
        }
        if (p.N100W / s.OptProp.N100W > 1.5) {  // much lighter than the optimum
            s.PropScrollMin = static_cast<int16_t>(i);
            s.N100WScrollMin = p.N100W;
        }
        if (s.Im > s.I_goodMax || s.Tmot > s.TmotMax) {
            s.PropScrollMax = static_cast<int16_t>(i);
            s.N100WScrollMax = p.N100W;
            break;
        }
    }
}

}  // namespace MotoComp
