#include <cmath>
#include <cstdio>

#include "model/Model.h"
#include "model/Diagnostics.h"

namespace MotoComp {

namespace {

void WriteDiagnosticToStderr(const char* line) { std::fprintf(stderr, "%s\n", line); }
DiagnosticSink g_diagnosticSink = &WriteDiagnosticToStderr;

bool Finite(double v) { return std::isfinite(v); }

// Root of f in [a, b] with f(a) > 0 >= f(b): regula falsi with the Illinois correction,
// which keeps the bracket's safety and converges superlinearly on smooth residuals.
template <class F>
double IllinoisRoot(F&& f, double a, double fa, double b, double fb, double relTol)
{
    int side = 0;
    for (int k = 0; k < 200; ++k) {
        if (fb == 0)
            return b;
        double c = (a * fb - b * fa) / (fb - fa);
        if (!(c > a && c < b))
            c = 0.5 * (a + b);
        const double fc = f(c);
        if (fc == 0 || b - a <= relTol * (std::fabs(a) + std::fabs(b) + 1e-300))
            return c;
        if (fc > 0) {
            a = c;
            fa = fc;
            if (side == 1)
                fb *= 0.5;
            side = 1;
        } else {
            b = c;
            fb = fc;
            if (side == -1)
                fa *= 0.5;
            side = -1;
        }
        if (std::fabs(fc) <= relTol * std::fabs(c))
            return c;
    }
    return 0.5 * (a + b);
}

// The heated motor at current I with the copper at its steady temperature for t minutes:
// the temperature T for which CopperTemp(loss at T) = T. The loss grows with T but is
// bounded (the EMF is clamped at 0), so a root lies between Tamb and the largest loss's
// temperature; bisection finds it where plain repetition would run away.
MotorPoint SteadyHeatedMotor(CalcState& s, double I, double t)
{
    const EscChain el = SourceAndEsc(s, I);
    s.Vdrop = static_cast<float>(el.vdrop);
    const double kv = s.CurMotor.Kv;
    auto emfAt = [&](double T) {
        const double e = BackEmf(s, el.vesc, I, RppAtTemp(s, T) + s.RiESC, s.Vdrop);
        return e < 0 ? 0.0 : e;
    };
    auto lossAt = [&](double T) {
        const double pout = (I - s.IoV) * emfAt(T);
        return (el.pin - pout) - I * I * s.RiESC;
    };
    auto excess = [&](double T) { return CopperTemp(s, lossAt(T), t) - T; };

    double T = s.Tamb;
    const double ex = excess(T);
    if (ex > 0) {
        // Widen until the copper temperature no longer outruns T, then close in.
        double lo = T, exLo = ex;
        double hi = T, exHi = ex;
        double step = 10.0;
        for (int k = 0; k < 200 && exHi > 0; ++k) {
            lo = hi;
            exLo = exHi;
            hi += step;
            step *= 2;
            exHi = excess(hi);
        }
        T = IllinoisRoot(excess, lo, exLo, hi, exHi, 1e-9);
    }
    s.Tmot = T;
    s.Rtot = RppAtTemp(s, T) + s.RiESC;
    MotorPoint mp;
    const double e = emfAt(T);
    mp.Pin = el.pin;
    mp.Pout = (I - s.IoV) * e;
    mp.speed = e * kv;
    return mp;
}

// Motor current the propeller asks for at propeller speed n; writes Torque, Thrust, Pprop.
double CurrentForSpeed(CalcState& s, double n, double kt)
{
    if (n > 0) {
        const PropLoadResult load = PropLoadInFlight(s, s.TmpProp, n);
        s.Pprop = load.power;
        s.Torque = load.torque;
        s.Thrust = load.thrust;
    } else {
        // A stalled propeller absorbs nothing.
        s.Pprop = 0;
        s.Torque = 0;
        s.Thrust = 0;
    }
    return s.Torque / kt + s.IoV;
}

// Motor answer (propeller rpm) at trial propeller speed n; writes the operating point.
double MotorAnswer(CalcState& s, double n, double kt, double t)
{
    s.Im = CurrentForSpeed(s, n, kt);
    const MotorPoint mp = (t == 0) ? MotorAtCurrent(s, s.Im, 0) : SteadyHeatedMotor(s, s.Im, t);
    s.Pin = mp.Pin;
    s.Pout = mp.Pout;
    s.Prpm = mp.speed / s.GBratioTot;
    return s.Prpm;
}

// Finds the propeller speed in [0, hi] where the motor's answer equals the trial speed.
// The answer falls as the speed (and so the current) rises, so the residual changes sign
// once; regula falsi with the Illinois correction converges in a few dozen trials.
double BracketSpeed(CalcState& s, double hi, double kt, double t)
{
    auto residual = [&](double n) { return MotorAnswer(s, n, kt, t) - n; };
    const double fa = residual(0);
    if (!(fa > 0))
        return 0;  // the motor cannot even turn the unloaded shaft
    const double fb = residual(hi);
    if (!(fb < 0))
        return hi;
    return IllinoisRoot(residual, 0, fa, hi, fb, 1e-7);
}

// The copper temperature of a heated relaxation is balanced when the temperature the
// motor-on time gives at its current, with the resistance at that temperature, is within
// half a degree of it. The relaxation stops on the speed alone, and a few heavy cases
// settle in speed while the copper is still far off.
constexpr double kHeatTolerance = 0.5;  // degC

bool HeatBalanced(const CalcState& s, double I, double t)
{
    const EscChain el = SourceAndEsc(s, I);
    const double vdrop = static_cast<float>(el.vdrop);
    double e = BackEmf(s, el.vesc, I, RppAtTemp(s, s.Tmot) + s.RiESC, vdrop);
    if (e < 0)
        e = 0;
    const double loss = (el.pin - (I - s.IoV) * e) - I * I * s.RiESC;
    return std::fabs(CopperTemp(s, loss, t) - s.Tmot) <= kHeatTolerance;
}

void ZeroOperatingPoint(CalcState& s)
{
    s.Prpm = s.Im = s.Pprop = s.Pin = s.Pout = s.Thrust = s.Torque = 0;
}

}  // namespace

DiagnosticSink SetDiagnosticSink(DiagnosticSink sink)
{
    DiagnosticSink old = g_diagnosticSink;
    g_diagnosticSink = sink;
    return old;
}

void RiESCFromImax(CalcState& s)
{
    // Bigger ESCs use bigger FETs: 0.5 ohm.A plus 2 mohm of wiring.
    s.RiESC = static_cast<float>(0.5 / s.ImaxESC + 0.002);
}

void IoAtVbat(CalcState& s)
{
    MotorRecord& m = s.CurMotor;
    if (m.Vo2 == m.Vo) {
        if (m.Vo == 0)
            m.Vo = static_cast<float>(static_cast<double>(s.Vbat));
        m.Vo2 = 2 * m.Vo;
        m.Io2 = static_cast<float>(s.Iesc + kIoGrowthPerDoubling * (m.Io - s.Iesc));
    }
    const double span = static_cast<double>(m.Vo2) - m.Vo;
    const double slope = span != 0 ? (static_cast<double>(m.Io2) - m.Io) / span : 0.0;
    // Catalogue no-load currents include the 0.02 A of the measuring ESC; swap in ours.
    s.IoV = m.Io + slope * (s.Vbat - m.Vo) + s.Iesc - kCatalogueEscCurrent;
    // The line through the two points can fall below zero far from them (a 10 mA motor on
    // an ESC said to draw nothing, an ESC said to draw hundreds of amperes). A motor never
    // gives back more than it draws: below zero its efficiency would pass 100 %.
    if (!(s.IoV > 0))
        s.IoV = 0;
}

EscChain SourceAndEsc(const CalcState& s, double I)
{
    EscChain e;
    if (s.Throttle == 1.0) {
        e.vesc = s.DutyFactor * (s.Vbat - (I + s.Iesc) * (static_cast<double>(s.RiESC) + s.Ribat));
    } else {
        // Part throttle: the battery gives the throttle share of the motor current plus
        // the ESC's own; the FETs carry the whole motor current through their resistance.
        const double ibat = s.Throttle * I + s.Iesc;
        e.vesc = s.DutyFactor * (s.Throttle * (s.Vbat - ibat * s.Ribat) - (I + s.Iesc) * static_cast<double>(s.RiESC));
    }
    e.vdrop = s.Vbat / 50.0 + 0.1 * s.RiESC * I;
    e.pin = I * e.vesc;
    return e;
}

double BackEmf(const CalcState& s, double vesc, double I, double rtot, double vdrop)
{
    return vesc - I * s.RmFactor * rtot - vdrop;
}

MotorPoint MotorAtCurrent(CalcState& s, double I, double t)
{
    const EscChain el = SourceAndEsc(s, I);
    s.Vdrop = static_cast<float>(el.vdrop);
    MotorPoint mp;
    mp.Pin = el.pin;
    double e = 0;
    if (t == 0) {
        s.Rtot = RppAtTemp(s, s.Tamb) + s.RiESC;
        e = BackEmf(s, el.vesc, I, s.Rtot, s.Vdrop);
        mp.Pout = (I - s.IoV) * e;
    } else {
        // Three passes, no convergence test: the solver calls again and the
        // resistance left here is the next call's start.
        for (int pass = 0; pass < 3; ++pass) {
            e = BackEmf(s, el.vesc, I, s.Rtot, s.Vdrop);
            if (e < 0)
                e = 0;
            mp.Pout = (I - s.IoV) * e;
            const double loss = (mp.Pin - mp.Pout) - I * I * s.RiESC;
            s.Tmot = CopperTemp(s, loss, t);
            s.Rtot = RppAtTemp(s, s.Tmot) + s.RiESC;
        }
    }
    mp.speed = e * s.CurMotor.Kv;
    return mp;
}

namespace {
Solution Solve(CalcState& s, double t, bool diagnosed);
}

Solution SolveOperatingPoint(CalcState& s, double t) { return Solve(s, t, false); }

namespace {
// diagnosed: the note for this solution was already written (a nested cold solve).
Solution Solve(CalcState& s, double t, bool diagnosed)
{
    const PropRecord& p = s.TmpProp;
    const double kvp = s.CurMotor.Kv / s.GBratioTot;
    const double kt = kTorqueConst * s.CurMotor.MotGBeff / kvp;
    double n = kvp * s.Vbat / 2.0;
    s.Rtot = s.RiESC + static_cast<double>(s.CurMotor.Rpp);

    Solution sol;
    MotorPoint mp;
    int k = 1;
    for (; k <= kSolverPassLimit; ++k) {
        if (n > 50000 && s.Vbat < 5 && !diagnosed) {
            // Above 50000 rpm on a few volts usually means a mistyped Kv or pitch.
            diagnosed = true;
            if (g_diagnosticSink) {
                char line[160];
                std::snprintf(line, sizeof line,
                              "operating point: %.0f rpm on %.3g V (pitch %.4g m) looks implausible",
                              n, static_cast<double>(s.Vbat), static_cast<double>(p.Ppitch));
                g_diagnosticSink(line);
            }
        }
        const PropLoadResult load = PropLoadInFlight(s, p, n);
        s.Pprop = load.power;
        s.Torque = load.torque;
        s.Thrust = load.thrust;
        s.Im = s.Torque / kt + s.IoV;
        mp = MotorAtCurrent(s, s.Im, t);
        s.Pin = mp.Pin;
        s.Pout = mp.Pout;
        s.Prpm = mp.speed / s.GBratioTot;
        n = (s.Prpm + 4.0 * n) / 5.0;
        if (std::fabs(n - s.Prpm) / n < kSolverTolerance)
            break;
        if (!Finite(n))
            break;  // nothing finite can follow
    }
    sol.passes = k > kSolverPassLimit ? kSolverPassLimit : k;

    const bool sound = s.Prpm > 0 && Finite(n) && Finite(s.Pin) && Finite(s.Pout) &&
                       Finite(s.Tmot) && Finite(s.Torque) && Finite(s.Thrust) &&
                       std::fabs(n - s.Prpm) < n * kSolverTolerance && (t == 0 || HeatBalanced(s, s.Im, t));
    if (sound) {
        sol.motorSpeed = mp.speed;
        sol.efficiency = s.Pin != 0 ? s.Pout / s.Pin : 0;
        return sol;
    }

    // The relaxation ran away (heavy propeller, source too weak): search the speed instead.
    sol.passes = 0;
    double hi = kvp * s.Vbat;  // no-load speed, never reached under load
    if (t != 0) {
        const Solution cold = Solve(s, 0, diagnosed);
        hi = cold.finite ? s.Prpm : hi;  // heating only ever slows the motor
    }
    if (!(hi > 0) || !Finite(hi)) {
        hi = 0;
    }
    s.Rtot = s.RiESC + static_cast<double>(s.CurMotor.Rpp);
    const double speed = BracketSpeed(s, hi, kt, t);
    MotorAnswer(s, speed, kt, t);
    if (s.Prpm < 0)
        s.Prpm = 0;
    sol.motorSpeed = s.Prpm * s.GBratioTot;
    sol.efficiency = s.Pin != 0 ? s.Pout / s.Pin : 0;
    if (!(Finite(s.Prpm) && Finite(s.Im) && Finite(s.Pin) && Finite(s.Pout) &&
          Finite(s.Torque) && Finite(s.Thrust) && Finite(sol.efficiency))) {
        ZeroOperatingPoint(s);
        sol.motorSpeed = 0;
        sol.efficiency = 0;
        sol.finite = false;
    }
    return sol;
}

}  // namespace

}  // namespace MotoComp
