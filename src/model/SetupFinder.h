// The search for power trains that meet a goal: every catalogue motor (or the current
// one) x every filtered library propeller x every cell count of a battery type, each
// heated for the motor-on time, on worker threads that each own a calculation state.
// The state searched from is only read; results do not depend on the thread count. On
// each motor and cell count the propellers run from the lightest load to the heaviest
// and stop past the current and temperature bounds, and, ranked by efficiency or flight
// time, once past the best efficiency (or at any point for the flight time) below what is
// already kept: the list is the one a search of every point would give.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "model/CalcState.h"
#include "model/SetupTable.h"

namespace MotoComp {

enum class FinderGoal { Thrust, OutputPower, PitchSpeed };
enum class FinderRanking { Efficiency, GramsPerWatt, LightestMotor, FlightTime };

struct FinderRequest {
    FinderGoal goal = FinderGoal::Thrust;
    double goalValue = 0;       // gf, W or m/s
    int packPlace = 2;          // PackCombo place of the battery type, 2..7
    int cellMin = 1;
    int cellMax = 15;
    double maxCurrent = 1e9;    // A
    double maxTemp = 1e9;       // degC
    double maxDiameter = 1e9;   // m
    bool currentMotorOnly = false;
    FinderRanking ranking = FinderRanking::Efficiency;
    double capacity = 0;        // mAh, for the flight-time ranking (its Flight usable share flown); 0 = none given
    int threads = 1;
    int keep = 50;
};

struct FoundSetup {
    int motorPlace = 0;  // MotorCombo place
    int cells = 0;
    int propPlace = 0;   // PropFiltered place
    std::string motorName;
    std::string propMaker;
    std::string propName;
    double motorWeight = 0;        // g
    double overallEfficiency = 0;  // shaft power after the gearboxes over Im x Vbat
    double flightMinutes = 0;      // at this current, 0 without a capacity
    ShownPoint point;
};

struct FinderResult {
    std::vector<FoundSetup> best;  // best first
    long evaluated = 0;            // operating points solved (the stop past the bounds included)
    bool cancelled = false;
};

// progress(done, total) is called from the workers (any thread) after each motor x cell
// count; cancel, when set, stops them at the next one. base must hold a started
// configuration (catalogue, filtered library, air, ESC and gearbox inputs).
FinderResult FindSetups(const CalcState& base, const FinderRequest& request,
                        const std::function<void(int done, int total)>& progress = {},
                        const std::atomic<bool>* cancel = nullptr);

// Sets up s for a motor place and a cell count of the battery type at packPlace as the
// flow's motor and source selection leave it: the motor, the voltage, the no-load current,
// the ESC sized above the motor's Imax, the gear ratio and the loop resistance.
void SetUpMotorAndSource(CalcState& s, const MotorRecord& motor, int packPlace, int cells);

}  // namespace MotoComp
