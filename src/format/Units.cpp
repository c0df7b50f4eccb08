#include "format/Units.h"

#include <cstring>

#include "format/Formats.h"

namespace Units {
namespace {

constexpr double kCmPerMetre = 100.0;
constexpr double kMmPerInch = 25.4;
constexpr double kKmhPerMs = 3.6;
constexpr double kMphPerMs = 2.236936;
constexpr double kGramsPerOunce = 28.34952;
constexpr double kMNmPerOzfIn = 7.06155;
constexpr double kFeetPerMetre = 3.28083;
constexpr double kFahrenheitPerC = 1.8;
constexpr double kGramsPerKilogram = 1000;
constexpr double kGramsPerPound = 453.59237;  // the international avoirdupois pound
constexpr double kFahrenheitOffset = 32.0;

struct QuantityRow {
    Quantity quantity;
    std::vector<Unit> units;
    int fallback;  // unit of a label no option writes, -1 for none
};

const std::vector<QuantityRow>& Table()
{
    static const std::vector<QuantityRow> table = {
        {Quantity::Temperature,
         {{"C", "\xc2\xb0" "C", 1, false, 0}, {"F", "\xc2\xb0" "F", kFahrenheitPerC, false, kFahrenheitOffset}}, 1},
        {Quantity::PropDim, {{"inch", "inch", kMetresPerInch, true, 0}, {"cm", "cm", kCmPerMetre, false, 0}}, 1},
        {Quantity::MotorDim, {{"inch", "inch", kMmPerInch, true, 0}, {"mm", "mm", 1, false, 0}}, 0},
        {Quantity::Speed,
         {{"m/s", "m/s", 1, false, 0}, {"km/h", "km/h", kKmhPerMs, false, 0}, {"mile/h", "mile/h", kMphPerMs, false, 0}},
         -1},
        {Quantity::Weight, {{"g", "g", 1, false, 0}, {"oz", "oz", kGramsPerOunce, true, 0}}, -1},
        {Quantity::Thrust, {{"gf", "gf", 1, false, 0}, {"ozf", "ozf", kGramsPerOunce, true, 0}}, 1},
        {Quantity::Torque, {{"mN.m", "mN.m", 1, false, 0}, {"ozf.in", "ozf.in", kMNmPerOzfIn, true, 0}}, -1},
        {Quantity::Altitude, {{"m", "m", 1, false, 0}, {"ft", "ft", kFeetPerMetre, false, 0}}, 1},
        {Quantity::Power, {{"W", "W", 1, false, 0}}, -1},
    };
    return table;
}

const QuantityRow& RowOf(Quantity q)
{
    for (const QuantityRow& r : Table())
        if (r.quantity == q) return r;
    return Table().front();
}

struct BoxRow {
    Box box;
    Quantity quantity;
    // One pattern per unit in table order; the second set, when given, from 1000 internal
    // units up.
    std::vector<const char*> patterns;
    std::vector<const char*> from1000;
};

const std::vector<BoxRow>& Boxes()
{
    static const std::vector<BoxRow> boxes = {
        {Box::AirTemp, Quantity::Temperature, {"##0.#", "##0.#"}, {}},
        {Box::MotorTemp, Quantity::Temperature, {"##0.#", "##0.#"}, {}},
        {Box::Altitude, Quantity::Altitude, {"#####0", "#####0"}, {}},
        {Box::MainPropDim, Quantity::PropDim, {"##0.##", "##0.#"}, {}},
        {Box::CalcPropDim, Quantity::PropDim, {"##0.#", "##0.##"}, {}},
        {Box::Weight, Quantity::Weight, {"#####", "###.##"}, {}},
        {Box::MotorBody, Quantity::MotorDim, {"##0.###", "##0.##"}, {}},
        {Box::MotorShaft, Quantity::MotorDim, {"0.###", "0.##"}, {}},
        {Box::Thrust, Quantity::Thrust, {"####0", "###0.#"}, {}},
        {Box::Speed, Quantity::Speed, {"###0.#", "###0.#", "###0.#"}, {}},
        {Box::Torque, Quantity::Torque, {"###0.#", "##0.##"}, {"####0", "###0.#"}},
        {Box::PerfsThrust, Quantity::Thrust, {"####0", "###0.0"}, {}},
        {Box::ThrustPerWatt, Quantity::Thrust, {"##0.00", "##0.000"}, {}},
    };
    return boxes;
}

const BoxRow& BoxOf(Box b)
{
    for (const BoxRow& r : Boxes())
        if (r.box == b) return r;
    return Boxes().front();
}

}  // namespace

const std::vector<Unit>& UnitsOf(Quantity q) { return RowOf(q).units; }

int IndexOf(Quantity q, const std::string& label)
{
    const std::vector<Unit>& units = UnitsOf(q);
    for (std::size_t i = 0; i < units.size(); ++i)
        if (label == units[i].label) return static_cast<int>(i);
    return -1;
}

bool Accepts(Quantity q, const std::string& label) { return IndexOf(q, label) >= 0; }

const Unit* Find(Quantity q, const std::string& label)
{
    const QuantityRow& row = RowOf(q);
    int i = IndexOf(q, label);
    if (i < 0) i = row.fallback;
    return i < 0 ? nullptr : &row.units[static_cast<std::size_t>(i)];
}

double ToShown(const Unit& u, double internal)
{
    return (u.divides ? internal / u.factor : u.factor * internal) + u.offset;
}

double ToInternal(const Unit& u, double shown)
{
    const double scaled = shown - u.offset;
    return u.divides ? scaled * u.factor : scaled / u.factor;
}

bool IsInch(const Unit& u) { return std::strcmp(u.label, "inch") == 0; }

double Scale(const Unit& u) { return u.divides ? 1 / u.factor : u.factor; }

const char* PatternOf(Box box, const Unit& u, double internal)
{
    const BoxRow& row = BoxOf(box);
    const std::size_t i = static_cast<std::size_t>(&u - UnitsOf(row.quantity).data());
    const std::vector<const char*>& set = !row.from1000.empty() && internal >= 1000 ? row.from1000 : row.patterns;
    return set[i < set.size() ? i : 0];
}

std::optional<std::string> Text(Box box, const std::string& label, double internal)
{
    const Unit* u = Find(BoxOf(box).quantity, label);
    if (!u) return std::nullopt;
    return Formats::FormatDot(ToShown(*u, internal), PatternOf(box, *u, internal));
}

const char* PerWattLabel(const Unit& thrust) { return thrust.divides ? "ozf/W" : "g/W"; }

PerMass PowerLoadingUnit(const Unit& weight)
{
    return weight.divides ? PerMass{"W/lb", kGramsPerPound} : PerMass{"W/kg", kGramsPerKilogram};
}

double TempDifferenceShown(const Unit& temperature, double kelvins) { return kelvins * Scale(temperature); }

double KmhOf(double metresPerSecond) { return ToShown(UnitsOf(Quantity::Speed)[1], metresPerSecond); }
double MphOf(double metresPerSecond) { return ToShown(UnitsOf(Quantity::Speed)[2], metresPerSecond); }

}  // namespace Units
