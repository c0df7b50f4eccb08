#include "persist/DataFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "format/Formats.h"
#include "format/Units.h"
#include "model/CalcState.h"
#include "model/Model.h"
#include "persist/KeyedRecords.h"

namespace Persist {

const char* const kIniCorrupted = "Default data file is non compatible or corrupted";
const char* const kNewRelease = "New release, previous savings could be changed";
const char* const kProjectCorrupted = "This data file is non compatible or corrupted";

namespace {

constexpr int kIniRecords = 53;
constexpr int kProjectRecords = 51;

// The values an entry field or option could have stored. A file value outside them
// would reach the model as a division by zero or a display nobody can read.
struct Range {
    double lo = -Formats::kEntryCap;  // no entry stores a larger magnitude
    double hi = Formats::kEntryCap;
    bool loOpen = false;  // lo itself excluded
    bool Holds(double v) const
    {
        return std::isfinite(v) && (loOpen ? v > lo : v >= lo) && v <= hi;
    }
};
constexpr Range kAny{};
constexpr Range kPositive{0, Formats::kEntryCap, true};
constexpr Range kNonNegative{0, Formats::kEntryCap, false};
// From lo on, as a single holds it: the entries store 0.01 as the single just below it.
constexpr Range AtLeastSingle(float lo) { return Range{lo, Formats::kEntryCap, false}; }

// One record: how it is written from the state and read back into it. read returns false
// when the line does not fit the target, which then keeps its value.
struct Record {
    std::function<std::string()> write;
    std::function<bool(const std::string&)> read;
};

Record TextRecord(std::string& target, std::initializer_list<const char*> allowed = {})
{
    std::vector<std::string> choices(allowed.begin(), allowed.end());
    return {[&target] { return EncodeText(target); },
            [&target, choices](const std::string& line) {
                std::string t;
                if (!DecodeText(line, t)) return false;
                if (!choices.empty()) {
                    bool known = false;
                    for (const auto& c : choices) known = known || c == t;
                    if (!known) return false;
                }
                target = t;
                return true;
            }};
}

// A unit label: only one the preferences can select.
Record UnitRecord(std::string& target, Units::Quantity quantity)
{
    return {[&target] { return EncodeText(target); },
            [&target, quantity](const std::string& line) {
                std::string t;
                if (!DecodeText(line, t) || !Units::Accepts(quantity, t)) return false;
                target = t;
                return true;
            }};
}

Record SingleRecord(float& target, Range range)
{
    return {[&target] { return EncodeSingle(target); },
            [&target, range](const std::string& line) {
                float v = 0;
                if (!DecodeSingle(line, v) || !range.Holds(v)) return false;
                target = v;
                return true;
            }};
}

// A variant held as a number: written bare; read bare, or quoted when the quotes hold
// nothing but a number.
bool DecodeVariantNumber(const std::string& line, double& v)
{
    if (!IsQuoted(line)) return DecodeNumber(line, v);
    std::string text;
    return DecodeText(line, text) && DecodeNumber(text, v);
}

Record VariantRecord(double& target, Range range)
{
    return {[&target] { return EncodeNumber(target); },
            [&target, range](const std::string& line) {
                double v = 0;
                if (!DecodeVariantNumber(line, v) || !range.Holds(v)) return false;
                target = v;
                return true;
            }};
}

// Keeps the form the value had: a quoted text stays a text.
Record VariantRecord(NumText& target, Range range)
{
    return {[&target] {
                return target.IsText() ? EncodeText(target.Text()) : EncodeNumber(target.Value());
            },
            [&target, range](const std::string& line) {
                if (IsQuoted(line)) {
                    std::string text;
                    double v = 0;
                    if (!DecodeText(line, text) || !DecodeNumber(text, v) || !range.Holds(v))
                        return false;
                    target.SetText(text);
                    return true;
                }
                double v = 0;
                if (!DecodeNumber(line, v) || !range.Holds(v)) return false;
                target.SetNumber(v);
                return true;
            }};
}

// hi is asked when the line is read: a list's length can change after the table is made.
template <typename Int>
Record IntegerRecord(Int& target, long lo, std::function<long()> hi)
{
    return {[&target] { return EncodeInteger(target); },
            [&target, lo, hi](const std::string& line) {
                long v = 0;
                if (!DecodeInteger(line, lo, hi(), v)) return false;
                target = static_cast<Int>(v);
                return true;
            }};
}

template <typename Int>
Record IntegerRecord(Int& target, long lo, long hi)
{
    return IntegerRecord(target, lo, std::function<long()>([hi] { return hi; }));
}

// A list place or scroll position: written from the control, read into the state.
template <typename Int, typename Hi>
Record PlaceRecord(const int& written, Int& target, long lo, Hi hi)
{
    Record r = IntegerRecord(target, lo, hi);
    r.write = [&written] { return EncodeInteger(written); };
    return r;
}

std::string Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%m-%d-%Y", &local);
    return buf;
}

using Table = std::array<Record, kIniRecords + 1>;

// Records 1 to 53 of the state s, at their numbers (place 0 unused). s and places must
// outlive the table.
Table RecordTable(CalcState& s, const ControlPlaces& places)
{
    MotorRecord& c = s.Motors[0];
    // The library bounds are places of the filtered list; a position may also be one of
    // the ten generic propellers.
    const std::function<long()> lastListPlace = [&s] { return static_cast<long>(s.PropFilteredCount); };
    const std::function<long()> lastPosition = [&s] { return std::max<long>(s.PropFilteredCount, 10); };
    Table t;
    t[1] = TextRecord(s.TitleText);
    t[2] = {[] { return EncodeText(Today()); }, [](const std::string&) { return true; }};
    t[3] = UnitRecord(s.TempUnit, Units::Quantity::Temperature);
    t[4] = UnitRecord(s.PdimUnit, Units::Quantity::PropDim);
    t[5] = UnitRecord(s.MdimUnit, Units::Quantity::MotorDim);
    t[6] = UnitRecord(s.SpeedUnit, Units::Quantity::Speed);
    t[7] = UnitRecord(s.WeUnit, Units::Quantity::Weight);
    t[8] = UnitRecord(s.ThrustUnit, Units::Quantity::Thrust);
    t[9] = UnitRecord(s.TorcUnit, Units::Quantity::Torque);
    t[10] = UnitRecord(s.ZUnit, Units::Quantity::Altitude);
    t[11] = VariantRecord(s.DovP, kPositive);
    t[12] = VariantRecord(s.DovPPref, Range{0.85, 2.3});  // what the ratio entry lets through
    t[13] = VariantRecord(s.Tamb, Range{-50, 60});  // the limits of the temperature entry
    t[14] = VariantRecord(s.Z, Range{-200, 8000});  // and of the altitude entry
    t[15] = VariantRecord(s.Vbat, Range{1, Formats::kEntryCap});  // the voltage entry's lower limit
    t[16] = SingleRecord(s.Ribat, kNonNegative);
    t[17] = SingleRecord(s.RiESC, kNonNegative);
    t[18] = VariantRecord(s.Iesc, kNonNegative);
    t[19] = TextRecord(c.MotName);
    t[20] = TextRecord(c.MStyle);
    // The custom motor's numbers, in their file order.
    t[21] = SingleRecord(c.Cth, kNonNegative);  // 0: a motor without weight has no thermal model
    t[22] = SingleRecord(c.Diam, kNonNegative);
    t[23] = SingleRecord(c.Imax, kPositive);
    t[24] = SingleRecord(c.Io, AtLeastSingle(0.01f));  // the motor entries' limits, here and below
    t[25] = SingleRecord(c.Io2, kAny);  // extrapolated; below the ESC's own current it turns negative
    t[26] = SingleRecord(c.Kth, kNonNegative);
    t[27] = SingleRecord(c.Kv, Range{10, 100000});
    t[28] = SingleRecord(c.Leng, kNonNegative);
    t[29] = SingleRecord(c.MotGBeff, Range{0, 1, true});
    t[30] = SingleRecord(c.MotGBratio, Range{1, Formats::kEntryCap});  // 1: no built-in gearbox
    t[31] = SingleRecord(c.Rpp, AtLeastSingle(0.001f));
    t[32] = SingleRecord(c.ShDiam, kNonNegative);
    t[33] = SingleRecord(c.ShLeng, kNonNegative);
    t[34] = SingleRecord(c.Timax, kNonNegative);
    t[35] = SingleRecord(c.MotAux, kAny);
    t[36] = SingleRecord(c.Vo, Range{1, Formats::kEntryCap});
    t[37] = SingleRecord(c.Vo2, kNonNegative);
    t[38] = SingleRecord(c.We, kNonNegative);  // the dimensions window lets 0 through
    t[39] = VariantRecord(s.GBratio, Range{1, 100});  // what the ratio entry lets through
    t[40] = SingleRecord(s.CurMotor.MotGBeff, Range{0, 1, true});
    t[41] = PlaceRecord(places.motorPlace, s.MotorIndex, 0, s.MotorCount);
    t[42] = TextRecord(s.PropMode, {"library", "generic", "dummy"});
    t[43] = IntegerRecord(s.PropScrollMin, 0, lastListPlace);
    t[44] = IntegerRecord(s.PropScrollMax, 0, lastListPlace);
    t[45] = PlaceRecord(places.propScrollPos, s.CalcPropIndex, 0, lastPosition);
    // 1 only while a propeller-mode click runs; read back, it would hold the scroll bar.
    t[46] = IntegerRecord(s.PropOptionBusy, 0, 0);
    t[47] = IntegerRecord(s.MotEdit, 0, 3);
    t[48] = IntegerRecord(s.ImaxESC, 5, 400);  // the limits of the ESC current entry
    t[49] = SingleRecord(s.TimeMotOn, kNonNegative);
    t[50] = PlaceRecord(places.propLockPlace, s.PropLockIndex, 0, 1);
    t[51] = TextRecord(s.LowerGraph, {"PowerIO", "rpm", "Temp"});
    t[52] = IntegerRecord(s.PackType, 0, 7);
    t[53] = TextRecord(s.Language);
    return t;
}

std::string Compose(int count, const ControlPlaces& places)
{
    const Table table = RecordTable(State, places);
    std::string out;
    for (int i = 1; i <= count; ++i) {
        out += table[i].write();
        out += "\r\n";
    }
    return out;
}

void Tell(const MessageFn& message, const std::string& text)
{
    if (message) message(text);
}

// A project's records differ from the settings file's in one: a motor-on time of 0 is read
// after the motor selection that would have replaced it, and would leave the heated point
// on the cold one. It becomes what its entry makes of 0.
Table ProjectTable(CalcState& s, const ControlPlaces& places)
{
    Table t = RecordTable(s, places);
    t[49].read = [&s, read = t[49].read](const std::string& line) {
        if (!read(line)) return false;
        if (s.TimeMotOn == 0) s.TimeMotOn = static_cast<float>(MotoComp::kZeroMotorOnTime);
        return true;
    };
    return t;
}

// No project carries more keyed lines than this; the rest of a larger file is not read.
constexpr int kMostKeyedLines = 1000;

// The lines of a project: records 1 to 51 (nothing for one the file does not have), then
// the keyed lines after them.
struct ProjectLines {
    std::array<std::optional<std::string>, kProjectRecords + 1> record;
    std::vector<std::string> keyed;
};

ProjectLines ReadProjectLines(const std::string& path)
{
    ProjectLines lines;
    RecordReader in(path);
    for (int i = 1; i <= kProjectRecords; ++i) lines.record[i] = in.Next();
    while (!in.AtEnd() && static_cast<int>(lines.keyed.size()) < kMostKeyedLines) {
        // An overlong line keeps its place, so that the lines after it keep their numbers.
        lines.keyed.push_back(in.Next().value_or(std::string()));
    }
    return lines;
}

bool iniWarningGiven = false;

}  // namespace

std::string FailureMessage(const char* heading, const std::vector<int>& records)
{
    std::string list;
    for (std::size_t i = 0; i < records.size();) {
        std::size_t j = i;
        while (j + 1 < records.size() && records[j + 1] == records[j] + 1) ++j;
        if (!list.empty()) list += ", ";
        if (j - i >= 2) {
            list += std::to_string(records[i]) + " to " + std::to_string(records[j]);
        } else {
            list += std::to_string(records[i]);
            if (j > i) list += ", " + std::to_string(records[j]);
        }
        i = j + 1;
    }
    return std::string(heading) + State.NewLine + (records.size() == 1 ? "record " : "records ") + list;
}

ControlPlaces PlacesFromState()
{
    return {State.MotorIndex, State.PropScrollPos, State.PropLockIndex};
}

std::string SettingsFileName() { return State.MakerName + ".ini"; }

WriteResult WriteIni(const ControlPlaces& places, const MessageFn& message)
{
    const WriteResult r = ReplaceFile(SettingsFileName(), Compose(kIniRecords, places));
    if (!r.ok && !iniWarningGiven) {
        iniWarningGiven = true;
        std::error_code ec;
        const auto where = std::filesystem::absolute(SettingsFileName(), ec).string();
        Tell(message, "The settings cannot be saved in " + where + " (" + r.reason + ")." + State.NewLine +
                "This run goes on; its settings will not be kept.");
    }
    return r;
}

void ResetIniWarning() { iniWarningGiven = false; }

ReadReport InputIni(const MessageFn& message)
{
    CalcState& s = State;
    const std::string path = SettingsFileName();
    RemoveStaleTemporaries(path);
    ReadReport report;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        ControlPlaces unused;
        const Table table = RecordTable(s, unused);
        RecordReader in(path);
        std::string title;
        const auto first = in.Next();
        if (!first || !DecodeText(*first, title)) report.failed.push_back(1);
        if (title != s.TitleText) {
            report.otherRelease = true;
            Tell(message, kNewRelease);
        }
        for (int i = 2; i <= kIniRecords; ++i) {
            const auto line = in.Next();
            if (!line || !table[i].read(*line)) report.failed.push_back(i);
        }
        if (!report.failed.empty()) Tell(message, FailureMessage(kIniCorrupted, report.failed));
    }
    s.AirD = MotoComp::AirDensityAt(s.Z, s.Tamb);
    return report;
}

WriteResult WriteProject(const std::string& path, const ControlPlaces& places)
{
    return ReplaceFile(path, Compose(kProjectRecords, places) + ComposeKeyed(ProjectKeys(), State));
}

ReadReport InputProject(const std::string& path, ProjectControls& controls, const MessageFn& message)
{
    CalcState& s = State;
    ControlPlaces unused;
    const ProjectLines lines = ReadProjectLines(path);
    ReadReport report;

    // First the whole file into a copy: what it holds decides whether anything is applied.
    // It also keeps the places of the controls, read into their state values there.
    CalcState scratch = s;
    std::array<bool, kProjectRecords + 1> ok{};
    {
        const Table t = ProjectTable(scratch, unused);
        for (int i = 1; i <= kProjectRecords; ++i) ok[i] = lines.record[i] && t[i].read(*lines.record[i]);
    }
    auto failedRecords = [&ok] {
        std::vector<int> failed;
        for (int i = 1; i <= kProjectRecords; ++i)
            if (!ok[i]) failed.push_back(i);
        return failed;
    };
    const int readable = static_cast<int>(std::count(ok.begin() + 1, ok.end(), true));
    if (2 * readable < kProjectRecords) {
        report.applied = false;
        report.failed = failedRecords();
        Tell(message, FailureMessage(kProjectCorrupted, report.failed) + s.NewLine +
                          "It was not opened: nothing has changed.");
        return report;
    }

    // Then into the state in file order. The title is taken over, not compared: the next
    // settings file carries it. From record 41 on the controls are set as the file goes,
    // each running its handler with the values applied so far: the motor selection must
    // see the custom motor, the gearbox and the air, the propeller mode its scroll range.
    const Table t = ProjectTable(s, unused);
    auto apply = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            if (ok[i]) t[i].read(*lines.record[i]);
    };
    controls.HideMain();
    apply(1, 15);
    controls.SourceVoltageRead();
    apply(16, 19);
    controls.SetCustomMotorName(s.Motors[0].MotName);
    apply(20, 40);
    s.AirD = MotoComp::AirDensityAt(s.Z, s.Tamb);
    if (ok[41]) controls.SelectMotor(scratch.MotorIndex);

    apply(42, 44);
    if (s.PropMode == "library") {
        controls.SetPropScrollBounds(s.PropScrollMin, s.PropScrollMax);
        controls.SelectPropOption(1);
    } else if (s.PropMode == "generic") {
        controls.SetPropScrollBounds(1, 10);
        controls.SelectPropOption(0);
    } else if (s.PropMode == "dummy") {
        controls.SetPropScrollBounds(0, 0);
        controls.SelectPropOption(2);
    }
    if (ok[45] && !controls.SetPropScrollValue(scratch.CalcPropIndex)) ok[45] = false;

    apply(46, 49);
    if (ok[50]) controls.SelectPropLock(scratch.PropLockIndex);
    apply(51, 51);

    report.failed = failedRecords();
    // A project without Flight records (an older one, or one saved with the defaults) flies
    // the default model; whether the Flight window is open is no part of a project.
    const bool flightWindowOpen = s.Flight.WindowOpen;
    s.Flight = FlightInputs{};
    s.Flight.WindowOpen = flightWindowOpen;
    const std::vector<int> keyed = ReadKeyed(ProjectKeys(), lines.keyed, kProjectRecords + 1, s);
    report.failed.insert(report.failed.end(), keyed.begin(), keyed.end());
    if (!report.failed.empty()) Tell(message, FailureMessage(kProjectCorrupted, report.failed));
    controls.ShowMain();
    return report;
}

}  // namespace Persist
