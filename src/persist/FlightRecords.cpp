#include "persist/FlightRecords.h"

#include "model/CalcState.h"

namespace Persist {

namespace {

// One number of the Flight inputs within the bounds its entry allows.
KeyedRecord FlightNumber(const char* key, double FlightInputs::*field, double lo, double hi)
{
    return {key, [field](const CalcState& s) -> std::optional<std::string> { return EncodeNumber(s.Flight.*field); },
            [field, lo, hi](const std::string& value, CalcState& s) {
                double v = 0;
                if (!DecodeNumber(value, v) || !(v >= lo && v <= hi))
                    return false;
                s.Flight.*field = v;
                return true;
            }};
}

std::vector<KeyedRecord> InputKeys()
{
    return {
        FlightNumber("Flight.CapacityMah", &FlightInputs::CapacityMah, 50, 100000),
        FlightNumber("Flight.CRating", &FlightInputs::CRating, 1, 200),
        FlightNumber("Flight.UsablePct", &FlightInputs::UsablePct, 10, 100),
        FlightNumber("Flight.WeightG", &FlightInputs::WeightG, 10, 100000),
        FlightNumber("Flight.CruisePct", &FlightInputs::CruisePct, 10, 100),
    };
}

}  // namespace

const std::vector<KeyedRecord>& FlightKeys()
{
    static const std::vector<KeyedRecord> keys = InputKeys();
    return keys;
}

const std::vector<KeyedRecord>& FlightSettingsKeys()
{
    static const std::vector<KeyedRecord> keys = [] {
        std::vector<KeyedRecord> k = InputKeys();
        k.push_back({"Flight.WindowOpen",
                     [](const CalcState& s) -> std::optional<std::string> { return EncodeInteger(s.Flight.WindowOpen); },
                     [](const std::string& value, CalcState& s) {
                         long v = 0;
                         if (!DecodeInteger(value, 0, 1, v))
                             return false;
                         s.Flight.WindowOpen = v != 0;
                         return true;
                     }});
        return k;
    }();
    return keys;
}

std::string FlightSettingsFileName() { return "Flight.ini"; }

WriteResult WriteFlightSettings(const CalcState& s)
{
    return ReplaceFile(FlightSettingsFileName(), ComposeKeyed(FlightSettingsKeys(), s));
}

void ReadFlightSettings(CalcState& s) { ReadKeyedAfter(FlightSettingsFileName(), 0, FlightSettingsKeys(), s); }

void ReadKeyedAfter(const std::string& path, int numbered, const std::vector<KeyedRecord>& keys, CalcState& s)
{
    RecordReader in(path);
    if (!in.IsOpen())
        return;
    std::vector<std::string> lines;
    int n = 0;
    while (auto line = in.Next()) {
        if (++n > numbered)
            lines.push_back(*line);
    }
    ReadKeyed(keys, lines, numbered + 1, s);
}

}  // namespace Persist
