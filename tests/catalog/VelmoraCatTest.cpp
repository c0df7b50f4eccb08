// The maker strings, the motor catalogue and its physical consistency, the custom slot's
// name and the picture choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "model/Recalc.h"
#include "catalog/VelmoraCat.h"
#include "model/CalcState.h"

// The catalogue's thermal rule applied to the state's motors.
inline void DeriveInState()
{
    VelmoraCat::MotorTable motors;
    // The catalogue's rule works on its own MotorTable, so the motors are copied in, derived and
    // copied back. The copy writes as many entries as State.Motors holds into the table.
    std::copy(State.Motors.begin(), State.Motors.end(), motors.begin());
    VelmoraCat::DeriveMissingThermal(motors);
    std::copy(motors.begin(), motors.end(), State.Motors.begin());
}

namespace {

class VelmoraCatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetState();
        // Set before LoadMakerStrings: the expected MotorListHelp below ends each of its lines
        // with exactly this text.
        State.NewLine = "\n\r";
        MotoComp::LoadMakerStrings(State);
        MotoComp::FillMotorCatalogue(State);
    }
    // Catalogue motors are numbered from 1; slot 0 is the custom slot.
    static const MotorRecord& Motor(int i) { return State.Motors[i]; }
};

TEST_F(VelmoraCatTest, MakerStrings)
{
    EXPECT_EQ(State.MakerName, "Velmora");
    EXPECT_EQ(State.TitleText, "Zuzedad_Oriz v3.02");
    EXPECT_EQ(State.MotorCount, 51);
    EXPECT_EQ(State.DefaultMotor, 21);
    EXPECT_EQ(State.TmotMax, 90.0);
    EXPECT_EQ(State.MotorListHelp,
              "Select one Velmora reference from the list box (51 motors)\n\r"
              "DDLL/WW : DD = stator diameter mm, LL = stator length mm, WW = turns per slot\n\r"
              "(GB) means Gear Box \n\r");
}

TEST_F(VelmoraCatTest, StylesAndNames)
{
    // Outrunner names are a series, a space, four digits, '/', the turns and an optional
    // capitalised word. Inrunner names have no space before the digits and may end in " (GB)".
    const std::regex outrunner(R"(Orvix \d{4}/\d+( [A-Z][a-z]+)?)");
    const std::regex inrunner(R"(Kestra\d{4}/\d+( \(GB\))?)");
    std::map<std::string, int> styles;
    std::set<std::string> outrunnerSeries;
    std::set<std::string> names;
    int withVariantWord = 0;
    for (int i = 1; i <= State.MotorCount; ++i) {
        const MotorRecord& m = Motor(i);
        SCOPED_TRACE(m.MotName);
        ++styles[m.MStyle];
        // set::insert returns false in .second when the name is already present.
        EXPECT_TRUE(names.insert(m.MotName).second) << "name used twice";
        if (m.MStyle == "Outrunner") {
            EXPECT_TRUE(std::regex_match(m.MotName, outrunner));
            // The series key is the name up to and including the '/'.
            outrunnerSeries.insert(m.MotName.substr(0, m.MotName.find('/') + 1));
            // Two spaces in an outrunner name mean a variant word follows the turn count.
            withVariantWord += std::count(m.MotName.begin(), m.MotName.end(), ' ') == 2;
        } else {
            EXPECT_TRUE(std::regex_match(m.MotName, inrunner));
        }
        const bool geared = m.MStyle == "Inrunner with GB";
        // The geared style and the "(GB)" mark must go together, in both directions.
        EXPECT_EQ(geared, m.MotName.find("(GB)") != std::string::npos);
        if (geared)
            EXPECT_GT(m.MotGBratio, 1.0f);
        else
            EXPECT_EQ(m.MotGBratio, 1.0f);
        // Every motor, geared or not, has a gearbox efficiency of 1.
        EXPECT_EQ(m.MotGBeff, 1.0f);
    }
    // 46 + 4 + 1 = 51, the whole catalogue.
    EXPECT_EQ(styles, (std::map<std::string, int>{{"Outrunner", 46}, {"Inrunner", 4}, {"Inrunner with GB", 1}}));
    EXPECT_EQ(outrunnerSeries.size(), 15u);
    EXPECT_GT(withVariantWord, 46 / 2);  // most outrunners name their winding's variant
}

TEST_F(VelmoraCatTest, EveryEntryGivesItsFields)
{
    int propSavers = 0, withoutDiam = 0;
    for (int i = 1; i <= State.MotorCount; ++i) {
        const MotorRecord& m = Motor(i);
        SCOPED_TRACE(m.MotName);
        // Each listed field must be given, i.e. strictly positive.
        for (float v : {m.Kv, m.Io, m.Vo, m.Imax, m.Timax, m.Rpp, m.We, m.Leng, m.ShDiam}) EXPECT_GT(v, 0.0f);
        EXPECT_EQ(m.MotAux, 0.0f);
        EXPECT_EQ(m.Io2, 0.0f);  // catalogue no-load current grows in proportion to the voltage
        EXPECT_EQ(m.Vo2, 0.0f);
        // Timax is a time in minutes: 15 s to 2 min, never a number of seconds.
        EXPECT_GE(m.Timax, 0.25f);
        EXPECT_LE(m.Timax, 2.0f);
        // Entries with no ShLeng and with no Diam are counted and each pinned to an exact number,
        // so adding or dropping such an entry is noticed.
        propSavers += m.ShLeng == 0;
        withoutDiam += m.Diam == 0;
    }
    EXPECT_EQ(propSavers, 2);
    EXPECT_EQ(withoutDiam, 1);
    // Slots past the last catalogue entry, up to kMotorCapacity, must stay default records.
    for (int i = State.MotorCount + 1; i <= kMotorCapacity; ++i) EXPECT_EQ(Motor(i), MotorRecord{}) << i;
    EXPECT_EQ(Motor(0), MotorRecord{});  // the custom slot is start-up's business
}

TEST_F(VelmoraCatTest, DefaultMotorIsAMidSizeOutrunner)
{
    const MotorRecord& m = Motor(State.DefaultMotor);
    EXPECT_EQ(m.MotName, "Orvix 2820/12 Gold");
    EXPECT_EQ(m.MStyle, "Outrunner");
    EXPECT_GT(m.We, 50.0f);
    // The default motor's weight must lie strictly between 50 and 200.
    EXPECT_LT(m.We, 200.0f);
}

// ---- Thermal parameters ----------------------------------------------------------------

TEST_F(VelmoraCatTest, ThermalParametersFollowTheWeight)
{
    for (int i = 1; i <= State.MotorCount; ++i) {
        const MotorRecord& m = Motor(i);
        SCOPED_TRACE(m.MotName);
        // Kth = 0.75 (50 / We)^0.75, Cth = 0.3 (We / 50)^0.3, stored as singles.
        EXPECT_FLOAT_EQ(m.Kth, static_cast<float>(0.75 * std::pow(50.0 / m.We, 0.75)));
        EXPECT_FLOAT_EQ(m.Cth, static_cast<float>(0.3 * std::pow(m.We / 50.0, 0.3)));
    }
}

TEST_F(VelmoraCatTest, ThermalDerivationOfReferenceWeights)
{
    struct Case {
        float we;
        double kth, cth;  // documented to 4 decimals
    };
    // Traced for 100: Kth = 0.75 x 0.5^0.75 = 0.75 x 0.5946 = 0.4460, and Cth = 0.3 x 2^0.3 = 0.3
    // x 1.2311 = 0.3693. At 50 both powers are 1.
    const Case cases[] = {{50, 0.75, 0.3}, {100, 0.4460, 0.3693}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.we);
        State.Motors[7].We = c.we;
        // Only Kth is zeroed, yet Cth must come out derived as well, so a zero Kth alone marks the
        // entry for derivation.
        State.Motors[7].Kth = 0;
        DeriveInState();
        EXPECT_NEAR(Motor(7).Kth, c.kth, 5e-5);
        EXPECT_NEAR(Motor(7).Cth, c.cth, 5e-5);
    }
}

TEST_F(VelmoraCatTest, EntryWithItsOwnThermalDataKeepsIt)
{
    State.Motors[12].Kth = 1.25f;
    State.Motors[12].Cth = 2.5f;
    // Another entry's Kth is recorded first, to show the derivation leaves entries that already
    // have values untouched.
    const float otherKth = Motor(13).Kth;
    DeriveInState();
    EXPECT_EQ(Motor(12).Kth, 1.25f);
    EXPECT_EQ(Motor(12).Cth, 2.5f);
    EXPECT_EQ(Motor(13).Kth, otherKth);
}

// ---- Physical consistency of the catalogue ---------------------------------------------

struct Entry {
    const MotorRecord* m;
    int turns;
    // The turns are parsed from the text after the '/' of the name.
    double torque;  // mN.m at Imax: 9549.3 x Imax / Kv
};

struct Series {
    std::string key;  // "Orvix 2820/"
    int dd = 0, ll = 0;
    bool inrunner = false;
    std::vector<Entry> entries;
    // dd² x ll, proportional to the stator's volume; it is used only to order the series.
    double Volume() const { return double(dd) * dd * ll; }
};

std::vector<Series> GroupBySeries()
{
    std::vector<Series> all;
    for (int i = 1; i <= State.MotorCount; ++i) {
        const MotorRecord& m = State.Motors[i];
        const std::size_t slash = m.MotName.find('/');
        const std::string key = m.MotName.substr(0, slash + 1);
        // A linear search keeps the series in the order their first motor appears in the
        // catalogue.
        auto it = std::find_if(all.begin(), all.end(), [&](const Series& s) { return s.key == key; });
        if (it == all.end()) {
            Series s;
            s.key = key;
            // Every style other than "Outrunner" counts as an inrunner, including the geared one.
            s.inrunner = m.MStyle != "Outrunner";
            // The four digits before the slash are the stator size: in "… 2820/", slash - 4 gives
            // "28" for dd and slash - 2 gives "20" for ll.
            s.dd = std::stoi(m.MotName.substr(slash - 4, 2));
            s.ll = std::stoi(m.MotName.substr(slash - 2, 2));
            all.push_back(s);
            // it is pointed again at the new element, because push_back may invalidate the
            // iterator found before.
            it = all.end() - 1;
        }
        // stoi stops at the first non-digit, so "12 Gold" gives 12 turns and "5 (GB)" gives 5.
        it->entries.push_back({&m, std::stoi(m.MotName.substr(slash + 1)), 9549.3 * m.Imax / m.Kv});
    }
    return all;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    // v is taken by value, so sorting leaves the caller's vector alone. An odd count takes the
    // middle value; an even count averages the two middle ones: {1, 2, 3, 4} gives 2.5.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

TEST_F(VelmoraCatTest, WindingsOfOneStatorAreConsistent)
{
    const std::vector<Series> all = GroupBySeries();
    // 15 outrunner series plus 3 inrunner stators.
    EXPECT_EQ(all.size(), 15u + 3u);
    for (const Series& s : all) {
        SCOPED_TRACE(s.key);
        std::vector<double> kvTurns, rppPerTurn2, torque;
        for (const Entry& e : s.entries) {
            kvTurns.push_back(e.m->Kv * e.turns);
            rppPerTurn2.push_back(e.m->Rpp / (double(e.turns) * e.turns));
            torque.push_back(e.torque);
            // Every winding of a series must share the Vo of the series' first entry.
            EXPECT_EQ(e.m->Vo, s.entries.front().m->Vo) << "one test voltage per size";
        }
        // Medians serve as the reference, so a single deviating winding cannot shift the value the
        // others are measured against.
        const double kvTurnsMed = Median(kvTurns), rppMed = Median(rppPerTurn2), torqueMed = Median(torque);
        for (std::size_t k = 0; k < s.entries.size(); ++k) {
            SCOPED_TRACE(s.entries[k].m->MotName);
            // Kv x turns is the stator's flux constant (Kv rounded to 5 rpm/V).
            EXPECT_NEAR(kvTurns[k] / kvTurnsMed, 1.0, 0.03);
            // Resistance grows with the square of the turns (Litz: +6 %).
            EXPECT_NEAR(rppPerTurn2[k] / rppMed, 1.0, 0.08);
            // The same copper in the same slots: the same torque at Imax (Imax rounded to 1 A).
            EXPECT_NEAR(torque[k] / torqueMed, 1.0, 0.10);
        }
        // The no-load current grows with Kv.
        for (const Entry& a : s.entries)
            for (const Entry& b : s.entries)
                if (a.m->Kv > 1.03 * b.m->Kv) {
                    EXPECT_GT(a.m->Io, b.m->Io) << a.m->MotName << " vs " << b.m->MotName;
                }
    }
}

TEST_F(VelmoraCatTest, SizeGrowsWithTheStator)
{
    std::vector<Series> all = GroupBySeries();
    for (bool inrunner : {false, true}) {
        SCOPED_TRACE(inrunner ? "inrunners" : "outrunners");
        // A built-in gearbox adds its own mass and length: compare plain motors only.
        std::vector<Series> line;
        for (const Series& s : all) {
            if (s.inrunner != inrunner) continue;
            Series plain = s;
            // The series is copied and its geared entries are dropped; a series left empty is
            // skipped below.
            plain.entries.erase(std::remove_if(plain.entries.begin(), plain.entries.end(),
                                               [](const Entry& e) { return e.m->MotGBratio > 1; }),
                                plain.entries.end());
            if (!plain.entries.empty()) line.push_back(plain);
        }
        // Sorted by dd² x ll: 2820 gives 28 x 28 x 20 = 15680, which comes before 2826 with 20384.
        std::sort(line.begin(), line.end(), [](const Series& a, const Series& b) { return a.Volume() < b.Volume(); });
        // field may be any callable taking an Entry, so one helper serves the mean weight and the
        // mean torque.
        auto meanOf = [](const Series& s, auto field) {
            double sum = 0;
            for (const Entry& e : s.entries) sum += field(e);
            return sum / s.entries.size();
        };
        // Adjacent series in volume order must rise strictly in mean weight and mean torque.
        for (std::size_t k = 1; k < line.size(); ++k) {
            const Series& a = line[k - 1];
            const Series& b = line[k];
            SCOPED_TRACE(a.key + " < " + b.key);
            EXPECT_LT(meanOf(a, [](const Entry& e) { return double(e.m->We); }),
                      meanOf(b, [](const Entry& e) { return double(e.m->We); }));
            EXPECT_LT(meanOf(a, [](const Entry& e) { return e.torque; }),
                      meanOf(b, [](const Entry& e) { return e.torque; }));
        }
        // Every ordered pair is compared through its first entry. A larger stator diameter needs a
        // larger Diam and no thinner shaft; an equal one needs the same Diam, and a longer stator
        // then a longer Leng.
        for (const Series& a : line)
            for (const Series& b : line) {
                const MotorRecord& ma = *a.entries.front().m;
                const MotorRecord& mb = *b.entries.front().m;
                SCOPED_TRACE(a.key + " vs " + b.key);
                if (a.dd < b.dd) {
                    EXPECT_LT(ma.Diam, mb.Diam);
                    EXPECT_LE(ma.ShDiam, mb.ShDiam);
                } else if (a.dd == b.dd) {
                    EXPECT_EQ(ma.Diam, mb.Diam);
                    if (a.ll < b.ll) {
                        EXPECT_LT(ma.Leng, mb.Leng);
                    }
                }
            }
    }
}

// ---- Custom slot name ------------------------------------------------------------------

TEST_F(VelmoraCatTest, CustomMotorNameFollowsTheSelectedPlace)
{
    struct Case {
        int place;
        int32_t index;
        const char* comboText;
        const char* expected;
    };
    // In these cases a nonzero place yields "# N modified" whatever the combo text. Place 0 gives
    // "Custom" for index 0 with an empty text, and otherwise keeps the text as it is.
    const Case cases[] = {
        {21, 21, "Orvix 2820/12 Gold", "# 21 modified"},
        {5, 5, "", "# 5 modified"},
        {51, 51, "x", "# 51 modified"},
        {0, 0, "", "Custom"},
        {0, 21, "# 21 modified", "# 21 modified"},
        {0, 0, "My glider motor", "My glider motor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(VelmoraCat::CustomMotorName(c.place, c.index, c.comboText), c.expected);
    }
}

// ---- Pictures --------------------------------------------------------------------------

struct PictureCase {
    const char* name;
    int picture;  // 0 = none
};

// Every catalogue name in catalogue order with its picture: one per outrunner series (1 to
// 15), the Litz pictures of 2212 (16) and 2826 (17), the inrunners by name (18 to 21).
const PictureCase kCataloguePictures[] = {
    {"Orvix 1806/18", 1},        {"Orvix 1806/24", 1},        {"Orvix 2206/14 Gold", 2},
    {"Orvix 2206/18 Gold", 2},   {"Orvix 2206/22 Gold", 2},   {"Orvix 2208/12 Gold", 3},
    {"Orvix 2208/16 Gold", 3},   {"Orvix 2208/20 Gold", 3},   {"Orvix 2212/10 Gold", 4},
    {"Orvix 2212/13 Gold", 4},   {"Orvix 2212/13 Litz", 16},  {"Orvix 2212/16 Gold", 4},
    {"Orvix 2217/8 Gold", 5},    {"Orvix 2217/11 Gold", 5},   {"Orvix 2217/14 Gold", 5},
    {"Orvix 2814/10 Gold", 6},   {"Orvix 2814/13 Gold", 6},   {"Orvix 2814/16 Gold", 6},
    {"Orvix 2820/8 Gold", 7},    {"Orvix 2820/10 Gold", 7},   {"Orvix 2820/12 Gold", 7},
    {"Orvix 2820/14 Gold", 7},   {"Orvix 2826/8 Gold", 8},    {"Orvix 2826/10 Gold", 8},
    {"Orvix 2826/10 Litz", 17},  {"Orvix 2826/12 Gold", 8},   {"Orvix 3520/8 Gold", 9},
    {"Orvix 3520/10 Gold", 9},   {"Orvix 3520/12 Gold", 9},   {"Orvix 3530/6 Gold", 10},
    {"Orvix 3530/8 Gold", 10},   {"Orvix 3530/10 Gold", 10},  {"Orvix 4120/7 Gold", 11},
    {"Orvix 4120/9 Gold", 11},   {"Orvix 4120/11 Gold", 11},  {"Orvix 4130/6 Gold", 12},
    {"Orvix 4130/8 Gold", 12},   {"Orvix 4130/10 Gold", 12},  {"Orvix 5025/6 Gold", 13},
    {"Orvix 5025/8 Gold", 13},   {"Orvix 5025/10 Gold", 13},  {"Orvix 5035/5 Gold", 14},
    {"Orvix 5035/7 Gold", 14},   {"Orvix 5035/9 Gold", 14},   {"Orvix 6340/6", 15},
    {"Orvix 6340/8", 15},        {"Kestra2430/6", 18},        {"Kestra2430/8", 18},
    {"Kestra2440/5", 19},        {"Kestra2450/4", 20},        {"Kestra2450/5 (GB)", 21},
};

TEST_F(VelmoraCatTest, EachCatalogueMotorShowsItsSeriesPicture)
{
    // The table must hold exactly one row per catalogue motor, in catalogue order.
    ASSERT_EQ(std::size(kCataloguePictures), std::size_t(State.MotorCount));
    std::set<int> used;
    for (int i = 1; i <= State.MotorCount; ++i) {
        // The table starts at 0 and the catalogue at 1, hence i - 1.
        const PictureCase& c = kCataloguePictures[i - 1];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Motor(i).MotName, c.name);
        const VelmoraCat::PictureChoice choice = VelmoraCat::ChoosePicture(c.name);
        EXPECT_EQ(choice.picture, c.picture);
        EXPECT_EQ(choice.caption, c.name);
        used.insert(choice.picture);
    }
    // Every picture from 1 to kPictureCount is used by some catalogue motor.
    EXPECT_EQ(used.size(), std::size_t(VelmoraCat::kPictureCount));
}

TEST_F(VelmoraCatTest, PictureChoiceForNamesOutsideTheCatalogue)
{
    struct Case {
        const char* name;
        int picture;
        const char* caption;
    };
    const Case cases[] = {
        {"Custom", 0, "Custom : no picture"},
        {"# 21 modified", 0, "Custom : no picture"},
        {"", 0, "Custom : no picture"},
        {"Orvix 9999/3 Gold", 0, "Custom : no picture"},    // a series without a picture
        {"Orvix2820/12 Gold", 0, "Custom : no picture"},     // not the series key
        {"Orvix 2820/16 Gold", 7, "Orvix 2820/16 Gold"},     // the series decides
        {"Orvix 2820/10 Litz", 7, "Orvix 2820/10 Litz"},     // no Litz picture for 2820
        {"Orvix 2826/14 Litz", 17, "Orvix 2826/14 Litz"},
        {"Orvix 2212/13 Litz wound", 4, "Orvix 2212/13 Litz wound"},  // Litz must end the name
        {"Kestra2430/7", 0, "Kestra2430/7"},                // inrunner line, unknown name
        {"Kestra2450/5", 0, "Kestra2450/5"},
        {"Kestra2850/4", 0, "Custom : no picture"},         // not the line's series
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VelmoraCat::PictureChoice choice = VelmoraCat::ChoosePicture(c.name);
        EXPECT_EQ(choice.picture, c.picture);
        EXPECT_EQ(choice.caption, c.caption);
    }
}

TEST_F(VelmoraCatTest, PictureSpecsShowTheirSeriesProportions)
{
    using VelmoraCat::PictureKind;
    for (int p = 1; p <= VelmoraCat::kPictureCount; ++p) {
        SCOPED_TRACE(p);
        const VelmoraCat::PictureSpec pict = VelmoraCat::PictureSpecFor(p);
        // The first catalogue motor with this picture supplies the drawing's dimensions.
        const MotorRecord* first = nullptr;
        // Catalogue order decides which motor is first; the loop ends as soon as one is found.
        for (int i = 1; i <= State.MotorCount && !first; ++i)
            if (VelmoraCat::ChoosePicture(Motor(i).MotName).picture == p) first = &Motor(i);
        ASSERT_NE(first, nullptr);
        // rfind(x, 0) == 0 is a starts-with test: the first 10 characters of the label must begin
        // the motor's name.
        EXPECT_EQ(first->MotName.rfind(pict.label.substr(0, 10), 0), 0u) << pict.label;
        EXPECT_EQ(pict.leng, first->Leng);
        EXPECT_EQ(pict.shDiam, first->ShDiam);
        EXPECT_EQ(pict.shLeng, first->ShLeng);
        // The stator sizes are whole millimetres, converted to float for the comparison.
        EXPECT_GT(pict.diam, float(pict.statorDiam));  // the stator sits inside
        EXPECT_GT(pict.leng, float(pict.statorLeng));
        // 1806, 6340 and the inrunners name no variant; 2212 and 2826 have a Litz picture.
        const char* variant = (p == 1 || p >= 15) ? "" : "Gold";
        if (p == 16 || p == 17) variant = "Litz";
        EXPECT_EQ(pict.variant, variant);
        // Pictures 1 to 17 are outrunners, 18 to 20 plain inrunners and 21 the geared inrunner.
        const PictureKind kind = p <= 17 ? PictureKind::Outrunner
                                 : p <= 20 ? PictureKind::Inrunner
                                           : PictureKind::GearedInrunner;
        EXPECT_EQ(pict.kind, kind);
    }
    // Picture 7's stator size is the 28 and 20 read from its series name.
    EXPECT_EQ(VelmoraCat::PictureSpecFor(7).statorDiam, 28);
    EXPECT_EQ(VelmoraCat::PictureSpecFor(7).statorLeng, 20);
    EXPECT_EQ(VelmoraCat::PictureSpecFor(21).statorLeng, 50);
    EXPECT_EQ(VelmoraCat::PictureSpecFor(0).statorDiam, 0);  // no such picture
}

}  // namespace
