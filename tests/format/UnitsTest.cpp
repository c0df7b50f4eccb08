/*
 * Checks the Units module against hand-worked values. Each conversion row is looked up, converted
 * to its shown value and back, and matched against the multiplier-plus-offset form. The conversion
 * table must hold a row for every unit that UnitsOf lists. The test also checks label order, index
 * lookup, what unknown labels fall back to, and the text each box shows for a value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "format/Units.h"

using Units::Quantity;

namespace {

// One unit of one quantity, with a value in internal units and the number a user should read for
// it.
struct ConversionRow {
    Quantity quantity;
    const char* label;
    double internal;
    double shown;  // what a user reads for `internal`, by an independent reckoning
};

// Reference values: 1 inch = 25.4 mm, 1 oz = 28.34952 g, 1 ozf.in = 7.06155 mN.m,
// 1 m = 3.28083 ft, 1 m/s = 3.6 km/h = 2.236936 mile/h, F = 1.8 C + 32.
const ConversionRow kConversions[] = {
    {Quantity::Temperature, "C", 25, 25},
    {Quantity::Temperature, "F", 100, 212},
    {Quantity::Temperature, "F", -40, -40},
    {Quantity::PropDim, "inch", 0.254, 10},
    {Quantity::PropDim, "cm", 0.254, 25.4},
    {Quantity::MotorDim, "mm", 28, 28},
    {Quantity::MotorDim, "inch", 50.8, 2},
    {Quantity::Speed, "m/s", 10, 10},
    {Quantity::Speed, "km/h", 10, 36},
    {Quantity::Speed, "mile/h", 10, 22.36936},
    {Quantity::Weight, "g", 124, 124},
    {Quantity::Weight, "oz", 283.4952, 10},
    {Quantity::Thrust, "gf", 1000, 1000},
    {Quantity::Thrust, "ozf", 56.69904, 2},
    {Quantity::Torque, "mN.m", 300, 300},
    {Quantity::Torque, "ozf.in", 70.6155, 10},
    {Quantity::Altitude, "m", 1000, 1000},
    {Quantity::Altitude, "ft", 1000, 3280.83},
    {Quantity::Power, "W", 150, 150},
};

TEST(UnitsTest, EveryUnitConvertsBothWays)
{
    for (const ConversionRow& r : kConversions) {
        SCOPED_TRACE(std::string(r.label) + " " + std::to_string(r.internal));
        const Units::Unit* u = Units::Find(r.quantity, r.label);
        ASSERT_NE(u, nullptr);
        EXPECT_STREQ(u->label, r.label);
        // The tolerance is relative (1e-9) plus a tiny absolute floor, so the bound stays above
        // zero if a reference value is 0.
        EXPECT_NEAR(Units::ToShown(*u, r.internal), r.shown, 1e-9 * std::fabs(r.shown) + 1e-12);
        // Converting back must recover the internal value, so ToInternal has to invert ToShown,
        // offset included. The two Fahrenheit rows (100 to 212, -40 to -40) pin the multiplier
        // form to Scale 1.8 and offset 32.
        EXPECT_NEAR(Units::ToInternal(*u, r.shown), r.internal, 1e-9 * std::fabs(r.internal) + 1e-12);
        // The multiplier form agrees with the conversion away from any offset.
        EXPECT_NEAR(Units::Scale(*u) * r.internal + u->offset, r.shown, 1e-9 * std::fabs(r.shown) + 1e-12);
    }
}

// A unit that UnitsOf lists with no row in kConversions fails here, so a new unit needs a row
// above.
TEST(UnitsTest, EveryUnitOfTheTableIsCovered)
{
    for (Quantity q : {Quantity::Temperature, Quantity::PropDim, Quantity::MotorDim, Quantity::Speed,
                       Quantity::Weight, Quantity::Thrust, Quantity::Torque, Quantity::Altitude, Quantity::Power})
        for (const Units::Unit& u : Units::UnitsOf(q)) {
            // This is a linear scan over every row for each unit, matching both the quantity and
            // the exact label.
            bool covered = false;
            for (const ConversionRow& r : kConversions)
                covered = covered || (r.quantity == q && std::string(r.label) == u.label);
            EXPECT_TRUE(covered) << u.label;
        }
}

// Describes, for one quantity, the expected option list and what Find returns for a label it does
// not know.
struct LabelRow {
    Quantity quantity;
    const char* labels;  // the option rows' labels in order, blank separated
    const char* unknownMeans;  // the unit an unknown label falls back to, "" for none
};

TEST(UnitsTest, LabelsOptionOrderAndFallbacks)
{
    const LabelRow rows[] = {
        {Quantity::Temperature, "C F", "F"},
        {Quantity::PropDim, "inch cm", "cm"},
        {Quantity::MotorDim, "inch mm", "inch"},
        {Quantity::Speed, "m/s km/h mile/h", ""},
        {Quantity::Weight, "g oz", ""},
        {Quantity::Thrust, "gf ozf", "ozf"},
        {Quantity::Torque, "mN.m ozf.in", ""},
        {Quantity::Altitude, "m ft", "ft"},
        {Quantity::Power, "W", ""},
    };
    for (const LabelRow& r : rows) {
        SCOPED_TRACE(r.labels);
        std::string joined;
        int i = 0;
        for (const Units::Unit& u : Units::UnitsOf(r.quantity)) {
            joined += (joined.empty() ? "" : " ") + std::string(u.label);
            // IndexOf must give each unit's position in the UnitsOf order, counted from 0.
            EXPECT_EQ(Units::IndexOf(r.quantity, u.label), i++);
            EXPECT_TRUE(Units::Accepts(r.quantity, u.label));
        }
        EXPECT_EQ(joined, r.labels);
        // The bad labels are empty, lowercase, wrongly capitalised and unknown. Accepts and
        // IndexOf reject each of them, yet Find may still return a fallback unit: for Temperature
        // every one of them gives F.
        for (const char* bad : {"", "c", "Inch", "x"}) {
            EXPECT_FALSE(Units::Accepts(r.quantity, bad)) << bad;
            EXPECT_EQ(Units::IndexOf(r.quantity, bad), -1);
            const Units::Unit* u = Units::Find(r.quantity, bad);
            EXPECT_EQ(u ? std::string(u->label) : std::string(), r.unknownMeans) << bad;
        }
    }
    // A temperature caption is not the bare label; it puts a prefix before C or F.
    EXPECT_STREQ(Units::Find(Quantity::Temperature, "C")->caption, "\xc2\xb0" "C");
    EXPECT_STREQ(Units::Find(Quantity::Temperature, "F")->caption, "\xc2\xb0" "F");
}

// One box, label and internal value, with the exact text expected for them.
struct TextRow {
    Units::Box box;
    const char* label;
    double internal;
    const char* text;  // "" : nothing shown
};

TEST(UnitsTest, BoxesShowTheirPatterns)
{
    using B = Units::Box;
    // The digits vary by box and magnitude. Torque in mN.m shows 999.94 as "999.9" but 1000.4 as
    // "1000". A whole value keeps a trailing point ("20.") in some boxes but not in Altitude
    // ("3281"). Labels the quantity lacks ("lb", "knots", "Nm") show nothing.
    const TextRow rows[] = {
        {B::AirTemp, "C", 20, "20."},
        {B::AirTemp, "F", 20, "68."},
        {B::MotorTemp, "F", 37.25, "99.1"},
        {B::Altitude, "ft", 1000, "3281"},
        {B::Altitude, "m", 1234.5, "1235"},
        {B::MainPropDim, "inch", 0.3048, "12."},
        {B::MainPropDim, "inch", 0.2, "7.87"},
        {B::MainPropDim, "cm", 0.2, "20."},
        {B::MainPropDim, "cm", 0.2034, "20.3"},
        {B::CalcPropDim, "inch", 0.2, "7.9"},
        {B::CalcPropDim, "cm", 0.2034, "20.34"},
        {B::Weight, "g", 124.4, "124"},
        {B::Weight, "oz", 124, "4.37"},
        {B::Weight, "lb", 124, ""},
        {B::MotorBody, "mm", 28.456, "28.46"},
        {B::MotorBody, "inch", 28, "1.102"},
        {B::MotorShaft, "mm", 0, "0."},
        {B::MotorShaft, "inch", 5, "0.197"},
        {B::Thrust, "gf", 1234.5, "1235"},
        {B::Thrust, "ozf", 1000, "35.3"},
        {B::Speed, "m/s", 12.34, "12.3"},
        {B::Speed, "km/h", 10, "36."},
        {B::Speed, "mile/h", 10, "22.4"},
        {B::Speed, "knots", 10, ""},
        {B::Torque, "mN.m", 999.94, "999.9"},
        {B::Torque, "mN.m", 1000.4, "1000"},
        {B::Torque, "ozf.in", 100, "14.16"},
        {B::Torque, "ozf.in", 1000, "141.6"},
        {B::Torque, "Nm", 100, ""},
        {B::PerfsThrust, "gf", 1234.5, "1235"},
        {B::PerfsThrust, "ozf", 1000, "35.3"},
        {B::ThrustPerWatt, "gf", 5.555, "5.56"},
        {B::ThrustPerWatt, "ozf", 5.555, "0.196"},
    };
    for (const TextRow& r : rows) {
        // value_or("") folds an empty optional into "", so these rows cannot tell "no text" apart
        // from an empty string.
        const std::optional<std::string> t = Units::Text(r.box, r.label, r.internal);
        EXPECT_EQ(t.value_or(""), r.text) << r.label << " " << r.internal;
    }
}

TEST(UnitsTest, TipSpeedAndPerWattLabels)
{
    // These use the same factors as the reference line above: 10 m/s is 36 km/h and 22.36936
    // mile/h.
    EXPECT_DOUBLE_EQ(Units::KmhOf(10), 36);
    EXPECT_DOUBLE_EQ(Units::MphOf(10), 22.36936);
    // The per-watt label does not always just append "/W" to the unit: gf becomes "g/W", while ozf
    // keeps its full label.
    EXPECT_STREQ(Units::PerWattLabel(*Units::Find(Quantity::Thrust, "gf")), "g/W");
    EXPECT_STREQ(Units::PerWattLabel(*Units::Find(Quantity::Thrust, "ozf")), "ozf/W");
}

}  // namespace
