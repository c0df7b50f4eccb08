// "Keep as A": a configuration and its results taken from a state after its
// recalculation, compared later with the current one, and kept in a text file of its own
// between runs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/CalcState.h"
#include "model/SetupTable.h"

namespace MotoComp {

struct SetupSnapshot {
    int motorPlace = 0;
    std::string motorName;
    int packType = 0;
    int cells = 0;
    double Vbat = 0;
    double ImaxESC = 0;
    double GBratio = 0;
    std::string propMode;
    int propPlace = 0;
    std::string propMaker;
    std::string propName;
    double propDiameter = 0;  // m
    double propPitch = 0;     // m
    int propBlades = 0;
    double timeMotOn = 0;     // minutes
    ShownPoint point;
    // The heated efficiency curve as the efficiency graph draws it.
    double imaxGraph = 0;
    int sweepFirst = 0;
    int sweepEnd = 0;
    std::array<double, kSweepLast + 1> sweepEta{};
};

// The figures are those of s's current operating point (after DisplayProp).
SetupSnapshot TakeSnapshot(const CalcState& s);

// One "key=value" line per field; numbers written to read back exactly.
std::string SnapshotText(const SetupSnapshot& a);
// Nothing when the text is not a snapshot.
std::optional<SetupSnapshot> SnapshotFromText(const std::string& text);

struct Comparison {
    std::string figure;
    double a = 0;
    double b = 0;
    double percent = 0;  // (b - a) / a, 0 when a is 0
};
// The main figures of A and B side by side, in internal units.
std::vector<Comparison> Compare(const SetupSnapshot& a, const SetupSnapshot& b);

}  // namespace MotoComp
