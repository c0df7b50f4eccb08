// The recalculation flow on a state of its own: the propeller choice and the source panel
// checked against their rules (the numbers below come from the rules, not from the code),
// and two configurations run at once on two threads.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>

#include "catalog/VelmoraCat.h"
#include "model/Diagnostics.h"
#include "model/Preselect.h"
#include "model/Recalc.h"

namespace {

using namespace MotoComp;

// A started state on the heap (the state is large), quiet solver.
std::unique_ptr<CalcState> Started()
{
    auto s = std::make_unique<CalcState>();
    StartState(*s);
    return s;
}

class QuietSolver : public ::testing::Test {
protected:
    void SetUp() override { old_ = SetDiagnosticSink(nullptr); }
    void TearDown() override { SetDiagnosticSink(old_); }
    DiagnosticSink old_ = nullptr;
};

// Level 2 up to the preselections, as Change_Motor_Source runs it.
void PeakSweepAndPreselect(CalcState& s)
{
    s.GBratioTot = s.GBratio * s.CurMotor.MotGBratio;
    s.Rtot = static_cast<double>(s.CurMotor.Rpp) + s.RiESC;
    const PeakEff pe = PeakEffTheory(s, s.Vbat, s.Rtot, s.IoV);
    s.I_etamax = pe.I_etamax;
    s.I_Pmax = pe.I_Pmax;
    s.Etamax = pe.etamax;
    EfficiencySweep(s);
    GenericPreselected(s);
    LibraryPreselected(s);
}

// Motor selection of catalogue place i in "Auto" source mode, without the level-2 run.
void SelectCatalogueMotor(CalcState& s, int i)
{
    s.MotorIndex = i;
    s.CurMotor = s.Motors[i];
    s.Vbat = static_cast<double>(s.CurMotor.Vo);
    IoAtVbat(s);
    s.TimeMotOn = 0.5f;
    s.DovP = s.DovPPref;
    ChangeImaxESC(s);
}

// ---- Generic propellers ----------------------------------------------------------------

TEST_F(QuietSolver, GenericSizesGrowFromOneOverOnePointTwoToOnePointThreeOneFourFive)
{
    // Diameter factors of the ten generic propellers, lightest first.
    const double factors[11] = {0, 1 / 1.2, 1 / 1.1, 1 / 1.0466, 1, 1.0466, 1.0954, 1.1465, 1.2, 1.256, 1.3145};
    auto s = Started();
    for (int motor : {1, 21, 46}) {
        SCOPED_TRACE(s->Motors[motor].MotName);
        SelectCatalogueMotor(*s, motor);
        PeakSweepAndPreselect(*s);
        for (int i = 1; i <= 10; ++i) {
            const PropRecord& g = s->GenericProps[i];
            EXPECT_FLOAT_EQ(g.Pdiam, static_cast<float>(s->OptProp.Pdiam * factors[i])) << "generic #" << i;
            EXPECT_FLOAT_EQ(g.Ppitch, static_cast<float>(g.Pdiam / s->DovP)) << "generic #" << i;
        }
    }
}

TEST_F(QuietSolver, GenericTieGoesToTheLowerIndex)
{
    // Copper that heats without bound (a huge Kth, no thermal lag) leaves no back EMF after
    // the motor-on time: every generic point has efficiency exactly 0, a ten-way tie.
    // Strictly greater never moves the pick from nothing, so the optimum's own size (#4)
    // is taken; greater-or-equal would walk to #10.
    auto s = Started();
    SelectCatalogueMotor(*s, 21);
    s->CurMotor.Kth = 1e6f;
    s->CurMotor.Cth = 0;
    s->GenericBest = 0;
    PeakSweepAndPreselect(*s);
    for (int i = 1; i <= 10; ++i) {
        s->TmpProp = s->GenericProps[i];
        ASSERT_EQ(SolveOperatingPoint(*s, s->TimeMotOn).efficiency, 0) << "generic #" << i;
    }
    EXPECT_EQ(s->GenericBest, 4);
}

TEST_F(QuietSolver, OptimumPropellerLoadsTheMotorAtOnePointOFiveTimesItsHotPeakCurrent)
{
    // In centimetres only the four-decimal rounding applies: the diameter is the power
    // law solved at the motor's output at 1.05 x I_etamaxHot (Kpower 1, two blades).
    auto s = Started();
    s->PdimUnit = "cm";
    for (int motor : {5, 21, 40}) {
        SCOPED_TRACE(s->Motors[motor].MotName);
        SelectCatalogueMotor(*s, motor);
        PeakSweepAndPreselect(*s);
        CalcState probe = *s;
        const MotorPoint mp = MotorAtCurrent(probe, 1.05 * s->I_etamaxHot, 0);
        const double n = mp.speed / s->GBratioTot;
        const double d = std::pow(s->DovP * mp.Pout / (2.52e-7 * 2 * n * n * n * s->AirD), 0.2);
        EXPECT_NEAR(s->OptProp.Pdiam, d, 6e-5);
        EXPECT_NEAR(s->OptProp.Ppitch, d / s->DovP, 6e-5);
    }
}

// ---- Library scan ----------------------------------------------------------------------

TEST_F(QuietSolver, LibraryRangeFollowsItsRules)
{
    // For every catalogue motor: the lower end is the last propeller more than 1.5 times
    // lighter (N100W) than the optimum, the upper end the first one past the useful current
    // or over the temperature limit, each judged on its own operating point here.
    auto s = Started();
    int endedByHeat = 0;
    int lowerEndsSet = 0;
    for (int motor = 1; motor <= s->MotorCount; ++motor) {
        SCOPED_TRACE(s->Motors[motor].MotName);
        SelectCatalogueMotor(*s, motor);
        s->TimeMotOn = 3;  // long runs make the temperature stop the scan for some motors
        PeakSweepAndPreselect(*s);

        int expectMin = 1, expectMax = s->PropFilteredCount;
        CalcState probe = *s;
        for (int i = 1; i <= s->PropFilteredCount; ++i) {
            const PropRecord& p = s->PropFiltered[i];
            if (p.N100W / s->OptProp.N100W > 1.5)
                expectMin = i;
            probe.TmpProp = p;
            SolveOperatingPoint(probe, probe.TimeMotOn);
            const bool tooMuchCurrent = probe.Im > s->I_goodMax;
            const bool tooHot = probe.Tmot > s->TmotMax;
            if (tooMuchCurrent || tooHot) {
                expectMax = i;
                if (tooHot && !tooMuchCurrent)
                    ++endedByHeat;
                break;
            }
        }
        if (expectMin > 1)
            ++lowerEndsSet;
        EXPECT_EQ(s->PropScrollMin, expectMin);
        EXPECT_EQ(s->PropScrollMax, expectMax);
    }
    // The table must exercise both rules for the check to mean anything.
    EXPECT_GT(endedByHeat, 0);
    EXPECT_GT(lowerEndsSet, 0);
}

TEST_F(QuietSolver, LowerEndIsStrictlyOnePointFiveTimesLighter)
{
    // A propeller exactly 1.5 times lighter than the optimum does not move the lower end.
    auto s = Started();
    SelectCatalogueMotor(*s, 21);
    PeakSweepAndPreselect(*s);
    s->PropFilteredCount = 3;
    for (int i = 1; i <= 3; ++i) s->PropFiltered[i] = s->PropLib[100 + i];
    s->OptProp.N100W = s->PropFiltered[2].N100W / 1.5f;
    s->PropFiltered[2].N100W = s->OptProp.N100W * 1.5f;
    // #1 is lighter still, so it sets the end; #2 at exactly 1.5 must not.
    s->PropFiltered[1].N100W = s->OptProp.N100W * 1.6f;
    s->PropFiltered[3].N100W = s->OptProp.N100W * 1.45f;
    LibraryPreselected(*s);
    EXPECT_EQ(s->PropScrollMin, 1);
    // Between 1.4 and 1.5 does not count either.
    s->PropFiltered[1].N100W = s->OptProp.N100W * 1.45f;
    s->PropFiltered[2].N100W = s->OptProp.N100W * 1.45f;
    LibraryPreselected(*s);
    EXPECT_EQ(s->PropScrollMin, 1);
    EXPECT_NE(s->N100WScrollMin, s->OptProp.N100W * 1.45f);
}

// ---- Change policy ---------------------------------------------------------------------

struct PolicyCase {
    const char* name;
    int keptPlace;      // library place of the propeller shown before the motor change
    const char* where;  // "max", "min" or "same"
};

TEST_F(QuietSolver, ToKeepMovesOnlyWhatLeavesTheRange)
{
    // Library mode, "To keep #": at a recalculation, a propeller heavier than the heaviest
    // allowed goes to the range's maximum, a lighter one than the lightest to its minimum,
    // and one inside the range stays. The propeller kept need not be the one at the bar's
    // place (a brand filter changed since, a project read): it is set alone here, so that
    // the bar's own clamping cannot stand in for the rule.
    const PolicyCase cases[] = {
        {"heaviest of the library", 270, "max"},
        {"lightest of the library", 1, "min"},
        {"inside the range", 0, "same"},
    };
    for (const PolicyCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Started();
        s->PropLockIndex = 0;
        HeadlessControls controls(*s);
        RunConfiguration(*s, controls);
        ASSERT_GT(s->PropScrollMin, 1);  // both ends come from this scan
        ASSERT_LT(s->PropScrollMax, s->PropFilteredCount);
        const int inside = (s->PropScrollMin + s->PropScrollMax) / 2;
        controls.SetPropValue(inside);
        ASSERT_EQ(s->PropScrollPos, inside);
        if (c.keptPlace != 0)
            s->CurProp = s->PropLib[c.keptPlace];
        MotorCombo_Click(*s, controls, 21);  // the same motor again: the same range
        const int expected = std::string(c.where) == "max"   ? s->PropScrollMax
                             : std::string(c.where) == "min" ? s->PropScrollMin
                                                             : inside;
        EXPECT_EQ(s->PropScrollPos, expected);
        EXPECT_EQ(controls.PropValue(), expected);
        EXPECT_EQ(s->CurProp, s->PropFiltered[expected]);
    }
}

TEST_F(QuietSolver, AutoChangeTakesTheMostEfficient)
{
    auto s = Started();
    HeadlessControls controls(*s);
    RunConfiguration(*s, controls);
    EXPECT_EQ(s->PropScrollPos, s->LibraryBest);
    EXPECT_TRUE(controls.poptimum);
    // Generic mode: the best generic propeller.
    controls.CheckPropOption(0);
    MotorCombo_Click(*s, controls, s->MotorIndex);
    EXPECT_EQ(s->PropMode, "generic");
    EXPECT_EQ(controls.PropValue(), s->GenericBest);
    EXPECT_EQ(s->CurProp, s->GenericProps[s->GenericBest]);
}

// ---- Copper resistance -----------------------------------------------------------------

TEST(CopperResistance, IsReferredToTwentyDegreesWhateverTheAir)
{
    // Rpp is given at 20 degC and rises 0.4 % per degree: at 35 degC it is 1.06 Rpp, at
    // 20 degC Rpp itself, in air at 35 degC as in air at 20 degC.
    auto s = Started();
    s->CurMotor.Rpp = 0.1f;
    for (double air : {20.0, 35.0, -10.0}) {
        SCOPED_TRACE(air);
        s->Tamb = air;
        EXPECT_NEAR(RppAtTemp(*s, 20), 0.1f, 1e-9);
        EXPECT_NEAR(RppAtTemp(*s, 35), 0.1f * 1.06, 1e-8);
    }
    // Cold operating point in air at 35 degC: the loop resistance is taken at 35 degC.
    s->Tamb = 35;
    MotorAtCurrent(*s, 10, 0);
    EXPECT_NEAR(s->Rtot, 0.1f * 1.06 + s->RiESC, 1e-8);
}

// ---- Source panel ----------------------------------------------------------------------

TEST(SourcePanel, BatteryTypesTakeTheirCellVoltageAndRange)
{
    // Twelve volts typed, then a battery type chosen: the nearest whole number of cells
    // within the type's range, at the type's cell voltage.
    struct Case {
        int place;
        const char* name;
        double vbat;
        int cells;
        double volts;
        int nmin, nmax;
    };
    const Case cases[] = {
        {2, "LiPo 3.7 V", 12, 3, 11.1, 1, 15},   {3, "LiIon 3.6 V", 12, 3, 10.8, 1, 15},
        {4, "LiFe 3.2 V", 12, 4, 12.8, 2, 18},   {5, "NiMH 1 V", 12, 12, 12, 5, 50},
        {6, "NiCd 1 V", 12, 12, 12, 5, 50},      {7, "Alka 1.2 V", 12, 10, 12, 4, 42},
        {4, "LiFe below its range", 3, 2, 6.4, 2, 18},
        {2, "LiPo above its range", 100, 15, 55.5, 1, 15},
        {5, "NiMH half a cell rounds up", 7.5, 8, 8, 5, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Started();
        HeadlessControls controls(*s);
        RunConfiguration(*s, controls);
        s->Vbat = c.vbat;
        controls.packPlace = c.place;
        PackCombo_Click(*s, controls, c.place);
        EXPECT_EQ(s->Ncell, c.cells);
        EXPECT_NEAR(s->Vbat, c.volts, 1e-9);
        EXPECT_EQ(controls.cellMin, c.nmin);
        EXPECT_EQ(controls.cellMax, c.nmax);
        EXPECT_EQ(controls.cellValue, c.cells);
        EXPECT_TRUE(controls.cellsVisible);
    }
}

TEST(SourcePanel, EscVoltageShownIsTheSourceLessItsInternalDrop)
{
    // 11.1 V, 0.05 ohm inside, 20 A through the motor and 0.1 A for the ESC itself.
    CalcState s;
    s.Vbat = 11.1;
    s.Ribat = 0.05f;
    s.Iesc = 0.1;
    s.Im = 20;
    EXPECT_NEAR(EscVoltageShown(s), 11.1 - 20.1 * 0.05, 1e-6);
    s.Im = 0;
    EXPECT_NEAR(EscVoltageShown(s), 11.1 - 0.1 * 0.05, 1e-6);
}

// ---- States of their own ---------------------------------------------------------------

struct Outcome {
    double Im, Prpm, Pout, Pin, Thrust, Tmot, Peff;
    int best, place, min, max;
    bool operator==(const Outcome& o) const
    {
        // Bit for bit: the same operations in the same order on another state.
        return Im == o.Im && Prpm == o.Prpm && Pout == o.Pout && Pin == o.Pin && Thrust == o.Thrust &&
               Tmot == o.Tmot && Peff == o.Peff && best == o.best && place == o.place && min == o.min &&
               max == o.max;
    }
};

Outcome RunOne(int motor, int packPlace, double vbat)
{
    auto s = Started();
    s->MotorIndex = motor;
    s->PackType = packPlace;
    s->Vbat = vbat;
    HeadlessControls controls(*s);
    RunConfiguration(*s, controls);
    return {s->Im,          s->Prpm,         s->Pout,         s->Pin,          s->Thrust,       s->Tmot,
            s->Peff,        s->LibraryBest,  s->PropScrollPos, s->PropScrollMin, s->PropScrollMax};
}

TEST_F(QuietSolver, TwoConfigurationsOnTwoThreadsGiveTheirSingleThreadedAnswers)
{
    const Outcome aAlone = RunOne(21, 2, 11.1);  // default motor on three LiPo cells
    const Outcome bAlone = RunOne(40, 1, 0);     // another motor on its own voltage
    ASSERT_FALSE(aAlone == bAlone);
    for (int round = 0; round < 3; ++round) {
        Outcome a{}, b{};
        std::thread ta([&] { a = RunOne(21, 2, 11.1); });
        std::thread tb([&] { b = RunOne(40, 1, 0); });
        ta.join();
        tb.join();
        EXPECT_TRUE(a == aAlone) << "round " << round;
        EXPECT_TRUE(b == bAlone) << "round " << round;
    }
}

}  // namespace
