#include "persist/DataFiles.h"

#include <array>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <vector>

#include "format/Formats.h"
#include "format/Units.h"
#include "model/CalcState.h"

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

template <typename Int>
Record IntegerRecord(Int& target, long lo, long hi)
{
    return {[&target] { return EncodeInteger(target); },
            [&target, lo, hi](const std::string& line) {
                long v = 0;
                if (!DecodeInteger(line, lo, hi, v)) return false;
                target = static_cast<Int>(v);
                return true;
            }};
}

// A list place or scroll position: written from the control, read into the state.
template <typename Int>
Record PlaceRecord(const int& written, Int& target, long lo, long hi)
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

// Records 1 to 53, at their numbers (place 0 unused). places must outlive the table.
std::array<Record, kIniRecords + 1> RecordTable(const ControlPlaces& places)
{
    CalcState& s = State;
    MotorRecord& c = s.Motors[0];
    const int16_t i16max = std::numeric_limits<int16_t>::max();
    std::array<Record, kIniRecords + 1> t;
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
    t[15] = VariantRecord(s.Vbat, kPositive);
    t[16] = SingleRecord(s.Ribat, kNonNegative);
    t[17] = SingleRecord(s.RiESC, kNonNegative);
    t[18] = VariantRecord(s.Iesc, kNonNegative);
    t[19] = TextRecord(c.MotName);
    t[20] = TextRecord(c.MStyle);
    // The custom motor's numbers, in their file order.
    t[21] = SingleRecord(c.Cth, kNonNegative);  // 0: a motor without weight has no thermal model
    t[22] = SingleRecord(c.Diam, kNonNegative);
    t[23] = SingleRecord(c.Imax, kPositive);
    t[24] = SingleRecord(c.Io, kPositive);
    t[25] = SingleRecord(c.Io2, kAny);  // extrapolated; below the ESC's own current it turns negative
    t[26] = SingleRecord(c.Kth, kNonNegative);
    t[27] = SingleRecord(c.Kv, kPositive);
    t[28] = SingleRecord(c.Leng, kNonNegative);
    t[29] = SingleRecord(c.MotGBeff, Range{0, 1, true});
    t[30] = SingleRecord(c.MotGBratio, kPositive);
    t[31] = SingleRecord(c.Rpp, kPositive);
    t[32] = SingleRecord(c.ShDiam, kNonNegative);
    t[33] = SingleRecord(c.ShLeng, kNonNegative);
    t[34] = SingleRecord(c.Timax, kNonNegative);
    t[35] = SingleRecord(c.MotAux, kAny);
    t[36] = SingleRecord(c.Vo, kPositive);
    t[37] = SingleRecord(c.Vo2, kNonNegative);
    t[38] = SingleRecord(c.We, kNonNegative);  // the dimensions window lets 0 through
    t[39] = VariantRecord(s.GBratio, Range{1, 100});  // what the ratio entry lets through
    t[40] = SingleRecord(s.CurMotor.MotGBeff, Range{0, 1, true});
    t[41] = PlaceRecord(places.motorPlace, s.MotorIndex, 0, s.MotorCount);
    t[42] = TextRecord(s.PropMode, {"library", "generic", "dummy"});
    t[43] = IntegerRecord(s.PropScrollMin, 0, i16max);
    t[44] = IntegerRecord(s.PropScrollMax, 0, i16max);
    t[45] = PlaceRecord(places.propScrollPos, s.CalcPropIndex, 0, i16max);
    t[46] = IntegerRecord(s.PropOptionBusy, 0, 1);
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
    const auto table = RecordTable(places);
    std::string out;
    for (int i = 1; i <= count; ++i) {
        out += table[i].write();
        out += "\r\n";
    }
    return out;
}

// Reads the next line into record i; tells the message when either fails.
void Tell(const MessageFn& message, const std::string& text)
{
    if (message) message(text);
}

void ReadRecord(RecordReader& in, const Record& record, const MessageFn& message, const char* text)
{
    const auto line = in.Next();
    if (!line || !record.read(*line)) Tell(message, text);
}

bool iniWarningGiven = false;

}  // namespace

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

void InputIni(const MessageFn& message)
{
    const std::string path = SettingsFileName();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;  // first start: the defaults stand

    ControlPlaces unused;
    const auto table = RecordTable(unused);
    RecordReader in(path);
    if (!in.IsOpen()) Tell(message, kIniCorrupted);

    std::string title;
    const auto first = in.Next();
    if (!first || !DecodeText(*first, title)) Tell(message, kIniCorrupted);
    if (title != State.TitleText) Tell(message, kNewRelease);

    for (int i = 2; i <= kIniRecords; ++i) ReadRecord(in, table[i], message, kIniCorrupted);
}

WriteResult WriteProject(const std::string& path, const ControlPlaces& places)
{
    return ReplaceFile(path, Compose(kProjectRecords, places));
}

void InputProject(const std::string& path, ProjectControls& controls, const MessageFn& message)
{
    CalcState& s = State;
    ControlPlaces unused;
    const auto table = RecordTable(unused);
    const char* bad = kProjectCorrupted;

    controls.HideMain();
    RecordReader in(path);
    if (!in.IsOpen()) Tell(message, bad);

    // The title is taken over, not compared: the next settings file carries it.
    for (int i = 1; i <= 18; ++i) ReadRecord(in, table[i], message, bad);
    ReadRecord(in, table[19], message, bad);
    controls.SetCustomMotorName(s.Motors[0].MotName);
    for (int i = 20; i <= 40; ++i) ReadRecord(in, table[i], message, bad);

    // From here on the controls are set as the file goes, each running its handler with
    // the values read so far: the motor selection must see the custom motor and the
    // gearbox, the propeller mode must see its scroll range.
    long place = 0;
    auto line = in.Next();
    if (line && DecodeInteger(*line, 0, s.MotorCount, place))
        controls.SelectMotor(static_cast<int>(place));
    else
        Tell(message, bad);

    for (int i = 42; i <= 44; ++i) ReadRecord(in, table[i], message, bad);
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

    line = in.Next();
    if (!line || !DecodeInteger(*line, std::numeric_limits<int16_t>::min(),
                                std::numeric_limits<int16_t>::max(), place) ||
        !controls.SetPropScrollValue(static_cast<int>(place)))
        Tell(message, bad);

    for (int i = 46; i <= 49; ++i) ReadRecord(in, table[i], message, bad);

    line = in.Next();
    if (line && DecodeInteger(*line, 0, 1, place))
        controls.SelectPropLock(static_cast<int>(place));
    else
        Tell(message, bad);

    ReadRecord(in, table[51], message, bad);
    controls.ShowMain();
}

}  // namespace Persist
