/*
 * Checks how Entry turns the text typed into a field into a stored value and its warnings. Each
 * Case names a field and unit, the typed text, the value expected in internal units and the exact
 * messages expected, in order. The main test looks each row up with Entry::Find, runs Entry::Apply
 * with the kNl separator and the case's unit, and compares the read flag, the value and the
 * messages. Smaller tests cover an unknown weight unit, the rounded text kept by pattern rows, the
 * ReadText reading and sign rules with their cap, and that each listed field name has a row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/Entry.h"

namespace {

// Separator Apply places between the lines of one message; L joins expected lines with this same
// value, so any other separator in Apply would fail every multi-line row.
const std::string kNl = "\n\r";

struct Case {
    // Name given to Entry::Find; names with a window prefix such as "Props/" or "PreferForm/" have
    // rows of their own, apart from the unprefixed ones.
    const char* field;
    // Empty for fields without a unit choice; otherwise passed both to Find and to Apply, which
    // converts the typed number into internal units, so 2 oz is stored as 56.699 g.
    const char* unit;
    const char* typed;
    double value;                       // stored afterwards, internal units
    std::vector<std::string> messages;  // in order
};

// Builds one expected message: the first line, then kNl and the second line if given, then kNl
// again if trailing is set. For example L("a", "b") gives "a\n\rb" and L("a", nullptr, true) gives
// "a\n\r"; each string in a case's messages is one such message.
std::string L(const char* a, const char* b = nullptr, bool trailing = false)
{
    std::string s = a;
    if (b) s += kNl + b;
    if (trailing) s += kNl;
    return s;
}

// Each row's reading, sign, limits with their messages, unit and rounding, by the rule a
// user meets, not by restating the row.
const std::vector<Case>& Cases()
{
    // Built on the first call and kept for the program's life. Worked rows: TimaxText "-3" stores
    // 3, as the sign is dropped there while RppText keeps it; WeText in oz reads 2 and stores 2 ×
    // 28.34952 = 56.69904 g, rounded to 56.699; GBeffText reads 87.65 percent as 0.8765 and rounds
    // it to 0.877; KvText warns below 100 but raises only values under 10, so 50 stays and 5
    // becomes 10; TambText in F converts 212 to 100 °C and then limits it to 60.
    static const std::vector<Case> cases = {
        {"RppText", "", "-0.0004", 0.001, {L("Unvalid range, software takes R ph-ph = 0.001 ohm")}},  // signed
        {"RppText", "", "0,12345", 0.1235, {}},  // comma is a point; 4 decimals, half up
        {"RppText", "", "12", 12, {L("warning : R ph-ph > 10 ohm , resistance seems very high")}},
        {"IoText", "", "-0.005", 0.01,
         {L("warning : Io < 10 mA , no-load current seems very low", "Io = 10 mA will be selected as the lower limit")}},
        {"IoText", "", "25", 25, {L("warning : Io > 20 A , no-load current seems very high")}},
        {"IoText", "", "1.2345", 1.235, {}},
        {"VoText", "", "0.5", 1, {L("warning : V < 1 V , seems very low", "V = 1 V will be selected as the lower limit")}},
        {"VoText", "", "61", 61, {L("warning : V > 60 V , seems very high and dangerous")}},
        {"KvText", "", "50", 50, {L("warning : Kv < 100 rpm/V seems very low, down limit is 10 rpm/V")}},
        {"KvText", "", "5", 10, {L("warning : Kv < 100 rpm/V seems very low, down limit is 10 rpm/V")}},
        {"KvText", "", "2e5", 100000,
         {L("warning : Kv > 10000 rpm/V seems very high, upper limit is 100000 rpm/V")}},
        {"ImaxText", "", "0", 0.1, {}},
        {"TimaxText", "", "-3", 3, {}},
        {"WeText", "g", "0.5", 1, {L("warning : motor weight < 1 g , not realistic", nullptr, true)}},
        {"WeText", "g", "123.45678", 123.457, {}},
        {"WeText", "oz", "0.01", 1.021, {L("warning : motor weight < 0.036 oz , not realistic", nullptr, true)}},
        {"WeText", "oz", "2", 56.699, {}},
        {"VbatText", "", "0", 1,
         {L("warning : Vbat < 1 V , seems very low", "Vbat = 1 V will be selected as the lower limit")}},
        {"VbatText", "", "61", 61, {L("warning : Vbat > 60 V , seems high and dangerous")}},
        {"RibatText", "", "0", 0, {L("warning : Ri source = 0 , corresponds to a perfect power supply", nullptr, true)}},
        {"RibatText", "", "2", 2, {L("warning : Ri source > 1 ohm , seems very high")}},
        {"ImaxESCText", "", "4", 5, {L("warning : Imax ESC is down limited at 5A", "An internal resistance is suggested")}},
        {"ImaxESCText", "", "1,5e3", 5,  // a comma ends the number
         {L("warning : Imax ESC is down limited at 5A", "An internal resistance is suggested")}},
        {"ImaxESCText", "", "500", 400,
         {L("warning : Imax ESC is up limited at 400A", "An internal resistance is suggested")}},
        {"ImaxESCText", "", "59.5", 60, {}},
        {"RiESCText", "", "0", 0,
         {L("warning : Ri ESC = 0 , corresponds to a perfect controler", "The efficiency curve is for an ideal case")}},
        {"RiESCText", "", "0.2", 0.2, {L("warning : Ri ESC > 0.1 ohm , seems very high")}},
        {"IescText", "", "0", 0,
         {L("warning : controler(ESC) current consumption = 0 , corresponds to a perfect device", nullptr, true)}},
        {"IescText", "", "600", 600, {L("warning : controler(ESC) current consumption seems very high")}},
        {"GBeffText", "", "120", 1,
         {L("warning : Gearbox efficiency > 100% is not considered", "100% will be selected")}},
        {"GBeffText", "", "5", 0.1, {L("warning : Gearbox efficiency < 10% seems too low", "10% will be selected")}},
        {"GBeffText", "", "40", 0.4, {L("warning : Gearbox efficiency < 50% seems very bad")}},
        {"GBeffText", "", "87.65", 0.877, {}},
        {"NblText", "", "0.4", 1, {L("warning : minimum is 1 blade")}},
        {"NblText", "", "10.6", 10, {L("warning : maximum is 10 blades")}},  // rounded before the limits
        {"NblText", "", "2.5", 3, {}},
        {"Kpower", "", "0.3", 0.4, {L("warning : minimum range is K = 0.4")}},
        {"K2text", "", "1.6", 1.5, {L("warning : maximum range is K = 1.5")}},
        {"TimeMotOnText", "", "0", 0.01, {}},
        {"PdiamText", "inch", "0.5", 0.02,
         {L("warning : Propeller diameter too small", "around 2 cm (0.8 inch) will be selected")}},
        {"PdiamText", "cm", "160", 1.5,
         {L("warning : Propeller diameter out of range", "around 1.50 m (59 inch) will be selected")}},
        {"Props/RpmTxt", "", "59.7", 60, {L("warning : minimum range is rpm = 60")}},  // limited, then rounded
        {"Props/RpmTxt", "", "60000", 50000, {L("warning : maximum range is rpm = 50000")}},
        {"Props/RpmTxt", "", "1234.5", 1235, {}},
        {"Props/PdiamTxt", "inch", "60", 1.25,
         {L("warning : Propeller diameter out of range", "around 1.25 m (49.2 inch) will be selected")}},
        {"Props/PdiamTxt", "cm", "30", 0.3, {}},
        {"Props/PpitchTxt", "inch", "10", 0.254, {}},
        {"Props/NblTxt", "", "12", 10, {L("warning : maximum is 10 blades")}},
        {"Props/Kpower", "", "2", 1.5, {L("warning : maximum range is K = 1.5")}},
        {"Props/K2text", "", "1.8", 1.8, {}},
        {"Props/K2text", "", "2.5", 2, {L("warning : maximum range is K = 2")}},
        {"MotorDim/WeText", "oz", "1", 28.34952, {}},
        {"MotorDim/Size", "inch", "1", 25.4, {}},
        {"MotorDim/Size", "mm", "-28", 28, {}},
        {"PreferForm/DovPText", "", "0.5", 0.9,
         {L("warning : Propeller diam/pitch too small", "0.9 will be selected")}},
        {"PreferForm/DovPText", "", "3", 2.3, {L("warning : Propeller diam/pitch too big", "2.3 will be selected")}},
        {"PreferForm/DovPText", "", "1.23456", 1.235, {}},
        {"PreferForm/TambText", "F", "212", 60, {}},  // limited in degrees C
        {"PreferForm/TambText", "F", "-4", -20, {}},
        {"PreferForm/TambText", "C", "-70", -50, {}},
        {"PreferForm/ZText", "ft", "3280.83", 1000, {}},
        {"PreferForm/ZText", "m", "9000", 8000, {}},
        {"PreferForm/ZText", "m", "-300", -200, {}},
    };
    return cases;
}

TEST(EntryTest, RowsReadLimitWarnAndRound)
{
    for (const Case& c : Cases()) {
        // Names the case in any failure message, since the loop itself gives no row number.
        SCOPED_TRACE(std::string(c.field) + " " + c.unit + " '" + c.typed + "'");
        const Entry::Row* row = Entry::Find(c.field, c.unit);
        // ASSERT returns from the whole test, so a missing row stops the loop and leaves every
        // later case unchecked.
        ASSERT_NE(row, nullptr);
        // Apply receives the row, the raw text, the message-line separator and the unit; the unit
        // picks the conversion, so "0.5" inch is 0.0127 m and is raised to 0.02 m, while "30" cm
        // stores 0.3.
        const Entry::Outcome out = Entry::Apply(*row, c.typed, kNl, c.unit);
        EXPECT_TRUE(out.read);
        // The tolerance is absolute and tiny, so the expected numbers are the rounded results
        // themselves, such as 0.1235 for "0,12345", not approximations.
        EXPECT_NEAR(out.value, c.value, 1e-9);
        // The vectors compare by count, order and every character, including the kNl breaks and
        // the trailing ones L adds.
        EXPECT_EQ(out.messages, c.messages);
    }
}

// A weight under a unit with no row is neither converted nor stored, and Apply on the prefixed
// weight row given "lb" adds no warning either.
TEST(EntryTest, AWeightUnderAnUnknownUnitIsNotRead)
{
    EXPECT_EQ(Entry::Find("WeText", "lb"), nullptr);
    const Entry::Outcome out = Entry::Apply(*Entry::Find("MotorDim/WeText"), "5", kNl, "lb");
    EXPECT_FALSE(out.read);
    EXPECT_TRUE(out.messages.empty());
}

// Rows that round through a pattern also hand back the rounded text for fields kept as text. In
// the last check the fifth argument 4 is applied before rounding: 1000.0004 × 4 = 4000.0016, which
// rounds at three decimals to 4000.002; rounding first would give 1000 × 4 = 4000.
TEST(EntryTest, PatternRowsKeepTheRoundedText)
{
    // Targets held as text take this text, not a re-formatted number.
    EXPECT_EQ(Entry::Apply(*Entry::Find("VbatText"), "11.1234", kNl).text, "11.123");
    // The 90 typed as percent becomes the fraction 0.9, and its text keeps the pattern's three
    // fixed decimals as "0.900", just as 11.1234 volts keeps "11.123".
    EXPECT_EQ(Entry::Apply(*Entry::Find("GBeffText"), "90", kNl).text, "0.900");
    // A geared motor's speed constant is scaled before it is rounded.
    EXPECT_NEAR(Entry::Apply(*Entry::Find("KvText"), "1000.0004", kNl, {}, 4).value, 4000.002, 1e-9);
}

// ReadText alone, before any limit or rounding: the Reading choice decides what a comma does and
// the Sign choice whether a minus survives.
TEST(EntryTest, ReadingRulesAndTheCap)
{
    using R = Entry::Reading;
    using S = Entry::Sign;
    // CommaToPoint reads the comma as a decimal point; AsTyped stops reading at it, so "1,5" gives
    // 1.
    EXPECT_EQ(Entry::ReadText("1,5", R::CommaToPoint, S::Absolute), 1.5);
    EXPECT_EQ(Entry::ReadText("1,5", R::AsTyped, S::Absolute), 1);
    // Absolute keeps only the magnitude, Signed keeps the minus.
    EXPECT_EQ(Entry::ReadText("-2", R::AsTyped, S::Absolute), 2);
    EXPECT_EQ(Entry::ReadText("-2", R::AsTyped, S::Signed), -2);
    // Magnitudes are capped at 1e6 on both sides, so 1e300 becomes 1e6 and, when signed, -1e300
    // becomes -1e6.
    EXPECT_EQ(Entry::ReadText("1e300", R::AsTyped, S::Absolute), 1e6);
    EXPECT_EQ(Entry::ReadText("-1e300", R::AsTyped, S::Signed), -1e6);
    // Text with no leading number reads as 0, which a row's lower limit then acts on.
    EXPECT_EQ(Entry::ReadText("abc", R::CommaToPoint, S::Signed), 0);
}

TEST(EntryTest, EveryWindowsFieldHasARow)
{
    // Each name is looked up with Find's default unit; streaming f into the expectation names the
    // missing field on failure.
    for (const char* f : {"RppText", "IoText", "VoText", "KvText", "ImaxText", "TimaxText", "VbatText", "RibatText",
                          "ImaxESCText", "RiESCText", "IescText", "GBeffText", "PdiamText", "PpitchText", "NblText",
                          "Kpower", "K2text", "TimeMotOnText", "Props/RpmTxt", "Props/PdiamTxt", "Props/PpitchTxt",
                          "Props/NblTxt", "Props/Kpower", "Props/K2text", "MotorDim/WeText", "MotorDim/Size",
                          "PreferForm/DovPText", "PreferForm/TambText", "PreferForm/ZText"})
        EXPECT_NE(Entry::Find(f), nullptr) << f;
    // The unprefixed weight field is checked per unit, g and oz, the two its cases use; "lb" finds
    // no row.
    EXPECT_NE(Entry::Find("WeText", "g"), nullptr);
    EXPECT_NE(Entry::Find("WeText", "oz"), nullptr);
    EXPECT_EQ(Entry::Find("GBratioText"), nullptr);  // a handler of its own
}

}  // namespace
