// The Flight inputs on disk: keyed records after a project's numbered ones, and a small
// settings file of their own beside the main one (which keeps its records unchanged).
#pragma once

#include <string>
#include <vector>

#include "persist/KeyedRecords.h"
#include "persist/RecordFile.h"

namespace Persist {

// The project's Flight records (battery, weight, cruise throttle).
const std::vector<KeyedRecord>& FlightKeys();
// The same plus whether the Flight window was open, for the settings file.
const std::vector<KeyedRecord>& FlightSettingsKeys();

// "Flight.ini", without a folder: it lives in the current directory beside the settings.
std::string FlightSettingsFileName();

// Written whole through a temporary file.
WriteResult WriteFlightSettings(const CalcState& s);
// A missing file or a line that does not fit leaves the inputs as they were.
void ReadFlightSettings(CalcState& s);

// The keyed lines of a file that follow its first `numbered` lines, read into s with keys.
void ReadKeyedAfter(const std::string& path, int numbered, const std::vector<KeyedRecord>& keys, CalcState& s);

}  // namespace Persist
