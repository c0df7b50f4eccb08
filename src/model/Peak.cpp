#include <algorithm>
#include <cmath>

#include "format/Formats.h"
#include "model/Model.h"

namespace MotoComp {

namespace {
// Efficiency of one sample with both gearboxes; a sample that draws no power has none.
// Beyond the current a weak source can deliver the ESC voltage turns negative, and the
// ratio of two negative powers would read as an efficiency above 100 %.
double SampleEta(const CalcState& s, const MotorPoint& mp)
{
    if (!(mp.Pin > 0) || !std::isfinite(mp.Pin) || !std::isfinite(mp.Pout))
        return 0;
    return s.GBeff * s.CurMotor.MotGBeff * mp.Pout / mp.Pin;
}
}  // namespace

PeakEff PeakEffOf(double V, double R, double Io, double motGBeff)
{
    PeakEff r;
    if (!(V > 0 && R > 0 && std::isfinite(Io)))
        return r;
    // A tiny catalogue Io less the measuring ESC's current, on an ESC said to draw
    // nothing, comes out slightly negative; the motor still draws no less than nothing.
    if (Io < 0)
        Io = 0;
    // Loss-balance optimum of the linear motor model: copper loss equals no-load loss.
    r.I_etamax = std::sqrt(Io * V / R);
    r.I_Pmax = (Io * R + V) / (2.0 * R);
    const double root = 1.0 - std::sqrt(Io * R / V);
    r.etamax = motGBeff * root * root;
    // 2.1 rather than 2: the real motor's output falls short of the ideal half-voltage point.
    r.Pmax = V * r.I_Pmax / 2.1;
    return r;
}

PeakEff PeakEffTheory(CalcState& s, double V, double R, double Io)
{
    const PeakEff r = PeakEffOf(V, R, Io, s.CurMotor.MotGBeff);
    s.Pmax = r.Pmax;
    return r;
}

float GraphCurrentRange(const CalcState& s)
{
    float range = static_cast<float>(s.I_Pmax);
    if (3.0 * s.CurMotor.Imax < range)
        range = static_cast<float>(3.0 * s.CurMotor.Imax);
    return range;
}

void EfficiencySweep(CalcState& s, SweepObserver* observer)
{
    const MotorRecord& m = s.CurMotor;

    s.ImaxGraph = GraphCurrentRange(s);
    const double range = s.ImaxGraph;
    if (!(range > 0) || !std::isfinite(range)) {
        // No current range to sample: leave the curves empty rather than divide by zero.
        s.SweepFirst = kSweepLast + 1;
        s.Etamax = 0;
        s.EtamaxHot = 0;
        return;
    }
    const double first = std::floor(50.0 * s.IoV / range);
    // A negative IoV (tiny Io with no ESC current) must not index before sample 0.
    s.SweepFirst = static_cast<int32_t>(std::clamp(first, 0.0, double(kSweepLast + 1)));

    s.Rtot = static_cast<double>(m.Rpp) + s.RiESC;
    const MotorPoint zero = MotorAtCurrent(s, 0, 0);
    s.SweepPout[0] = zero.Pout;
    s.SweepRpmZero = zero.speed;

    // Cold pass: the motor switched on only briefly.
    s.Etamax = 0;
    for (int i = s.SweepFirst; i <= 100; ++i) {
        double I = range * i / 100.0;
        if (I < s.IoV)
            I = s.IoV;
        const MotorPoint mp = MotorAtCurrent(s, I, 0);
        s.SweepPout[i] = mp.Pout;
        s.Prpm = mp.speed;
        const double eta = SampleEta(s, mp);
        if (eta >= s.Etamax) {
            s.Etamax = eta;
            s.I_etamax = I;
        }
        if (observer)
            observer->ColdSample(i, I, eta);
    }

    // Hot pass: after the motor-on time, every sample starting from the 20 degC resistance.
    double prevEta = 0;
    bool halfFound = false;
    s.EtamaxHot = 0;
    for (int i = s.SweepFirst; i <= kSweepLast; ++i) {
        double I = range * i / 200.0;
        if (I < s.IoV)
            I = s.IoV;
        if (I == s.IoV)
            s.SweepFirst = i;
        s.Rtot = static_cast<double>(m.Rpp) + s.RiESC;
        const MotorPoint mp = MotorAtCurrent(s, I, s.TimeMotOn);
        s.SweepTmot[i] = s.Tmot;
        s.SweepPout[i] = mp.Pout;
        const double eta = SampleEta(s, mp);
        s.SweepEta[i] = eta;
        s.SweepPrpm[i] = mp.speed / s.GBratioTot;
        s.SweepRpm[i] = mp.speed;
        if (eta >= s.EtamaxHot) {
            s.EtamaxHot = eta;
            s.I_etamaxHot = I;
        }
        if (eta < prevEta && i > 20) {
            if (eta < 0.505 && !halfFound) {
                s.I_eta50 = I;
                s.Pout50 = mp.Pout;
                s.Eta50 = eta;
                s.SweepEnd = i;
                halfFound = true;
            }
            if (eta < 0.01)
                break;
        }
        if (i != s.SweepFirst && (eta > 0.5 || eta > prevEta))
            s.I_goodMax = I;
        if (observer)
            observer->HotSample(i, I, prevEta);
        prevEta = eta;
    }
}

double MotorIndexFigure(const MotorRecord& motor)
{
    const double den = static_cast<double>(motor.Rpp) * motor.We * motor.Kv * motor.Kv;
    return den > 0 ? 9.1189e7 / den : 0;
}

RatioDisplay DisplayRatioEtamax(const CalcState& s, char decimalSep)
{
    RatioDisplay d;
    d.ratio = s.EtamaxHot != 0 ? 100.0 * s.Peff / s.EtamaxHot : 0.0;
    if (!std::isfinite(d.ratio))
        d.ratio = 0;
    if (d.ratio >= 99)
        d.rgb = 0x00C000;  // green: excellent
    else if (d.ratio >= 97)
        d.rgb = 0xC0C000;
    else if (d.ratio >= 93)
        d.rgb = 0x0000C0;
    else if (d.ratio >= 87)
        d.rgb = 0x800080;
    else
        d.rgb = 0xFF0000;  // red: poor
    if (s.PropMode == "library" || s.PropMode == "generic")
        d.caption = Formats::Format(d.ratio, "#00.0", decimalSep) + " % /etamax";
    else
        d.caption = " 0 % /etamax";
    return d;
}

}  // namespace MotoComp
