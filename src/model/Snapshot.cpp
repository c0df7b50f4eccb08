/*
 * Captures a configuration and its operating point from a calculation state, turns it into text
 * and back, and sets two captures' main figures side by side. TakeSnapshot copies the state's
 * fields; SnapshotText writes a header line, four text fields, the numeric fields and then the
 * sweep curve on one line. SnapshotFromText checks the header, gathers key=value lines into a map
 * and reads the numbers through the same EachNumber list, so a key added there is both written and
 * required on reading.
 */
#include "model/Snapshot.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace MotoComp {

// Pin and efficiency are the state's own values as they stand; only gPerW and pitchSpeed are
// derived here.
SetupSnapshot TakeSnapshot(const CalcState& s)
{
    SetupSnapshot a;
    a.motorPlace = s.MotorIndex;
    a.motorName = s.CurMotor.MotName;
    a.packType = s.PackType;
    a.cells = s.Ncell;
    a.Vbat = s.Vbat;
    a.ImaxESC = s.ImaxESC;
    a.GBratio = s.GBratio;
    a.propMode = s.PropMode;
    a.propPlace = s.PropScrollPos;
    a.propMaker = s.CurProp.Maker;
    a.propName = s.CurProp.PropName;
    a.propDiameter = s.CurProp.Pdiam;
    a.propPitch = s.CurProp.Ppitch;
    a.propBlades = s.CurProp.Nbl;
    a.timeMotOn = s.TimeMotOn;
    ShownPoint& p = a.point;
    p.Im = s.Im;
    p.Pin = s.Pin;
    p.Pout = s.Pout;
    p.efficiency = s.Peff;
    p.Prpm = s.Prpm;
    p.Thrust = s.Thrust;
    p.Torque = s.Torque;
    p.Tmot = s.Tmot;
    // Zero when Pin is not positive, so no division by zero; e.g. 800 gf on 200 W gives 4 gf per
    // W.
    p.gPerW = p.Pin > 0 ? p.Thrust / p.Pin : 0;
    // Pitch in metres times rpm over 60 gives m/s: 6000 rpm with a 0.1 m pitch gives 10 m/s.
    p.pitchSpeed = s.Prpm * s.CurProp.Ppitch / 60;
    a.imaxGraph = s.ImaxGraph;
    a.sweepFirst = s.SweepFirst;
    a.sweepEnd = s.SweepEnd;
    a.sweepEta = s.SweepEta;
    return a;
}

namespace {

std::string Num(double v)
{
    char buf[40];
    // Seventeen significant digits bring a double back exactly through strtod.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// The fields as (key, number) pairs, so that writing and reading share one list.
template <class F>
void EachNumber(SetupSnapshot& a, F&& f)
{
    // The int fields pass through double locals so that one double& callback serves every key; the
    // casts after the calls truncate toward zero, which leaves written values unchanged.
    double motorPlace = a.motorPlace, packType = a.packType, cells = a.cells, propPlace = a.propPlace,
           blades = a.propBlades, first = a.sweepFirst, end = a.sweepEnd;
    f("MotorPlace", motorPlace);
    f("PackType", packType);
    f("Cells", cells);
    f("Vbat", a.Vbat);
    f("ImaxESC", a.ImaxESC);
    f("GBratio", a.GBratio);
    f("PropPlace", propPlace);
    f("PropDiameter", a.propDiameter);
    f("PropPitch", a.propPitch);
    f("PropBlades", blades);
    f("TimeMotOn", a.timeMotOn);
    f("Im", a.point.Im);
    f("Pin", a.point.Pin);
    f("Pout", a.point.Pout);
    f("Efficiency", a.point.efficiency);
    f("Prpm", a.point.Prpm);
    f("Thrust", a.point.Thrust);
    f("Torque", a.point.Torque);
    f("Tmot", a.point.Tmot);
    f("GPerW", a.point.gPerW);
    f("PitchSpeed", a.point.pitchSpeed);
    f("ImaxGraph", a.imaxGraph);
    f("SweepFirst", first);
    f("SweepEnd", end);
    a.motorPlace = static_cast<int>(motorPlace);
    a.packType = static_cast<int>(packType);
    a.cells = static_cast<int>(cells);
    a.propPlace = static_cast<int>(propPlace);
    a.propBlades = static_cast<int>(blades);
    a.sweepFirst = static_cast<int>(first);
    a.sweepEnd = static_cast<int>(end);
}

constexpr const char* kHeader = "Setup A 1";

}  // namespace

std::string SnapshotText(const SetupSnapshot& snapshot)
{
    // A copy, because EachNumber takes a non-const snapshot.
    SetupSnapshot a = snapshot;
    std::ostringstream out;
    out << kHeader << '\n';
    out << "MotorName=" << a.motorName << '\n';
    out << "PropMode=" << a.propMode << '\n';
    out << "PropMaker=" << a.propMaker << '\n';
    out << "PropName=" << a.propName << '\n';
    EachNumber(a, [&](const char* key, double& v) { out << key << '=' << Num(v) << '\n'; });
    out << "SweepEta=";
    for (int i = 0; i <= kSweepLast; ++i) out << (i ? " " : "") << Num(a.sweepEta[static_cast<size_t>(i)]);
    out << '\n';
    return out.str();
}

std::optional<SetupSnapshot> SnapshotFromText(const std::string& text)
{
    std::istringstream in(text);
    std::string line;
    // The first line must equal the header exactly, so empty or foreign text gives nothing.
    if (!std::getline(in, line) || line != kHeader)
        return std::nullopt;
    std::map<std::string, std::string> fields;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            fields[line.substr(0, eq)] = line.substr(eq + 1);
    }
    SetupSnapshot a;
    bool complete = true;
    EachNumber(a, [&](const char* key, double& v) {
        auto it = fields.find(key);
        if (it == fields.end()) {
            complete = false;
            return;
        }
        char* end = nullptr;
        v = std::strtod(it->second.c_str(), &end);
        // A value strtod cannot start on makes the text incomplete; text after the number is
        // ignored.
        if (end == it->second.c_str())
            complete = false;
    });
    // Keeps the sweep bounds inside sweepEta's range; the text fields below come out empty when
    // absent.
    if (!complete || a.sweepFirst < 0 || a.sweepEnd > kSweepLast)
        return std::nullopt;
    a.motorName = fields["MotorName"];
    a.propMode = fields["PropMode"];
    a.propMaker = fields["PropMaker"];
    a.propName = fields["PropName"];
    std::istringstream sweep(fields["SweepEta"]);
    // Fewer than kSweepLast + 1 numbers gives nothing; extra ones are ignored.
    for (int i = 0; i <= kSweepLast; ++i)
        if (!(sweep >> a.sweepEta[static_cast<size_t>(i)]))
            return std::nullopt;
    return a;
}

std::vector<Comparison> Compare(const SetupSnapshot& a, const SetupSnapshot& b)
{
    auto row = [](const char* name, double x, double y) {
        Comparison c;
        c.figure = name;
        c.a = x;
        c.b = y;
        // Change relative to A: 200 A against 250 B gives 25.
        c.percent = x != 0 ? 100 * (y - x) / x : 0;
        return c;
    };
    return {
        row("Current", a.point.Im, b.point.Im),
        row("Input power", a.point.Pin, b.point.Pin),
        row("Output power", a.point.Pout, b.point.Pout),
        row("Efficiency", a.point.efficiency, b.point.efficiency),
        row("Propeller speed", a.point.Prpm, b.point.Prpm),
        row("Thrust", a.point.Thrust, b.point.Thrust),
        row("Thrust per watt", a.point.gPerW, b.point.gPerW),
        row("Pitch speed", a.point.pitchSpeed, b.point.pitchSpeed),
        row("Motor temperature", a.point.Tmot, b.point.Tmot),
    };
}

}  // namespace MotoComp
