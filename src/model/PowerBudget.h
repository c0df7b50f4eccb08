// Where the power goes at an operating point: from the source's no-load voltage down to
// the propeller shaft. Computed from the operating point the solver left in the state.
#pragma once

#include "model/CalcState.h"

namespace MotoComp {

struct PowerBudget {
    double drawn = 0;        // W, source no-load voltage x (motor + ESC own current)
    double sourceLoss = 0;   // W, in the source's internal resistance
    double escLoss = 0;      // W, ESC resistance, switching drop and own current
    double copperLoss = 0;   // W, motor winding at the copper temperature
    double noLoadLoss = 0;   // W, iron and friction (no-load current x EMF)
    double gearboxLoss = 0;  // W, built-in and external gearboxes
    double shaft = 0;        // W, at the propeller
    double thrustPerWatt = 0;  // gf per W drawn
    double imaxShare = 0;      // motor current over Imax, fraction
};

// Budget of the operating point in s (Im, Tmot or Tamb, Thrust) after t minutes
// (0 = cold).
PowerBudget BudgetOfOperatingPoint(const CalcState& s, double t);

}  // namespace MotoComp
