#include <gtest/gtest.h>

#include "ReferenceCase.h"
#include "model/PowerBudget.h"

using namespace MotoComp;

namespace {

// Every watt drawn ends somewhere: source, ESC, copper, no-load, gearbox or the shaft;
// and the shaft gets the motor output less the gearboxes.
TEST(PowerBudget, LossesAddUpToPowerDrawn)
{
    const struct { const char* name; double t; double gbEff; float motGbEff; } rows[] = {
        {"cold", 0, 1, 1}, {"one minute", 1, 1, 1}, {"gearboxes", 1, 0.9, 0.95f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SetUpReferenceCase();
        State.GBeff = r.gbEff;
        State.CurMotor.MotGBeff = r.motGbEff;
        SolveOperatingPoint(State, r.t);
        const double pout = State.Pout;
        const PowerBudget b = BudgetOfOperatingPoint(State, r.t);
        EXPECT_NEAR(b.drawn, State.Vbat * (State.Im + State.Iesc), 1e-9);
        EXPECT_NEAR(b.sourceLoss + b.escLoss + b.copperLoss + b.noLoadLoss + b.gearboxLoss + b.shaft,
                    b.drawn, 1e-6 * b.drawn);
        EXPECT_NEAR(b.shaft, pout * r.gbEff * r.motGbEff, 1e-3);
        for (double loss : {b.sourceLoss, b.escLoss, b.copperLoss, b.noLoadLoss, b.gearboxLoss})
            EXPECT_GE(loss, 0);
        EXPECT_NEAR(b.thrustPerWatt, State.Thrust / b.drawn, 1e-12);
        EXPECT_NEAR(b.imaxShare, State.Im / 30, 1e-12);
    }
}

TEST(PowerBudget, HotCopperLosesMore)
{
    SetUpReferenceCase();
    SolveOperatingPoint(State, 0);
    const PowerBudget cold = BudgetOfOperatingPoint(State, 0);
    const double coldIm = State.Im;
    SolveOperatingPoint(State, 1);
    const PowerBudget hot = BudgetOfOperatingPoint(State, 1);
    // Same current would lose 1 + 0.004 x 20.5 K more in the copper; the hot point runs
    // at a lower current, so compare per ampere squared.
    EXPECT_GT(hot.copperLoss / (State.Im * State.Im), cold.copperLoss / (coldIm * coldIm) * 1.05);
}

}  // namespace
