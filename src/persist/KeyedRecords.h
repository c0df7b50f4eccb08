// The records that follow a file's numbered ones: one "Key=value" line each, the value in
// the encoding of the numbered records (texts quoted, numbers bare). They are read by key:
// a key this release does not know, or a line of another form, is passed over, and a key
// the file lacks leaves its target as it was. A reader that knows only the numbered
// records stops before them, so a file that carries them stays readable by the releases
// that came before.
//
// A feature that keeps more in a project adds one KeyedRecord to ProjectKeys(); nothing
// else changes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct CalcState;

namespace Persist {

struct KeyedRecord {
    std::string key;  // letters, digits, "_" and "."
    // The encoded value, or nothing when the state has nothing to keep under this key
    // (the line is then left out).
    std::function<std::optional<std::string>(const CalcState&)> write;
    // Stores the encoded value into the state; false, with the target untouched, when the
    // value does not fit it.
    std::function<bool(const std::string& value, CalcState&)> read;
};

// The keyed records of a project file, in the order they are written.
const std::vector<KeyedRecord>& ProjectKeys();

// The lines of the keyed records the state has something for, each ended by CR LF.
std::string ComposeKeyed(const std::vector<KeyedRecord>& keys, const CalcState& s);

// "Key=value" split at its first "="; nothing when the line has another form.
std::optional<std::pair<std::string, std::string>> SplitKeyed(const std::string& line);

// Reads lines (lines[k] being line firstLine + k of the file) into s, in file order, so a
// key given twice keeps its last value. Returns the line numbers of known keys whose
// value did not fit.
std::vector<int> ReadKeyed(const std::vector<KeyedRecord>& keys, const std::vector<std::string>& lines,
                           int firstLine, CalcState& s);

}  // namespace Persist
