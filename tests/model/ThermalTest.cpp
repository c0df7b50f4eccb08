/*
 * Checks the thermal side of the motor model: thermal constants derived from a motor's weight,
 * winding resistance scaled with copper temperature, the first-order rise of copper temperature
 * under a steady power, and the Celsius-to-Fahrenheit conversion. Each test starts from a reset,
 * initialised global State.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/Model.h"

using namespace MotoComp;

namespace {

class ThermalModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ResetState runs before InitState so that nothing an earlier test set in State carries
        // into the next one.
        ResetState();
        InitState(State);
    }
};

TEST_F(ThermalModel, ParametersFromWeight)
{
    // 0.75 (50/We)^0.75 and 0.3 (We/50)^0.3.
    const struct { float we, kth, cth; } rows[] = {
        {50, 0.75f, 0.3f},
        {100, 0.44595f, 0.36934f},
        {25, 1.26134f, 0.24367f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.we);
        MotorRecord m;
        m.We = r.we;
        ThermalFromWeight(m);
        // The tolerance of 5e-5 covers the rounding of the expected table, which holds five
        // decimals.
        EXPECT_NEAR(m.Kth, r.kth, 5e-5);
        EXPECT_NEAR(m.Cth, r.cth, 5e-5);
    }
}

TEST_F(ThermalModel, WeightlessMotorDoesNotHeatToInfinity)
{
    MotorRecord m;
    m.We = 0;
    ThermalFromWeight(m);
    EXPECT_TRUE(std::isfinite(m.Kth));
    EXPECT_TRUE(std::isfinite(m.Cth));
}

TEST_F(ThermalModel, ResistanceFollowsCopperTemperature)
{
    State.CurMotor.Rpp = 0.1f;
    // The factors fit 1 + 0.004 (t - 20): 70 degC above 20 gives 1.28, and 30 degC below gives
    // 0.88.
    const struct { double t, factor; } rows[] = {{20, 1.0}, {90, 1.28}, {-10, 0.88}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.t);
        EXPECT_NEAR(RppAtTemp(State, r.t), r.factor * State.CurMotor.Rpp, 1e-9);
    }
}

TEST_F(ThermalModel, FirstOrderRise)
{
    State.CurMotor.Kth = 0.75f;
    State.CurMotor.Cth = 0.3f;
    State.Tamb = 20;
    // One time constant: 63 % of the 15 degC equilibrium rise of 20 W.
    EXPECT_NEAR(CopperTemp(State, 20, 0.3), 20 + 15 * (1 - std::exp(-1.0)), 1e-5);
    EXPECT_NEAR(CopperTemp(State, 20, 0.3), 29.48, 0.005);
    // At 30, a hundred times the 0.3 of one time constant, the rise has settled at the full 15
    // degC above the 20 degC ambient.
    EXPECT_NEAR(CopperTemp(State, 20, 30), 35.0, 0.01);
    // 90 degC is 194 degF, and -40 is the one point where both scales agree.
    EXPECT_DOUBLE_EQ(TempCF(90), 194);
    EXPECT_DOUBLE_EQ(TempCF(-40), -40);
}

}  // namespace
