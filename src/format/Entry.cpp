/*
 * Holds the field-by-field entry table and the steps that apply one row to typed text. A window
 * looks up its row with Find, then calls Apply. Apply reads the number with ReadText, divides it
 * by the row's divisor, and may round it. It converts it to internal units before or after
 * ApplyLimits, as the row's limitsIn says. It then multiplies by the caller's factor and rounds to
 * the row's pattern or to a whole number. ApplyLimits builds each warning through MessageText, and
 * the table is built once on first use and shared read-only by every call.
 */
#include "format/Entry.h"

#include <cmath>

#include "format/Formats.h"

namespace Entry {
namespace {

using C = Chain;
using Q = Units::Quantity;
// Short names that keep each table row on a few lines; kNone is the empty quantity of rows that
// read a plain number with no unit.
constexpr Reading kComma = Reading::CommaToPoint;
constexpr Reading kTyped = Reading::AsTyped;
constexpr Sign kAbs = Sign::Absolute;
constexpr Sign kSigned = Sign::Signed;
const std::optional<Units::Quantity> kNone;

// Built once, on the first call, as a function-local static, so the Row pointers Find returns stay
// valid for the rest of the program.
const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        // The main window.
        {"RppText", kComma, kSigned, 1,
         {{C::Then, Cmp::Less, 0.001, "Unvalid range, software takes R ph-ph = 0.001 ohm", nullptr, false, 0.001},
          {C::Then, Cmp::Greater, 10, "warning : R ph-ph > 10 ohm , resistance seems very high", nullptr, false, {}}},
         Rounding::Pattern, "#0.####", kNone, LimitsIn::Shown, false},
        {"IoText", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 0.01, "warning : Io < 10 mA , no-load current seems very low",
           "Io = 10 mA will be selected as the lower limit", false, 0.01},
          {C::Then, Cmp::Greater, 20, "warning : Io > 20 A , no-load current seems very high", nullptr, false, {}}},
         Rounding::Pattern, "#0.###", kNone, LimitsIn::Shown, false},
        {"VoText", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 1, "warning : V < 1 V , seems very low", "V = 1 V will be selected as the lower limit",
           false, 1.0},
          {C::Then, Cmp::Greater, 60, "warning : V > 60 V , seems very high and dangerous", nullptr, false, {}}},
         Rounding::Pattern, "#0.###", kNone, LimitsIn::Shown, false},
        {"KvText", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 100, "warning : Kv < 100 rpm/V seems very low, down limit is 10 rpm/V", nullptr, false, {}},
          {C::Then, Cmp::Greater, 10000, "warning : Kv > 10000 rpm/V seems very high, upper limit is 100000 rpm/V",
           nullptr, false, {}},
          {C::Then, Cmp::Less, 10, nullptr, nullptr, false, 10.0},
          {C::Then, Cmp::Greater, 100000, nullptr, nullptr, false, 100000.0}},
         Rounding::Pattern, "#0.###", kNone, LimitsIn::Shown, false},
        // A zero maximum current would leave the graphs no current range at all.
        {"ImaxText", kComma, kAbs, 1, {{C::Then, Cmp::Less, 0.1, nullptr, nullptr, false, 0.1}}, Rounding::None,
         nullptr, kNone, LimitsIn::Shown, false},
        {"TimaxText", kComma, kAbs, 1, {}, Rounding::None, nullptr, kNone, LimitsIn::Shown, false},
        {"WeText/g", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 1, "warning : motor weight < 1 g , not realistic", nullptr, true, 1.0}},
         Rounding::Pattern, "#0.###", Q::Weight, LimitsIn::Shown, false},
        {"WeText/oz", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 0.036, "warning : motor weight < 0.036 oz , not realistic", nullptr, true, 0.036}},
         Rounding::Pattern, "#0.###", Q::Weight, LimitsIn::Shown, false},
        {"VbatText", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 1, "warning : Vbat < 1 V , seems very low",
           "Vbat = 1 V will be selected as the lower limit", false, 1.0},
          {C::Then, Cmp::Greater, 60, "warning : Vbat > 60 V , seems high and dangerous", nullptr, false, {}}},
         Rounding::Pattern, "#0.###", kNone, LimitsIn::Shown, false},
        {"RibatText", kComma, kAbs, 1,
         {{C::Then, Cmp::Equal, 0, "warning : Ri source = 0 , corresponds to a perfect power supply", nullptr, true, 0.0},
          {C::Then, Cmp::Greater, 1, "warning : Ri source > 1 ohm , seems very high", nullptr, false, {}}},
         Rounding::Pattern, "#0.####", kNone, LimitsIn::Shown, false},
        {"ImaxESCText", kTyped, kAbs, 1,
         {{C::Then, Cmp::Less, 5, "warning : Imax ESC is down limited at 5A", "An internal resistance is suggested",
           false, 5.0},
          {C::Then, Cmp::Greater, 400, "warning : Imax ESC is up limited at 400A", "An internal resistance is suggested",
           false, 400.0}},
         Rounding::Pattern, "##0", kNone, LimitsIn::Shown, false},
        {"RiESCText", kComma, kAbs, 1,
         {{C::Then, Cmp::Equal, 0, "warning : Ri ESC = 0 , corresponds to a perfect controler",
           "The efficiency curve is for an ideal case", false, 0.0},
          {C::Then, Cmp::Greater, 0.1, "warning : Ri ESC > 0.1 ohm , seems very high", nullptr, false, {}}},
         Rounding::Pattern, "#0.###", kNone, LimitsIn::Shown, false},
        {"IescText", kComma, kAbs, 1,
         {{C::Then, Cmp::Equal, 0, "warning : controler(ESC) current consumption = 0 , corresponds to a perfect device",
           nullptr, true, 0.0},
          {C::Then, Cmp::Greater, 500, "warning : controler(ESC) current consumption seems very high", nullptr, false,
           {}}},
         Rounding::Pattern, "#0.###", kNone, LimitsIn::Shown, false},
        {"GBeffText", kComma, kAbs, 100,
         {{C::Then, Cmp::Greater, 1, "warning : Gearbox efficiency > 100% is not considered", "100% will be selected",
           false, 1.0},
          {C::Else, Cmp::Less, 0.1, "warning : Gearbox efficiency < 10% seems too low", "10% will be selected", false,
           0.1},
          {C::Else, Cmp::Less, 0.5, "warning : Gearbox efficiency < 50% seems very bad", nullptr, false, {}}},
         Rounding::Pattern, "0.000", kNone, LimitsIn::Shown, false},
        {"PdiamText", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 0.02, "warning : Propeller diameter too small", "around 2 cm (0.8 inch) will be selected",
           false, 0.02},
          {C::Else, Cmp::Greater, 1.5, "warning : Propeller diameter out of range",
           "around 1.50 m (59 inch) will be selected", false, 1.5}},
         Rounding::None, nullptr, Q::PropDim, LimitsIn::Internal, false},
        {"PpitchText", kComma, kAbs, 1, {}, Rounding::None, nullptr, Q::PropDim, LimitsIn::Internal, false},
        {"NblText", kTyped, kAbs, 1,
         {{C::Then, Cmp::Equal, 0, "warning : minimum is 1 blade", nullptr, false, 1.0},
          {C::Else, Cmp::Greater, 10, "warning : maximum is 10 blades", nullptr, false, 10.0}},
         Rounding::WholeFirst, nullptr, kNone, LimitsIn::Shown, false},
        {"Kpower", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 0.4, "warning : minimum range is K = 0.4", nullptr, false, 0.4},
          {C::Else, Cmp::Greater, 1.5, "warning : maximum range is K = 1.5", nullptr, false, 1.5}},
         Rounding::None, nullptr, kNone, LimitsIn::Shown, false},
        {"K2text", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 0.4, "warning : minimum range is K = 0.4", nullptr, false, 0.4},
          {C::Else, Cmp::Greater, 1.5, "warning : maximum range is K = 1.5", nullptr, false, 1.5}},
         Rounding::None, nullptr, kNone, LimitsIn::Shown, false},
        {"TimeMotOnText", kComma, kAbs, 1, {{C::Then, Cmp::Equal, 0, nullptr, nullptr, false, 0.01}}, Rounding::None,
         nullptr, kNone, LimitsIn::Shown, false},

        // The propeller calculator.
        {"Props/RpmTxt", kTyped, kAbs, 1,
         {{C::Then, Cmp::Less, 60, "warning : minimum range is rpm = 60", nullptr, false, 60.0},
          {C::Then, Cmp::Greater, 50000, "warning : maximum range is rpm = 50000", nullptr, false, 50000.0}},
         Rounding::Whole, nullptr, kNone, LimitsIn::Shown, false},
        {"Props/PdiamTxt", kTyped, kAbs, 1,
         {{C::Then, Cmp::Less, 0.02, "warning : Propeller diameter too small", "around 2 cm (0.8 inch) will be selected",
           false, 0.02},
          {C::Then, Cmp::Greater, 1.25, "warning : Propeller diameter out of range",
           "around 1.25 m (49.2 inch) will be selected", false, 1.25}},
         Rounding::None, nullptr, Q::PropDim, LimitsIn::Internal, false},
        {"Props/PpitchTxt", kTyped, kAbs, 1, {}, Rounding::None, nullptr, Q::PropDim, LimitsIn::Internal, false},
        {"Props/NblTxt", kTyped, kAbs, 1,
         {{C::Then, Cmp::Equal, 0, "warning : minimum is 1 blade", nullptr, false, 1.0},
          {C::Then, Cmp::Greater, 10, "warning : maximum is 10 blades", nullptr, false, 10.0}},
         Rounding::WholeFirst, nullptr, kNone, LimitsIn::Shown, false},
        {"Props/Kpower", kTyped, kAbs, 1,
         {{C::Then, Cmp::Less, 0.4, "warning : minimum range is K = 0.4", nullptr, false, 0.4},
          {C::Then, Cmp::Greater, 1.5, "warning : maximum range is K = 1.5", nullptr, false, 1.5}},
         Rounding::None, nullptr, kNone, LimitsIn::Shown, false},
        {"Props/K2text", kTyped, kAbs, 1,
         {{C::Then, Cmp::Less, 0.4, "warning : minimum range is K = 0.4", nullptr, false, 0.4},
          {C::Then, Cmp::Greater, 2, "warning : maximum range is K = 2", nullptr, false, 2.0}},
         Rounding::None, nullptr, kNone, LimitsIn::Shown, false},

        // The motor dimensions.
        {"MotorDim/WeText", kTyped, kAbs, 1, {}, Rounding::None, nullptr, Q::Weight, LimitsIn::Shown, false},
        {"MotorDim/Size", kTyped, kAbs, 1, {}, Rounding::None, nullptr, Q::MotorDim, LimitsIn::Shown, false},

        // The Flight window: the model's battery and weight.
        {"Flight/CapacityText", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 50, "warning : battery capacity < 50 mAh , not realistic", "50 mAh will be selected",
           false, 50.0},
          {C::Then, Cmp::Greater, 100000, "warning : battery capacity > 100000 mAh , out of range",
           "100000 mAh will be selected", false, 100000.0}},
         Rounding::Pattern, "#0", kNone, LimitsIn::Shown, false},
        {"Flight/CRatingText", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 1, "warning : discharge rating < 1 C , not realistic", "1 C will be selected", false,
           1.0},
          {C::Then, Cmp::Greater, 200, "warning : discharge rating > 200 C , out of range", "200 C will be selected",
           false, 200.0}},
         Rounding::Pattern, "#0.#", kNone, LimitsIn::Shown, false},
        {"Flight/UsableText", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 10, "warning : usable capacity < 10 % , not realistic", "10 % will be selected", false,
           10.0},
          {C::Then, Cmp::Greater, 100, "warning : usable capacity > 100 %", "100 % will be selected", false, 100.0}},
         Rounding::Pattern, "#0", kNone, LimitsIn::Shown, false},
        {"Flight/WeightText/g", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 10, "warning : all-up weight < 10 g , not realistic", "10 g will be selected", false,
           10.0},
          {C::Then, Cmp::Greater, 100000, "warning : all-up weight > 100000 g , out of range",
           "100000 g will be selected", false, 100000.0}},
         Rounding::None, nullptr, Q::Weight, LimitsIn::Shown, false},
        {"Flight/WeightText/oz", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 0.36, "warning : all-up weight < 0.36 oz , not realistic", "0.36 oz will be selected",
           false, 0.36},
          {C::Then, Cmp::Greater, 3500, "warning : all-up weight > 3500 oz , out of range",
           "3500 oz will be selected", false, 3500.0}},
         Rounding::None, nullptr, Q::Weight, LimitsIn::Shown, false},
        {"Flight/CruiseText", kComma, kAbs, 1,
         {{C::Then, Cmp::Less, 10, "warning : cruise throttle < 10 % , 10 % will be selected", nullptr, false, 10.0},
          {C::Then, Cmp::Greater, 100, "warning : cruise throttle > 100 % , 100 % will be selected", nullptr, false,
           100.0}},
         Rounding::Pattern, "#0", kNone, LimitsIn::Shown, false},

        // The preferences.
        {"PreferForm/DovPText", kTyped, kAbs, 1,
         {{C::Then, Cmp::Less, 0.85, "warning : Propeller diam/pitch too small", "0.9 will be selected", false, 0.9},
          {C::Else, Cmp::Greater, 2.3, "warning : Propeller diam/pitch too big", "2.3 will be selected", false, 2.3}},
         Rounding::Pattern, "0.###", kNone, LimitsIn::Shown, true},
        {"PreferForm/TambText", kTyped, kSigned, 1,
         {{C::Then, Cmp::Less, -50, nullptr, nullptr, false, -50.0},
          {C::Then, Cmp::Greater, 60, nullptr, nullptr, false, 60.0}},
         Rounding::None, nullptr, Q::Temperature, LimitsIn::Internal, false},
        {"PreferForm/ZText", kTyped, kSigned, 1,
         {{C::Then, Cmp::Less, -200, nullptr, nullptr, false, -200.0},
          {C::Then, Cmp::Greater, 8000, nullptr, nullptr, false, 8000.0}},
         Rounding::None, nullptr, Q::Altitude, LimitsIn::Internal, false},
    };
    return rows;
}

}  // namespace

const Row* Find(const std::string& field, const std::string& unitLabel)
{
    // A field with a unit-dependent row is stored as "field/unit", e.g. "WeText" with label "g"
    // gives "WeText/g". With an empty label the key ends in "/" and matches only a plain field
    // name.
    const std::string withUnit = field + "/" + unitLabel;
    // The first row in table order whose name matches either form is returned.
    for (const Row& r : Rows())
        if (field == r.field || withUnit == r.field) return &r;
    return nullptr;
}

double ReadText(const std::string& text, Reading reading, Sign sign)
{
    // With CommaToPoint, "1,5" reads as 1.5; with AsTyped, Val stops at the comma and "1,5" reads
    // as 1.
    double v = Formats::Val(reading == Reading::CommaToPoint ? Formats::ReplaceChar(text, ",", ".") : text);
    // Absolute turns "-3" into 3, so the lower bounds of those rows also catch typed negatives
    // only after the sign is dropped.
    if (sign == Sign::Absolute)
        v = std::fabs(v);
    return Formats::CapEntry(v);
}

std::string MessageText(const char* line1, const char* line2, bool trailingBreak, const std::string& newline)
{
    // line1 must not be null; ApplyLimits calls this only for limits that carry a first line.
    std::string text = line1;
    if (line2)
        text += newline + line2;
    if (trailingBreak)
        text += newline;
    return text;
}

double ApplyLimits(const std::vector<Limit>& limits, double v, const std::string& newline,
                   std::vector<std::string>& messages)
{
    // Tracks the previous limit. Failed means it was tested and missed, Fired means it hit, and
    // Skipped means it was an Else passed over.
    enum { Failed, Fired, Skipped } last = Failed;
    for (const Limit& l : limits) {
        // An Else limit is tested only when the limit just above was tested and missed. Once one
        // fires, every Else after it is skipped too, because Skipped also differs from Failed.
        // Example with GBeffText and "5" typed, which is 0.05 after the divisor: "> 1" misses, the
        // Else "< 0.1" fires and sets 0.1, and the Else "< 0.5" is skipped, so only one warning
        // shows.
        if (l.chain == Chain::Else && last != Failed) {
            last = Skipped;
            continue;
        }
        // Each test sees v after any earlier substitution. Equal is an exact comparison, which
        // suits bounds like 0 that a typed "0" reads as exactly.
        const bool hit = l.cmp == Cmp::Less ? v < l.bound : l.cmp == Cmp::Greater ? v > l.bound : v == l.bound;
        if (hit) {
            // A limit with no first line substitutes silently, like Kv's "< 10" row, which sets 10
            // after the "< 100" warning has already been queued.
            if (l.line1)
                messages.push_back(MessageText(l.line1, l.line2, l.trailingBreak, newline));
            // The substitution applies whether or not a message was queued.
            if (l.value)
                v = *l.value;
        }
        last = hit ? Fired : Failed;
    }
    return v;
}

Outcome Apply(const Row& row, const std::string& text, const std::string& newline, const std::string& unitLabel,
              double factor)
{
    Outcome out;
    // Rows without a quantity take no unit and skip both conversions below.
    const Units::Unit* unit = row.quantity ? Units::Find(*row.quantity, unitLabel) : nullptr;
    // When the label names no unit of the row's quantity, the default Outcome is returned: read
    // stays false, the value stays 0 and no limits run.
    if (row.quantity && !unit)
        return out;
    out.read = true;
    // The divisor turns percent entries into fractions, e.g. GBeffText "85" becomes 0.85, before
    // the limits compare against 1 and 0.1.
    double v = ReadText(text, row.reading, row.sign) / row.divisor;
    // Rounding before the limits makes a blade count of 0.4 become 0, so the "Equal 0" limit
    // catches it and sets 1. Without this, 0.4 would pass that test.
    if (row.rounding == Rounding::WholeFirst)
        v = std::floor(v + 0.5);
    // Internal rows write their bounds in internal units, e.g. the 0.02 propeller diameter whose
    // message reads 2 cm, so the value is converted before it is compared.
    if (unit && row.limitsIn == LimitsIn::Internal)
        v = Units::ToInternal(*unit, v);
    v = ApplyLimits(row.limits, v, newline, out.messages);
    // Shown rows compare in the unit the user typed, which is why weight has separate g and oz
    // rows, and the value is converted only afterwards.
    if (unit && row.limitsIn == LimitsIn::Shown)
        v = Units::ToInternal(*unit, v);
    // The factor comes after the limits, so the bounds check the typed value rather than the
    // product. It comes before the rounding, so the stored value is the rounded product.
    v *= factor;
    if (row.rounding == Rounding::Pattern) {
        // The value is read back from the rounded text, so the stored value equals what the field
        // shows. Example: RppText with 0.12345 under "#0.####" gives "0.1235" and stores 0.1235.
        out.text = Formats::FormatDot(v, row.pattern);
        v = Formats::Val(out.text);
    } else if (row.rounding == Rounding::Whole) {
        // This rounds halves up: 2.5 becomes 3 and -2.5 becomes -2. The rows using it read
        // absolute values, so only the first case arises.
        v = std::floor(v + 0.5);
    }
    out.value = v;
    return out;
}

}  // namespace Entry
