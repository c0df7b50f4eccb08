// How the calculator reads a typed entry: one static row per field (reading rule, sign,
// limits with their messages, unit, rounding) and one function that applies a row. The
// windows show the messages and store the value; nothing here touches a toolkit or the
// calculation state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "format/Units.h"

namespace Entry {

enum class Reading { CommaToPoint, AsTyped };  // AsTyped: a comma ends the number
enum class Sign { Absolute, Signed };
enum class Chain { Then, Else };  // Else: tested only when the limit above was tested and failed
enum class Cmp { Less, Greater, Equal };
// Whole: to the nearest integer, halves up, after the limits; WholeFirst: before them.
enum class Rounding { None, Pattern, Whole, WholeFirst };
enum class LimitsIn { Shown, Internal };  // the unit the bounds are written in

struct Limit {
    Chain chain;
    Cmp cmp;
    double bound;
    const char* line1;  // null: silent
    const char* line2;  // second line, or null
    bool trailingBreak;
    std::optional<double> value;  // substitution, whether or not the message shows
};

struct Row {
    const char* field;  // the entry's object name
    Reading reading;
    Sign sign;
    double divisor;  // applied to the typed number before the limits (percent entries)
    std::vector<Limit> limits;
    Rounding rounding;
    const char* pattern;  // Pattern rounding, and the text some targets store
    std::optional<Units::Quantity> quantity;
    LimitsIn limitsIn;
    bool alwaysWarn;  // shown even with the warnings switched off
};

// The row of an entry field: the main window's by object name, another window's as
// "Window/name" ("Props/Kpower"); a weight field's row depends on its unit. Null when none.
const Row* Find(const std::string& field, const std::string& unitLabel = {});

// The typed number: the reading rule, the sign, the entry cap.
double ReadText(const std::string& text, Reading reading, Sign sign);

struct Outcome {
    bool read = false;  // false: the label names no unit of the row's quantity; store nothing
    double value = 0;   // in internal units, rounded
    std::string text;   // Pattern rounding: the rounded text
    std::vector<std::string> messages;  // in the order shown
};

// The limits applied in table order to v; messages joined with newline.
double ApplyLimits(const std::vector<Limit>& limits, double v, const std::string& newline,
                   std::vector<std::string>& messages);

// A warning's text: its lines joined with newline, one more at the end when it asks.
std::string MessageText(const char* line1, const char* line2, bool trailingBreak, const std::string& newline);

// Reads text under the row. unitLabel picks the unit of the row's quantity; factor
// multiplies the value after the limits, before the rounding (a geared motor's Kv).
Outcome Apply(const Row& row, const std::string& text, const std::string& newline,
              const std::string& unitLabel = {}, double factor = 1);

}  // namespace Entry
