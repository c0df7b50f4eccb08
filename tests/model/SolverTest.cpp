/*
 * Checks the operating-point solver, the no-load current rule and the ESC resistance on the global
 * State set up by the reference case: each test changes a few inputs, solves, and compares the
 * figures with worked numbers or with a residual. ResidualAtReportedPoint recomputes the residual
 * from the Pprop and Torque the last solve left in State, so it must follow SolveOperatingPoint
 * directly and be given the same time t. It puts back the Rtot and Tmot that MotorAtCurrent may
 * change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ReferenceCase.h"
#include "model/Diagnostics.h"
#include "model/Model.h"
#include "support/LoadOf.h"

using namespace MotoComp;

namespace {

class Solver : public ::testing::Test {
protected:
    // Every test starts from the reference case; tests looping over rows call SetUpReferenceCase
    // again each time, since each solve changes State.
    void SetUp() override { SetUpReferenceCase(); }
};

// The residual of a reported point: the propeller speed its torque belongs to, and the
// motor's speed at the current that torque asks for. They must agree.
struct Residual {
    double propRpm = 0;
    double motorRpm = 0;
};
// The relaxation stops when the relaxed speed is within 1/2000 of the motor's answer; the
// answer's own distance to the speed that produced it is 5/4 of that. The speed search
// has no such slack.
double ResidualTolerance(const Solution& sol, double rpm)
{
    // passes 0 means the speed search answered: at 8000 rpm the tolerance is 4 rpm, or 5 rpm after
    // relaxation passes.
    return (sol.passes > 0 ? 1.25 : 1.0) * rpm / 2000;
}

Residual ResidualAtReportedPoint(double t)
{
    const CalcState& s = State;
    // Kv seen at the propeller after the total gear ratio: 1000 rpm/V through 4:1 gives 250.
    const double kvp = s.CurMotor.Kv / s.GBratioTot;
    // Torque per ampere at the propeller, with the motor gearbox loss included: for the 4:1 case
    // kTorqueConst * 0.9 / 250.
    const double kt = kTorqueConst * s.CurMotor.MotGBeff / kvp;
    Residual r;
    // The speed is recovered from the solved power and torque, as kTorqueConst * P / T.
    r.propRpm = kTorqueConst * s.Pprop / s.Torque;
    double torque, ps, thrust;
    const PropRecord& p = s.TmpProp;
    // The propeller's own torque at that speed; ps and thrust are not used.
    LoadOf(p.Kpower, p.K2, p.Ppitch, p.Pdiam, r.propRpm, p.Nbl, torque, ps, thrust);
    // Rtot and Tmot are saved and put back around MotorAtCurrent, so the check leaves the solved
    // state as it found it.
    const double saveRtot = s.Rtot, saveTmot = s.Tmot;
    // The current that torque needs is torque / kt plus IoV; the motor's speed there is divided by
    // the total ratio to compare at the propeller.
    r.motorRpm = MotorAtCurrent(State, torque / kt + s.IoV, t).speed / s.GBratioTot;
    State.Rtot = saveRtot;
    State.Tmot = saveTmot;
    return r;
}

TEST_F(Solver, EscRuleAndNoLoadCurrent)
{
    // The 18 A ESC gives the reference case its 0.029778 ohm.
    EXPECT_NEAR(State.RiESC, 0.029778, 5e-7);
    EXPECT_NEAR(State.IoV, 0.888, 1e-6);  // 0.8 A * 11.1 / 10, ESC currents cancel
}

TEST_F(Solver, EditedNoLoadVoltageCompletesSecondPoint)
{
    // An edit sets Vo2 = Vo to ask for a fresh second point.
    State.CurMotor.Vo = 10;
    // Vo2 equal to Vo asks IoAtVbat for a fresh second point.
    State.CurMotor.Vo2 = 10;
    IoAtVbat(State);
    EXPECT_NEAR(State.CurMotor.Io2, 1.268, 1e-6);  // 0.02 + 1.6 * (0.8 - 0.02)
    EXPECT_FLOAT_EQ(State.CurMotor.Vo2, 20);
    EXPECT_NEAR(State.IoV, 0.8515, 5e-5);  // 0.8 + 0.468 * 1.1 / 10 = 0.85148
}

// Far from its two points the no-load line can fall below zero; the motor then still
// never gives back more power than it draws.
TEST_F(Solver, NoLoadCurrentNeverBelowZero)
{
    // Each row puts the no-load line below zero at the source voltage.
    const struct { const char* name; float io; double iesc; float vo; } rows[] = {
        {"10 mA motor, ESC drawing nothing", 0.01f, 0, 10},
        {"ESC said to draw 1000 A, edited at 1 V", 1.04f, 1000, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SetUpReferenceCase();
        State.CurMotor.Io = r.io;
        State.Iesc = r.iesc;
        State.CurMotor.Vo = r.vo;
        State.CurMotor.Vo2 = r.vo;
        IoAtVbat(State);
        // Clamped to exactly zero, not left negative.
        EXPECT_EQ(State.IoV, 0);
        // Even with zero no-load current the motor may not give out more power than it takes in.
        const Solution sol = SolveOperatingPoint(State, 0);
        EXPECT_LE(sol.efficiency, 1.0);
        EXPECT_LE(State.Pout, State.Pin);
    }
}

TEST_F(Solver, MissingNoLoadVoltageTakesSourceVoltage)
{
    // With no no-load voltage, Vo takes the 11.1 V source and Vo2 twice that.
    State.CurMotor.Vo = 0;
    State.CurMotor.Vo2 = 0;
    IoAtVbat(State);
    EXPECT_FLOAT_EQ(State.CurMotor.Vo, 11.1f);
    EXPECT_FLOAT_EQ(State.CurMotor.Vo2, 22.2f);
    EXPECT_TRUE(std::isfinite(State.IoV));
}

TEST_F(Solver, ReferenceCaseCold)
{
    // Time 0 is the cold solution.
    const Solution sol = SolveOperatingPoint(State, 0);
    // The relaxation count is pinned, so any change to the relaxation shows here.
    EXPECT_EQ(sol.passes, 17);
    EXPECT_TRUE(sol.finite);
    const CalcState& s = State;
    EXPECT_NEAR(s.Prpm, 7670, 1);
    EXPECT_NEAR(s.Im, 18.97, 0.01);
    EXPECT_NEAR(s.Pin, 197.5, 0.1);
    EXPECT_NEAR(s.Pout, 138.7, 0.1);
    EXPECT_NEAR(s.Thrust, 1094, 1);
    EXPECT_NEAR(sol.efficiency, 0.702, 0.0005);
    EXPECT_NEAR(s.Vdrop, 0.2785, 0.0001);
    // Efficiency is exactly Pout / Pin, and the motor speed is exactly propeller speed times the
    // total ratio.
    EXPECT_DOUBLE_EQ(sol.efficiency, s.Pout / s.Pin);
    EXPECT_DOUBLE_EQ(sol.motorSpeed, s.Prpm * s.GBratioTot);
}

TEST_F(Solver, ReferenceCaseAfterOneMinute)
{
    // After one minute on, the copper is at 40.5 degrees, and both speed and current fall below
    // the cold figures (7670 to 7584 rpm, 18.97 to 18.57 A).
    const Solution sol = SolveOperatingPoint(State, 1);
    const CalcState& s = State;
    EXPECT_NEAR(s.Tmot, 40.5, 0.05);
    EXPECT_NEAR(s.Prpm, 7584, 1);
    EXPECT_NEAR(s.Im, 18.57, 0.01);
    EXPECT_NEAR(sol.efficiency, 0.693, 0.0005);
    EXPECT_GT(sol.passes, 0);
}

TEST_F(Solver, ColdSolutionLeavesCopperTemperatureAlone)
{
    // 77 is no value the cold solve could set, so seeing it unchanged shows the solve never wrote
    // Tmot.
    State.Tmot = 77;
    SolveOperatingPoint(State, 0);
    EXPECT_EQ(State.Tmot, 77);
    EXPECT_NEAR(State.Rtot, double(State.CurMotor.Rpp) + State.RiESC, 1e-7);  // resistance at 20 degC air
}

TEST_F(Solver, NoLoadPropellerDrawsNoLoadCurrent)
{
    // No power factor and no blades make the propeller take no torque, so the current must be the
    // no-load current exactly.
    PropRecord& p = State.TmpProp;
    p.Kpower = 0;
    p.Nbl = 0;
    p.Pdiam = 0.0001f;
    p.Ppitch = 0.0001f;
    SolveOperatingPoint(State, 0);
    EXPECT_EQ(State.Torque, 0);
    EXPECT_DOUBLE_EQ(State.Im, State.IoV);
}

TEST_F(Solver, BuiltInGearbox)
{
    // The motor's gearbox and the total ratio are both 4:1.
    State.CurMotor.MotGBratio = 4;
    State.CurMotor.MotGBeff = 0.9f;
    State.GBratioTot = 4;
    const Solution sol = SolveOperatingPoint(State, 0);
    const CalcState& s = State;
    // Torque at the propeller per ampere 9549.3 * 0.9 * 4 / Kv; rotor speed four times the prop's.
    EXPECT_NEAR((s.Im - s.IoV) * kTorqueConst * 0.9 * 4 / 1000, s.Torque, 1e-6 * s.Torque);
    EXPECT_NEAR(sol.motorSpeed, 4 * s.Prpm, 1e-6 * sol.motorSpeed);
    // Below the no-load speed at the propeller: 11.1 V * 1000 / 4 = 2775 rpm.
    EXPECT_LT(s.Prpm, 11.1 * 1000 / 4);
    const Residual r = ResidualAtReportedPoint(0);
    EXPECT_NEAR(r.motorRpm, r.propRpm, ResidualTolerance(sol, r.propRpm));
}

// The relaxation overshoots into negative speeds for propellers far too big for the
// motor; the search on the propeller speed must find the real point instead.
TEST_F(Solver, HeavyPropellerFindsTheRealPoint)
{
    // A 0.5 by 0.3 m propeller, far too big for this motor.
    PropRecord& p = State.TmpProp;
    p.Pdiam = 0.5f;
    p.Ppitch = 0.3f;

    const Solution cold = SolveOperatingPoint(State, 0);
    EXPECT_TRUE(cold.finite);
    EXPECT_NEAR(State.Prpm, 2359, 2);
    EXPECT_NEAR(State.Im, 51.5, 0.1);
    EXPECT_NEAR(cold.efficiency, 0.246, 0.001);
    EXPECT_EQ(cold.passes, 0);  // answered by the speed search
    const Residual r = ResidualAtReportedPoint(0);
    // No 5/4 slack: the speed search answered this one.
    EXPECT_NEAR(r.motorRpm, r.propRpm, r.propRpm / 2000);
    const double coldRpm = State.Prpm;

    // Solved again from the same inputs at one minute; the hot speed must be below the cold one.
    const Solution hot = SolveOperatingPoint(State, 1);
    EXPECT_TRUE(hot.finite);
    EXPECT_NEAR(State.Prpm, 2117, 2);
    EXPECT_NEAR(State.Im, 41.7, 0.1);
    EXPECT_NEAR(State.Tmot, 131, 1);
    EXPECT_LT(State.Prpm, coldRpm);
}

TEST_F(Solver, HeavyPropellerTable)
{
    struct Row { float diam, pitch; };
    std::vector<Row> rows;
    // Six diameters times three pitch ratios give 18 propellers: 0.7 m at ratio 0.6 has a 0.42 m
    // pitch.
    for (float d : {0.45f, 0.55f, 0.7f, 0.85f, 1.0f, 1.25f})
        for (float ratio : {0.4f, 0.6f, 1.0f})
            rows.push_back({d, d * ratio});
    for (const Row& r : rows) {
        for (double t : {0.0, 1.0, 30.0}) {
            SCOPED_TRACE(::testing::Message() << r.diam << " x " << r.pitch << " m, t=" << t);
            SetUpReferenceCase();
            State.TmpProp.Pdiam = r.diam;
            State.TmpProp.Ppitch = r.pitch;
            const Solution sol = SolveOperatingPoint(State, t);
            ASSERT_TRUE(sol.finite);
            const CalcState& s = State;
            EXPECT_GT(s.Prpm, 0);
            // A current above IoV shows the propeller actually loads the motor.
            EXPECT_GT(s.Im, s.IoV);
            EXPECT_TRUE(std::isfinite(s.Tmot));
            EXPECT_TRUE(std::isfinite(sol.efficiency));
            const Residual res = ResidualAtReportedPoint(t);
            EXPECT_NEAR(res.motorRpm, res.propRpm, ResidualTolerance(sol, res.propRpm));
        }
    }
}

// The sink is a plain function, so the vector it appends to is reached through this global; it
// must be set before RecordLine is installed.
std::vector<std::string>* g_lines = nullptr;
void RecordLine(const char* line) { g_lines->push_back(line); }

TEST_F(Solver, ImplausibleSpeedIsNotedOncePerSolutionAndChangesNothing)
{
    // 30000 rpm/V on 4 V starts the search at 60000 rpm.
    State.Vbat = 4;
    State.CurMotor.Kv = 30000;
    // The no-load current is recomputed for the new voltage and Kv.
    IoAtVbat(State);
    // A small 0.0762 by 0.0508 m propeller.
    State.TmpProp.Pdiam = 0.0762f;
    State.TmpProp.Ppitch = 0.0508f;

    std::vector<std::string> lines;
    g_lines = &lines;
    const DiagnosticSink old = SetDiagnosticSink(&RecordLine);
    const Solution noted = SolveOperatingPoint(State, 0);
    const double notedRpm = State.Prpm, notedIm = State.Im;
    SolveOperatingPoint(State, 1);
    const double notedHot = State.Prpm;

    // The same solves again with no sink must give identical figures, showing that the diagnostics
    // change nothing.
    SetDiagnosticSink(nullptr);
    const Solution quiet = SolveOperatingPoint(State, 0);
    EXPECT_EQ(State.Prpm, notedRpm);
    EXPECT_EQ(State.Im, notedIm);
    EXPECT_EQ(quiet.efficiency, noted.efficiency);
    SolveOperatingPoint(State, 1);
    EXPECT_EQ(State.Prpm, notedHot);
    SetDiagnosticSink(old);

    ASSERT_EQ(lines.size(), 2u);  // one per solution, not one per pass
    EXPECT_NE(lines[0].find("rpm"), std::string::npos);

    // A heated solution that falls back to the speed search solves the cold point inside
    // itself: still one line.
    State.TmpProp.Pdiam = 0.3f;
    State.TmpProp.Ppitch = 0.2f;
    lines.clear();
    SetDiagnosticSink(&RecordLine);
    const Solution heavy = SolveOperatingPoint(State, 1);
    SetDiagnosticSink(old);
    EXPECT_EQ(heavy.passes, 0);
    EXPECT_EQ(lines.size(), 1u);
}

// Corners of what the entry fields accept must still give finite answers.
TEST_F(Solver, EntryLimitCornersStayFinite)
{
    struct Corner {
        const char* name;
        double vbat, kv, rpp, io, vo, ribat, iesc;
    };
    const Corner corners[] = {
        {"1 V, 100000 rpm/V", 1, 100000, 0.1, 0.8, 10, 0.001, 0.02},
        {"60 V, 10 rpm/V", 60, 10, 0.1, 0.8, 10, 0.001, 0.02},
        {"0.001 ohm", 11.1, 1000, 0.001, 0.8, 10, 0.001, 0.02},
        {"20 A no-load", 11.1, 1000, 0.1, 20, 10, 0.001, 0.02},
        {"20 A no-load on 1 V", 1, 1000, 0.1, 20, 1, 0.001, 0.02},
        {"tiny Io, no ESC current", 11.1, 1000, 0.1, 0.01, 60, 0, 0},
        {"weak source", 1, 10, 10, 20, 1, 5, 0.5},
        {"1 V, 100000 rpm/V, 0.001 ohm", 1, 100000, 0.001, 0.01, 1, 0, 0},
    };
    // An almost pitchless tiny propeller, a small one, a huge ten-blade one and a big low-pitch
    // one.
    const struct { float diam, pitch; int nbl; } props[] = {
        {0.02f, 0.0001f, 1}, {0.0762f, 0.0508f, 2}, {1.5f, 1.5f, 10}, {1.25f, 0.5f, 2},
    };
    for (const Corner& c : corners) {
        for (const auto& p : props) {
            for (double t : {0.0, 0.01, 1.0, 1000.0}) {
                SCOPED_TRACE(::testing::Message() << c.name << ", prop " << p.diam << ", t=" << t);
                SetUpReferenceCase();
                CalcState& s = State;
                s.Vbat = c.vbat;
                s.CurMotor.Kv = static_cast<float>(c.kv);
                s.CurMotor.Rpp = static_cast<float>(c.rpp);
                s.CurMotor.Io = static_cast<float>(c.io);
                s.CurMotor.Vo = static_cast<float>(c.vo);
                s.Ribat = static_cast<float>(c.ribat);
                s.Iesc = c.iesc;
                // The state's time is set to the same t given to the solver, so the sweep that
                // follows starts from the state the solve used.
                s.TimeMotOn = static_cast<float>(t);
                IoAtVbat(State);
                s.TmpProp.Pdiam = p.diam;
                s.TmpProp.Ppitch = p.pitch;
                s.TmpProp.Nbl = p.nbl;
                // Corners may produce diagnostics; they are silenced for the solve and the old
                // sink restored.
                const DiagnosticSink old = SetDiagnosticSink(nullptr);
                const Solution sol = SolveOperatingPoint(State, t);
                SetDiagnosticSink(old);
                for (double v : {s.Prpm, s.Im, s.Pin, s.Pout, s.Torque, s.Thrust, s.Pprop, s.Rtot,
                                 s.Tmot, sol.efficiency, sol.motorSpeed, double(s.Vdrop)})
                    ASSERT_TRUE(std::isfinite(v)) << v;
                EXPECT_GE(s.Prpm, 0);

                // The same peak-efficiency step RunPeakEffTheory takes, needed by the sweep for
                // I_Pmax and I_etamax.
                const PeakEff pe = PeakEffTheory(State, s.Vbat, s.CurMotor.Rpp + s.RiESC, s.IoV);
                s.I_Pmax = pe.I_Pmax;
                s.I_etamax = pe.I_etamax;
                EfficiencySweep(State);
                // Every sample from 0 to kSweepLast must be finite.
                for (int i = 0; i <= kSweepLast; ++i)
                    for (double v : {s.SweepEta[i], s.SweepPout[i], s.SweepTmot[i], s.SweepRpm[i]})
                        ASSERT_TRUE(std::isfinite(v)) << "sample " << i;
                for (double v : {s.Etamax, s.EtamaxHot, s.I_goodMax, double(s.ImaxGraph)})
                    ASSERT_TRUE(std::isfinite(v));
            }
        }
    }
}

}  // namespace
