// The airspeed data: the measured curves of the library propellers against the data file in
// the repository, the family model for the rest, its fit and its leave-one-out figures
// recomputed from the data and compared with the compiled table and the README.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/Recalc.h"
#include "catalog/AdvanceCurve.h"
#include "catalog/AdvanceFit.h"
#include "catalog/PropCurveTable.h"
#include "catalog/PropList.h"
#include "catalog/PropTable.h"
#include "model/CalcState.h"
#include "model/Model.h"

using namespace PropCurves;

namespace {

const std::string kRoot = ZUZEDAD_SOURCE_DIR;

std::string ReadFile(const std::string& relative)
{
    std::ifstream in(kRoot + "/" + relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The data set as the repository holds it, joined once for the whole suite.
const std::vector<MeasuredProp>& Props()
{
    static const std::vector<MeasuredProp> props = [] {
        int droppedStatic = -1;
        int droppedAdvance = -1;
        const auto statics =
            ReadStaticCsv(ReadFile("data/propellers/propeller-static-measurements.csv"),
                          &droppedStatic);
        const auto advance =
            ReadAdvanceCsv(ReadFile("data/propellers/propeller-advance-measurements.csv"),
                           &droppedAdvance);
        EXPECT_EQ(statics.size(), 204u);
        EXPECT_EQ(advance.size(), 3122u);
        EXPECT_EQ(droppedStatic, 0);
        EXPECT_EQ(droppedAdvance, 0);
        return JoinMeasurements(statics, advance);
    }();
    return props;
}

const MeasuredProp* FindProp(const std::string& maker, const std::string& model,
                             const std::string& family)
{
    for (const MeasuredProp& p : Props())
        if (p.maker == maker && p.model == model && p.family == family) return &p;
    return nullptr;
}

class AdvanceCurveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetState();
        MotoComp::InitState(State);
        MotoComp::FillPropLib(State);
    }
};

// Library records that are the measured propellers, by library index.
std::map<int, const MeasuredCurve*> MeasuredRows()
{
    std::map<int, const MeasuredCurve*> rows;
    for (int c = 0; c < kMeasuredCurveCount; ++c)
        rows[kMeasuredCurves[c].libraryRow] = &kMeasuredCurves[c];
    return rows;
}

// Ordinary propellers of every size the family covers and beyond: pitch ratio, diameter (m),
// Kpower.
std::vector<AdvanceCurve> FamilySamples()
{
    std::vector<AdvanceCurve> curves;
    for (double pd : {0.2, 0.3, 0.45, 0.6, 0.75, 0.9, 1.0, 1.15, 1.3, 1.6})
        for (double d : {0.05, 0.12, 0.254, 0.4, 0.8})
            for (double kp : {0.45, 0.8, 1.0, 1.3, 1.6})
                curves.push_back(AdvanceCurve::Family(pd, d, kp));
    return curves;
}

}  // namespace

TEST(AdvanceData, TheDataFilesJoinIntoOneHundredNinetySixPropellers)
{
    EXPECT_EQ(Props().size(), 196u);
    int crossing = 0;
    for (const MeasuredProp& p : Props()) crossing += p.hasZeroThrust;
    EXPECT_EQ(crossing, 125);
}

TEST(AdvanceData, TheGeneratedTableHoldsOnlyFiniteAscendingSweeps)
{
    ASSERT_EQ(kMeasuredCurveCount, 123);
    int total = 0;
    for (int c = 0; c < kMeasuredCurveCount; ++c) {
        const MeasuredCurve& m = kMeasuredCurves[c];
        SCOPED_TRACE(m.name);
        ASSERT_GE(m.libraryRow, 1);
        ASSERT_LE(m.libraryRow, PropList::kPropTableRows);
        const PropList::PropRow& row = PropList::kPropTable[m.libraryRow - 1];
        EXPECT_STREQ(row.maker, m.maker);
        EXPECT_STREQ(row.name, m.name);
        EXPECT_EQ(m.first, total);
        ASSERT_GE(m.count, 2);
        total += m.count;
        ASSERT_LE(total, kCurvePointCount);
        EXPECT_TRUE(std::isfinite(m.ct0) && m.ct0 > 0);
        EXPECT_TRUE(std::isfinite(m.cp0) && m.cp0 > 0);
        double previous = 0;
        for (int i = m.first; i < m.first + m.count; ++i) {
            const CurvePoint& p = kCurvePoints[i];
            EXPECT_TRUE(std::isfinite(p.J) && std::isfinite(p.ct) && std::isfinite(p.cp)) << i;
            EXPECT_GT(p.J, previous) << i;
            previous = p.J;
        }
        if (c > 0) {
            EXPECT_LT(kMeasuredCurves[c - 1].libraryRow, m.libraryRow);
        }
    }
    EXPECT_EQ(total, kCurvePointCount);
}

TEST_F(AdvanceCurveTest, EveryMeasuredLibraryPropellerKnowsItsCurveAndNoOtherDoes)
{
    const auto measured = MeasuredRows();
    for (int i = 1; i <= State.PropLibCount; ++i) {
        const PropRecord& p = State.PropLib[i];
        SCOPED_TRACE(p.Maker + " " + p.PropName);
        const AdvanceCurve curve = CurveFor(p);
        const auto it = measured.find(i);
        if (it == measured.end()) {
            EXPECT_EQ(MeasuredCurveIndex(p), -1);
            EXPECT_FALSE(curve.IsMeasured());
            EXPECT_EQ(curve.Measured(), nullptr);
        } else {
            EXPECT_EQ(MeasuredCurveIndex(p), it->second - kMeasuredCurves);
            EXPECT_TRUE(curve.IsMeasured());
            EXPECT_EQ(curve.Measured(), it->second);
        }
    }
    // A copy keeps its curve; an edited copy, the dummy and a generic propeller take the family.
    PropRecord copy = State.PropLib[63];  // APC Sport 8x6, measured
    EXPECT_TRUE(CurveFor(copy).IsMeasured());
    copy.Pdiam *= 1.1f;
    EXPECT_FALSE(CurveFor(copy).IsMeasured());
    EXPECT_FALSE(CurveFor(PropList::DummyProp()).IsMeasured());
    EXPECT_FALSE(CurveFor(State.GenericProps[4]).IsMeasured());
}

TEST_F(AdvanceCurveTest, AMeasuredCurveReproducesTheDataFileAtEveryMeasuredJ)
{
    int checked = 0;
    for (int c = 0; c < kMeasuredCurveCount; ++c) {
        const MeasuredCurve& m = kMeasuredCurves[c];
        SCOPED_TRACE(std::string(m.maker) + " " + m.name);
        const MeasuredProp* data = FindProp(m.maker, m.dataModel, m.uiucFamily);
        ASSERT_NE(data, nullptr);
        const AdvanceCurve curve = CurveFor(State.PropLib[m.libraryRow]);
        ASSERT_TRUE(curve.IsMeasured());
        // J = 0 is the static point of the data file, the one the row's coefficients come from.
        EXPECT_EQ(curve.StaticCT(), data->ct0);
        EXPECT_EQ(curve.StaticCP(), data->cp0);
        EXPECT_EQ(m.rpm, data->rpm);
        ASSERT_EQ(static_cast<std::size_t>(m.count), data->sweep.size());
        for (const CurvePoint& q : data->sweep) {
            EXPECT_EQ(curve.ThrustRatio(q.J), q.ct / data->ct0) << "J " << q.J;
            EXPECT_EQ(curve.PowerRatio(q.J), q.cp / data->cp0) << "J " << q.J;
            EXPECT_NEAR(curve.ThrustRatio(q.J) * curve.StaticCT(), q.ct, 1e-12) << "J " << q.J;
            EXPECT_NEAR(curve.PowerRatio(q.J) * curve.StaticCP(), q.cp, 1e-12) << "J " << q.J;
            ++checked;
        }
        EXPECT_EQ(curve.ThrustRatio(0.0), 1.0);
        EXPECT_EQ(curve.PowerRatio(0.0), 1.0);
        if (data->hasZeroThrust) {
            EXPECT_NEAR(curve.ZeroThrustJ(), data->zeroThrustJ, 1e-12);
        }
    }
    EXPECT_EQ(checked, kCurvePointCount);
}

TEST_F(AdvanceCurveTest, AMeasuredCurveIsLinearBetweenItsPointsAndJoinsTheModelAtItsEnds)
{
    const AdvanceCurve c = CurveFor(State.PropLib[63]);  // APC Sport 8x6: sweep 0.616..0.978
    const MeasuredProp* data = FindProp("APC", "8x6 Sport", "apcsp");
    ASSERT_NE(data, nullptr);
    const CurvePoint& a = data->sweep[3];
    const CurvePoint& b = data->sweep[4];
    EXPECT_NEAR(c.ThrustRatio(0.5 * (a.J + b.J)), 0.5 * (a.ct + b.ct) / data->ct0, 1e-12);
    EXPECT_NEAR(c.PowerRatio(0.5 * (a.J + b.J)), 0.5 * (a.cp + b.cp) / data->cp0, 1e-12);
    // Continuous where the measured points end, on both sides.
    const double first = data->sweep.front().J;
    const double last = data->sweep.back().J;
    EXPECT_NEAR(c.ThrustRatio(first - 1e-9), c.ThrustRatio(first), 1e-6);
    EXPECT_NEAR(c.PowerRatio(first - 1e-9), c.PowerRatio(first), 1e-6);
    EXPECT_NEAR(c.ThrustRatio(last + 1e-9), c.ThrustRatio(last), 1e-6);
    EXPECT_NEAR(c.PowerRatio(last + 1e-9), c.PowerRatio(last), 1e-6);
    EXPECT_NEAR(c.ThrustRatio(1e-9), 1.0, 1e-6);
    EXPECT_NEAR(c.PitchSpeedJ(), 6.0 / 8.0, 1e-6);  // single-precision sizes
}

TEST_F(AdvanceCurveTest, RatiosAreOneAtRestAndFiniteForEveryLibraryPropellerAndAnyJ)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= State.PropLibCount; ++i) {
        const PropRecord& p = State.PropLib[i];
        SCOPED_TRACE(std::to_string(i) + " " + p.Maker + " " + p.PropName);
        const AdvanceCurve c = CurveFor(p);
        EXPECT_EQ(c.ThrustRatio(0.0), 1.0);
        EXPECT_EQ(c.PowerRatio(0.0), 1.0);
        EXPECT_EQ(c.ThrustRatio(-0.3), 1.0);
        EXPECT_EQ(c.ThrustRatio(nan), 1.0);
        EXPECT_EQ(c.PowerRatio(nan), 1.0);
        EXPECT_TRUE(std::isfinite(c.ThrustRatio(inf)));
        EXPECT_TRUE(std::isfinite(c.PowerRatio(inf)) && c.PowerRatio(inf) >= 0);
        EXPECT_TRUE(std::isfinite(c.ZeroThrustJ()) && c.ZeroThrustJ() > 0);
        EXPECT_NEAR(c.ThrustRatio(c.ZeroThrustJ()), 0.0, 1e-9);
        for (double J = 0; J <= 3.0; J += 0.01) {
            const double t = c.ThrustRatio(J);
            const double pw = c.PowerRatio(J);
            ASSERT_TRUE(std::isfinite(t)) << J;
            ASSERT_TRUE(std::isfinite(pw) && pw >= 0) << J;
            if (J < c.ZeroThrustJ()) {
                ASSERT_GT(t, 0) << J;
            }
        }
        if (i > 0) {
            const double d = p.Pdiam;
            EXPECT_DOUBLE_EQ(c.PitchSpeedJ(), static_cast<double>(p.Ppitch) / d);
        }
    }
}

TEST(AdvanceFamily, ThrustFallsFromOneToZeroAndPowerStaysFiniteAndPositive)
{
    for (const AdvanceCurve& c : FamilySamples()) {
        SCOPED_TRACE(c.PitchSpeedJ());
        EXPECT_EQ(c.ThrustRatio(0.0), 1.0);
        EXPECT_EQ(c.PowerRatio(0.0), 1.0);
        const double zero = c.ZeroThrustJ();
        ASSERT_TRUE(std::isfinite(zero));
        // The zero-thrust J of ordinary propellers lies a little above the pitch speed.
        EXPECT_GT(zero, 0.15);
        EXPECT_LT(zero, 1.9);
        EXPECT_NEAR(c.ThrustRatio(zero), 0.0, 1e-12);
        double previous = 1.0;
        for (int i = 1; i <= 400; ++i) {
            const double J = zero * i / 400.0;
            const double t = c.ThrustRatio(J);
            ASSERT_LE(t, previous) << J;
            previous = t;
            const double p = c.PowerRatio(J);
            ASSERT_TRUE(std::isfinite(p)) << J;
            ASSERT_GT(p, 0.0) << J;  // a propeller still draws power at zero thrust
            ASSERT_LE(p, 1.1) << J;
        }
        for (double J = zero; J < 4.0; J += 0.05) {
            ASSERT_TRUE(std::isfinite(c.ThrustRatio(J)));
            ASSERT_GE(c.PowerRatio(J), 0.0);
        }
    }
}

TEST(AdvanceFamily, NonFiniteInputsTakeTheReferencePropeller)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const AdvanceCurve reference = AdvanceCurve::Family(kFamilyPitchRatioRef, 0.254, 1.0);
    const double inf = std::numeric_limits<double>::infinity();
    for (const AdvanceCurve& c :
         {AdvanceCurve::Family(nan, nan, nan), AdvanceCurve::Family(inf, -inf, inf)}) {
        EXPECT_DOUBLE_EQ(c.ZeroThrustJ(), reference.ZeroThrustJ());
        EXPECT_EQ(c.PitchSpeedJ(), 0.0);
        for (double J = 0; J < 2; J += 0.05) {
            EXPECT_DOUBLE_EQ(c.ThrustRatio(J), reference.ThrustRatio(J));
            EXPECT_DOUBLE_EQ(c.PowerRatio(J), reference.PowerRatio(J));
        }
    }
}

TEST(AdvanceFamily, TheCompiledModelIsTheFitOfTheDataInTheRepository)
{
    const FamilyModel fit = FitFamily(Props());
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(fit.jz[i], kFamily.jz[i], 1e-9) << i;
    for (int k = 0; k < kFamilyNodes; ++k) {
        EXPECT_NEAR(fit.thrustBase[k], kFamily.thrustBase[k], 1e-9) << k;
        EXPECT_NEAR(fit.thrustSlope[k], kFamily.thrustSlope[k], 1e-9) << k;
        EXPECT_NEAR(fit.powerBase[k], kFamily.powerBase[k], 1e-9) << k;
        EXPECT_NEAR(fit.powerSlope[k], kFamily.powerSlope[k], 1e-9) << k;
    }
}

namespace {

// The leave-one-out table of README.md: the percentages of the row whose label is given.
std::vector<double> ReadmeRow(const std::string& readme, const std::string& label)
{
    const auto begin = readme.find("<!-- airspeed-loo:begin -->");
    const auto end = readme.find("<!-- airspeed-loo:end -->");
    if (begin == std::string::npos || end == std::string::npos) return {};
    std::istringstream lines(readme.substr(begin, end - begin));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("| " + label + " |", 0) != 0) continue;
        std::vector<double> values;
        std::istringstream cells(line.substr(label.size() + 4));
        std::string cell;
        while (std::getline(cells, cell, '|')) {
            double v = 0;
            if (std::sscanf(cell.c_str(), "%lf", &v) == 1) values.push_back(v);
        }
        return values;
    }
    return {};
}

}  // namespace

TEST(AdvanceFamily, TheLeaveOneOutFiguresOfTheReadmeAreThoseOfTheData)
{
    const LeaveOneOut loo = LeaveOneOutErrors(Props());
    const std::string readme = ReadFile("README.md");
    const auto thrustMedian = ReadmeRow(readme, "thrust CT, median");
    const auto thrustP90 = ReadmeRow(readme, "thrust CT, 90th percentile");
    const auto powerMedian = ReadmeRow(readme, "power CP, median");
    const auto powerP90 = ReadmeRow(readme, "power CP, 90th percentile");
    const auto count = ReadmeRow(readme, "propellers compared");
    ASSERT_EQ(thrustMedian.size(), 3u);
    ASSERT_EQ(thrustP90.size(), 3u);
    ASSERT_EQ(powerMedian.size(), 3u);
    ASSERT_EQ(powerP90.size(), 3u);
    ASSERT_EQ(count.size(), 3u);
    // The README prints per cent to one decimal.
    const double tolerance = 0.05 + 1e-9;
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(LeaveOneOut::kFractions[f]);
        EXPECT_EQ(loo.thrust[f].n, static_cast<int>(count[f]));
        EXPECT_EQ(loo.power[f].n, static_cast<int>(count[f]));
        EXPECT_NEAR(100 * loo.thrust[f].median, thrustMedian[f], tolerance);
        EXPECT_NEAR(100 * loo.thrust[f].p90, thrustP90[f], tolerance);
        EXPECT_NEAR(100 * loo.power[f].median, powerMedian[f], tolerance);
        EXPECT_NEAR(100 * loo.power[f].p90, powerP90[f], tolerance);
    }
    // The goal of the family model: median thrust error under 10 % at half the zero-thrust J.
    EXPECT_LT(loo.thrust[1].median, 0.10);
}

TEST(AdvanceData, EmptyAndNonFiniteRowsNeverEnterTheData)
{
    const std::string advance =
        "maker,model,diameter_in,pitch_in,blades,uiuc_family,uiuc_volume,rpm,J,ct,cp,eta\r\n"
        "X,1,10,5,2,f,1,5000,0.1,0.09,0.04,0.2\r\n"
        "X,1,10,5,2,f,1,5000,,0.08,0.04,0.2\r\n"        // empty J
        "X,1,10,5,2,f,1,5000,0.2,nan,0.04,0.2\r\n"      // NaN
        "X,1,10,5,2,f,1,5000,0.3,0.05,inf,0.2\r\n"      // infinite
        "X,1,10,5,2,f,1,5000,0.35,1e999,0.03,0.2\r\n"   // overflows to infinity
        "X,1,10,5,2,f,1,5000,0.4,abc,0.03,0.2\r\n"      // not a number
        "X,1,10,5,2,f,1,5000,-0.1,0.1,0.04,0.2\r\n"     // negative J
        ",,,,,,,,,,,\r\n"                                // empty row
        "\r\n"                                           // blank line: no row at all
        "X,1,10,5,2,,1,5000,0.45,0.02,0.03,0.2\r\n"     // no family
        "X,1,10,5,2,f,1,5000,0.5\r\n"                   // short row
        "X,1,10,5,2,f,1,5000, 0.6 ,-0.01,0.02,0.2\r\n"; // blanks around a number are fine
    int dropped = -1;
    const auto rows = ReadAdvanceCsv(advance, &dropped);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(dropped, 9);
    EXPECT_EQ(rows[0].J, 0.1);
    EXPECT_EQ(rows[1].J, 0.6);
    EXPECT_EQ(rows[1].ct, -0.01);

    const std::string statics =
        "maker,model,diameter_in,pitch_in,blades,rpm,ct,cp,source,kp,k2,series,uiuc_family,"
        "uiuc_volume,rpm_min,rpm_max,n_points,n_runs,ct_median,cp_median,kp_median,k2_median,"
        "diameter_measured_in,note\n"
        "X,1,10,5,2,5000,0.1,0.05,\"src, with comma\",1.1,1,s,f,1,,,,,,,,,,\n"
        "X,2,10,5,2,5000,nan,0.05,s,1.1,1,s,f,1,,,,,,,,,,\n"        // static CT NaN
        "X,3,4,3,2,5000,0.1,0.05,s,1.1,1,s,f,1,,,,,,,,,,\n"         // small: medians missing
        "X,4,0,5,2,5000,0.1,0.05,s,1.1,1,s,f,1,,,,,,,,,,\n"         // no diameter
        "X,5,10,5,2,5000,0.1,0,s,1.1,1,s,f,1,,,,,,,,,,\n";          // CP 0
    const auto st = ReadStaticCsv(statics, &dropped);
    ASSERT_EQ(st.size(), 1u);
    EXPECT_EQ(dropped, 4);
    EXPECT_EQ(st[0].ct0, 0.1);

    // Joined, the propeller keeps its two good rows, ordered by J, and crosses zero thrust.
    const auto props = JoinMeasurements(st, rows);
    ASSERT_EQ(props.size(), 1u);
    ASSERT_EQ(props[0].sweep.size(), 2u);
    EXPECT_TRUE(props[0].hasZeroThrust);
    EXPECT_NEAR(props[0].zeroThrustJ, 0.1 + 0.5 * 0.09 / 0.1, 1e-12);
}

TEST(AdvanceData, RowsOfEqualJAreMergedAndTheRunNearestFiveThousandRpmIsTaken)
{
    const std::string header =
        "maker,model,diameter_in,pitch_in,blades,uiuc_family,uiuc_volume,rpm,J,ct,cp,eta\n";
    const std::string advance = header +
                                "X,1,10,5,2,f,1,3000,0.1,0.5,0.5,0\n"
                                "X,1,10,5,2,f,1,4900,0.3,0.06,0.03,0\n"
                                "X,1,10,5,2,f,1,4900,0.2,0.08,0.04,0\n"
                                "X,1,10,5,2,f,1,4900,0.3,0.04,0.01,0\n"
                                "X,1,10,5,2,f,1,3000,0.2,0.5,0.5,0\n";
    const std::string statics =
        "maker,model,uiuc_family,diameter_in,pitch_in,ct,cp,kp\nX,1,f,10,5,0.1,0.05,1\n";
    const auto props = JoinMeasurements(ReadStaticCsv(statics), ReadAdvanceCsv(advance));
    ASSERT_EQ(props.size(), 1u);
    EXPECT_EQ(props[0].rpm, 4900);
    ASSERT_EQ(props[0].sweep.size(), 2u);
    EXPECT_EQ(props[0].sweep[0].J, 0.2);
    EXPECT_EQ(props[0].sweep[1].J, 0.3);
    EXPECT_DOUBLE_EQ(props[0].sweep[1].ct, 0.05);
    EXPECT_DOUBLE_EQ(props[0].sweep[1].cp, 0.02);
}

TEST(AdvanceData, ABrokenSweepIsNotUsedAndTheFamilyTakesOver)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const AdvanceCurve family = AdvanceCurve::Family(0.6, 0.254, 1.0);
    const CurvePoint withNan[] = {{0.2, 0.09, 0.04}, {0.3, nan, 0.035}, {0.4, 0.05, 0.03}};
    const CurvePoint unordered[] = {{0.2, 0.09, 0.04}, {0.2, 0.08, 0.035}};
    const CurvePoint good[] = {{0.2, 0.09, 0.04}, {0.4, 0.05, 0.03}};
    EXPECT_FALSE(AdvanceCurve::FromSweep(withNan, 3, 0.1, 0.05, 0.6, 0.254, 1.0).IsMeasured());
    EXPECT_FALSE(AdvanceCurve::FromSweep(unordered, 2, 0.1, 0.05, 0.6, 0.254, 1.0).IsMeasured());
    EXPECT_FALSE(AdvanceCurve::FromSweep(good, 1, 0.1, 0.05, 0.6, 0.254, 1.0).IsMeasured());
    EXPECT_FALSE(AdvanceCurve::FromSweep(good, 2, nan, 0.05, 0.6, 0.254, 1.0).IsMeasured());
    EXPECT_FALSE(AdvanceCurve::FromSweep(good, 2, 0.1, 0.0, 0.6, 0.254, 1.0).IsMeasured());
    EXPECT_FALSE(AdvanceCurve::FromSweep(nullptr, 2, 0.1, 0.05, 0.6, 0.254, 1.0).IsMeasured());
    const AdvanceCurve broken = AdvanceCurve::FromSweep(withNan, 3, 0.1, 0.05, 0.6, 0.254, 1.0);
    for (double J = 0; J < 1.5; J += 0.05) {
        EXPECT_EQ(broken.ThrustRatio(J), family.ThrustRatio(J));
        EXPECT_EQ(broken.PowerRatio(J), family.PowerRatio(J));
    }
    const AdvanceCurve ok = AdvanceCurve::FromSweep(good, 2, 0.1, 0.05, 0.6, 0.254, 1.0);
    ASSERT_TRUE(ok.IsMeasured());
    EXPECT_DOUBLE_EQ(ok.ThrustRatio(0.3), 0.7);
    EXPECT_DOUBLE_EQ(ok.PowerRatio(0.3), 0.7);
}
