// The propeller library as start-up leaves it, its brand filter and the developer listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/Recalc.h"
#include "catalog/PropList.h"
#include "model/CalcState.h"
#include "model/Model.h"
#include "support/LoadOf.h"

namespace {

// Metres per inch: the library stores diameter and pitch in metres, so sizes read from a
// designation in inches are scaled by this before they are compared.
constexpr double kInch = 0.0254;

// Every library test starts from the global State reset and refilled, with the "All" filter
// applied, so a test may change State without affecting the next one.
class PropLibTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before the fills so each test starts from the reset state, not from whatever an
        // earlier test left in the shared global State.
        ResetState();
        MotoComp::InitState(State);  // FactorPin 0.78, which every N100W is computed with
        // Filled after InitState, whose settings the stored N100W values depend on, as the note
        // above says.
        MotoComp::FillPropLib(State);
        State.PropBrandFilter = "All";
        // With "All", PropFiltered mirrors the whole library; the listing tests print this unless
        // they refilter.
        MotoComp::FilterPropList(State);
    }
    // Library records are read by a 1-based index; index 0 holds the dummy record, so the loops
    // below run from 1 to PropLibCount.
    static const PropRecord& Lib(int i) { return State.PropLib[i]; }
};

TEST_F(PropLibTest, HoldsTwoHundredSeventyPropellersAndLeavesTheRestEmpty)
{
    EXPECT_EQ(State.PropLibCount, 270);
    for (int i = 1; i <= 270; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Lib(i).Maker.empty());
        EXPECT_FALSE(Lib(i).PropName.empty());
    }
    // Every slot past the 270th, up to kPropCapacity, must equal a default-built PropRecord, so
    // nothing is left after the filled part.
    for (int i = 271; i <= kPropCapacity; ++i) EXPECT_EQ(Lib(i), PropRecord{}) << i;
}

TEST_F(PropLibTest, MakersComeInTheirOrderOfFirstOccurrenceWithTheirCounts)
{
    const std::vector<std::pair<std::string, int>> expected = {
        {"GWS", 35},     {"APC", 77},    {"Graupner", 55}, {"Zagi carbon", 1},
        {"Master Airscrew", 12}, {"Gunther", 2}, {"Aeronaut", 61}, {"Align", 5},
        {"Jenco", 1},    {"Unknown", 1}, {"MEJZLIK", 19},  {"Nipon", 1},
    };
    std::vector<std::string> order;
    std::map<std::string, int> count;
    for (int i = 1; i <= State.PropLibCount; ++i) {
        const std::string& maker = Lib(i).Maker;
        // count[maker]++ yields the old count, so only a maker's first record (old value 0) is
        // appended to order; its second record finds 1 and is skipped.
        if (count[maker]++ == 0) order.push_back(maker);
    }
    // An ASSERT here, because the loop below indexes order[k] and would read past its end if fewer
    // makers were found.
    ASSERT_EQ(order.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(expected[k].first);
        EXPECT_EQ(order[k], expected[k].first);
        EXPECT_EQ(count[expected[k].first], expected[k].second);
    }
}

TEST_F(PropLibTest, BladeCountsAndGivenFields)
{
    std::map<int, int> blades;
    int pweight = 0, chord = 0, bore = 0, hub = 0;
    for (int i = 1; i <= State.PropLibCount; ++i) {
        const PropRecord& p = Lib(i);
        SCOPED_TRACE(p.PropName);
        ++blades[p.Nbl];
        // A bool adds as 0 or 1, so each counter ends as the number of records whose field is
        // nonzero, i.e. given.
        pweight += p.Pweight != 0;
        chord += p.Chord != 0;
        bore += p.Bore != 0;
        hub += p.Hub != 0;
        EXPECT_EQ(p.Pexp, 3.0f);
        EXPECT_EQ(p.Blarea, 0.0f);  // only the propeller calculator fills it
    }
    // 255 + 13 + 2 = 270, so every record has two, three or four blades.
    EXPECT_EQ(blades, (std::map<int, int>{{2, 255}, {3, 13}, {4, 2}}));
    EXPECT_EQ(pweight, 62);
    EXPECT_EQ(chord, 57);
    EXPECT_EQ(bore, 59);
    EXPECT_EQ(hub, 6);
}

TEST_F(PropLibTest, SizesAndCoefficientsStayInTheLibraryRanges)
{
    // Minima start at 1e9 and maxima at 0, so the first record sets all six bounds.
    float dMin = 1e9f, dMax = 0, pMin = 1e9f, pMax = 0, kMin = 1e9f, kMax = 0;
    for (int i = 1; i <= State.PropLibCount; ++i) {
        const PropRecord& p = Lib(i);
        SCOPED_TRACE(p.Maker + " " + p.PropName);
        // These bounds are the clamp ranges named before the measured-propeller test below.
        EXPECT_GE(p.Kpower, 0.45f);
        EXPECT_LE(p.Kpower, 1.54f);
        EXPECT_GE(p.K2, 0.608f);
        EXPECT_LE(p.K2, 1.55f);
        dMin = std::min(dMin, p.Pdiam);
        dMax = std::max(dMax, p.Pdiam);
        pMin = std::min(pMin, p.Ppitch);
        pMax = std::max(pMax, p.Ppitch);
        kMin = std::min(kMin, p.Kpower);
        kMax = std::max(kMax, p.Kpower);
    }
    // The extremes are those the library is documented with: a 3x2 inch propeller, the
    // 1.25 m x 0.5 m one, the 0.45 of the four-blade and the clamped 1.54.
    EXPECT_FLOAT_EQ(dMin, 0.0762f);
    EXPECT_FLOAT_EQ(dMax, 1.25f);
    EXPECT_FLOAT_EQ(pMin, 0.0508f);
    EXPECT_FLOAT_EQ(pMax, 0.5f);
    EXPECT_FLOAT_EQ(kMin, 0.45f);
    EXPECT_FLOAT_EQ(kMax, 1.54f);
}

// One expected library record. The float fields are compared as stored singles, and n100w to
// within half its last printed decimal.
struct TellingRow {
    int index;
    const char* maker;
    const char* name;
    const char* category;
    const char* material;
    int nbl;
    float pdiam, ppitch, pweight, chord, bore, hub, kpower, k2;
    double n100w;  // rpm after start-up, to one decimal
};

// The library's reference rows, with their values as the program documents them.
const TellingRow kTellingRows[] = {
    {1, "GWS", "EP3020-DD", "fixed, DirectDrive", "ABS", 2, 0.0762f, 0.0508f, 0, 0, 0, 0, 1.176f, 1.0f, 46774.7},
    {19, "GWS", "EP6030-DD", "fixed, DirectDrive", "ABS", 2, 0.1524f, 0.0762f, 2, 15.3f, 3, 9.8f, 0.71f, 0.95f, 19186.3},
    {24, "Graupner", "6x3 four blades", "fixed, high drive", "Fiber-nylon", 4, 0.1524f, 0.0762f, 0, 0, 0, 0, 0.45f, 1.4f, 17728.1},
    {27, "APC", "E 6x4", "fixed", "Fiber-nylon", 2, 0.1524f, 0.1016f, 4, 15.4f, 6, 0, 0.8f, 1.04f, 16752.0},
    {43, "Aeronaut", "Classic carb. 7x6 /0deg -42mm", "folding", "Carbon", 2, 0.18f, 0.15f, 33, 0, 0, 0, 0.709f, 1.0f, 12267.8},
    {268, "MEJZLIK", "32x10", "fixed", "carbon", 2, 0.8128f, 0.254f, 0, 0, 0, 0, 0.81f, 1.3f, 1319.1},
    {270, "Nipon", "NP-21 Raket", "fixed", "wood", 2, 1.25f, 0.5f, 0, 0, 0, 0, 0.7f, 1.3f, 622.5},
};

// Each reference index is checked field by field, so a record shifted to another index fails on
// its name first.
TEST_F(PropLibTest, TellingRowsStandAtTheirIndicesWithTheirValues)
{
    for (const TellingRow& t : kTellingRows) {
        SCOPED_TRACE(t.index);
        const PropRecord& p = Lib(t.index);
        EXPECT_EQ(p.Maker, t.maker);
        EXPECT_EQ(p.PropName, t.name);
        EXPECT_EQ(p.Category, t.category);
        EXPECT_EQ(p.Material, t.material);
        EXPECT_EQ(p.Nbl, t.nbl);
        EXPECT_FLOAT_EQ(p.Pdiam, t.pdiam);
        EXPECT_FLOAT_EQ(p.Ppitch, t.ppitch);
        EXPECT_FLOAT_EQ(p.Pweight, t.pweight);
        EXPECT_FLOAT_EQ(p.Chord, t.chord);
        EXPECT_FLOAT_EQ(p.Bore, t.bore);
        EXPECT_FLOAT_EQ(p.Hub, t.hub);
        EXPECT_FLOAT_EQ(p.Kpower, t.kpower);
        EXPECT_FLOAT_EQ(p.K2, t.k2);
        EXPECT_NEAR(p.N100W, t.n100w, 0.05);
    }
}

TEST_F(PropLibTest, LoadGrowsStrictlyWithTheIndex)
{
    EXPECT_EQ(Lib(0).N100W, 0.0f);  // the dummy is never computed
    // The loop stops one short of PropLibCount because each step compares record i with i + 1. A
    // strict comparison also rejects two neighbours with the same N100W.
    for (int i = 1; i < State.PropLibCount; ++i) {
        SCOPED_TRACE(Lib(i).Maker + " " + Lib(i).PropName + " before " + Lib(i + 1).Maker + " " +
                     Lib(i + 1).PropName);
        EXPECT_GT(Lib(i).N100W, Lib(i + 1).N100W) << "index " << i;
    }
}

TEST_F(PropLibTest, EveryPropellerAbsorbsOneHundredWattsAtItsN100W)
{
    // N100W is defined as the speed where the load model gives 100 W in air of 1.2341 kg/m^3;
    // the stored single keeps about 7 digits, so 100 W +- 0.001 %.
    State.AirD = 1.2341;
    for (int i = 1; i <= State.PropLibCount; ++i) {
        const PropRecord& p = Lib(i);
        SCOPED_TRACE(p.Maker + " " + p.PropName);
        double torque = 0, pitchSpeed = 0, thrust = 0;
        // LoadOf returns the power and fills torque, pitch speed and thrust through its reference
        // arguments; only the power is checked.
        const double power =
            LoadOf(p.Kpower, p.K2, p.Ppitch, p.Pdiam, p.N100W, p.Nbl, torque, pitchSpeed, thrust);
        // 0.001 W is 0.001 % of 100 W, the precision the stored single allows.
        EXPECT_NEAR(power, 100.0, 0.001);
    }
}

// Diameter and pitch in inches as the designation writes them: "E 6x4", "SF 9x4.7",
// "6x3 four blades", or a GWS code of two size fields, "EP1047" = 10 x 4.7 and
// "EP4025-DD" = 4.0 x 2.5. False for designations that carry no size.
bool SizeInName(const PropRecord& p, double& diam, double& pitch)
{
    const std::string& n = p.PropName;
    // One maker writes sizes as a four-digit code rather than with an 'x', so its names take this
    // branch.
    if (p.Maker == "GWS") {
        const std::size_t at = n.find_first_of("0123456789");
        // Fewer than four characters after the first digit means no code: false is returned and
        // diam and pitch stay untouched.
        if (at == std::string::npos || at + 4 > n.size()) return false;
        const std::string code = n.substr(at, 4);
        // A leading '1' is read as a two-digit diameter of 10 to 19 inches; any other leading
        // digit means units plus tenths. Example: "1047" gives 10 and 4.7, and "4025" gives 4.0
        // and 2.5.
        const bool twoDigitDiameter = code[0] == '1';
        diam = twoDigitDiameter ? std::stoi(code.substr(0, 2)) : (code[0] - '0') + (code[1] - '0') / 10.0;
        // The last two digits are always the pitch, as units and tenths.
        pitch = (code[2] - '0') + (code[3] - '0') / 10.0;
        return true;
    }
    // Only the first 'x' is used, and it must follow a digit; names whose first 'x' does not
    // follow a digit carry no size.
    const std::size_t x = n.find('x');
    if (x == std::string::npos || x == 0 || !std::isdigit(static_cast<unsigned char>(n[x - 1])))
        return false;
    std::size_t begin = x;
    // Walks left over digits and dots to find where the diameter starts: in "SF 9x4.7" begin stops
    // on the '9', so diam is 9.
    while (begin > 0 && (std::isdigit(static_cast<unsigned char>(n[begin - 1])) || n[begin - 1] == '.'))
        --begin;
    diam = std::stod(n.substr(begin, x - begin));
    // stod reads the number right after 'x' and stops at the first character that cannot continue
    // it, so "6x3 four blades" gives a pitch of 3.
    pitch = std::stod(n.substr(x + 1));
    return true;
}

TEST_F(PropLibTest, GeometryMatchesTheSizeInTheDesignation)
{
    int checked = 0;
    for (int i = 1; i <= State.PropLibCount; ++i) {
        const PropRecord& p = Lib(i);
        SCOPED_TRACE(p.Maker + " " + p.PropName);
        double diam = 0, pitch = 0;
        if (!SizeInName(p, diam, pitch)) continue;
        // rfind(prefix, 0) == 0 is a starts-with test.
        if (p.PropName.rfind("Classic carb.", 0) == 0) continue;  // nominal inches, metric blades
        // Gunther sells metric sizes in mm; everyone else here sells inch sizes.
        const double unit = p.Maker == "Gunther" ? 0.001 : kInch;
        EXPECT_NEAR(p.Pdiam, diam * unit, 1e-6);
        EXPECT_NEAR(p.Ppitch, pitch * unit, 1e-6);
        ++checked;
    }
    EXPECT_EQ(checked, 268);  // all but the Nipon code and the Classic carb. blade
}

// A few measured propellers, with the values of propeller-static-measurements.csv: kp/k2
// from 5 inches up, kp_median/k2_median below, clamped into 0.45..1.54 and 0.608..1.55.
TEST_F(PropLibTest, MeasuredPropellersCarryTheirMeasuredCoefficients)
{
    struct Measured {
        const char* maker;
        const char* name;
        float kpower, k2;
    };
    const Measured rows[] = {
        {"APC", "E 10x7", 0.8900f, 0.9406f},          // APC 10x7E, kp/k2
        {"APC", "SF 9x7.5", 1.54f, 0.8196f},          // kp 1.7043 clamped
        {"GWS", "EP4025-DD", 1.1820f, 0.8434f},       // 4 in: medians
        {"GWS", "EP1047", 1.4107f, 0.9514f},          // GWS 10x4.7 SF
        {"Graupner", "Super Nylon 11x10", 0.9871f, 1.2321f},
        {"Aeronaut", "CAM Carbon 12x6", 0.6937f, 1.2160f},
        {"Master Airscrew", "G/F 7x4", 0.8470f, 0.7975f},
    };
    // Records are searched by maker and name together. found counts every match, so a name missing
    // from the library or present twice fails the check below.
    for (const Measured& m : rows) {
        SCOPED_TRACE(std::string(m.maker) + " " + m.name);
        int found = 0;
        for (int i = 1; i <= State.PropLibCount; ++i) {
            const PropRecord& p = Lib(i);
            if (p.Maker != m.maker || p.PropName != m.name) continue;
            ++found;
            EXPECT_FLOAT_EQ(p.Kpower, m.kpower);
            EXPECT_FLOAT_EQ(p.K2, m.k2);
        }
        EXPECT_EQ(found, 1);
    }
}

// ---- The filtered list --------------------------------------------------------------

void ExpectDummy(const PropRecord& p)
{
    // The record at index 0 of both the library and the filtered list: "no load", with a Kpower of
    // 0 and no blades.
    EXPECT_EQ(p.Maker, "dummy");
    EXPECT_EQ(p.PropName, "no load");
    EXPECT_EQ(p.Category, "n.a.");
    EXPECT_EQ(p.Material, "n.a.");
    EXPECT_EQ(p.Nbl, 0);
    EXPECT_FLOAT_EQ(p.Pdiam, 0.0001f);
    EXPECT_FLOAT_EQ(p.Ppitch, 0.0001f);
    EXPECT_EQ(p.Kpower, 0.0f);
    EXPECT_EQ(p.K2, 1.0f);
    EXPECT_EQ(p.Pexp, 3.0f);
    EXPECT_EQ(p.N100W, 0.0f);
    EXPECT_EQ(p.Pweight, 0.0f);
    EXPECT_EQ(p.Chord, 0.0f);
    EXPECT_EQ(p.Bore, 0.0f);
    EXPECT_EQ(p.Hub, 0.0f);
    EXPECT_EQ(p.Blarea, 0.0f);
}

TEST_F(PropLibTest, DummyLeadsTheLibrary)
{
    ExpectDummy(Lib(0));
}

// One brand filter and the number of records it must keep.
struct FilterCase {
    const char* filter;
    int count;
};

// Each parameter case inherits PropLibTest::SetUp, so it starts from the whole library under "All"
// before it applies its own filter.
class PropFilterTest : public PropLibTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(PropFilterTest, KeepsTheBrandInLibraryOrderBehindTheDummy)
{
    const FilterCase& c = GetParam();
    State.PropBrandFilter = c.filter;
    // Changing PropBrandFilter alone is not enough: the list is rebuilt only by this call.
    MotoComp::FilterPropList(State);

    EXPECT_EQ(State.PropFilteredCount, c.count);
    ExpectDummy(State.PropFiltered[0]);
    // libIndex only moves forward and is never reset, so filtered record i must equal the i-th
    // library record of that maker. This checks content and order at once.
    int libIndex = 0;
    for (int i = 1; i <= State.PropFilteredCount; ++i) {
        SCOPED_TRACE(i);
        const PropRecord& f = State.PropFiltered[i];
        EXPECT_EQ(f.Maker, c.filter);
        // The next library record of that maker, whole.
        do {
            ++libIndex;
        } while (libIndex <= State.PropLibCount && Lib(libIndex).Maker != c.filter);
        // Stops the test before Lib reads past the filled library if the filtered list holds more
        // records of that maker than the library does.
        ASSERT_LE(libIndex, State.PropLibCount);
        EXPECT_EQ(f, Lib(libIndex));
    }
}

// The counts repeat the maker counts above. "apc" finds no record, so matching is case-sensitive,
// and the empty filter matches no maker.
INSTANTIATE_TEST_SUITE_P(Brands, PropFilterTest,
                         ::testing::Values(FilterCase{"APC", 77}, FilterCase{"GWS", 35},
                                           FilterCase{"Graupner", 55}, FilterCase{"Aeronaut", 61},
                                           FilterCase{"Align", 5}, FilterCase{"MEJZLIK", 19},
                                           FilterCase{"apc", 0}, FilterCase{"", 0}),
                         [](const ::testing::TestParamInfo<FilterCase>& info) {
                             std::string name = info.param.filter;
                             // gtest parameter names may use only letters, digits and underscores
                             // and may not be empty, so the empty filter gets a word; the other
                             // filters here are used as they are.
                             if (name.empty()) return std::string("Empty");
                             if (name == "apc") return std::string("LowerCaseApc");
                             return name;
                         });

TEST_F(PropLibTest, AllIsTheWholeLibrary)
{
    ASSERT_EQ(State.PropFilteredCount, 270);
    // Index 0 is included, so the dummy must head the filtered list too.
    for (int i = 0; i <= 270; ++i) EXPECT_EQ(State.PropFiltered[i], Lib(i)) << i;
}

TEST_F(PropLibTest, AShorterListLeavesNoStaleEntriesBehind)
{
    State.PropBrandFilter = "Align";
    MotoComp::FilterPropList(State);
    ASSERT_EQ(State.PropFilteredCount, 5);
    // The refill from 270 records down to 5 must reset every later slot to a default record.
    for (int i = 6; i <= kPropCapacity; ++i) EXPECT_EQ(State.PropFiltered[i], PropRecord{}) << i;
}

// ---- The developer listing -----------------------------------------------------------

class PropListingTest : public PropLibTest {
protected:
    void SetUp() override
    {
        PropLibTest::SetUp();
        // Each test gets its own folder under the temp directory, named from the run's random seed
        // and the test name, so runs and tests do not share a listing file.
        dir_ = std::filesystem::temp_directory_path() /
               ("zuzedad_proplist_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removed before it is created, so a leftover folder from a run with the same seed and
        // test name cannot supply an old file.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The file's lines, each required to end in CR LF.
    std::vector<std::string> ReadLines()
    {
        // Binary mode keeps the CR LF bytes as written; text mode could translate them on some
        // platforms.
        std::ifstream in(dir_ / "PropList.txt", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            // Lines are split only at CR LF. A final piece without one is reported as a failure
            // and dropped.
            const std::size_t eol = text.find("\r\n", start);
            if (eol == std::string::npos) {
                ADD_FAILURE() << "last line without CR LF: " << text.substr(start);
                break;
            }
            const std::string line = text.substr(start, eol - start);
            // A lone CR or LF inside a line would mean a broken line ending.
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line break in: " << line;
            lines.push_back(line);
            // + 2 skips both bytes of the separator.
            start = eol + 2;
        }
        return lines;
    }

    std::filesystem::path dir_;
};

TEST_F(PropListingTest, FullListHasFiveHeaderLinesAndOneLinePerPropeller)
{
    // The listing is built from PropFiltered after the "All" filter; the third argument is printed
    // as the first line, and the call returns true once the file is written.
    ASSERT_TRUE(PropList::PrintPropList(MotoComp::PropListing(State), dir_.string(), "03/14/2025"));
    const std::vector<std::string> lines = ReadLines();
    // Five header lines, then one line per filtered record.
    ASSERT_EQ(lines.size(), 5u + 270u);
    // Numbers are printed with a blank for the sign and a trailing blank.
    EXPECT_EQ(lines[0], "03/14/2025");
    EXPECT_EQ(lines[1], "FactorPin =  .78 ");
    EXPECT_EQ(lines[2], "DutyFactor =  .99 ");
    EXPECT_EQ(lines[3], "Vdrop =  0 ");
    EXPECT_EQ(lines[4], "RmFactor =  1 ");
    // Index, Kpower, K2, whole N100W, maker, name, each at a 14-column zone.
    EXPECT_EQ(lines[5],
              " 1            "
              " 1.176        "
              " 1            "
              " 46774        "
              "GWS           "
              "EP3020-DD");
    EXPECT_EQ(lines[274].substr(0, 4), " 270");
    EXPECT_NE(lines[274].find("Nipon"), std::string::npos);
}

TEST_F(PropListingTest, FilteredListIsNumberedFromOne)
{
    State.PropBrandFilter = "Align";
    MotoComp::FilterPropList(State);
    ASSERT_TRUE(PropList::PrintPropList(MotoComp::PropListing(State), dir_.string(), "d"));
    const std::vector<std::string> lines = ReadLines();
    ASSERT_EQ(lines.size(), 5u + 5u);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const std::string& line = lines[4 + i];
        // Numbering starts again at 1 for the filtered list and is printed as blank, digit, blank.
        EXPECT_EQ(line.substr(0, 3), " " + std::to_string(i) + " ");
        // Zones begin at columns 0, 14, 28, 42, 56 and 70: index, Kpower, K2, N100W, maker, name.
        EXPECT_EQ(line.substr(56, 5), "Align");
        EXPECT_EQ(line.substr(70), State.PropFiltered[i].PropName);
    }
}

TEST_F(PropListingTest, ALongMakerPushesTheNameToTheFollowingZone)
{
    State.PropBrandFilter = "Master Airscrew";  // 15 characters, one more than a zone
    MotoComp::FilterPropList(State);
    ASSERT_TRUE(PropList::PrintPropList(MotoComp::PropListing(State), dir_.string(), "d"));
    const std::vector<std::string> lines = ReadLines();
    ASSERT_EQ(lines.size(), 5u + 12u);
    // The maker takes 15 columns plus its trailing blank, so the name skips the zone at 70 and
    // starts at the next one, 84.
    EXPECT_EQ(lines[5].substr(56, 16), "Master Airscrew ");
    EXPECT_EQ(lines[5].substr(84), State.PropFiltered[1].PropName);
}

TEST_F(PropListingTest, UsesTheGivenDecimalSeparator)
{
    // The last argument replaces the decimal point in every printed number, in the header and in
    // the records alike.
    ASSERT_TRUE(PropList::PrintPropList(MotoComp::PropListing(State), dir_.string(), "14.03.2025", ','));
    const std::vector<std::string> lines = ReadLines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1], "FactorPin =  ,78 ");
    // Column 14 is the Kpower zone: blank for the sign, the number, then a blank.
    EXPECT_EQ(lines[5].substr(14, 7), " 1,176 ");
}

TEST_F(PropListingTest, ReplacesAnEarlierListing)
{
    ASSERT_TRUE(PropList::PrintPropList(MotoComp::PropListing(State), dir_.string(), "first"));
    State.PropBrandFilter = "Align";
    MotoComp::FilterPropList(State);
    ASSERT_TRUE(PropList::PrintPropList(MotoComp::PropListing(State), dir_.string(), "second"));
    const std::vector<std::string> lines = ReadLines();
    // 10 lines are 5 header lines plus the 5 records of the second filter, so the second call
    // replaced the first file rather than adding to it.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "second");
}

TEST_F(PropListingTest, MissingFolderIsReportedNotCreated)
{
    const std::filesystem::path missing = dir_ / "no such folder";
    // The folder below the test folder does not exist: the call must fail and leave it uncreated.
    EXPECT_FALSE(PropList::PrintPropList(MotoComp::PropListing(State), missing.string(), "d"));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
