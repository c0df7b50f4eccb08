// The flight figures: limits, flight time and the part-throttle table, on configurations
// run through the same flow as the main window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "model/Diagnostics.h"
#include "model/Flight.h"
#include "model/Model.h"
#include "model/Recalc.h"

namespace {

using namespace MotoComp;

class FlightTest : public ::testing::Test {
protected:
    void SetUp() override { old_ = SetDiagnosticSink(nullptr); }
    void TearDown() override { SetDiagnosticSink(old_); }
    DiagnosticSink old_ = nullptr;

    // The configuration the main window shows after start-up, with a motor, a source type
    // and a propeller kind of the case.
    static std::unique_ptr<CalcState> Run(int motor, int pack, const char* propMode)
    {
        auto s = std::make_unique<CalcState>();
        StartState(*s);
        s->MotorIndex = motor;
        s->PackType = pack;
        s->PropMode = propMode;
        HeadlessControls c(*s);
        RunConfiguration(*s, c);
        return s;
    }
};

struct Config {
    const char* name;
    int motor;
    int pack;  // PackCombo place: 1 power supply, 2.. batteries
    const char* propMode;
};

const Config kConfigs[] = {
    {"default motor, power supply, library", 21, 1, "library"},
    {"default motor, LiPo, generic", 21, 2, "generic"},
    {"first motor, LiPo, library", 1, 2, "library"},
    {"motor 40, NiMH, library", 40, 4, "library"},
    {"motor 10, power supply, generic", 10, 1, "generic"},
};

TEST_F(FlightTest, FullThrottleRowIsTheWindowsOperatingPointBitForBit)
{
    for (const Config& cfg : kConfigs) {
        SCOPED_TRACE(cfg.name);
        auto s = Run(cfg.motor, cfg.pack, cfg.propMode);
        const double im = s->Im, thrust = s->Thrust, tmot = s->Tmot;
        const auto rows = ThrottleTable(*s);
        ASSERT_EQ(rows.size(), 11u);
        const ThrottleRow& full = rows[9];
        ASSERT_EQ(full.throttle, 1.0);
        EXPECT_EQ(full.hot.motorA, s->Im);
        EXPECT_EQ(full.hot.pin, s->Pin);
        EXPECT_EQ(full.hot.pout, s->Pout);
        EXPECT_EQ(full.hot.eta, s->Peff);
        EXPECT_EQ(full.hot.prpm, s->Prpm);
        EXPECT_EQ(full.hot.thrust, s->Thrust);
        EXPECT_EQ(full.hot.tmot, s->Tmot);
        EXPECT_EQ(full.hot.batteryA, s->Im + s->Iesc);
        // The table works on its own copy.
        EXPECT_EQ(s->Im, im);
        EXPECT_EQ(s->Thrust, thrust);
        EXPECT_EQ(s->Tmot, tmot);
        EXPECT_EQ(s->Throttle, 1.0);
    }
}

TEST_F(FlightTest, ThrustAndCurrentRiseWithThrottle)
{
    for (const Config& cfg : kConfigs) {
        SCOPED_TRACE(cfg.name);
        auto s = Run(cfg.motor, cfg.pack, cfg.propMode);
        const auto rows = ThrottleTable(*s);
        for (int k = 1; k < 10; ++k) {
            SCOPED_TRACE("row " + std::to_string(k));
            EXPECT_GT(rows[k].throttle, rows[k - 1].throttle);
            for (ThrottlePoint ThrottleRow::*pt : {&ThrottleRow::cold, &ThrottleRow::hot}) {
                EXPECT_GT((rows[k].*pt).thrust, (rows[k - 1].*pt).thrust);
                EXPECT_GT((rows[k].*pt).batteryA, (rows[k - 1].*pt).batteryA);
                EXPECT_GT((rows[k].*pt).motorA, (rows[k - 1].*pt).motorA);
                EXPECT_GT((rows[k].*pt).prpm, (rows[k - 1].*pt).prpm);
            }
            // Heating only slows the motor.
            EXPECT_LE(rows[k].hot.prpm, rows[k].cold.prpm);
            EXPECT_GE(rows[k].hot.tmot, rows[k].cold.tmot);
        }
        // Below full throttle the battery gives less than the motor draws.
        EXPECT_LT(rows[4].hot.batteryA, rows[4].hot.motorA);
    }
}

TEST_F(FlightTest, CruiseRowSitsBetweenItsNeighbours)
{
    auto s = Run(21, 2, "library");
    s->Flight.CruisePct = 45;
    const auto rows = ThrottleTable(*s);
    const ThrottleRow& cruise = rows.back();
    EXPECT_TRUE(cruise.cruise);
    EXPECT_DOUBLE_EQ(cruise.throttle, 0.45);
    EXPECT_GT(cruise.hot.thrust, rows[3].hot.thrust);
    EXPECT_LT(cruise.hot.thrust, rows[4].hot.thrust);
    // The cruise row at a throttle of the table is that row.
    s->Flight.CruisePct = 50;
    const auto again = ThrottleTable(*s);
    EXPECT_EQ(again.back().hot.thrust, again[4].hot.thrust);
}

TEST(FlightTime, UsableCapacityOverCurrent)
{
    struct Case {
        double mah, usable, amps, minutes;
    } cases[] = {
        {2200, 85, 10, 11.22},   // 2.2 Ah x 0.85 / 10 A = 0.187 h
        {5000, 100, 50, 6.0},    // 5 Ah / 50 A = 0.1 h
        {1000, 80, 4, 12.0},     // 0.8 Ah / 4 A = 0.2 h
        {2200, 85, 0, 0},        // nothing flows: no time is shown
    };
    for (const Case& c : cases) {
        FlightInputs f;
        f.CapacityMah = c.mah;
        f.UsablePct = c.usable;
        EXPECT_NEAR(FlightMinutes(f, c.amps), c.minutes, 1e-9) << c.mah << " mAh, " << c.usable << " %, " << c.amps << " A";
    }
}

TEST_F(FlightTest, FlightFiguresAtTheOperatingPoint)
{
    auto s = Run(21, 2, "library");
    s->Flight.CapacityMah = 2000;
    s->Flight.WeightG = 500;
    const FlightFigures f = FlightAt(*s);
    EXPECT_EQ(f.batteryA, s->Im + s->Iesc);
    EXPECT_NEAR(f.cLoad, f.batteryA / 2.0, 1e-12);  // 2 Ah
    EXPECT_NEAR(f.thrustToWeight, s->Thrust / 500, 1e-12);
    EXPECT_NEAR(f.wattsPerGram * 1000, s->Pin / 0.5, 1e-9);  // W per kg
    EXPECT_TRUE(std::isfinite(f.minutes));
}

// ---- Limits ----------------------------------------------------------------------------

// A state at the given figures: ESC 40 A, motor Imax 39 A, 2200 mAh x 25 C = 55 A on a
// battery, TmotMax 100 degC.
CalcState& Limited(CalcState& s)
{
    s.ImaxESC = 40;
    s.CurMotor.Imax = 39;
    s.PackType = 2;
    s.Iesc = 0.5;
    s.TmotMax = 100;
    s.Tmot = 50;
    s.Im = 10;
    s.TempUnit = "C";
    return s;
}

TEST(Limits, EachFlagOnJustAboveAndOffJustBelow)
{
    struct Case {
        const char* name;
        int item;
        std::function<void(CalcState&, double)> set;  // puts the checked figure at v
        double limit;
    } cases[] = {
        {"ESC", 0, [](CalcState& s, double v) { s.CurMotor.Imax = 1000; s.Im = v; }, 40},
        {"motor", 1, [](CalcState& s, double v) { s.Im = v; }, 39},
        {"battery", 2, [](CalcState& s, double v) { s.ImaxESC = 1000; s.CurMotor.Imax = 1000; s.Im = v - s.Iesc; }, 55},
        {"temperature", 3, [](CalcState& s, double v) { s.Tmot = v; }, 100},
    };
    for (const Case& c : cases) {
        for (const double factor : {1 + 1e-9, 1 - 1e-9}) {
            auto s = std::make_unique<CalcState>();
            Limited(*s);
            c.set(*s, c.limit * factor);
            const LimitReport r = CheckLimits(*s);
            const bool above = factor > 1;
            SCOPED_TRACE(std::string(c.name) + (above ? " just above" : " just below"));
            EXPECT_EQ(r.items[c.item].passed, above);
            EXPECT_EQ(r.worst, above ? c.item : -1);
            EXPECT_EQ(r.Sentence().empty(), !above);
            EXPECT_EQ(c.item < 3 ? r.CurrentPassed() : r.TemperaturePassed(), above);
            EXPECT_FALSE(c.item < 3 ? r.TemperaturePassed() : r.CurrentPassed());
        }
    }
}

TEST(Limits, SentencesAndTheWorst)
{
    auto s = std::make_unique<CalcState>();
    Limited(*s);
    s->CurMotor.Imax = 50;
    s->Im = 42.9;
    LimitReport r = CheckLimits(*s);
    EXPECT_EQ(r.Sentence(), "ESC: 42.9 A over its 40 A (+7 %)");  // 42.9 / 40 = 1.0725
    // The motor's 39 A is passed by more: it becomes the worst, both are in the tip.
    s->CurMotor.Imax = 39;
    r = CheckLimits(*s);
    EXPECT_EQ(r.Sentence(), "Motor: 42.9 A over its 39 A (+10 %)");
    EXPECT_EQ(r.CurrentTip(), "ESC: 42.9 A over its 40 A (+7 %)\nMotor: 42.9 A over its 39 A (+10 %)");
    // Temperatures in the unit of the preferences; the excess as a difference.
    s->Im = 10;
    s->Tmot = 110;
    s->TempUnit = "F";
    r = CheckLimits(*s);
    EXPECT_EQ(r.Sentence(), "Motor temperature: 230 \u00B0F over its 212 \u00B0F (+18 \u00B0F)");
}

TEST(Limits, BatteryOnlyForBatterySources)
{
    auto s = std::make_unique<CalcState>();
    Limited(*s);
    s->ImaxESC = 1000;
    s->CurMotor.Imax = 1000;
    s->Im = 80;
    for (const int pack : {0, 1, 2, 7}) {
        s->PackType = pack;
        const LimitReport r = CheckLimits(*s);
        EXPECT_EQ(r.items[2].applies, pack >= 2) << "PackType " << pack;
        EXPECT_EQ(r.items[2].passed, pack >= 2) << "PackType " << pack;
    }
}

TEST(Limits, NoRatingNoLimit)
{
    auto s = std::make_unique<CalcState>();
    Limited(*s);
    s->ImaxESC = 0;
    s->CurMotor.Imax = 0;
    s->TmotMax = 0;
    s->PackType = 0;
    s->Im = 500;
    s->Tmot = 500;
    const LimitReport r = CheckLimits(*s);
    EXPECT_EQ(r.worst, -1);
    for (const LimitItem& it : r.items)
        EXPECT_FALSE(it.applies || it.passed);
}

}  // namespace

namespace {

TEST(PartThrottleChain, AnIdealEscConservesPower)
{
    // Without resistances, switching drop or own current, the ESC only transforms: the
    // motor sees throttle x Vbat at the motor current, the battery gives throttle x that
    // current at Vbat, and the two powers are equal.
    auto s = std::make_unique<CalcState>();
    s->Vbat = 12;
    s->DutyFactor = 1;
    s->Ribat = 0;
    s->RiESC = 0;
    s->Iesc = 0;
    for (const double th : {0.1, 0.35, 0.5, 0.9}) {
        for (const double I : {0.5, 8.0, 40.0}) {
            s->Throttle = th;
            const EscChain e = SourceAndEsc(*s, I);
            const double batteryA = th * I;
            EXPECT_NEAR(e.vesc, th * 12, 1e-12) << "throttle " << th << ", " << I << " A";
            EXPECT_NEAR(e.pin, 12 * batteryA, 1e-9) << "throttle " << th << ", " << I << " A";
        }
    }
}

TEST(PartThrottleChain, TheSourceLosesTheBatteryCurrentSquared)
{
    // With only the source's resistance, what the motor lacks of the power drawn is the
    // loss in that resistance: the battery current (throttle x motor current) squared
    // times it, not the motor current squared.
    auto s = std::make_unique<CalcState>();
    s->Vbat = 12;
    s->DutyFactor = 1;
    s->Ribat = 0.05f;
    s->RiESC = 0;
    s->Iesc = 0;
    for (const double th : {0.2, 0.5, 0.8}) {
        for (const double I : {2.0, 20.0}) {
            s->Throttle = th;
            const double batteryA = th * I;
            const double loss = 12 * batteryA - SourceAndEsc(*s, I).pin;
            EXPECT_NEAR(loss, batteryA * batteryA * static_cast<double>(s->Ribat), 1e-9)
                << "throttle " << th << ", " << I << " A";
        }
    }
}

TEST(PartThrottleChain, LossesOnlyEverTakePower)
{
    // With the source's and the ESC's resistances, own current and duty factor, the motor
    // never gets more than the battery gives, at any throttle.
    auto s = std::make_unique<CalcState>();
    s->Vbat = 11.1;
    s->DutyFactor = 0.99f;
    s->Ribat = 0.02f;
    s->RiESC = 0.03f;
    s->Iesc = 0.05;
    for (const double th : {0.1, 0.5, 0.99, 1.0}) {
        for (const double I : {1.0, 10.0, 30.0}) {
            s->Throttle = th;
            const EscChain e = SourceAndEsc(*s, I);
            const double drawn = static_cast<double>(s->Vbat) * (th * I + s->Iesc);
            EXPECT_LT(e.pin, drawn) << "throttle " << th << ", " << I << " A";
            EXPECT_GT(e.pin, 0) << "throttle " << th << ", " << I << " A";
        }
    }
}

}  // namespace
