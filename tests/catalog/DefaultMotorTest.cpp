// The first screen a new user sees: the default motor on its own test voltage ("Auto"
// source) with the most efficient library propeller ("Auto" change mode). The catalogue
// and the library must make that a point worth trusting.
#include <gtest/gtest.h>

#include <cmath>

#include "model/Recalc.h"

namespace {

class DefaultMotorFirstScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program's start: the default motor, source "Auto", propeller kind "library"
        // with the change mode "Auto", all as the core flow runs it for the window.
        ResetState();
        MotoComp::StartState(State);
        MotoComp::HeadlessControls controls(State);
        MotoComp::RunConfiguration(State, controls);
        // The efficiency of the point shown, after the motor-on time.
        hot_.efficiency = State.Peff;
        hot_.finite = std::isfinite(State.Im) && std::isfinite(State.Peff);
    }

    MotoComp::Solution hot_;
};

TEST_F(DefaultMotorFirstScreen, OperatingPointIsSensible)
{
    SCOPED_TRACE(State.CurMotor.MotName + " with " + State.CurProp.Maker + " " + State.CurProp.PropName);
    ASSERT_GE(State.LibraryBest, 1);
    EXPECT_TRUE(hot_.finite);
    // Inside the useful current range, and within the motor's rating.
    EXPECT_GT(State.Im, 2 * State.IoV);
    EXPECT_LT(State.Im, State.I_goodMax);
    EXPECT_LT(State.Im, State.CurMotor.Imax);
    // Efficiency at its peak: the rating label would show green (99 % and more).
    EXPECT_GE(100 * hot_.efficiency / State.EtamaxHot, 99.0);
    // Far from the temperature warning after half a minute.
    EXPECT_LT(State.Tmot, State.TmotMax);
    EXPECT_GT(State.Tmot, State.Tamb);
    // The scan found a range of useful propellers around the best one.
    EXPECT_LT(State.PropScrollMin, State.LibraryBest);
    EXPECT_GT(State.PropScrollMax, State.LibraryBest);
}

}  // namespace
