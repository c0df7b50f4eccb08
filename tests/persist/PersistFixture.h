// Shared ground for the settings and project file tests: a fixture that works in a fresh
// temporary folder with the start-up state, a message recorder, a view of every record's
// target as exact text, and the check that a state holds only values the program could
// have stored.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "model/Recalc.h"
#include "catalog/PropList.h"
#include "format/Formats.h"
#include "model/CalcState.h"
#include "model/Model.h"
#include "persist/DataFiles.h"

namespace PersistTest {

namespace fs = std::filesystem;

// %a prints the exact binary value in hexadecimal, so two doubles give the same text only when
// they hold the same value; 0.5, for example, prints as 0x1p-1.
inline std::string Exact(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", v);
    return buf;
}
// The f suffix keeps a float target apart from a double one of equal value.
inline std::string Exact(float v) { return Exact(static_cast<double>(v)) + "f"; }
inline std::string Exact(const NumText& v)
{
    // The form is part of the text, so text "2.000" and the number 2 never compare equal.
    return v.IsText() ? "text \"" + v.Text() + "\"" : "number " + Exact(v.Value());
}
inline std::string Exact(const std::string& v) { return "\"" + v + "\""; }
// Integer fields are widened to long by the callers so they all use this overload and print as
// plain digits.
inline std::string Exact(long v) { return std::to_string(v); }

// The target of record i (1 to 53) shown exactly, so that two states can be compared
// record by record. Records 1 and 2 have no target in the settings file.
inline std::string TargetOf(int record, const CalcState& s)
{
    // Records 19 to 38 come from the custom motor in slot 0 of Motors; among the motor fields only
    // record 40 reads CurMotor.
    const MotorRecord& c = s.Motors[0];
    switch (record) {
    case 1: return Exact(s.TitleText);
    // An empty text makes record 2 compare equal for any two states.
    case 2: return "";
    case 3: return Exact(s.TempUnit);
    case 4: return Exact(s.PdimUnit);
    case 5: return Exact(s.MdimUnit);
    case 6: return Exact(s.SpeedUnit);
    case 7: return Exact(s.WeUnit);
    case 8: return Exact(s.ThrustUnit);
    case 9: return Exact(s.TorcUnit);
    case 10: return Exact(s.ZUnit);
    case 11: return Exact(s.DovP);
    case 12: return Exact(s.DovPPref);
    case 13: return Exact(s.Tamb);
    case 14: return Exact(s.Z);
    case 15: return Exact(s.Vbat);
    case 16: return Exact(s.Ribat);
    case 17: return Exact(s.RiESC);
    case 18: return Exact(s.Iesc);
    case 19: return Exact(c.MotName);
    case 20: return Exact(c.MStyle);
    case 21: return Exact(c.Cth);
    case 22: return Exact(c.Diam);
    case 23: return Exact(c.Imax);
    case 24: return Exact(c.Io);
    case 25: return Exact(c.Io2);
    case 26: return Exact(c.Kth);
    case 27: return Exact(c.Kv);
    case 28: return Exact(c.Leng);
    case 29: return Exact(c.MotGBeff);
    case 30: return Exact(c.MotGBratio);
    case 31: return Exact(c.Rpp);
    case 32: return Exact(c.ShDiam);
    case 33: return Exact(c.ShLeng);
    case 34: return Exact(c.Timax);
    case 35: return Exact(c.MotAux);
    case 36: return Exact(c.Vo);
    case 37: return Exact(c.Vo2);
    case 38: return Exact(c.We);
    case 39: return Exact(s.GBratio);
    case 40: return Exact(s.CurMotor.MotGBeff);
    case 41: return Exact(static_cast<long>(s.MotorIndex));
    case 42: return Exact(s.PropMode);
    case 43: return Exact(static_cast<long>(s.PropScrollMin));
    case 44: return Exact(static_cast<long>(s.PropScrollMax));
    case 45: return Exact(static_cast<long>(s.CalcPropIndex));
    case 46: return Exact(static_cast<long>(s.PropOptionBusy));
    case 47: return Exact(static_cast<long>(s.MotEdit));
    case 48: return Exact(static_cast<long>(s.ImaxESC));
    case 49: return Exact(s.TimeMotOn);
    case 50: return Exact(static_cast<long>(s.PropLockIndex));
    case 51: return Exact(s.LowerGraph);
    case 52: return Exact(static_cast<long>(s.PackType));
    case 53: return Exact(s.Language);
    // Any number outside 1 to 53 gives "?", the same for every state.
    default: return "?";
    }
}

// A value the program itself could never have stored, named; empty when all are sound.
inline std::vector<std::string> UnsoundValues(const CalcState& s)
{
    std::vector<std::string> bad;
    // in() flags v unless it is finite, at most hi, and at least lo (or above lo when loOpen is
    // set); the out-of-range tests are negated comparisons.
    auto in = [&](const char* name, double v, double lo, double hi, bool loOpen = false) {
        if (!std::isfinite(v) || (loOpen ? !(v > lo) : !(v >= lo)) || !(v <= hi))
            bad.push_back(std::string(name) + " = " + std::to_string(v));
    };
    // oneOf() flags v unless it equals one entry of set exactly, case included.
    auto oneOf = [&](const char* name, const std::string& v, std::vector<std::string> set) {
        for (const auto& x : set)
            if (x == v) return;
        bad.push_back(std::string(name) + " = \"" + v + "\"");
    };
    const double big = Formats::kEntryCap;  // no entry stores a larger magnitude
    const MotorRecord& c = s.Motors[0];
    oneOf("TempUnit", s.TempUnit, {"C", "F"});
    oneOf("PdimUnit", s.PdimUnit, {"inch", "cm"});
    oneOf("MdimUnit", s.MdimUnit, {"mm", "inch"});
    oneOf("SpeedUnit", s.SpeedUnit, {"m/s", "km/h", "mile/h"});
    oneOf("WeUnit", s.WeUnit, {"g", "oz"});
    oneOf("ThrustUnit", s.ThrustUnit, {"gf", "ozf"});
    oneOf("TorcUnit", s.TorcUnit, {"mN.m", "ozf.in"});
    oneOf("ZUnit", s.ZUnit, {"m", "ft"});
    oneOf("PropMode", s.PropMode, {"library", "generic", "dummy"});
    oneOf("LowerGraph", s.LowerGraph, {"PowerIO", "rpm", "Temp"});
    in("DovP", s.DovP, 0, big, true);
    in("DovPPref", s.DovPPref, 0.85, 2.3);
    in("Tamb", s.Tamb, -50, 60);
    in("Z", s.Z, -200, 8000);
    in("Vbat", s.Vbat, 1, big);
    in("Ribat", s.Ribat, 0, big);
    in("RiESC", s.RiESC, 0, big);
    in("Iesc", s.Iesc, 0, big);
    in("Cth", c.Cth, 0, big);
    in("Imax", c.Imax, 0, big, true);
    in("Io", c.Io, 0.01f, big);  // the limits of the motor entries, as singles
    in("Kv", c.Kv, 10, 100000);
    in("Rpp", c.Rpp, 0.001f, big);
    in("Vo", c.Vo, 1, big);
    in("We", c.We, 0, big);
    in("MotGBratio", c.MotGBratio, 1, big);
    in("MotGBeff", c.MotGBeff, 0, 1, true);
    in("Io2", c.Io2, -big, big);
    // These seven share one range and one name, so the message does not say which of them failed.
    for (double v : {double(c.Diam), double(c.Kth), double(c.Leng),
                     double(c.ShDiam), double(c.ShLeng), double(c.Timax), double(c.Vo2)})
        in("motor dimension or thermal value", v, 0, big);
    in("MotAux", c.MotAux, -big, big);
    in("GBratio", s.GBratio, 1, 100);
    in("CurMotor.MotGBeff", s.CurMotor.MotGBeff, 0, 1, true);
    // The upper ends are inclusive: MotorIndex may equal MotorCount, and the scroll bounds may
    // equal PropFilteredCount.
    in("MotorIndex", s.MotorIndex, 0, s.MotorCount);
    in("PropScrollMin", s.PropScrollMin, 0, s.PropFilteredCount);
    in("PropScrollMax", s.PropScrollMax, 0, s.PropFilteredCount);
    // CalcPropIndex may go up to 10 even when the filtered list is shorter.
    in("CalcPropIndex", s.CalcPropIndex, 0, std::max<int>(s.PropFilteredCount, 10));
    // A range of 0 to 0: PropOptionBusy must be exactly 0.
    in("PropOptionBusy", s.PropOptionBusy, 0, 0);
    in("MotEdit", s.MotEdit, 0, 3);
    in("ImaxESC", s.ImaxESC, 5, 400);
    in("TimeMotOn", s.TimeMotOn, 0, big);
    in("PropLockIndex", s.PropLockIndex, 0, 1);
    in("PackType", s.PackType, 0, 7);
    return bad;
}

inline std::vector<std::string> ReadLines(const std::string& path)
{
    // Binary mode keeps CR bytes as they are, so the loop strips one CR per line itself and CR LF
    // and LF files give the same lines.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    // The whole file is copied byte for byte; a missing file gives an empty string.
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteAll(const std::string& path, const std::string& content)
{
    // Binary mode with truncation: the file ends up holding exactly content, with no line-end
    // conversion.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

inline void WriteLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string content;
    // Every line, the last one included, gets CR LF, the ending the writer itself uses.
    for (const auto& l : lines) content += l + "\r\n";
    WriteAll(path, content);
}

// The state of a running program as far as the files are concerned: InitState, the
// catalogue values and the propeller list of the start-up sequence, a custom motor copied
// from a catalogue motor and a source voltage set by a motor selection.
inline void StartUpState()
{
    ResetState();
    State.NewLine = "\n\r";
    // The settings file is named after MakerName (Velmora.ini here), and the title goes into
    // record 1; both are set before InitState.
    State.MakerName = "Velmora";
    State.TitleText = "Zuzedad_Oriz v3.02";
    // MotorCount of 51 bounds MotorIndex, so a file holding 52 in record 41 is out of range.
    State.MotorCount = 51;
    State.DefaultMotor = 21;
    MotoComp::InitState(State);
    State.MotorIndex = State.DefaultMotor;
    // The propeller list is filled and filtered to All, which sets PropFilteredCount, the bound of
    // the scroll records.
    MotoComp::FillPropLib(State);
    State.PropBrandFilter = "All";
    MotoComp::FilterPropList(State);
    MotorRecord& m = State.Motors[0];
    m.MotName = "Custom";
    m.MStyle = "Outrunner";
    m.Kv = 1000;
    m.Rpp = 0.1f;
    m.Io = 0.8f;
    m.Vo = 10;
    m.Imax = 30;
    m.Timax = 1;
    m.We = 100;
    m.Diam = 28;
    m.Leng = 30;
    m.ShDiam = 4;
    m.ShLeng = 15;
    m.MotGBratio = 1;
    m.MotGBeff = 1;
    // Kth and Cth come from We = 100: about 0.44595 and 0.36934 by the weight formula.
    MotoComp::ThermalFromWeight(m);
    // CurMotor starts as a copy of the custom motor; record 40 alone reads from it.
    State.CurMotor = m;
    State.Vbat = 11.1;
    State.TimeMotOn = 0.5f;
}

// A state in which every record holds a value other than its start-up one, with singles
// that need all their digits, negative temperature and altitude, and both variant forms.
// PropOptionBusy is the exception: 0 is the only value a file may hold.
inline Persist::ControlPlaces FillDistinctState()
{
    CalcState& s = State;
    s.TempUnit = "F";
    s.PdimUnit = "cm";
    s.MdimUnit = "inch";
    s.SpeedUnit = "mile/h";
    s.WeUnit = "oz";
    s.ThrustUnit = "ozf";
    s.TorcUnit = "ozf.in";
    s.ZUnit = "ft";
    s.DovP = 1.2345678901234567;
    s.DovPPref = 2.1;
    s.Tamb = -37.25;
    s.Z = -150.123456789;
    // Vbat held as text keeps its trailing zeros and is written as a quoted record.
    s.Vbat.SetText("11.100");
    // 1/3 as a single needs all its digits, 0.33333334, to read back to the same float.
    s.Ribat = 1.0f / 3.0f;
    s.RiESC = 0.0297781f;
    s.Iesc = 0.025;
    MotorRecord& c = s.Motors[0];
    c.MotName = "#21 modified";
    c.MStyle = "Inrunner with GB";
    c.Cth = 0.41234567f;
    c.Diam = 27.7f;
    c.Imax = 23.5f;
    c.Io = 0.123f;
    c.Io2 = 0.2f;
    c.Kth = 1.0f / 7.0f;
    c.Kv = 1234.567f;
    c.Leng = 26.1f;
    c.MotGBeff = 0.93f;
    c.MotGBratio = 4.4f;
    c.Rpp = 0.0987f;
    c.ShDiam = 3.17f;
    c.ShLeng = 12.5f;
    c.Timax = 0.75f;
    c.MotAux = -17.3f;
    c.Vo = 7.4f;
    c.Vo2 = 14.8f;
    c.We = 123.456f;
    s.GBratio = 3.7;
    s.CurMotor.MotGBeff = 0.87f;
    s.PropMode = "generic";
    PropRecord& p = s.CurProp;  // a generic propeller as typed: sizes, blades, coefficients
    // A generic propeller is copied and then given its own sizes, blade count and coefficients.
    p = s.GenericProps[3];
    p.Pdiam = 0.3302f;
    p.Ppitch = 0.2159f;
    p.Nbl = 3;
    p.Kpower = 1.15f;
    p.K2 = 0.85f;
    s.PropScrollMin = 3;
    s.PropScrollMax = 77;
    s.PropOptionBusy = 0;
    s.MotEdit = 2;
    s.ImaxESC = 60;
    s.TimeMotOn = 1.0f / 3.0f;
    s.LowerGraph = "Temp";
    s.PackType = 4;
    // A non-ASCII language name, given in UTF-8.
    s.Language = "Fran\xc3\xa7" "ais";
    // The places the controls would show: motor 7, scroll position 42, lock 0. The writer stores
    // these as records 41, 45 and 50 in place of the State fields.
    return {7, 42, 0};
}

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test works in its own new folder, made current, so relative names such as
        // Velmora.ini land there and no test sees another's files.
        previous_ = fs::current_path();
        // mkdtemp fills in the X characters in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/persist-test-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        // An ASSERT in SetUp stops the test before it can run in the wrong folder.
        ASSERT_NE(made, nullptr);
        folder_ = made;
        fs::current_path(folder_);
        StartUpState();
        Persist::ResetIniWarning();
    }
    void TearDown() override
    {
        // The old folder is made current again first, so the test folder is no longer the working
        // directory when it is removed.
        fs::current_path(previous_);
        std::error_code ec;
        // Owner permissions are added back in case a test took them away, so remove_all can enter
        // the folder; errors go to ec and are not raised.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder_, ec);
    }

    Persist::MessageFn Recorder()
    {
        // Every message the code under test shows is appended to messages, in order.
        return [this](const std::string& m) { messages.push_back(m); };
    }
    int Count(const std::string& text) const
    {
        int n = 0;
        // Counts only messages equal to text in full.
        for (const auto& m : messages) n += m == text;
        return n;
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        // File names only, in the order directory_iterator gives them; callers sort where order
        // matters.
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename());
        return names;
    }

    fs::path previous_;
    fs::path folder_;
    std::vector<std::string> messages;
};

}  // namespace PersistTest
