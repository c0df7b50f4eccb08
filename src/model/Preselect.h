// Propeller preselection after every change of motor or source: the optimum generic
// propeller, the ten generic propellers sized around it, and the scan of the filtered
// library for the useful range and the most efficient propeller, on the state given; the
// flow (Recalc.h) applies the scroll limits these leave in PropScrollMin/PropScrollMax.
#pragma once

#include "model/CalcState.h"

namespace MotoComp {

// Diameter factors of GenericProps(1..10) around the optimum (index 4), ~1.2^(1/4) apart.
extern const double kGenericDiamFactor[11];

// Sizes OptProp to load the motor at 1.05 x I_etamaxHot.
void OptimumProp(CalcState& s);

// OptimumProp, then the ten generic propellers and GenericBest.
void GenericPreselected(CalcState& s);

// Scans PropFiltered: PropScrollMin/Max, N100WScrollMin/Max, LibraryBest.
void LibraryPreselected(CalcState& s);

}  // namespace MotoComp
