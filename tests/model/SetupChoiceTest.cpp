// The propeller table, the setup finder and the kept setup A on states of their own: each
// figure they list is checked against what the recalculation flow leaves when that
// propeller or setup is entered by hand.
#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <memory>
#include <tuple>

#include "model/Diagnostics.h"
#include "model/Recalc.h"
#include "model/SetupFinder.h"
#include "model/Flight.h"
#include "model/SetupTable.h"
#include "model/Snapshot.h"

namespace {

using namespace MotoComp;

// Each test gets a heap CalcState of its own instead of the global State the solver tests use,
// started and configured through HeadlessControls bound to it, so every control call below changes
// this state and no other.
class SetupChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Diagnostics stay silent for the whole test; the previous sink is kept in old_ so
        // TearDown can put it back, otherwise the silence would carry into later tests.
        old_ = SetDiagnosticSink(nullptr);
        s = std::make_unique<CalcState>();
        StartState(*s);
        // The controls hold *s, so they can only be built once the state exists and StartState has
        // run; RunConfiguration then runs with both before any test body.
        controls = std::make_unique<HeadlessControls>(*s);
        RunConfiguration(*s, *controls);
    }
    void TearDown() override { SetDiagnosticSink(old_); }

    // A library place made current as the scroll bar would, its range widened to hold it.
    void ShowLibraryPlace(int place)
    {
        // Option 1 is checked only when the mode is not already library; the generic rows in the
        // first test are reached through option 0 instead.
        if (s->PropMode != "library")
            controls->CheckPropOption(1);
        // The range is widened before the value is set, so a place outside the bar's current
        // range, such as count when the maximum is lower, is not refused or clamped; the assert
        // below catches either.
        controls->SetPropMinimum(std::min(place, controls->PropMinimum()));
        controls->SetPropMaximum(std::max(place, controls->PropMaximum()));
        controls->SetPropValue(place);
        ASSERT_EQ(s->PropScrollPos, place);
    }

    // The figures the main window shows, next to a listed point: bit for bit.
    void ExpectShown(const ShownPoint& p)
    {
        // Exact equality, not a tolerance: the table must reach the very same doubles as the
        // recalculation flow.
        EXPECT_EQ(p.Im, s->Im);
        EXPECT_EQ(p.Pin, s->Pin);
        EXPECT_EQ(p.Pout, s->Pout);
        EXPECT_EQ(p.efficiency, s->Peff);
        EXPECT_EQ(p.Prpm, s->Prpm);
        EXPECT_EQ(p.Thrust, s->Thrust);
        EXPECT_EQ(p.Tmot, s->Tmot);
        // Pitch speed is not kept in the state, so it is derived here from speed per minute times
        // pitch over 60: 6000 rpm with a 0.1524 m pitch gives 15.24.
        EXPECT_EQ(p.pitchSpeed, s->Prpm * s->CurProp.Ppitch / 60);
    }

    // The finder's list beside a plain loop over every motor, cell count and propeller.
    void ExpectSameAsEveryPoint(const FinderRequest& r);

    // Owned by the fixture and rebuilt in SetUp, so no state or controls outlive a test.
    std::unique_ptr<CalcState> s;
    std::unique_ptr<HeadlessControls> controls;
    DiagnosticSink old_ = nullptr;
};

// The table runs on a copy, so s stays as it was while ShowLibraryPlace later drives the flow for
// each place checked.
TEST_F(SetupChoice, TableRowsEqualTheFlowsFiguresForThatPropeller)
{
    auto copy = std::make_unique<CalcState>(*s);
    const std::vector<SetupRow> rows = ComputeSetupTable(*copy);
    // Rows hold every filtered library propeller, at places 1..count, followed by ten generic
    // ones.
    ASSERT_EQ(rows.size(), static_cast<size_t>(s->PropFilteredCount) + 10);

    // Library places from both ends and the middle, including ones the bar's range hides.
    const int count = s->PropFilteredCount;
    // Integer halving picks the middle: a count of 7 gives place 3. LibraryBest may equal 1 or 2,
    // which only repeats a check.
    for (int place : {1, 2, static_cast<int>(s->LibraryBest), count / 2, count}) {
        SCOPED_TRACE("library place " + std::to_string(place));
        ShowLibraryPlace(place);
        // Places start at 1 and rows at 0.
        const SetupRow& r = rows[static_cast<size_t>(place - 1)];
        EXPECT_FALSE(r.generic);
        EXPECT_EQ(r.name, s->CurProp.PropName);
        ExpectShown(r.point);
    }
    // In generic mode SetPropValue selects generic index 1..10 instead of a library place.
    controls->CheckPropOption(0);
    for (int index = 1; index <= 10; ++index) {
        SCOPED_TRACE("generic " + std::to_string(index));
        controls->SetPropValue(index);
        // Generic rows follow all library rows: with 40 library propellers, generic 3 sits at row
        // 42.
        const SetupRow& r = rows[static_cast<size_t>(s->PropFilteredCount + index - 1)];
        EXPECT_TRUE(r.generic);
        EXPECT_EQ(r.place, index);
        ExpectShown(r.point);
    }
}

TEST_F(SetupChoice, TableRowsCarryTheFlightLimitsAndTimeTheMainWindowWouldShow)
{
    // A 3-cell LiPo of 1000 mAh at 10 C and a 12 A ESC: the heavier propellers pass the
    // battery's and the ESC's currents, the light ones pass nothing.
    s->Vbat = 11.1;
    // The pack place is set on the controls as well as passed to the handler, so both agree.
    controls->packPlace = 2;
    PackCombo_Click(*s, *controls, 2);
    // These are set after the pack click, so anything the click writes to them is replaced by
    // these values.
    s->Flight.CapacityMah = 1000;
    s->Flight.CRating = 10;
    s->ImaxESC = 12;
    // A library place is made current before the copy, so the table starts from library mode with
    // the new battery and ESC.
    ShowLibraryPlace(1);
    auto copy = std::make_unique<CalcState>(*s);
    const std::vector<SetupRow> rows = ComputeSetupTable(*copy);
    int passed = 0, within = 0;
    const int count = s->PropFilteredCount;
    for (int place : {1, count / 3, count / 2, count}) {
        SCOPED_TRACE("library place " + std::to_string(place));
        ShowLibraryPlace(place);
        const SetupRow& r = rows[static_cast<size_t>(place - 1)];
        const LimitReport shown = CheckLimits(*s);
        // A row is within limits exactly when CheckLimits finds no worst limit (worst below 0);
        // otherwise the shown sentence must appear in the row's limits text.
        EXPECT_EQ(r.withinLimits, shown.worst < 0);
        if (shown.worst >= 0) {
            EXPECT_NE(r.limits.find(shown.Sentence()), std::string::npos) << r.limits;
        }
        EXPECT_EQ(r.flightMinutes, FlightAt(*s).minutes);
        // Both kinds are counted so the test fails if the sample has only passing or only failing
        // rows, which would check one branch alone.
        passed += !r.withinLimits;
        within += r.withinLimits;
    }
    EXPECT_GT(passed, 0);
    EXPECT_GT(within, 0);
}

// A shared request: thrust goal, pack place 2, 2 to 6 cells, at most 60 A and 100 degrees; tests
// change fields after.
FinderRequest ThrustRequest(double thrust)
{
    FinderRequest r;
    r.goal = FinderGoal::Thrust;
    r.goalValue = thrust;
    r.packPlace = 2;
    r.cellMin = 2;
    r.cellMax = 6;
    r.maxCurrent = 60;
    r.maxTemp = 100;
    return r;
}

TEST_F(SetupChoice, FinderResultsDoNotDependOnTheThreadCount)
{
    for (FinderRanking ranking : {FinderRanking::Efficiency, FinderRanking::LightestMotor, FinderRanking::FlightTime}) {
        FinderRequest r = ThrustRequest(1000);
        r.ranking = ranking;
        r.capacity = 2200;
        r.threads = 1;
        // The same request with one and then two workers; only threads differ.
        const FinderResult one = FindSetups(*s, r);
        r.threads = 2;
        const FinderResult two = FindSetups(*s, r);
        ASSERT_EQ(one.best.size(), 50u);
        ASSERT_EQ(two.best.size(), one.best.size());
        // The work done may differ (each worker stops by what it has found); the list not.
        for (size_t k = 0; k < one.best.size(); ++k) {
            SCOPED_TRACE(k);
            // Identity and exact figures are compared, not only the ranking score, so ties ordered
            // differently by the workers would show.
            EXPECT_EQ(one.best[k].motorPlace, two.best[k].motorPlace);
            EXPECT_EQ(one.best[k].cells, two.best[k].cells);
            EXPECT_EQ(one.best[k].propPlace, two.best[k].propPlace);
            EXPECT_EQ(one.best[k].point.Im, two.best[k].point.Im);
            EXPECT_EQ(one.best[k].point.Thrust, two.best[k].point.Thrust);
            EXPECT_EQ(one.best[k].point.Tmot, two.best[k].point.Tmot);
        }
    }
}

TEST_F(SetupChoice, FinderListsOnlySetupsWithinItsBoundsBestFirst)
{
    FinderRequest r = ThrustRequest(1500);
    // Checked below against Pdiam of the filtered propeller at propPlace.
    r.maxDiameter = 0.3;
    r.threads = 2;
    const FinderResult found = FindSetups(*s, r);
    ASSERT_FALSE(found.best.empty());
    for (size_t k = 0; k < found.best.size(); ++k) {
        const FoundSetup& f = found.best[k];
        SCOPED_TRACE(f.motorName + " " + f.propName);
        EXPECT_GE(f.point.Thrust, 1500);
        EXPECT_LE(f.point.Im, 60);
        EXPECT_LE(f.point.Tmot, 100);
        // PropFiltered is indexed directly by propPlace, the same place the plain loop in
        // ExpectSameAsEveryPoint stores.
        EXPECT_LE(s->PropFiltered[static_cast<size_t>(f.propPlace)].Pdiam, 0.3);
        EXPECT_GE(f.cells, 2);
        EXPECT_LE(f.cells, 6);
        // ThrustRequest sets no ranking, and the list is expected to fall in overall efficiency
        // from first to last.
        if (k > 0) {
            EXPECT_GE(found.best[k - 1].overallEfficiency, f.overallEfficiency);
        }
    }
}

// The search stops on each motor and cell count past the bounds; a plain loop over every
// motor, cell count and propeller must list the same setups.
TEST_F(SetupChoice, FinderListsWhatASearchOfEveryPointLists)
{
    // 1e9 for current and temperature lifts those bounds, so the stop can rest only on the
    // ranking.
    struct Case {
        const char* name;
        double maxCurrent, maxTemp;
        FinderRanking ranking;
    } const cases[] = {
        {"efficiency within bounds", 35, 90, FinderRanking::Efficiency},
        {"efficiency without bounds", 1e9, 1e9, FinderRanking::Efficiency},
        {"flight time without bounds", 1e9, 1e9, FinderRanking::FlightTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A 600 thrust goal on 3 to 4 cells keeps the plain loop over every point small.
        FinderRequest r = ThrustRequest(600);
        r.cellMin = 3;
        r.cellMax = 4;
        r.maxCurrent = c.maxCurrent;
        r.maxTemp = c.maxTemp;
        r.ranking = c.ranking;
        r.capacity = 2200;
        r.threads = 2;
        ExpectSameAsEveryPoint(r);
    }
}

// The loop works on the copy w, so SetUpMotorAndSource leaves s as FindSetups saw it; motors are
// read from place 1 to MotorCount.
void SetupChoice::ExpectSameAsEveryPoint(const FinderRequest& r)
{
    const FinderResult found = FindSetups(*s, r);

    std::vector<FoundSetup> all;
    auto w = std::make_unique<CalcState>(*s);
    long solved = 0;
    for (int m = 1; m <= s->MotorCount; ++m) {
        for (int cells = r.cellMin; cells <= r.cellMax; ++cells) {
            // w is prepared again for each motor and cell count before its propellers are solved,
            // and the propeller count is read from w after that.
            SetUpMotorAndSource(*w, s->Motors[static_cast<size_t>(m)], r.packPlace, cells);
            for (int i = 1; i <= w->PropFilteredCount; ++i) {
                const ShownPoint p = SolveShown(*w, w->PropFiltered[static_cast<size_t>(i)]);
                ++solved;
                // The finder's acceptance rule: a turning propeller, current and temperature
                // within bounds, and at least the thrust goal.
                if (p.Prpm > 0 && p.Im <= r.maxCurrent && p.Tmot <= r.maxTemp && p.Thrust >= r.goalValue) {
                    FoundSetup f;
                    f.motorPlace = m;
                    f.cells = cells;
                    f.propPlace = i;
                    // Output times both gearbox efficiencies over input: 138.7 W out of 197.5 W
                    // with both efficiencies 1 gives 0.702.
                    f.overallEfficiency = p.Pout * w->GBeff * w->CurMotor.MotGBeff / p.Pin;
                    // The pack is copied so the request's capacity applies to this point only; the
                    // flight current adds the ESC's own draw to the motor current.
                    FlightInputs battery = w->Flight;
                    battery.CapacityMah = r.capacity;
                    f.flightMinutes = FlightMinutes(battery, p.Im + w->Iesc);
                    all.push_back(f);
                }
            }
        }
    }
    const bool byFlight = r.ranking == FinderRanking::FlightTime;
    // Higher score first; equal scores fall back to motor, cells, then propeller ascending, so the
    // order is fully fixed and can be matched element by element.
    std::sort(all.begin(), all.end(), [byFlight](const FoundSetup& a, const FoundSetup& b) {
        const double sa = byFlight ? a.flightMinutes : a.overallEfficiency;
        const double sb = byFlight ? b.flightMinutes : b.overallEfficiency;
        if (sa != sb)
            return sa > sb;
        return std::tie(a.motorPlace, a.cells, a.propPlace) < std::tie(b.motorPlace, b.cells, b.propPlace);
    });
    // At least 50 points must pass, or the comparison below would read past the end of all.
    ASSERT_GE(all.size(), 50u);
    ASSERT_EQ(found.best.size(), 50u);
    // The finder solves fewer points than the loop, which shows its stop skipped work yet kept the
    // same list.
    EXPECT_LT(found.evaluated, solved);  // the stop saved work
    for (size_t k = 0; k < 50; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(found.best[k].motorPlace, all[k].motorPlace);
        EXPECT_EQ(found.best[k].cells, all[k].cells);
        EXPECT_EQ(found.best[k].propPlace, all[k].propPlace);
        EXPECT_EQ(found.best[k].overallEfficiency, all[k].overallEfficiency);
        EXPECT_EQ(found.best[k].flightMinutes, all[k].flightMinutes);
    }
}

TEST_F(SetupChoice, FindersBestSetupEnteredByHandGivesItsFigures)
{
    FinderRequest r = ThrustRequest(800);
    // Only the front of the grams-per-watt list is used.
    r.ranking = FinderRanking::GramsPerWatt;
    r.threads = 2;
    r.capacity = 3300;
    const FinderResult found = FindSetups(*s, r);
    ASSERT_FALSE(found.best.empty());
    const FoundSetup& best = found.best.front();

    // Motor and pack go through the controls and their click handlers as a user's picks would.
    controls->motorPlace = best.motorPlace;
    MotorCombo_Click(*s, *controls, best.motorPlace);
    controls->packPlace = r.packPlace;
    PackCombo_Click(*s, *controls, r.packPlace);
    // The cell count is set through the control; the assert confirms it reached Ncell before the
    // propeller is chosen.
    controls->SetCellValue(best.cells);
    ASSERT_EQ(s->Ncell, best.cells);
    ShowLibraryPlace(best.propPlace);
    EXPECT_EQ(s->CurMotor.MotName, best.motorName);
    EXPECT_EQ(s->CurProp.PropName, best.propName);
    ExpectShown(best.point);
    // The finder's flight time is the one the Flight window shows for that battery.
    s->Flight.CapacityMah = r.capacity;
    EXPECT_DOUBLE_EQ(FlightAt(*s).minutes, best.flightMinutes);
}

TEST_F(SetupChoice, AGoalNothingMeetsListsNothing)
{
    // A thrust of 1e7 nothing meets; evaluated above 0 shows the search ran instead of returning
    // at once with nothing.
    FinderRequest r = ThrustRequest(1e7);
    r.threads = 2;
    const FinderResult found = FindSetups(*s, r);
    EXPECT_TRUE(found.best.empty());
    EXPECT_GT(found.evaluated, 0);
}

TEST_F(SetupChoice, CancelStopsTheSearchAndLeavesTheStateSearchedFrom)
{
    // A full copy taken before the search to compare the state afterwards.
    const auto before = std::make_unique<CalcState>(*s);
    std::atomic<bool> cancel{false};
    int reports = 0;
    FinderRequest r = ThrustRequest(500);
    r.threads = 2;
    // The progress callback raises cancel on its first report, so each of the two workers can
    // report at most the unit it had started.
    const FinderResult found = FindSetups(*s, r, [&](int, int) { cancel = true; ++reports; }, &cancel);
    EXPECT_TRUE(found.cancelled);
    EXPECT_LE(reports, 2);  // at most the unit each worker had started
    // The cancelled search leaves the current point, motor, source voltage and propeller of s as
    // they were.
    EXPECT_EQ(s->Im, before->Im);
    EXPECT_EQ(s->CurMotor, before->CurMotor);
    EXPECT_EQ(s->Vbat.Value(), before->Vbat.Value());
    EXPECT_EQ(s->CurProp, before->CurProp);
}

TEST_F(SetupChoice, KeptSetupReadsBackExactlyAndComparesInPercent)
{
    const SetupSnapshot a = TakeSnapshot(*s);
    // Written out as text and read back again.
    const auto back = SnapshotFromText(SnapshotText(a));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->motorName, a.motorName);
    EXPECT_EQ(back->propName, a.propName);
    EXPECT_EQ(back->cells, a.cells);
    EXPECT_EQ(back->point.Thrust, a.point.Thrust);
    EXPECT_EQ(back->sweepEta, a.sweepEta);
    EXPECT_EQ(back->sweepEnd, a.sweepEnd);
    // Foreign text and a text cut in half are both refused.
    EXPECT_FALSE(SnapshotFromText("not a kept setup\n").has_value());
    std::string cut = SnapshotText(a);
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(SnapshotFromText(cut).has_value());

    SetupSnapshot b = a;
    // Only thrust is raised by 1.25, so Thrust must compare at 25 % and every other figure at 0 %.
    b.point.Thrust = a.point.Thrust * 1.25;
    for (const Comparison& c : Compare(a, b))
        EXPECT_NEAR(c.percent, c.figure == "Thrust" ? 25.0 : 0.0, 1e-9) << c.figure;
}

}  // namespace
