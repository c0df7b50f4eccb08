// A heated operating point is shown only where it balances: its speed answers the motor's
// and its copper is at the temperature the motor-on time gives at its current.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/Diagnostics.h"
#include "model/Recalc.h"

namespace {

using namespace MotoComp;

// How far the point left in s is off its own balance after t minutes: the motor's answer
// at the point's own speed (the relaxation stops within 1/2000 of its blended trial speed,
// which a steep answer turns into a few thousandths here), and the copper temperature.
struct Imbalance {
    double speed;  // relative
    double temp;   // degC
};
Imbalance ImbalanceOf(const CalcState& s, double t)
{
    CalcState probe = s;
    const PropLoadResult load = PropLoad(probe, probe.TmpProp, probe.Prpm);
    const double kvp = probe.CurMotor.Kv / probe.GBratioTot;
    const double kt = kTorqueConst * probe.CurMotor.MotGBeff / kvp;
    const double im = load.torque / kt + probe.IoV;
    const EscChain el = SourceAndEsc(probe, im);
    const double vdrop = static_cast<float>(el.vdrop);
    double e = BackEmf(probe, el.vesc, im, RppAtTemp(probe, probe.Tmot) + probe.RiESC, vdrop);
    if (e < 0)
        e = 0;
    const double loss = (el.pin - (im - probe.IoV) * e) - im * im * probe.RiESC;
    const double answer = e * probe.CurMotor.Kv / probe.GBratioTot;
    return {std::fabs(answer - probe.Prpm) / probe.Prpm, std::fabs(CopperTemp(probe, loss, t) - probe.Tmot)};
}

class HeatBalance : public ::testing::Test {
protected:
    void SetUp() override
    {
        old_ = SetDiagnosticSink(nullptr);
        s_ = std::make_unique<CalcState>();
        StartState(*s_);
    }
    void TearDown() override { SetDiagnosticSink(old_); }

    // A custom motor as the entries leave it (the second no-load point derived).
    void CustomMotor(float kv, float rpp, float io, float vo, float imax, float we)
    {
        MotorRecord& m = s_->CurMotor;
        m.Kv = kv;
        m.Rpp = rpp;
        m.Io = io;
        m.Vo = vo;
        m.Vo2 = vo;
        m.Imax = imax;
        m.We = we;
        m.MotGBratio = 1;
        m.MotGBeff = 1;
        ThermalFromWeight(m);
    }
    void Source(double vbat, float ribat, double iesc)
    {
        s_->Vbat = vbat;
        s_->Ribat = ribat;
        s_->Iesc = iesc;
        IoAtVbat(*s_);
        ChangeImaxESC(*s_);
    }

    std::unique_ptr<CalcState> s_;
    DiagnosticSink old_ = nullptr;
};

TEST_F(HeatBalance, HeavyGearedCaseTheRelaxationLeavesOffBalance)
{
    // The relaxation settles its speed after 13 passes with the copper at 302 degC, 16.9 %
    // and 13.9 degC away from the balance at that current.
    CalcState& s = *s_;
    CustomMotor(4607.326f, 0.1566f, 2.2f, 29.242f, 28.52f, 208.7f);
    Source(31.436, 0.0367f, 0.013038);
    s.GBratio = 4.334;
    s.GBeff = 0.865;
    s.GBratioTot = 4.334;
    s.Tamb = -6;
    s.Z = 1799;
    s.AirD = AirDensityAt(s.Z, s.Tamb);
    s.TimeMotOn = 1.81f;
    PropRecord& p = s.TmpProp;
    p.Pdiam = 0.3962f;
    p.Ppitch = 0.2075f;
    p.Nbl = 2;
    p.Kpower = 0.614f;
    p.K2 = 1.448f;

    const Solution sol = SolveOperatingPoint(s, s.TimeMotOn);
    ASSERT_TRUE(sol.finite);
    EXPECT_EQ(sol.passes, 0) << "the bracketing search answers";
    const Imbalance off = ImbalanceOf(s, s.TimeMotOn);
    EXPECT_LT(off.speed, 0.01);
    EXPECT_LT(off.temp, 0.5);
}

TEST_F(HeatBalance, OrdinaryHeatedPointsKeepTheRelaxationsAnswer)
{
    // Catalogue motors on their own voltage with a spread of library propellers: the
    // relaxation balances, answers, and is left exactly as it was.
    CalcState& s = *s_;
    int checked = 0;
    for (int motor : {1, 11, 21, 31, 41, 51}) {
        s.CurMotor = s.Motors[motor];
        Source(s.CurMotor.Vo, 0.01f, 0.02);
        s.GBratioTot = s.GBratio * s.CurMotor.MotGBratio;
        for (int place : {40, 80, 120, 160}) {
            SCOPED_TRACE(s.CurMotor.MotName + " with #" + std::to_string(place));
            s.TmpProp = s.PropFiltered[place];
            const Solution sol = SolveOperatingPoint(s, 1.0);
            if (sol.passes == 0 || s.Tmot > 150)
                continue;  // a heavy point: the other test's ground
            ++checked;
            const Imbalance off = ImbalanceOf(s, 1.0);
            EXPECT_LT(off.speed, 0.01);
            EXPECT_LT(off.temp, 0.5);
        }
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
