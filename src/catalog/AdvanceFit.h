// The fit behind PropCurveTable.cpp, in C++: reading the two UIUC data files
// (data/propellers/), joining the advance sweeps to their static points, fitting the family
// model and its leave-one-out validation. It is the twin of tools/fit_advance_curves.py, step
// for step, so that a test can recompute the compiled table's family model and the README's
// leave-one-out figures from the data in the repository. The program itself does not run it.
#pragma once

#include <string>
#include <vector>

#include "catalog/PropCurveTable.h"

namespace PropCurves {

// One row of propeller-static-measurements.csv: the static point of one propeller.
struct StaticRow {
    std::string maker, model, family;  // family: the uiuc_family code
    double diameterIn = 0;
    double pitchIn = 0;
    double ct0 = 0;  // ct and cp, or ct_median and cp_median below kStaticMedianBelowInches
    double cp0 = 0;
    double kp = 0;   // kp, or kp_median below that size
};

// One row of propeller-advance-measurements.csv.
struct AdvanceRow {
    std::string maker, model, family;
    double rpm = 0;
    double J = 0;
    double ct = 0;
    double cp = 0;
};

// CSV text with a header line (quoted fields, CR LF or LF). A row is dropped, and counted in
// *dropped, when a field it needs is missing or empty, or a number is not a finite number, or
// (advance) J < 0, or (static) a size or a static coefficient is not > 0.
std::vector<StaticRow> ReadStaticCsv(const std::string& text, int* dropped = nullptr);
std::vector<AdvanceRow> ReadAdvanceCsv(const std::string& text, int* dropped = nullptr);

// One measured propeller: a sweep joined to its static point on maker, model and family.
struct MeasuredProp {
    std::string maker, model, family;
    double rpm = 0;           // the run taken: nearest 5000 rpm (ties: more rows, lower rpm)
    double pitchRatio = 0;    // pitch / diameter
    double diameter = 0;      // m
    double kpower = 0;
    double ct0 = 0;
    double cp0 = 0;
    std::vector<CurvePoint> sweep;  // J ascending, rows of equal J merged into their mean
    bool hasZeroThrust = false;     // the sweep crosses CT = 0 ...
    double zeroThrustJ = 0;         // ... here (linear between the two rows)
};

// Propellers in order of their first row in the advance file; those without a static row or
// with fewer than two distinct J are left out.
std::vector<MeasuredProp> JoinMeasurements(const std::vector<StaticRow>& statics,
                                           const std::vector<AdvanceRow>& advance);

// The family model fitted on these propellers (see tools/fit_advance_curves.py).
FamilyModel FitFamily(const std::vector<MeasuredProp>& props);

// Relative errors |model / measured - 1| over the propellers compared.
struct ErrorFigures {
    int n = 0;
    double median = 0;
    double p90 = 0;  // linear between order statistics at 0.9 (n - 1)
};
// At J = 0.25, 0.5 and 0.75 of each propeller's measured zero-thrust J, family model fitted
// without that propeller (maker and model), wherever that J lies inside its sweep.
struct LeaveOneOut {
    static constexpr double kFractions[3] = {0.25, 0.5, 0.75};
    ErrorFigures thrust[3];
    ErrorFigures power[3];
};
LeaveOneOut LeaveOneOutErrors(const std::vector<MeasuredProp>& props);

}  // namespace PropCurves
