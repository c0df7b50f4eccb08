// Pattern formatting, entry reading and number texts: each table row states the input and
// the exact text or number expected; a failure prints the row.
#include "format/Formats.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// One row: the double handed to Format, the pattern, and the exact text expected with the default
// point separator.
struct FormatRow {
    double value;
    const char* pattern;
    const char* expected;
};

// Lets a failing EXPECT_EQ print the whole row; found by argument-dependent lookup because it sits
// in the same unnamed namespace as FormatRow.
std::ostream& operator<<(std::ostream& os, const FormatRow& r) {
    return os << "Format(" << r.value << ", \"" << r.pattern << "\") expected \"" << r.expected << "\"";
}

// Every pattern the program formats with, each with positive, negative, zero, rounding-edge
// and large values. Rounding is half away from zero on the decimal the value was written as.
const std::vector<FormatRow> kPatternTable = {
    // "#": whole numbers, nothing for 0
    {7, "#", "7"}, {-7, "#", "-7"}, {0, "#", ""}, {2.5, "#", "3"}, {0.4, "#", ""},
    {-0.4, "#", ""}, {12345, "#", "12345"},
    // "##": motor index, blade count, motor count
    {15, "##", "15"}, {-3, "##", "-3"}, {0, "##", ""}, {9.5, "##", "10"}, {270, "##", "270"},
    // "###": library size
    {270, "###", "270"}, {-12, "###", "-12"}, {0, "###", ""}, {0.5, "###", "1"},
    {1234, "###", "1234"},
    // "####": vertical tick labels
    {150, "####", "150"}, {-150, "####", "-150"}, {0, "####", ""}, {0.49, "####", ""},
    {1500.5, "####", "1501"}, {99999, "####", "99999"},
    // "#####": weight in grams
    {100, "#####", "100"}, {-2.5, "#####", "-3"}, {0, "#####", ""}, {56.699, "#####", "57"},
    {123456, "#####", "123456"},
    // "#####0": altitude
    {3280.83, "#####0", "3281"}, {-10, "#####0", "-10"}, {0, "#####0", "0"},
    {1234.5, "#####0", "1235"}, {1234567, "#####0", "1234567"},
    // "####.0": pitch speeds, no zero before the point
    {19.51, "####.0", "19.5"}, {-0.25, "####.0", "-.3"}, {0, "####.0", ".0"}, {0.5, "####.0", ".5"},
    {0.05, "####.0", ".1"}, {0.04, "####.0", ".0"}, {-0.04, "####.0", ".0"}, {0.95, "####.0", "1.0"},
    {12345.67, "####.0", "12345.7"},
    // "####0": speeds in rpm
    {7670.4, "####0", "7670"}, {-5, "####0", "-5"}, {0, "####0", "0"}, {7670.5, "####0", "7671"},
    {123456, "####0", "123456"},
    // "####0.#": power of the propeller calculator
    {157.57, "####0.#", "157.6"}, {-3.25, "####0.#", "-3.3"}, {0, "####0.#", "0."},
    {100, "####0.#", "100."}, {0.04, "####0.#", "0."}, {99999.96, "####0.#", "100000."},
    // "###.##": weight in ounces
    {3.53, "###.##", "3.53"}, {-0.125, "###.##", "-.13"}, {0, "###.##", "."}, {2, "###.##", "2."},
    {0.5, "###.##", ".5"}, {1.995, "###.##", "2."}, {1.994, "###.##", "1.99"},
    {1234.5, "###.##", "1234.5"},
    // "###0": maximum ESC current
    {18, "###0", "18"}, {-17.5, "###0", "-18"}, {0, "###0", "0"}, {17.5, "###0", "18"},
    {400, "###0", "400"}, {123456, "###0", "123456"},
    // "###0.#"
    {20, "###0.#", "20."}, {-3.14, "###0.#", "-3.1"}, {0, "###0.#", "0."}, {19.55, "###0.#", "19.6"},
    {0.04, "###0.#", "0."}, {1234.56, "###0.#", "1234.6"},
    // "##.##": motor index
    {12.345, "##.##", "12.35"}, {-1.005, "##.##", "-1.01"}, {0, "##.##", "."}, {0.5, "##.##", ".5"},
    {99.999, "##.##", "100."}, {123.4, "##.##", "123.4"},
    // "##.###": source voltage
    {11.1, "##.###", "11.1"}, {-3.7, "##.###", "-3.7"}, {0, "##.###", "."}, {12, "##.###", "12."},
    {0.0005, "##.###", ".001"}, {1.0005, "##.###", "1.001"}, {123.4567, "##.###", "123.457"},
    // "##.0": theoretical peak efficiency
    {70.2, "##.0", "70.2"}, {-0.25, "##.0", "-.3"}, {0, "##.0", ".0"}, {0.25, "##.0", ".3"},
    {123.45, "##.0", "123.5"},
    // "##.0#": built-in gearbox ratio
    {4, "##.0#", "4.0"}, {-2.345, "##.0#", "-2.35"}, {0, "##.0#", ".0"}, {1.255, "##.0#", "1.26"},
    {0.5, "##.0#", ".5"}, {1234.5, "##.0#", "1234.5"},
    // "##0"
    {150, "##0", "150"}, {-7, "##0", "-7"}, {0, "##0", "0"}, {0.5, "##0", "1"}, {1234, "##0", "1234"},
    // "##0.#"
    {20, "##0.#", "20."}, {-0.35, "##0.#", "-0.4"}, {0, "##0.#", "0."}, {0.35, "##0.#", "0.4"},
    {-0.04, "##0.#", "0."}, {999.96, "##0.#", "1000."}, {40.5, "##0.#", "40.5"},
    // "##0.##": motor dimensions in mm
    {28, "##0.##", "28."}, {-28.125, "##0.##", "-28.13"}, {0, "##0.##", "0."},
    {0.005, "##0.##", "0.01"}, {3.14159, "##0.##", "3.14"}, {100000, "##0.##", "100000."},
    // "##0.###": motor dimensions in inch (28 mm is 1.102 inch)
    {28 / 25.4, "##0.###", "1.102"}, {-0.0005, "##0.###", "-0.001"}, {0, "##0.###", "0."},
    {-0.0004, "##0.###", "0."}, {3, "##0.###", "3."}, {12345.6785, "##0.###", "12345.679"},
    // "##0.###;\-##0.###": horizontal tick labels with decimals
    {2.5, "##0.###;\\-##0.###", "2.5"}, {-2.5, "##0.###;\\-##0.###", "-2.5"},
    {0, "##0.###;\\-##0.###", "0."}, {999.999, "##0.###;\\-##0.###", "999.999"},
    {-0.0004, "##0.###;\\-##0.###", "0."}, {-0.0005, "##0.###;\\-##0.###", "-0.001"},
    {-12345.5, "##0.###;\\-##0.###", "-12345.5"},
    // "##0.0": thermal parameters
    {12.5, "##0.0", "12.5"}, {-0.05, "##0.0", "-0.1"}, {0, "##0.0", "0.0"}, {0.04, "##0.0", "0.0"},
    {1234.56, "##0.0", "1234.6"}, {12345, "##0.0", "12345.0"},
    // "##0.0#": motor-on time
    {1, "##0.0#", "1.0"}, {-0.125, "##0.0#", "-0.13"}, {0, "##0.0#", "0.0"}, {2.345, "##0.0#", "2.35"},
    {0.999, "##0.0#", "1.0"}, {1000, "##0.0#", "1000.0"},
    // "##0;\-##0": whole horizontal tick labels
    {40, "##0;\\-##0", "40"}, {-40, "##0;\\-##0", "-40"}, {0, "##0;\\-##0", "0"},
    {2.5, "##0;\\-##0", "3"}, {-2.5, "##0;\\-##0", "-3"}, {-0.4, "##0;\\-##0", "0"},
    {-12345, "##0;\\-##0", "-12345"},
    // "#0"
    {5, "#0", "5"}, {-5, "#0", "-5"}, {0, "#0", "0"}, {99.5, "#0", "100"},
    // "#0.###": entry rounding of currents, voltages and ratios
    {25, "#0.###", "25."}, {-2.5, "#0.###", "-2.5"}, {0, "#0.###", "0."}, {0.888, "#0.###", "0.888"},
    {0.0015, "#0.###", "0.002"}, {1.0005, "#0.###", "1.001"}, {2.6745, "#0.###", "2.675"},
    {12345.6789, "#0.###", "12345.679"},
    // "#0.####": resistances
    {0.029778, "#0.####", "0.0298"}, {-0.12345, "#0.####", "-0.1235"}, {0, "#0.####", "0."},
    {0.00005, "#0.####", "0.0001"}, {0.1, "#0.####", "0.1"}, {10, "#0.####", "10."},
    // "#0.0": kilowatt tick labels
    {1, "#0.0", "1.0"}, {-0.05, "#0.0", "-0.1"}, {0, "#0.0", "0.0"}, {0.05, "#0.0", "0.1"},
    {123.45, "#0.0", "123.5"},
    // "#0.000": no-load current and voltage
    {0.888, "#0.000", "0.888"}, {-0.0004, "#0.000", "0.000"}, {0, "#0.000", "0.000"},
    {11.1, "#0.000", "11.100"}, {0.0005, "#0.000", "0.001"}, {2.6745, "#0.000", "2.675"},
    {60000.5, "#0.000", "60000.500"},
    // "#0.000#": motor resistance
    {0.1, "#0.000#", "0.100"}, {-1.23456, "#0.000#", "-1.2346"}, {0, "#0.000#", "0.000"},
    {0.12345, "#0.000#", "0.1235"}, {0.00005, "#0.000#", "0.0001"}, {10, "#0.000#", "10.000"},
    // "#00.0": efficiency ratio caption
    {99.4, "#00.0", "99.4"}, {-5.25, "#00.0", "-05.3"}, {0, "#00.0", "00.0"}, {5, "#00.0", "05.0"},
    {99.96, "#00.0", "100.0"},
    // "0"
    {0, "0", "0"}, {2.5, "0", "3"}, {-2.5, "0", "-3"}, {0.5, "0", "1"}, {-0.4, "0", "0"},
    {3.5, "0", "4"}, {1e15, "0", "1000000000000000"},
    // "0.##": shaft diameter in mm
    {3.175, "0.##", "3.18"}, {-1.005, "0.##", "-1.01"}, {0, "0.##", "0."}, {0.5, "0.##", "0.5"},
    // "0.###": diameter over pitch, shaft diameter in inch
    {1.25, "0.###", "1.25"}, {-0.0625, "0.###", "-0.063"}, {0, "0.###", "0."}, {1, "0.###", "1."},
    {0.0005, "0.###", "0.001"}, {1234.5678, "0.###", "1234.568"},
    // "0.####": air density
    {1.23409, "0.####", "1.2341"}, {-0.00005, "0.####", "-0.0001"}, {0, "0.####", "0."},
    {1.2, "0.####", "1.2"},
    // "0.000": gearbox efficiency
    {0.85, "0.000", "0.850"}, {-0.5, "0.000", "-0.500"}, {0, "0.000", "0.000"},
    {1.0005, "0.000", "1.001"},
    // "0.0000": propeller sizes in metres
    {0.254, "0.0000", "0.2540"}, {-0.1524, "0.0000", "-0.1524"}, {0, "0.0000", "0.0000"},
    {0.00005, "0.0000", "0.0001"}, {0.15245, "0.0000", "0.1525"},
    // "000": propeller scan label
    {1, "000", "001"}, {-5, "000", "-005"}, {0, "000", "000"}, {15, "000", "015"},
    {1234, "000", "1234"}, {19.5, "000", "020"},
    // "0E+###;\-0E+###", "00E+###;\-00E+###", "000E+###;\-000E+###": engineering tick labels
    {1500, "0E+###;\\-0E+###", "2E+3"}, {-1500, "0E+###;\\-0E+###", "-2E+3"},
    {0, "0E+###;\\-0E+###", "0E+0"}, {2000, "0E+###;\\-0E+###", "2E+3"},
    {950000, "0E+###;\\-0E+###", "1E+6"}, {1e20, "0E+###;\\-0E+###", "1E+20"},
    {0.001, "0E+###;\\-0E+###", "1E-3"},
    {15000, "00E+###;\\-00E+###", "15E+3"}, {-15000, "00E+###;\\-00E+###", "-15E+3"},
    {0, "00E+###;\\-00E+###", "00E+0"}, {12345, "00E+###;\\-00E+###", "12E+3"},
    {99500, "00E+###;\\-00E+###", "10E+4"},
    {150000, "000E+###;\\-000E+###", "150E+3"}, {-150000, "000E+###;\\-000E+###", "-150E+3"},
    {0, "000E+###;\\-000E+###", "000E+0"}, {123456, "000E+###;\\-000E+###", "123E+3"},
    {1234567, "000E+###;\\-000E+###", "123E+4"},
    // other scientific forms
    {1234.5, "0.00E+00", "1.23E+03"}, {0.000123, "0.00E+00", "1.23E-04"}, {0, "0.00E+00", "0.00E+00"},
    {-98765, "0.00E+00", "-9.88E+04"}, {9.995, "0.00E+00", "1.00E+01"}, {1e100, "0.00E+00", "1.00E+100"},
    {1234.5, "0.00E-00", "1.23E03"}, {0.000123, "0.00E-00", "1.23E-04"}, {1234.5, "0.0e+0", "1.2e+3"},
    {1234.5, ".00E+00", ".12E+04"},
};

// The table's rows read as rules: a "#" digit prints nothing for a zero part, so 0 with "#" is
// empty and 0.5 with "###.##" is ".5"; a "0" digit forces a digit, so 0 with "000" is "000"; the
// point stays when every optional decimal drops, as 25 with "#0.###" gives "25."; and the E forms
// shift the exponent to fill the leading digits, 1234567 with "000E+###" giving "123E+4".
TEST(FormatsFormat, PatternTable) {
    for (const FormatRow& r : kPatternTable) {
        EXPECT_EQ(Formats::Format(r.value, r.pattern), r.expected) << r;
    }
}

// A pattern is parsed once per thread and kept: the same results come in any order, on
// two threads at once, and after more patterns than are kept have come by.
TEST(FormatsFormat, PatternsKeptPerThreadGiveTheSameResults) {
    // Formats every row, forward or in reverse, into out; the reverse order makes the second
    // thread meet the patterns in the opposite order from the first.
    const auto run = [](bool reversed, std::vector<std::string>& out) {
        for (std::size_t k = 0; k < kPatternTable.size(); ++k) {
            // Reversed, step k takes row size-1-k, so backward[size-1-k] holds row k's result,
            // which is how the check below indexes it.
            const FormatRow& r = kPatternTable[reversed ? kPatternTable.size() - 1 - k : k];
            out.push_back(Formats::Format(r.value, r.pattern));
        }
    };
    std::vector<std::string> forward, backward;
    // Each round clears both outputs and starts two new threads, so every round's comparison
    // covers only its own results.
    for (int round = 0; round < 3; ++round) {
        forward.clear();
        backward.clear();
        // std::thread copies its arguments, so std::ref is needed for run to fill forward and
        // backward themselves; a plain vector would not bind to the non-const reference parameter.
        std::thread a(run, false, std::ref(forward));
        std::thread b(run, true, std::ref(backward));
        // Both threads are joined before any result is read, so no vector is read while still
        // being filled.
        a.join();
        b.join();
        for (std::size_t k = 0; k < kPatternTable.size(); ++k) {
            EXPECT_EQ(forward[k], kPatternTable[k].expected) << kPatternTable[k];
            EXPECT_EQ(backward[kPatternTable.size() - 1 - k], kPatternTable[k].expected) << kPatternTable[k];
        }
    }
    // 600 patterns that differ only in their quoted literal come by on this thread, and after each
    // one "0.00" is formatted again; its text must not change however many other patterns have
    // been kept or dropped.
    for (int k = 0; k < 600; ++k) {
        // For k = 7 the pattern is 0.0"7": 2.25 rounds half away from zero to 2.3 and the literal
        // 7 follows, giving "2.37".
        const std::string literal = "0.0\"" + std::to_string(k) + "\"";
        EXPECT_EQ(Formats::Format(2.25, literal), "2.3" + std::to_string(k));
        // -2.675 must give "-2.68" rather than "-2.67" here too, as the rounding table below sets
        // out.
        EXPECT_EQ(Formats::Format(-2.675, "0.00"), "-2.68");
    }
}

// Half away from zero applies to the decimal a person typed, not to its binary neighbour:
// 2.675 is stored as 2.67499999999999982..., and still rounds up.
const std::vector<FormatRow> kRoundingTable = {
    {2.675, "0.00", "2.68"}, {-2.675, "0.00", "-2.68"}, {1.005, "0.00", "1.01"},
    {0.125, "0.00", "0.13"}, {-0.125, "0.00", "-0.13"}, {2.5, "0", "3"}, {-2.5, "0", "-3"},
    {0.05, "0.0", "0.1"}, {0.15, "0.0", "0.2"}, {0.25, "0.0", "0.3"}, {0.35, "0.0", "0.4"},
    {2.45, "0.0", "2.5"}, {-0.05, "0.0", "-0.1"}, {1.0049, "0.00", "1.00"}, {0.9999, "0.000", "1.000"},
    {0.1 + 0.2, "0.0000000000000000", "0.3000000000000000"}, {-2.5, "#0.0#", "-2.5"},
    // values that are singles widened to double round as the single was typed
    {static_cast<double>(2.675f), "0.00", "2.68"}, {static_cast<double>(1.135f), "#0.##", "1.14"},
    {static_cast<double>(0.1f), "0.000000000", "0.100000000"},
    // whole numbers and genuine doubles are never taken as singles
    {1073741824.0, "0", "1073741824"}, {8589934592.0, "0", "8589934592"},
    {0.100000001490116, "0.000000000000000", "0.100000001490116"},
};

// Worked rows: 1.0049 with "0.00" gives "1.00", as only a typed half rounds up; 0.1f widened to
// double is 0.100000001490116... yet prints "0.100000000", while the same digits written as a
// double keep them at 15 decimals.
TEST(FormatsFormat, RoundingOfDecimalValues) {
    for (const FormatRow& r : kRoundingTable) {
        EXPECT_EQ(Formats::Format(r.value, r.pattern), r.expected) << r;
    }
}

// Sections separated by ";" apply to positive, negative and zero values. Worked: -0.01 in
// "0.0;-0.0;\z\e\r\o" rounds to -0.0 at one decimal and so takes the zero section, printing
// "zero"; with "0.0;(0.0)" the value -1.25 gives "(1.3)", as the negative section has no minus and
// its parentheses are literals. A backslash escapes one character and double quotes enclose text,
// so "0\;" prints "3;" for 3 instead of starting a section.
const std::vector<FormatRow> kSectionsAndLiterals = {
    // the negative section prints its own sign
    {-1.25, "0.0;(0.0)", "(1.3)"}, {1.25, "0.0;(0.0)", "1.3"}, {0, "0.0;(0.0)", "0.0"},
    // third section for zero; a negative that shows as zero is zero
    {0, "0.0;-0.0;\\z\\e\\r\\o", "zero"}, {-0.01, "0.0;-0.0;\\z\\e\\r\\o", "zero"},
    {-1.25, "0.0;-0.0;\\z\\e\\r\\o", "-1.3"}, {2, "0.0;-0.0;\\z\\e\\r\\o", "2.0"},
    // empty sections fall back to the positive one
    {-1, "0.0;", "-1.0"}, {0, "0.0;;", "0.0"},
    // literals: blanks, percent, letters, escaped and quoted text
    {12.34, "0.0 %", "12.3 %"}, {5, "\\#0", "#5"}, {12, "0 V", "12 V"}, {7, "0\" rpm\"", "7 rpm"},
    {3, "0\\;", "3;"}, {1.5, "0.0\\.", "1.5."}, {12345, "\\-##0", "-12345"},
    {42, "Motor 0", "Motor 42"},
};

TEST(FormatsFormat, SectionsAndLiterals) {
    for (const FormatRow& r : kSectionsAndLiterals) {
        EXPECT_EQ(Formats::Format(r.value, r.pattern), r.expected) << r;
    }
}

// The third argument is printed wherever the pattern's decimal point falls, even with no decimals
// after it, as in "25,"; the digits and exponent are unchanged.
TEST(FormatsFormat, DecimalSeparatorIsPrintedForThePoint) {
    EXPECT_EQ(Formats::Format(2.5, "#0.0#", ','), "2,5");
    EXPECT_EQ(Formats::Format(25, "#0.###", ','), "25,");
    EXPECT_EQ(Formats::Format(99.4, "#00.0", ','), "99,4");
    EXPECT_EQ(Formats::Format(0.5, "####.0", ','), ",5");
    EXPECT_EQ(Formats::Format(1234.5, "0.00E+00", ','), "1,23E+03");
    EXPECT_EQ(Formats::Format(1.5, "0.0\\.", ','), "1,5.");  // an escaped point stays a point
}

// FormatDot turns each comma of the result into a point, including commas that came from escaped
// literals: "0\,\5" formats 12 as "12,5", which becomes "12.5"; an empty result stays empty.
TEST(FormatsFormat, FormatDotTurnsEveryCommaIntoAPoint) {
    EXPECT_EQ(Formats::FormatDot(2.5, "#0.0#"), "2.5");
    EXPECT_EQ(Formats::FormatDot(12, "0\\,\\5"), "12.5");
    EXPECT_EQ(Formats::FormatDot(0, "####"), "");
    EXPECT_EQ(Formats::FormatDot(25, "#0.###"), "25.");
}

// NaN and the infinities bypass the pattern and give fixed words, with a minus only for negative
// infinity.
TEST(FormatsFormat, NonFiniteValuesDoNotCrash) {
    EXPECT_EQ(Formats::Format(std::numeric_limits<double>::quiet_NaN(), "0.0"), "NaN");
    EXPECT_EQ(Formats::Format(std::numeric_limits<double>::infinity(), "0.0"), "Inf");
    EXPECT_EQ(Formats::Format(-std::numeric_limits<double>::infinity(), "0.0"), "-Inf");
}

// Fixed patterns never switch to exponent form, however large the value: 1e20 prints as 21 digits
// and 1e308 with "0" as 309 characters.
TEST(FormatsFormat, VeryLargeAndSmallMagnitudes) {
    EXPECT_EQ(Formats::Format(1e20, "##0.0"), "100000000000000000000.0");
    // Values far below the last decimal round to zero and print without a sign, whether positive
    // or negative.
    EXPECT_EQ(Formats::Format(1e-300, "0.000"), "0.000");
    EXPECT_EQ(Formats::Format(-1e-300, "0.000"), "0.000");
    EXPECT_EQ(Formats::Format(1e308, "0").size(), 309u);
    // 5e-324 is the smallest positive subnormal double; a scientific pattern still gives its
    // mantissa and a three-digit exponent.
    EXPECT_EQ(Formats::Format(5e-324, "0.00E+00"), "5.00E-324");
}

// The C library's locale must not leak in: a locale with a decimal comma changes nothing.
TEST(FormatsFormat, IndependentOfTheCLocale) {
    // Passing nullptr only queries the locale; the returned string may be overwritten by the next
    // setlocale call, so it is copied into saved before any change.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // If neither locale is installed both calls return nullptr and the locale is left as it was;
    // the checks then run anyway and the test is marked skipped afterwards.
    const bool commaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                             std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
    EXPECT_EQ(Formats::Format(2.5, "#0.0#"), "2.5");
    // StrNum must print a point, not the locale's comma, and Val must read the point as a decimal.
    EXPECT_EQ(Formats::StrNum(0.1524), " .1524");
    EXPECT_DOUBLE_EQ(Formats::Val("1.5"), 1.5);
    // Restored before skipping, because GTEST_SKIP returns from the test and later tests must not
    // run under the changed locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!commaLocale) GTEST_SKIP() << "no decimal-comma locale installed; checked under C only";
}

// The rows show every occurrence replaced, an empty replacement deleting the matched text, and an
// empty search text leaving the input unchanged.
TEST(FormatsReplaceChar, ReplacesEveryOccurrence) {
    EXPECT_EQ(Formats::ReplaceChar("1,5", ",", "."), "1.5");
    EXPECT_EQ(Formats::ReplaceChar("1,2,3", ",", "."), "1.2.3");
    EXPECT_EQ(Formats::ReplaceChar("", ",", "."), "");
    EXPECT_EQ(Formats::ReplaceChar("abc", ",", "."), "abc");
    EXPECT_EQ(Formats::ReplaceChar("a-b", "-", ""), "ab");
    EXPECT_EQ(Formats::ReplaceChar("abc", "", "."), "abc");
}

struct ValRow {
    const char* text;
    double expected;
};

// Val reads the longest leading number and ignores the rest: "12V" gives 12, "1.2.3" gives 1.2 and
// "1e" gives 1, the unfinished exponent being dropped; a sign must touch the digits, so "- 5"
// gives 0; hexadecimal, "inf" and "nan" give 0; results beyond the double range clamp to ±1e308
// and those too small become 0, so no row yields an infinity.
const std::vector<ValRow> kValTable = {
    {"", 0}, {"   ", 0}, {"1.5", 1.5}, {"1,5", 1}, {"12V", 12}, {"abc", 0}, {" -3.5e2x", -350},
    {".5", 0.5}, {"-.25", -0.25}, {"5.", 5}, {"1e", 1}, {"1e+", 1}, {"1E3", 1000}, {"1e-3", 0.001},
    {"2.5E+2", 250}, {"1.2.3", 1.2}, {"+7", 7}, {"\t 42", 42}, {"12 34", 12}, {"-", 0}, {".", 0},
    {"e5", 0}, {"- 5", 0}, {"inf", 0}, {"nan", 0}, {"0x1A", 0}, {"0.1e1", 1},
    {"0000000000000000000001.5", 1.5}, {"0.000", 0}, {"-0", 0}, {"1e400", 1e308}, {"-1e400", -1e308},
    {"2e308", 1e308}, {"1e99999999999999999999", 1e308}, {"1e-400", 0},
    {"1e-99999999999999999999", 0}, {"0.00001e-320", 0}, {"12345678901234567890", 12345678901234567890.0},
};

// Each row is checked twice: for the value within four units in the last place, and for being
// finite.
TEST(FormatsVal, ReadsLikeAPlainNumericParser) {
    for (const ValRow& r : kValTable) {
        EXPECT_DOUBLE_EQ(Formats::Val(r.text), r.expected) << "Val(\"" << r.text << "\")";
        EXPECT_TRUE(std::isfinite(Formats::Val(r.text))) << "Val(\"" << r.text << "\")";
    }
    // EXPECT_DOUBLE_EQ treats -0 and +0 as equal, so the sign bit is checked on its own.
    EXPECT_FALSE(std::signbit(Formats::Val("-0"))) << "no negative zero";
    // Four hundred nines are far beyond the double range and clamp like "1e400".
    EXPECT_DOUBLE_EQ(Formats::Val(std::string(400, '9')), 1e308) << "400 nines";
    // The digits give 1e-401 and the exponent 401, so the result must be 1: the digits and
    // exponent have to be combined before anything underflows to 0.
    EXPECT_DOUBLE_EQ(Formats::Val("0." + std::string(400, '0') + "1e401"), 1) << "many zeros";
}

struct StrRow {
    double value;
    const char* expected;
};

// StrNum prints up to 15 significant digits, a blank before positive values and zero, no zero
// before the point, and E form with at least two exponent digits: 999999999999999 stays fixed but
// 1e15 gives " 1E+15", 0.0001 stays " .0001" but 0.00001 gives " 1E-05", 2/3 rounds to "
// .666666666666667", and -0.0 prints " 0" with no minus.
const std::vector<StrRow> kStrNumTable = {
    {0.1524, " .1524"}, {3, " 3"}, {-2.5, "-2.5"}, {0, " 0"}, {-0.0, " 0"}, {270, " 270"},
    {-0.5, "-.5"}, {21, " 21"}, {0.1 + 0.2, " .3"}, {1.0 / 3, " .333333333333333"},
    {2.0 / 3, " .666666666666667"}, {-1234.5678, "-1234.5678"}, {123456789012345, " 123456789012345"},
    {999999999999999, " 999999999999999"}, {1e15, " 1E+15"}, {1e20, " 1E+20"}, {1.5e-7, " 1.5E-07"},
    {0.0001, " .0001"}, {0.00001, " 1E-05"}, {1.0 / 300000, " 3.33333333333333E-06"},
    {1e100, " 1E+100"}, {-1.5e-300, "-1.5E-300"},
};

TEST(FormatsStrNum, BasicNumberText) {
    for (const StrRow& r : kStrNumTable) {
        EXPECT_EQ(Formats::StrNum(r.value), r.expected) << "StrNum(" << r.value << ")";
    }
}

struct StrSingleRow {
    float value;
    const char* expected;
};

// StrSingle works the same way at 7 significant digits: 1/3 as float gives " .3333333", 1234567
// stays fixed while 1e7 gives " 1E+07", and 0.1f prints " .1", not its widened double digits.
const std::vector<StrSingleRow> kStrSingleTable = {
    {0.1524f, " .1524"}, {3, " 3"}, {270, " 270"}, {-2.5f, "-2.5"}, {0.1f, " .1"}, {0, " 0"},
    {1.0f / 3, " .3333333"}, {16.7f, " 16.7"}, {-0.5f, "-.5"}, {1234567, " 1234567"},
    {1e7f, " 1E+07"}, {0.00001f, " 1E-05"}, {0.0001f, " .0001"},
};

TEST(FormatsStrSingle, SevenSignificantDigits) {
    for (const StrSingleRow& r : kStrSingleTable) {
        EXPECT_EQ(Formats::StrSingle(r.value), r.expected) << "StrSingle(" << r.value << ")";
    }
}

struct RoundRow {
    double value;
    const char* pattern;
    double expected;
};

// RoundThrough gives the number that the formatted text reads back as: 0.4 with "####" formats to
// an empty text, which reads as 0, and 56.69904 with "#0.###" gives "56.699", read back as 56.699.
const std::vector<RoundRow> kRoundThroughTable = {
    {0.12345, "#0.####", 0.1235}, {25.0004, "#0.###", 25}, {0.4, "####", 0}, {17.5, "##0", 18},
    {-2.675, "0.00", -2.68}, {1234.5, "##0", 1235}, {0.5, "####.0", 0.5}, {11.1, "#0.###", 11.1},
    {0.0123456, "0.0000", 0.0123}, {56.69904, "#0.###", 56.699},
};

TEST(FormatsRoundThrough, FormatsAndReadsBack) {
    for (const RoundRow& r : kRoundThroughTable) {
        EXPECT_DOUBLE_EQ(Formats::RoundThrough(r.value, r.pattern), r.expected)
            << "RoundThrough(" << r.value << ", \"" << r.pattern << "\")";
    }
}

struct AxisRow {
    double value;
    const char* pattern;  // the pattern chosen for the value
    const char* expected;
};

const std::vector<AxisRow> kAxisTable = {
    {40, "##0;\\-##0", "40"}, {-40, "##0;\\-##0", "-40"}, {0, "##0;\\-##0", "0"},
    {10.0002, "##0;\\-##0", "10"}, {2.5, "##0.###;\\-##0.###", "2.5"},
    {-2.5, "##0.###;\\-##0.###", "-2.5"}, {0.1, "##0.###;\\-##0.###", "0.1"},
    {10.001, "##0.###;\\-##0.###", "10.001"}, {999.999, "##0.###;\\-##0.###", "999.999"},
    {1500, "0E+###;\\-0E+###", "2E+3"}, {-1500, "0E+###;\\-0E+###", "-2E+3"},
    {1000, "0E+###;\\-0E+###", "1E+3"}, {1e6, "0E+###;\\-0E+###", "1E+6"},
    {1234567, "0E+###;\\-0E+###", "1E+6"}, {15000, "00E+###;\\-00E+###", "15E+3"},
    {12000, "00E+###;\\-00E+###", "12E+3"}, {45000000, "00E+###;\\-00E+###", "45E+6"},
    {150000, "000E+###;\\-000E+###", "150E+3"}, {-150000, "000E+###;\\-000E+###", "-150E+3"},
};

TEST(FormatsAxisFormat, ChoosesThePatternByMagnitude) {
    for (const AxisRow& r : kAxisTable) {
        EXPECT_EQ(Formats::AxisFormat(r.value), r.expected) << "AxisFormat(" << r.value << ")";
        // The same value through Format with the row's pattern must give identical text, so
        // AxisFormat's output is plain Format output.
        EXPECT_EQ(Formats::AxisFormat(r.value), Formats::Format(r.value, r.pattern))
            << "AxisFormat(" << r.value << ") uses " << r.pattern;
    }
}

}  // namespace
