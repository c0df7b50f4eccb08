// The Flight window's entries: what a typed value becomes and which message it brings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "format/Entry.h"

namespace {

// One Flight entry: the field and unit for Find, the text typed and the expected outcome; only
// whether some message appears is checked, not its wording.
struct Case {
    const char* field;
    const char* unit;
    const char* typed;
    double stored;      // internal units
    bool message;       // a warning is shown
};

TEST(FlightEntry, BadAndEdgeValues)
{
    // Like "nan", the texts "inf" and "abc" end at the capacity's lower limit 50 with a warning;
    // "1e300" is capped at 100000; "-1800" loses its sign silently; 0 oz is raised to 0.36 oz,
    // stored in grams.
    const Case cases[] = {
        {"Flight/CapacityText", "", "2200", 2200, false},
        {"Flight/CapacityText", "", "3300,4", 3300, false},
        {"Flight/CapacityText", "", "nan", 50, true},   // not a number reads as 0
        {"Flight/CapacityText", "", "-1800", 1800, false},
        {"Flight/CapacityText", "", "1e300", 100000, true},
        {"Flight/CapacityText", "", "inf", 50, true},
        {"Flight/CapacityText", "", "abc", 50, true},
        {"Flight/CRatingText", "", "0", 1, true},
        {"Flight/CRatingText", "", "35", 35, false},
        {"Flight/CRatingText", "", "999", 200, true},
        {"Flight/UsableText", "", "85", 85, false},
        {"Flight/UsableText", "", "120", 100, true},
        {"Flight/UsableText", "", "5", 10, true},
        {"Flight/WeightText", "g", "1200", 1200, false},
        {"Flight/WeightText", "g", "NaN", 10, true},
        {"Flight/WeightText", "g", "1e9", 100000, true},
        {"Flight/WeightText", "oz", "16", 16 * 28.34952, false},
        {"Flight/WeightText", "oz", "0", 0.36 * 28.34952, true},
        {"Flight/CruiseText", "", "50", 50, false},
        {"Flight/CruiseText", "", "0", 10, true},
        {"Flight/CruiseText", "", "150", 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "/" + c.unit + " typed \"" + c.typed + "\"");
        const Entry::Row* row = Entry::Find(c.field, c.unit);
        ASSERT_NE(row, nullptr);
        // The separator is "\n" here, not "\n\r"; it cannot matter, as only the presence of
        // messages is compared.
        const Entry::Outcome o = Entry::Apply(*row, c.typed, "\n", c.unit);
        // ASSERT ends the whole test at the first unread entry, leaving the remaining cases
        // unchecked.
        ASSERT_TRUE(o.read);
        EXPECT_TRUE(std::isfinite(o.value));
        // The tolerance scales with the stored value: for 16 oz, 453.59232 g, it allows about
        // 4.5e-7.
        EXPECT_NEAR(o.value, c.stored, 1e-9 * c.stored);
        EXPECT_EQ(!o.messages.empty(), c.message);
    }
}

}  // namespace
