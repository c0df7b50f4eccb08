#include "persist/KeyedRecords.h"

#include "persist/FlightRecords.h"

#include <cmath>
#include <unordered_map>

#include "format/Formats.h"
#include "model/CalcState.h"
#include "persist/RecordFile.h"

namespace Persist {

namespace {

bool IsKeyChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// One number of the generic propeller shown in generic mode. In that mode its sizes and
// coefficients may have been typed; the scroll position alone would bring back the
// preselected propeller instead. In the other modes the propeller is a library one, which
// the position restores, so nothing is kept and nothing is applied.
KeyedRecord GenericPropSingle(const char* key, float PropRecord::*field, double lo, double hi)
{
    return {key,
            [field](const CalcState& s) -> std::optional<std::string> {
                if (s.PropMode != "generic") return std::nullopt;
                return EncodeSingle(s.CurProp.*field);
            },
            [field, lo, hi](const std::string& value, CalcState& s) {
                float v = 0;
                if (!DecodeSingle(value, v) || !(v >= lo && v <= hi)) return false;
                if (s.PropMode == "generic") s.CurProp.*field = v;
                return true;
            }};
}

KeyedRecord GenericPropBlades()
{
    return {"GenericNbl",
            [](const CalcState& s) -> std::optional<std::string> {
                if (s.PropMode != "generic") return std::nullopt;
                return EncodeInteger(s.CurProp.Nbl);
            },
            [](const std::string& value, CalcState& s) {
                long n = 0;
                if (!DecodeInteger(value, 1, 10, n)) return false;  // what the blades entry allows
                if (s.PropMode == "generic") s.CurProp.Nbl = static_cast<int32_t>(n);
                return true;
            }};
}

}  // namespace

const std::vector<KeyedRecord>& ProjectKeys()
{
    // Sizes in metres; any positive size an entry or the generic sizing gives. The
    // coefficients within the limits of their entries, which the generic sizing keeps to.
    static const double smallest = std::nextafter(0.0f, 1.0f);
    static const std::vector<KeyedRecord> keys = [] {
        std::vector<KeyedRecord> k = {
            GenericPropSingle("GenericPdiam", &PropRecord::Pdiam, smallest, Formats::kEntryCap),
            GenericPropSingle("GenericPpitch", &PropRecord::Ppitch, smallest, Formats::kEntryCap),
            GenericPropBlades(),
            GenericPropSingle("GenericKpower", &PropRecord::Kpower, 0.4f, 1.5f),
            GenericPropSingle("GenericK2", &PropRecord::K2, 0.4f, 1.5f),
        };
        // The Flight inputs only when one differs from its default, so a project that never
        // used them keeps the 51 records alone.
        for (KeyedRecord r : FlightKeys()) {
            r.write = [write = r.write](const CalcState& s) -> std::optional<std::string> {
                const FlightInputs d;
                const FlightInputs& f = s.Flight;
                if (f.CapacityMah == d.CapacityMah && f.CRating == d.CRating && f.UsablePct == d.UsablePct &&
                    f.WeightG == d.WeightG && f.CruisePct == d.CruisePct)
                    return std::nullopt;
                return write(s);
            };
            k.push_back(std::move(r));
        }
        return k;
    }();
    return keys;
}

std::string ComposeKeyed(const std::vector<KeyedRecord>& keys, const CalcState& s)
{
    std::string out;
    for (const KeyedRecord& k : keys) {
        if (const auto value = k.write(s)) out += k.key + "=" + *value + "\r\n";
    }
    return out;
}

std::optional<std::pair<std::string, std::string>> SplitKeyed(const std::string& line)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    for (std::size_t i = 0; i < eq; ++i)
        if (!IsKeyChar(line[i])) return std::nullopt;
    return std::make_pair(line.substr(0, eq), line.substr(eq + 1));
}

std::vector<int> ReadKeyed(const std::vector<KeyedRecord>& keys, const std::vector<std::string>& lines,
                           int firstLine, CalcState& s)
{
    std::unordered_map<std::string, const KeyedRecord*> byKey;
    for (const KeyedRecord& k : keys) byKey[k.key] = &k;
    std::vector<int> failed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto kv = SplitKeyed(lines[i]);
        if (!kv) continue;
        const auto known = byKey.find(kv->first);
        if (known == byKey.end()) continue;
        if (!known->second->read(kv->second, s)) failed.push_back(firstLine + static_cast<int>(i));
    }
    return failed;
}

}  // namespace Persist
