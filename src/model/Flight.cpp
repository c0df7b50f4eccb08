#include "model/Flight.h"

#include <cmath>
#include <memory>

#include "format/Formats.h"
#include "format/Units.h"
#include "model/Model.h"

namespace MotoComp {

namespace {

constexpr double kMinutesPerHour = 60;
constexpr double kMahPerAh = 1000;
// The no-load propeller: the main window shows no thrust and no efficiency below this
// pitch (m).
constexpr float kNoLoadPitchShown = 0.0002f;

// "42.9", "40": one decimal, none when it is zero.
std::string Num(double v)
{
    std::string t = Formats::FormatDot(v, "0.0");
    if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0)
        t.erase(t.size() - 2);
    return t;
}

std::string Percent(double pct) { return "+" + Formats::FormatDot(pct, "0") + " %"; }

LimitItem CurrentLimit(LimitKind kind, const char* name, double value, double limit, const std::string& extra)
{
    LimitItem it;
    it.kind = kind;
    it.value = value;
    it.limit = limit;
    it.applies = limit > 0 && std::isfinite(limit);
    if (!it.applies)
        return it;
    it.passed = value > limit;
    it.overPct = (value / limit - 1) * 100;
    // Only a passed limit is ever told, and the propeller table checks hundreds at a time.
    if (it.passed)
        it.text = std::string(name) + ": " + Num(value) + " A over its " + Num(limit) + " A" + extra + " (" +
              Percent(it.overPct) + ")";
    return it;
}

}  // namespace

bool LimitReport::CurrentPassed() const
{
    return items[0].passed || items[1].passed || items[2].passed;
}

bool LimitReport::TemperaturePassed() const { return items[3].passed; }

std::string LimitReport::Sentence() const { return worst < 0 ? std::string() : items[worst].text; }

std::string LimitReport::CurrentTip() const
{
    std::string tip;
    for (int k = 0; k < 3; ++k)
        if (items[k].passed)
            tip += (tip.empty() ? "" : "\n") + items[k].text;
    return tip;
}

std::string LimitReport::TemperatureTip() const { return items[3].passed ? items[3].text : std::string(); }

bool OnBattery(const CalcState& s) { return s.PackType >= 2; }

LimitReport CheckLimits(const CalcState& s)
{
    LimitReport r;
    const FlightInputs& f = s.Flight;
    r.items[0] = CurrentLimit(LimitKind::Esc, "ESC", s.Im, s.ImaxESC, "");
    r.items[1] = CurrentLimit(LimitKind::Motor, "Motor", s.Im, s.CurMotor.Imax, "");
    if (OnBattery(s)) {
        const double cont = f.CapacityMah / kMahPerAh * f.CRating;
        r.items[2] = CurrentLimit(LimitKind::Battery, "Battery", s.Im + s.Iesc, cont,
                                  " (" + Num(f.CapacityMah) + " mAh x " + Num(f.CRating) + " C)");
    }
    r.items[2].kind = LimitKind::Battery;

    LimitItem& t = r.items[3];
    t.kind = LimitKind::Temperature;
    t.value = s.Tmot;
    t.limit = s.TmotMax;
    t.applies = s.TmotMax > 0 && std::isfinite(s.TmotMax);
    if (t.applies) {
        t.passed = s.Tmot > s.TmotMax;
        t.overPct = (s.Tmot / s.TmotMax - 1) * 100;
        if (const Units::Unit* u = t.passed ? Units::Find(Units::Quantity::Temperature, s.TempUnit) : nullptr) {
            const std::string deg = std::string(" \u00B0") + u->label;
            t.text = "Motor temperature: " + Num(Units::ToShown(*u, s.Tmot)) + deg + " over its " +
                     Num(Units::ToShown(*u, s.TmotMax)) + deg + " (+" +
                     Num(Units::TempDifferenceShown(*u, s.Tmot - s.TmotMax)) + deg + ")";
        }
    }
    for (int k = 0; k < 4; ++k)
        if (r.items[k].passed && (r.worst < 0 || r.items[k].overPct > r.items[r.worst].overPct))
            r.worst = k;
    return r;
}

double FlightMinutes(const FlightInputs& f, double batteryA)
{
    if (!(batteryA > 0))
        return 0;
    return f.CapacityMah / kMahPerAh * (f.UsablePct / 100) / batteryA * kMinutesPerHour;
}

FlightFigures FlightAt(const CalcState& s)
{
    const FlightInputs& f = s.Flight;
    FlightFigures g;
    g.batteryA = s.Im + s.Iesc;
    g.cLoad = f.CapacityMah > 0 ? g.batteryA / (f.CapacityMah / kMahPerAh) : 0;
    g.minutes = FlightMinutes(f, g.batteryA);
    g.thrustToWeight = f.WeightG > 0 ? s.Thrust / f.WeightG : 0;
    g.wattsPerGram = f.WeightG > 0 ? s.Pin / f.WeightG : 0;
    return g;
}

namespace {

// The figures of the operating point the solver left in w at throttle th, as the main
// window's display step shows them.
ThrottlePoint PointOf(const CalcState& w, const Solution& sol, double th, bool hot)
{
    ThrottlePoint p;
    const bool noLoad = w.CurProp.Ppitch < kNoLoadPitchShown;
    p.motorA = w.Im;
    p.batteryA = th * w.Im + w.Iesc;
    p.pin = (th * w.Im) * w.Vbat;
    p.pout = w.Pout;
    p.eta = noLoad ? 0 : sol.efficiency;
    p.prpm = w.Prpm;
    p.thrust = noLoad ? 0 : w.Thrust;
    p.gPerW = p.pin > 0 ? p.thrust / p.pin : 0;
    p.tmot = hot ? w.Tmot : w.Tamb;
    p.minutes = FlightMinutes(w.Flight, p.batteryA);
    return p;
}

}  // namespace

std::vector<ThrottleRow> ThrottleTable(const CalcState& s)
{
    std::vector<ThrottleRow> rows;
    rows.reserve(11);
    auto w = std::make_unique<CalcState>(s);
    auto solveAt = [&](double th, bool cruise) {
        ThrottleRow r;
        r.throttle = th;
        r.cruise = cruise;
        w->Throttle = th;
        // The order of the main window's level 3: cold, then heated from where it left.
        w->TmpProp = w->CurProp;
        const Solution cold = SolveOperatingPoint(*w, 0);
        r.cold = PointOf(*w, cold, th, false);
        const Solution hot = SolveOperatingPoint(*w, w->TimeMotOn);
        r.hot = PointOf(*w, hot, th, true);
        rows.push_back(r);
    };
    for (int k = 1; k <= 10; ++k)
        solveAt(k == 10 ? 1.0 : k / 10.0, false);
    solveAt(s.Flight.CruisePct / 100, true);
    return rows;
}

std::vector<std::vector<std::string>> ThrottleTableCells(const std::vector<ThrottleRow>& rows, const CalcState& s)
{
    const Units::Unit* thrustUnit = Units::Find(Units::Quantity::Thrust, s.ThrustUnit);
    const Units::Unit* tempUnit = Units::Find(Units::Quantity::Temperature, s.TempUnit);
    const std::string thr = thrustUnit ? thrustUnit->label : "gf";
    const std::string perW = thrustUnit ? Units::PerWattLabel(*thrustUnit) : "g/W";
    const std::string deg = std::string("\u00B0") + (tempUnit ? tempUnit->label : "C");
    std::vector<std::vector<std::string>> table;
    table.reserve(rows.size() + 1);
    table.push_back({"Throttle %", "Battery A", "Motor A", "Input W", "Output W", "Efficiency %", "Propeller rpm",
                     "Thrust " + thr, perW, "Temperature " + deg, "Flight min"});
    for (const ThrottleRow& r : rows) {
        const ThrottlePoint& p = r.hot;
        const double thrust = thrustUnit ? Units::ToShown(*thrustUnit, p.thrust) : p.thrust;
        const double temp = tempUnit ? Units::ToShown(*tempUnit, p.tmot) : p.tmot;
        table.push_back({
            (r.cruise ? "cruise " : "") + Formats::FormatDot(100 * r.throttle, "0"),
            Formats::FormatDot(p.batteryA, "0.00"),
            Formats::FormatDot(p.motorA, "0.00"),
            Formats::FormatDot(p.pin, "0.0"),
            Formats::FormatDot(p.pout, "0.0"),
            Formats::FormatDot(100 * p.eta, "0.0"),
            Formats::FormatDot(p.prpm, "0"),
            Formats::FormatDot(thrust, "0.0"),
            Formats::FormatDot(p.pin > 0 ? thrust / p.pin : 0, "0.00"),
            Formats::FormatDot(temp, "0.0"),
            Formats::FormatDot(p.minutes, "0.0"),
        });
    }
    return table;
}

std::string ThrottleTableText(const std::vector<ThrottleRow>& rows, const CalcState& s, char sep)
{
    std::string out;
    for (const std::vector<std::string>& line : ThrottleTableCells(rows, s)) {
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (k)
                out += sep;
            out += line[k];
        }
        out += '\n';
    }
    return out;
}

}  // namespace MotoComp
