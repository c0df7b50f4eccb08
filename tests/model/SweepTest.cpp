#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ReferenceCase.h"
#include "model/Model.h"

using namespace MotoComp;

namespace {

class Sweep : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUpReferenceCase();
        State.TimeMotOn = 1;
        RunPeakEffTheory();
    }
};

struct Recorder : SweepObserver {
    std::vector<int> cold;
    std::vector<int> hot;
    std::vector<int> sweepFirstSeen;
    int firstColdIndex = -1;
    void ColdSample(int i, double, double) override
    {
        if (cold.empty())
            firstColdIndex = State.SweepFirst;
        cold.push_back(i);
    }
    void HotSample(int i, double I, double) override
    {
        hot.push_back(i);
        sweepFirstSeen.push_back(State.SweepFirst);
        EXPECT_DOUBLE_EQ(I >= State.IoV ? I : State.IoV, I);
    }
};

TEST_F(Sweep, PeakEfficiencyInClosedForm)
{
    // sqrt(Io V / R), (Io R + V) / 2R, (1 - sqrt(Io R / V))^2 with R = 0.1 + 0.029778.
    EXPECT_NEAR(State.I_etamax, 8.715, 0.001);
    EXPECT_NEAR(State.I_Pmax, 43.209, 0.001);
    EXPECT_NEAR(State.Etamax, 0.8066, 0.0001);
    EXPECT_NEAR(State.Pmax, 228.39, 0.01);
}

TEST_F(Sweep, ReferenceCurve)
{
    Recorder rec;
    EfficiencySweep(State, &rec);
    const CalcState& s = State;
    EXPECT_NEAR(s.ImaxGraph, 43.209, 0.001);  // 3 x Imax = 90 A is larger
    EXPECT_EQ(rec.firstColdIndex, 1);         // Int(50 * 0.888 / 43.209)
    EXPECT_EQ(s.SweepFirst, 4);               // samples 1 to 4 held at IoV
    EXPECT_NEAR(s.Etamax, 0.7829, 0.0001);
    EXPECT_NEAR(s.I_etamax, 8.21, 0.01);
    EXPECT_NEAR(s.EtamaxHot, 0.7809, 0.0001);
    EXPECT_NEAR(s.I_etamaxHot, 8.21, 0.01);
    EXPECT_EQ(s.SweepEnd, 140);
    EXPECT_NEAR(s.I_eta50, 30.25, 0.01);
    EXPECT_NEAR(s.Eta50, 0.5029, 0.0001);
    EXPECT_NEAR(s.Pout50, 153.1, 0.1);
    EXPECT_NEAR(s.I_goodMax, 30.25, 0.01);

    // One observer call per computed sample, in order: 1..100 cold, 1..200 hot.
    ASSERT_EQ(rec.cold.size(), 100u);
    EXPECT_EQ(rec.cold.front(), 1);
    EXPECT_EQ(rec.cold.back(), 100);
    ASSERT_EQ(rec.hot.size(), 200u);
    EXPECT_EQ(rec.hot.back(), 200);
    // The observer sees SweepFirst as updated by the very sample it is told about.
    EXPECT_EQ(rec.sweepFirstSeen[0], 1);
    EXPECT_EQ(rec.sweepFirstSeen[3], 4);
    EXPECT_EQ(rec.sweepFirstSeen[4], 4);

    // Sample 140 sits at 140/200 of the range.
    EXPECT_NEAR(s.SweepEta[140], s.Eta50, 1e-12);
    EXPECT_NEAR(s.SweepPrpm[50], s.SweepRpm[50], 1e-9);
    EXPECT_GT(s.SweepRpmZero, s.SweepRpm[5]);
    EXPECT_GT(s.SweepTmot[100], s.Tamb);
}

TEST_F(Sweep, MaximumCurrentLimitsTheRange)
{
    State.CurMotor.Imax = 10;
    EfficiencySweep(State);
    EXPECT_NEAR(State.ImaxGraph, 30, 1e-6);
    // Every sample current shrinks to 30/43.209 of the reference: sample 140 is at 21 A.
    EXPECT_EQ(State.SweepFirst, 5);  // 30 * 5 / 200 = 0.75 A is still below IoV
}

TEST_F(Sweep, NoOneHalfPointKeepsPreviousEnd)
{
    State.SweepEnd = 123;
    State.CurMotor.Imax = 2;  // range 6 A: the efficiency never falls to one half
    EfficiencySweep(State);
    EXPECT_EQ(State.SweepEnd, 123);
}

// The smallest no-load current the entry takes, with an ESC that draws nothing, would
// put IoV below zero: it stays at zero, and the motor's peak and curves are still drawn,
// not left to the last motor's figures.
TEST_F(Sweep, NegativeNoLoadCurrentStillGivesAPeakAndACurve)
{
    State.CurMotor.Io = 0.01f;
    State.Iesc = 0;
    IoAtVbat(State);
    ASSERT_EQ(State.IoV, 0);
    State.IoV = -0.01;  // as the closed form may still be handed one
    State.I_etamaxHot = 77;
    State.I_goodMax = 55;
    RunPeakEffTheory();
    EXPECT_NEAR(State.I_Pmax, 11.1 / (2 * (0.1 + State.RiESC)), 1e-6);  // V / 2R with Io taken as 0
    EXPECT_GT(State.Pmax, 0);
    EfficiencySweep(State);
    EXPECT_EQ(State.SweepFirst, 0);
    EXPECT_GT(State.EtamaxHot, 0.5);
    EXPECT_LT(State.I_etamaxHot, 77);
    EXPECT_NE(State.I_goodMax, 55);
    for (int i = 0; i <= 200; ++i) ASSERT_TRUE(std::isfinite(State.SweepEta[i])) << i;
}

// A weak source cannot deliver the upper currents of the range: there the ESC voltage
// turns negative, and no sample may read as an efficiency above 100 %.
TEST_F(Sweep, WeakSourceNeverShowsMoreThanAllTheEfficiency)
{
    State.Ribat = 0.5f;
    EfficiencySweep(State);
    EXPECT_LE(State.Etamax, 1.0);
    EXPECT_LE(State.EtamaxHot, 1.0);
    for (int i = State.SweepFirst; i <= 200; ++i) ASSERT_LE(State.SweepEta[i], 1.0) << i;
}

TEST_F(Sweep, GearboxEfficiencyScalesTheCurve)
{
    EfficiencySweep(State);
    const double full = State.EtamaxHot;
    State.GBeff = 0.9;
    EfficiencySweep(State);
    EXPECT_NEAR(State.EtamaxHot, 0.9 * full, 1e-9);
}

TEST_F(Sweep, MotorFigureOfMerit)
{
    MotorRecord m;
    m.Kv = 1000;
    m.Rpp = 0.1f;
    m.We = 100;
    EXPECT_NEAR(MotorIndexFigure(m), 9.1189, 1e-4);
}

TEST(RatioDisplay, ColoursAndCaption)
{
    ResetState();
    State.EtamaxHot = 0.8;
    State.PropMode = "library";
    // Ratio thresholds 99 / 97 / 93 / 87 %, each bound belonging to the better class.
    const struct { double ratio; uint32_t rgb; const char* caption; } rows[] = {
        {100.0, 0x00C000, "100.0 % /etamax"},
        {99.0, 0x00C000, "99.0 % /etamax"},
        {98.99, 0xC0C000, "99.0 % /etamax"},
        {97.0, 0xC0C000, "97.0 % /etamax"},
        {96.9, 0x0000C0, "96.9 % /etamax"},
        {93.0, 0x0000C0, "93.0 % /etamax"},
        {90.0, 0x800080, "90.0 % /etamax"},
        {87.0, 0x800080, "87.0 % /etamax"},
        {86.99, 0xFF0000, "87.0 % /etamax"},
        {5.0, 0xFF0000, "05.0 % /etamax"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ratio);
        State.Peff = r.ratio / 100.0 * State.EtamaxHot;
        const auto d = DisplayRatioEtamax(State, '.');
        EXPECT_NEAR(d.ratio, r.ratio, 1e-9);
        EXPECT_EQ(d.rgb, r.rgb);
        EXPECT_EQ(d.caption, r.caption);
    }
    State.Peff = 0.7;
    State.PropMode = "generic";
    EXPECT_EQ(DisplayRatioEtamax(State, ',').caption, "87,5 % /etamax");  // keeps the system separator
    State.PropMode = "dummy";
    EXPECT_EQ(DisplayRatioEtamax(State, '.').caption, " 0 % /etamax");
    State.EtamaxHot = 0;
    EXPECT_EQ(DisplayRatioEtamax(State, '.').ratio, 0);
}

}  // namespace
