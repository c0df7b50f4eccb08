/*
 * Reports one saved configuration without a window, as text or JSON. Run resets the global State,
 * reads either the settings file together with the Flight settings or a given project file, and
 * refuses files with too many failed records. It then runs the calculation and renders the result.
 * Reading a project needs ProjectControls, and PlacesOnly supplies them by writing selections
 * straight into State and the propeller range and value into the headless controls. Obj, Number
 * and Quoted build the JSON as strings, while Json and Text both use the limit report and throttle
 * rows that Run computes after RunConfiguration.
 */
#include "persist/Report.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

#include "format/Formats.h"
#include "model/CalcState.h"
#include "model/Flight.h"
#include "model/Model.h"
#include "model/Recalc.h"
#include "persist/DataFiles.h"
#include "persist/FlightRecords.h"

namespace Report {

namespace {

// The number of numbered records in a project file, used by Run to judge how many failed records a
// project may have.
constexpr int kProjectRecords = 51;

// The project's controls without a window: the places are remembered for the start-up
// run that follows, as the settings file's would be.
class PlacesOnly : public Persist::ProjectControls {
public:
    // Keeps a reference to c, which must outlive this object; in Run it does, because c is held
    // for the whole call.
    explicit PlacesOnly(MotoComp::HeadlessControls& c) : c_(c) {}
    // The places come from State, not from any control.
    Persist::ControlPlaces Places() const override { return Persist::PlacesFromState(); }
    void HideMain() override {}
    void ShowMain() override {}
    void SetCustomMotorName(const std::string&) override {}
    void SelectMotor(int place) override { State.MotorIndex = place; }
    void SetPropScrollBounds(int minimum, int maximum) override
    {
        c_.propMin = minimum;
        c_.propMax = maximum;
    }
    void SelectPropOption(int) override {}
    bool SetPropScrollValue(int value) override
    {
        // A value outside the last bounds is refused and nothing changes: with bounds 0..20, 25
        // returns false.
        if (value < c_.propMin || value > c_.propMax)
            return false;
        c_.propValue = value;
        // PropScrollPos is kept in step with the headless control.
        State.PropScrollPos = static_cast<int16_t>(value);
        return true;
    }
    void SelectPropLock(int place) override { State.PropLockIndex = place; }

private:
    MotoComp::HeadlessControls& c_;
};

std::string Number(double v)
{
    // JSON has no NaN or infinity, so both become null.
    if (!std::isfinite(v))
        return "null";
    char buf[40];
    // %.10g keeps ten significant digits: 1234.56789012 gives "1234.56789".
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

std::string Quoted(const std::string& t)
{
    std::string out = "\"";
    for (const unsigned char c : t) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// One JSON object built member by member.
class Obj {
public:
    Obj& Num(const char* k, double v) { return Raw(k, Number(v)); }
    Obj& Str(const char* k, const std::string& v) { return Raw(k, Quoted(v)); }
    Obj& Bool(const char* k, bool v) { return Raw(k, v ? "true" : "false"); }
    Obj& Raw(const char* k, const std::string& v)
    {
        // A comma goes before every member but the first. Keys are quoted like values, and a
        // repeated key is not checked for.
        body_ += (body_.empty() ? "" : ",") + Quoted(k) + ":" + v;
        return *this;
    }
    // Obj().Num("a", 1).Bool("b", true).Text() gives {"a":1,"b":true}.
    std::string Text() const { return "{" + body_ + "}"; }

private:
    std::string body_;
};

std::string PointJson(const MotoComp::ThrottlePoint& p)
{
    // eta is a fraction, so it is multiplied by 100 for the percent field, as in the operating
    // point.
    return Obj()
        .Num("battery_current_a", p.batteryA)
        .Num("motor_current_a", p.motorA)
        .Num("input_w", p.pin)
        .Num("output_w", p.pout)
        .Num("efficiency_pct", 100 * p.eta)
        .Num("propeller_rpm", p.prpm)
        .Num("thrust_gf", p.thrust)
        .Num("thrust_per_watt_gf", p.gPerW)
        .Num("motor_temp_c", p.tmot)
        .Num("flight_min", p.minutes)
        .Text();
}

const char* LimitName(MotoComp::LimitKind k)
{
    switch (k) {
    case MotoComp::LimitKind::Esc: return "esc_current";
    case MotoComp::LimitKind::Motor: return "motor_current";
    case MotoComp::LimitKind::Battery: return "battery_current";
    case MotoComp::LimitKind::Temperature: return "motor_temperature";
    }
    // Reached only for a value outside the four cases, which gets an empty name.
    return "";
}

std::string Json(const CalcState& s, const std::string& source, const MotoComp::LimitReport& lim,
                 const std::vector<MotoComp::ThrottleRow>& rows)
{
    const MotorRecord& m = s.CurMotor;
    const PropRecord& p = s.CurProp;
    const MotoComp::FlightFigures f = MotoComp::FlightAt(s);
    const std::string config = Obj()
                                   .Str("motor", m.MotName)
                                   .Num("kv_rpm_per_v", m.Kv)
                                   .Num("rpp_ohm", m.Rpp)
                                   .Num("io_a", s.IoV)
                                   .Num("motor_imax_a", m.Imax)
                                   .Num("motor_temp_max_c", s.TmotMax)
                                   .Num("source_type", s.PackType)
                                   .Num("cells", s.Ncell)
                                   .Num("source_v", s.Vbat)
                                   .Num("source_ri_ohm", s.Ribat)
                                   .Num("esc_imax_a", s.ImaxESC)
                                   .Num("esc_ri_ohm", s.RiESC)
                                   .Num("esc_own_current_a", s.Iesc)
                                   .Num("gear_ratio", s.GBratioTot)
                                   .Str("propeller_mode", s.PropMode)
                                   .Str("propeller_maker", p.Maker)
                                   .Str("propeller", p.PropName)
                                   .Num("propeller_diameter_m", p.Pdiam)
                                   .Num("propeller_pitch_m", p.Ppitch)
                                   .Num("propeller_blades", p.Nbl)
                                   .Num("motor_on_min", s.TimeMotOn)
                                   .Num("ambient_c", s.Tamb)
                                   .Num("altitude_m", s.Z)
                                   .Text();
    const std::string flight = Obj()
                                   .Num("capacity_mah", s.Flight.CapacityMah)
                                   .Num("c_rating", s.Flight.CRating)
                                   .Num("usable_pct", s.Flight.UsablePct)
                                   .Num("weight_g", s.Flight.WeightG)
                                   .Num("cruise_throttle_pct", s.Flight.CruisePct)
                                   .Text();
    const std::string op = Obj()
                               .Num("motor_current_a", s.Im)
                               .Num("battery_current_a", f.batteryA)
                               .Num("input_w", s.Pin)
                               .Num("output_w", s.Pout)
                               .Num("efficiency_pct", 100 * s.Peff)
                               .Num("propeller_rpm", s.Prpm)
                               .Num("thrust_gf", s.Thrust)
                               .Num("torque_mnm", s.Torque)
                               .Num("motor_temp_c", s.Tmot)
                               .Num("c_load", f.cLoad)
                               .Num("flight_min", f.minutes)
                               .Num("thrust_to_weight", f.thrustToWeight)
                               .Num("power_loading_w_per_kg", 1000 * f.wattsPerGram)
                               .Text();
    // A comma is added once the array holds more than its opening bracket.
    std::string limits = "[";
    for (const MotoComp::LimitItem& it : lim.items) {
        if (limits.size() > 1)
            limits += ",";
        limits += Obj()
                      .Str("name", LimitName(it.kind))
                      .Bool("applies", it.applies)
                      .Bool("passed", it.passed)
                      .Num("value", it.value)
                      .Num("limit", it.limit)
                      .Num("over_pct", it.applies ? it.overPct : 0)
                      .Text();
    }
    limits += "]";
    std::string table = "[";
    for (const MotoComp::ThrottleRow& r : rows) {
        if (table.size() > 1)
            table += ",";
        table += Obj()
                     .Num("throttle_pct", 100 * r.throttle)
                     .Bool("cruise", r.cruise)
                     .Raw("cold", PointJson(r.cold))
                     .Raw("hot", PointJson(r.hot))
                     .Text();
    }
    table += "]";
    return Obj()
               .Str("source", source)
               .Raw("configuration", config)
               .Raw("flight_inputs", flight)
               .Raw("operating_point", op)
               .Raw("limits", limits)
               .Raw("worst_limit", lim.worst < 0 ? "null" : Quoted(lim.Sentence()))
               .Raw("throttle_table", table)
               .Text() +
           "\n";
}

std::string Text(const CalcState& s, const std::string& source, const MotoComp::LimitReport& lim,
                 const std::vector<MotoComp::ThrottleRow>& rows)
{
    using Formats::FormatDot;
    const MotorRecord& m = s.CurMotor;
    const PropRecord& p = s.CurProp;
    const MotoComp::FlightFigures f = MotoComp::FlightAt(s);
    std::string o;
    o += "Configuration (" + source + ")\n";
    o += "  Motor      " + m.MotName + ", Kv " + FormatDot(m.Kv, "0") + " rpm/V, Rpp " + FormatDot(m.Rpp, "0.0000") +
         " ohm, Imax " + FormatDot(m.Imax, "0.0") + " A\n";
    o += "  Source     " + FormatDot(s.Vbat, "0.00") + " V, Ri " + FormatDot(s.Ribat, "0.0000") + " ohm; ESC " +
         FormatDot(s.ImaxESC, "0") + " A, Ri " + FormatDot(s.RiESC, "0.0000") + " ohm\n";
    o += "  Propeller  " + p.Maker + " " + p.PropName + " (" + s.PropMode + "), gear ratio " +
         FormatDot(s.GBratioTot, "0.00") + "\n";
    o += "  Battery    " + FormatDot(s.Flight.CapacityMah, "0") + " mAh, " + FormatDot(s.Flight.CRating, "0.0") +
         " C, " + FormatDot(s.Flight.UsablePct, "0") + " % usable; all-up weight " +
         FormatDot(s.Flight.WeightG, "0") + " g\n";
    o += "Operating point after " + FormatDot(s.TimeMotOn, "0.0#") + " min\n";
    o += "  Motor current " + FormatDot(s.Im, "0.00") + " A, battery " + FormatDot(f.batteryA, "0.00") + " A (" +
         FormatDot(f.cLoad, "0.0") + " C)\n";
    o += "  Input " + FormatDot(s.Pin, "0.0") + " W, output " + FormatDot(s.Pout, "0.0") + " W, efficiency " +
         FormatDot(100 * s.Peff, "0.0") + " %\n";
    o += "  " + FormatDot(s.Prpm, "0") + " rpm, thrust " + FormatDot(s.Thrust, "0") + " gf, motor " +
         FormatDot(s.Tmot, "0.0") + " degC\n";
    o += "  Flight time at full throttle " + FormatDot(f.minutes, "0.0") + " min, thrust/weight " +
         FormatDot(f.thrustToWeight, "0.00") + ", " + FormatDot(1000 * f.wattsPerGram, "0") + " W/kg\n";
    o += "Limits\n";
    o += lim.worst < 0 ? "  all within limits\n" : "";
    for (const MotoComp::LimitItem& it : lim.items)
        if (it.passed)
            o += "  " + it.text + "\n";
    o += "Part throttle (after the motor-on time)\n";
    // The throttle table is rendered with tabs between its columns.
    o += MotoComp::ThrottleTableText(rows, s, '\t');
    return o;
}

// Only checks that the file opens for reading; whether its contents make sense is judged after it
// is read.
bool Readable(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return in.good();
}

}  // namespace

Outcome Run(const std::string& path, bool json)
{
    Outcome r;
    // An empty path means the settings file of a previous run.
    const bool settings = path.empty();
    // State is reset and given its start values before reading, so anything the file does not set
    // has the start value, not one left from an earlier call.
    ResetState();
    MotoComp::StartState(State);
    const std::string file = settings ? Persist::SettingsFileName() : path;
    if (!Readable(file)) {
        // Status 2 means no configuration could be reported; the default Outcome is returned on
        // success.
        r.status = 2;
        r.err = settings ? "zuzedad: no settings of a previous run (" + file + " not found in the settings folder)\n"
                         : "zuzedad: cannot read " + file + "\n";
        return r;
    }
    std::string notes;
    const Persist::MessageFn message = [&](const std::string& m) {
        // Each message on a line of its own; the program's line break is LF CR.
        std::string text = m;
        // A CR is replaced by a blank, so each message stays on one line of notes.
        for (char& ch : text)
            if (ch == '\r') ch = ' ';
        notes += "zuzedad: " + text + "\n";
    };
    // c lives on the heap for the whole call: places only borrows it, and RunConfiguration uses it
    // later.
    auto c = std::make_unique<MotoComp::HeadlessControls>(State);
    Persist::ReadReport read;
    if (settings) {
        read = Persist::InputIni(message);
        // The Flight inputs come from their own file after the settings; a missing file leaves
        // them as StartState set them.
        Persist::ReadFlightSettings(State);
    } else {
        PlacesOnly places(*c);
        read = Persist::InputProject(path, places, message);
    }
    // A file of which fewer than half the records can be read is no configuration at all;
    // a few damaged records are told on stderr and the rest is reported.
    const int records = settings ? 53 : kProjectRecords;
    if (!read.applied || 2 * static_cast<int>(read.failed.size()) > records) {
        r.status = 2;
        // The notes gathered while reading come first, so every damaged record is reported before
        // the verdict.
        r.err = notes + "zuzedad: " + file + " is not a readable " + (settings ? "settings" : "project") + " file\n";
        return r;
    }
    // The operating point is computed into State first; CheckLimits and ThrottleTable run after
    // it, on that result.
    MotoComp::RunConfiguration(State, *c);
    const MotoComp::LimitReport lim = MotoComp::CheckLimits(State);
    const auto rows = MotoComp::ThrottleTable(State);
    // Notes about damaged records go to err even when the report succeeds.
    r.err = notes;
    // file is either the settings file's name or the given path, and it is shown as the source of
    // the report.
    r.out = json ? Json(State, file, lim, rows) : Text(State, file, lim, rows);
    return r;
}

}  // namespace Report
