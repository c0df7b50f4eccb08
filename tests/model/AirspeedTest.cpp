// The power train in flight: at airspeed 0 it is the main window's operating point to the
// bit, the thrust of ordinary set-ups falls with speed until it reaches zero at the
// zero-thrust speed, and whatever the inputs, no number that is not finite comes out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "catalog/AdvanceCurve.h"
#include "model/Airspeed.h"
#include "model/Diagnostics.h"
#include "model/Model.h"
#include "model/Recalc.h"

namespace {

using namespace MotoComp;

class AirspeedCurveTest : public ::testing::Test {
protected:
    void SetUp() override { old_ = SetDiagnosticSink(nullptr); }
    void TearDown() override { SetDiagnosticSink(old_); }
    DiagnosticSink old_ = nullptr;
};

// A state as the main window leaves it after start-up and a motor selection, with the
// controls it ran on.
struct Configured {
    explicit Configured(int motorPlace) : s(std::make_unique<CalcState>())
    {
        StartState(*s);
        controls = std::make_unique<HeadlessControls>(*s);
        RunConfiguration(*s, *controls);
        if (motorPlace > 0)
            MotorCombo_Click(*s, *controls, motorPlace);
    }
    std::unique_ptr<CalcState> s;
    std::unique_ptr<HeadlessControls> controls;
};

void ExpectSamePoint(const AirspeedPoint& p, const CalcState& ref, const char* which)
{
    SCOPED_TRACE(which);
    EXPECT_EQ(p.airspeed, 0.0);
    EXPECT_EQ(p.thrust, ref.Thrust);
    EXPECT_EQ(p.current, ref.Im);
    EXPECT_EQ(p.propRpm, ref.Prpm);
    EXPECT_EQ(p.outputPower, ref.Pout);
    EXPECT_TRUE(p.valid);
}

TEST_F(AirspeedCurveTest, ZeroAirspeedIsTheMainWindowsOperatingPointToTheBit)
{
    const int motorPlaces[] = {0, 5, 21, 47};
    for (const int place : motorPlaces) {
        SCOPED_TRACE("motor place " + std::to_string(place));
        Configured config(place);
        CalcState* s = config.s.get();
        HeadlessControls* controls = config.controls.get();
        ASSERT_GT(s->CurProp.Ppitch, 0.0002f);
        ASSERT_GT(s->TimeMotOn, 0.0f);

        // The main window's cold point is its first solve in the level-3 step, on a state that
        // has never seen an airspeed; its heated point is what the state holds afterwards.
        auto cold = std::make_unique<CalcState>(*s);
        cold->TmpProp = cold->CurProp;
        SolveOperatingPoint(*cold, 0);

        auto work = std::make_unique<CalcState>(*s);
        const AirspeedCurve curve = SolveAirspeedCurve(*work);
        ASSERT_TRUE(curve.valid);
        ASSERT_TRUE(curve.heated);
        ExpectSamePoint(curve.cold.points[0], *cold, "cold");
        ExpectSamePoint(curve.hot.points[0], *s, "heated");

        // The airspeed does not stay behind in the state it ran on: the level-3 step run on
        // it afterwards finds the same operating point again.
        EXPECT_EQ(work->Airspeed, 0.0);
        UpDateProp(*work, *controls);
        EXPECT_EQ(work->Thrust, s->Thrust);
        EXPECT_EQ(work->Im, s->Im);
    }
}

TEST_F(AirspeedCurveTest, WithoutMotorOnTimeTheHeatedRunIsTheColdOne)
{
    // The main window's heated point after 0 minutes is its cold point: one run only.
    Configured config(0);
    CalcState& s = *config.s;
    s.TimeMotOn = 0;
    UpDateProp(s, *config.controls);
    auto work = std::make_unique<CalcState>(s);
    const AirspeedCurve c = SolveAirspeedCurve(*work);
    ASSERT_TRUE(c.valid);
    EXPECT_FALSE(c.heated);
    EXPECT_EQ(c.minutes, 0.0);
    EXPECT_EQ(c.hot.points[0].thrust, s.Thrust);
    for (int i = 0; i <= kAirspeedSteps; ++i) {
        EXPECT_EQ(c.hot.points[i].thrust, c.cold.points[i].thrust) << i;
        EXPECT_EQ(c.hot.points[i].current, c.cold.points[i].current) << i;
    }
    EXPECT_EQ(c.hot.zeroThrustSpeed, c.cold.zeroThrustSpeed);
}

TEST(PropLoadInFlight, IsTheStaticLoadOnTheBenchAndScalesByTheCurveInFlight)
{
    auto s = std::make_unique<CalcState>();
    InitState(*s);
    s->AirD = 1.2341;
    PropRecord p;
    p.Pdiam = 0.254f;   // 10 x 6 inch
    p.Ppitch = 0.1524f;
    p.Nbl = 2;
    p.Kpower = 1;
    p.K2 = 1;
    s->AirCurve = PropCurves::CurveFor(p);
    const double n = 9000;
    const PropLoadResult bench = PropLoad(*s, p, n);
    const PropLoadResult still = PropLoadInFlight(*s, p, n);
    EXPECT_EQ(still.power, bench.power);
    EXPECT_EQ(still.thrust, bench.thrust);
    EXPECT_EQ(still.torque, bench.torque);

    // At the airspeed of half the pitch speed the advance ratio is half of pitch / diameter:
    // 0.5 x 0.6 = 0.3 for a 10 x 6 (to the rounding of the sizes, which are floats).
    s->Airspeed = 0.5 * n / 60.0 * 0.1524;
    const PropLoadResult flying = PropLoadInFlight(*s, p, n);
    const double J = 0.3;
    EXPECT_NEAR(flying.power, bench.power * s->AirCurve.PowerRatio(J), 1e-6 * bench.power);
    EXPECT_NEAR(flying.thrust, bench.thrust * s->AirCurve.ThrustRatio(J), 1e-6 * bench.thrust);
    EXPECT_LT(flying.thrust, bench.thrust);
}

// Catalogue motors with propellers around the one the program picks for them, measured
// library propellers and family-model ones among them.
TEST_F(AirspeedCurveTest, ThrustFallsWithAirspeedToZeroAtTheZeroThrustSpeed)
{
    const int propSteps[] = {-4, 0, 4};
    int measured = 0, family = 0;
    int motorCount = 0;
    {
        auto s = std::make_unique<CalcState>();
        StartState(*s);
        motorCount = s->MotorCount;
    }
    ASSERT_GT(motorCount, 6);
    for (int place = 0; place <= motorCount; place += motorCount / 6) {
        Configured config(place);
        CalcState* s = config.s.get();
        HeadlessControls* controls = config.controls.get();
        for (const int step : propSteps) {
            const int k = s->LibraryBest + step;
            if (k < 1 || k > s->PropFilteredCount)
                continue;
            s->CurProp = s->PropFiltered[k];
            // Propellers pitched beyond their diameter stall on the bench and gain thrust as
            // they start to move (their measured CT rises at first): not ordinary.
            if (s->CurProp.Ppitch > s->CurProp.Pdiam)
                continue;
            UpDateProp(*s, *controls);
            const std::string row = "motor " + s->CurMotor.MotName + ", propeller " + s->CurProp.Maker +
                                    " " + s->CurProp.PropName;
            SCOPED_TRACE(row);
            (PropCurves::CurveFor(s->CurProp).IsMeasured() ? measured : family) += 1;

            auto work = std::make_unique<CalcState>(*s);
            const AirspeedCurve c = SolveAirspeedCurve(*work);
            ASSERT_TRUE(c.valid);
            const double staticThrust = c.cold.points[0].thrust;
            for (int i = 1; i <= kAirspeedSteps; ++i) {
                const AirspeedPoint& a = c.cold.points[i - 1];
                const AirspeedPoint& b = c.cold.points[i];
                ASSERT_TRUE(b.valid) << "point " << i;
                EXPECT_GT(b.airspeed, a.airspeed);
                // The solver settles speeds to 1 part in 2000: allow that much.
                EXPECT_LT(b.thrust, a.thrust + 1e-3 * staticThrust) << "point " << i;
                EXPECT_GE(b.propEff, 0);
                EXPECT_LE(b.propEff, 1);
                // The heated motor is the slower one: never more thrust.
                EXPECT_LE(c.hot.points[i].thrust, b.thrust + 1e-3 * staticThrust) << "point " << i;
            }
            EXPECT_NEAR(c.cold.points[kAirspeedSteps].thrust, 0, 0.01 * staticThrust);
            // Unloaded at zero thrust, the propeller turns faster and draws less than on the
            // bench. (Not at every step between: some measured power curves rise a little
            // just off the bench.)
            EXPECT_GT(c.cold.points[kAirspeedSteps].propRpm, c.cold.points[0].propRpm);
            EXPECT_LT(c.cold.points[kAirspeedSteps].current, c.cold.points[0].current);
            // Pitch and zero-thrust speeds lie where their advance ratios say, pitch speed
            // included (a measured propeller's zero thrust may come before its nominal pitch).
            ASSERT_GT(c.cold.pitchSpeed, 0);
            const AirspeedPoint atPitch = AirspeedAt(c.cold, c.cold.pitchSpeed);
            if (atPitch.valid) {
                const double Jp = c.cold.pitchSpeed / (atPitch.propRpm / 60.0 * std::fabs(s->CurProp.Pdiam));
                EXPECT_NEAR(Jp, work->AirCurve.PitchSpeedJ(), 3e-3 * Jp);
            }
            EXPECT_LE(c.hot.zeroThrustSpeed, c.cold.zeroThrustSpeed * (1 + 1e-3));
            // The top of the grid is the zero-thrust speed, where the advance ratio is the
            // curve's zero-thrust J.
            const AirspeedPoint& top = c.cold.points[kAirspeedSteps];
            const double J = top.airspeed / (top.propRpm / 60.0 * std::fabs(s->CurProp.Pdiam));
            EXPECT_NEAR(J, work->AirCurve.ZeroThrustJ(), 2e-3 * J);
        }
    }
    EXPECT_GE(measured, 5);
    EXPECT_GE(family, 5);
}

void ExpectAllFinite(const AirspeedCurve& c)
{
    for (const AirspeedRun* r : {&c.cold, &c.hot}) {
        EXPECT_TRUE(std::isfinite(r->pitchSpeed));
        EXPECT_TRUE(std::isfinite(r->zeroThrustSpeed));
        for (const AirspeedPoint& p : r->points) {
            for (const double v : {p.airspeed, p.thrust, p.current, p.propRpm, p.propEff, p.overallEff,
                                   p.outputPower})
                EXPECT_TRUE(std::isfinite(v)) << v;
            if (!p.valid) {
                EXPECT_EQ(p.thrust, 0);
                EXPECT_EQ(p.current, 0);
            }
        }
    }
}

TEST_F(AirspeedCurveTest, NothingThatIsNotFiniteComesOutAndNoLoadGivesNoCurve)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        void (*spoil)(CalcState&, double nan, double inf);
        bool curveExpected;
    };
    const Case cases[] = {
        {"as configured", [](CalcState&, double, double) {}, true},
        {"no-load propeller", [](CalcState& s, double, double) { s.CurProp.Ppitch = 0; }, false},
        {"propeller without diameter", [](CalcState& s, double, double) { s.CurProp.Pdiam = 0; }, false},
        {"diameter not a number", [](CalcState& s, double nan, double) { s.CurProp.Pdiam = static_cast<float>(nan); }, false},
        {"pitch infinite", [](CalcState& s, double, double inf) { s.CurProp.Ppitch = static_cast<float>(inf); }, false},
        {"Kpower not a number", [](CalcState& s, double nan, double) { s.CurProp.Kpower = static_cast<float>(nan); }, false},
        {"no source voltage", [](CalcState& s, double, double) { s.Vbat = 0.0; }, false},
        {"Kv not a number", [](CalcState& s, double nan, double) { s.CurMotor.Kv = static_cast<float>(nan); }, false},
        {"air density infinite", [](CalcState& s, double, double inf) { s.AirD = inf; }, false},
        {"motor-on time not a number", [](CalcState& s, double nan, double) { s.TimeMotOn = static_cast<float>(nan); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configured config(0);
        CalcState* s = config.s.get();
        c.spoil(*s, nan, inf);
        const AirspeedCurve curve = SolveAirspeedCurve(*s);
        EXPECT_EQ(curve.valid, c.curveExpected);
        ExpectAllFinite(curve);
        if (!curve.valid) {
            EXPECT_EQ(curve.cold.zeroThrustSpeed, 0);
            EXPECT_FALSE(curve.cold.points[0].valid);
        }
    }
}

}  // namespace
