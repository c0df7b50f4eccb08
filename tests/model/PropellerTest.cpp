/*
 * Checks the propeller model against the shared global State: the start-up values, the air density
 * law, the load of a propeller (power, torque, pitch speed and thrust), the pitch cap on thrust, a
 * bladeless propeller, the speed at which a propeller absorbs 100 W, and record copying. The
 * fixture resets and re-initialises State before each test, so every test starts from the start-up
 * values. The records test needs no state and uses no fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/Model.h"
#include "support/LoadOf.h"

using namespace MotoComp;

namespace {

class PropellerModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset before init, so that a value left by an earlier test cannot carry into this one.
        ResetState();
        InitState(State);
    }
};

TEST_F(PropellerModel, StartUpValues)
{
    const CalcState& s = State;
    EXPECT_NEAR(s.AirD, 1.23409, 5e-6);  // 1.3245 * 273 / 293
    // The ESC rule would give 0.02978 for 18 A; it only takes over at motor selection.
    EXPECT_FLOAT_EQ(s.RiESC, 0.01f);
    EXPECT_EQ(s.ImaxESC, 18);
    EXPECT_DOUBLE_EQ(s.GBratioTot, 1);
    EXPECT_EQ(s.N100WScrollMin, 0);
    EXPECT_EQ(s.N100WScrollMax, 0);
    EXPECT_EQ(s.PropMode, "library");
    EXPECT_EQ(s.LowerGraph, "PowerIO");
    EXPECT_DOUBLE_EQ(s.DovP, 1.6667);
    EXPECT_FLOAT_EQ(s.CurMotor.MotGBeff, 1.0f);
    EXPECT_EQ(s.OptProp.PropName, "optimum");
    EXPECT_EQ(s.OptProp.Maker, "generic");
    // Generic propellers #1 to #10 are checked only by sample, at both ends of each naming band.
    const struct { int i; const char* name; } names[] = {
        {1, "under load #1"},        {3, "under load #3"},
        {4, "close etamax point #4"}, {5, "close etamax point #5"},
        {6, "etamax overpassed #6"},  {10, "etamax overpassed #10"},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.i);
        EXPECT_EQ(s.GenericProps[n.i].PropName, n.name);
        EXPECT_EQ(s.GenericProps[n.i].Nbl, 2);
        EXPECT_FLOAT_EQ(s.GenericProps[n.i].Pexp, 3.0f);
        EXPECT_FLOAT_EQ(s.GenericProps[n.i].Kpower, 1.0f);
    }
    // These hold references into the state's label strings, so they are compared in place without
    // copying.
    const struct { const std::string& label; const char* value; } units[] = {
        {s.PdimUnit, "inch"}, {s.MdimUnit, "mm"},  {s.SpeedUnit, "m/s"}, {s.ThrustUnit, "gf"},
        {s.WeUnit, "g"},      {s.TorcUnit, "mN.m"}, {s.TempUnit, "C"},   {s.ZUnit, "m"},
    };
    for (const auto& u : units)
        EXPECT_EQ(u.label, u.value);
}

TEST_F(PropellerModel, AirDensity)
{
    // Values published with the air model (273, not 273.15, in the temperature term).
    const struct { double z, t, rho, tol; } rows[] = {
        {0, 20, 1.23409, 5e-6},
        {0, 15, 1.2555, 5e-5},
        {1000, 15, 1.105, 5e-4},
        {-200, -50, 1.6635, 5e-4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.z << " m, " << r.t << " C");
        EXPECT_NEAR(AirDensityAt(r.z, r.t), r.rho, r.tol);
    }
}

TEST_F(PropellerModel, LoadOfTenBySix)
{
    // 10x6 two-blade propeller at 8000 rpm; figures quoted with the load model.
    const double sea = 1.23409;
    // At 1000 m the density is scaled by 10^(-1000/18000), about 0.880: power and thrust in the
    // last row are both 0.880 of the sea-level figures (138.65 of 157.57, 1048.3 of 1191.4).
    const double high = 1.23409 * std::pow(10.0, -1000.0 / 18000.0);
    const struct {
        const char* name;
        double pdiam, ppitch, airD, power, torque, pitchSpeed, thrust;
    } rows[] = {
        {"10x6", 0.254, 0.1524, sea, 157.57, 188.08, 20.32, 1191.4},
        // Pitch over diameter 0.8: power follows the full pitch, thrust is capped at 0.6 D.
        {"10x8", 0.254, 0.2032, sea, 210.09, 250.78, 27.093, 1191.4},
        {"negative diameter", -0.254, 0.1524, sea, 157.57, 188.08, 20.32, 1191.4},
        {"1000 m", 0.254, 0.1524, high, 138.65, 165.50, 20.32, 1048.3},
    };
    // Pitch speed is pitch times revolutions per second: 0.1524 x 8000 / 60 = 20.32 m/s, and
    // 27.093 for the 0.2032 m pitch. The 10x8 torque is 8/6 of the 10x6 torque, but its thrust
    // matches the 10x6 because of the cap. The negative-diameter row gives the same figures as the
    // positive one.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        State.AirD = r.airD;
        double torque = 0, pitchSpeed = 0, thrust = 0;
        const double p = LoadOf(1, 1, r.ppitch, r.pdiam, 8000, 2, torque, pitchSpeed, thrust);
        EXPECT_NEAR(p, r.power, 0.01);
        // LoadOf returns everything through its result and its out-parameters, and must leave
        // Pprop in the state untouched.
        EXPECT_EQ(State.Pprop, 0) << "the load model keeps nothing in the state";
        EXPECT_NEAR(torque, r.torque, 0.01);
        EXPECT_NEAR(pitchSpeed, r.pitchSpeed, 0.001);
        EXPECT_NEAR(thrust, r.thrust, 0.1);
    }
}

TEST_F(PropellerModel, ThrustPitchLimitIsStrict)
{
    // At exactly 0.6 D the limit does not apply, and applying it would give the same thrust.
    State.AirD = 1.23409;
    double torque, ps, thrustAt, thrustAbove;
    // The first call is at exactly 0.6 D and the second at 0.9 D. Equal thrust shows the cap holds
    // the second call at the 0.6 D figure.
    LoadOf(1, 1, 0.6 * 0.254, 0.254, 8000, 2, torque, ps, thrustAt);
    LoadOf(1, 1, 0.6 * 0.254 * 1.5, 0.254, 8000, 2, torque, ps, thrustAbove);
    EXPECT_NEAR(thrustAt, thrustAbove, 1e-9 * thrustAt);
    double below;
    LoadOf(1, 1, 0.5 * 0.254, 0.254, 8000, 2, torque, ps, below);
    EXPECT_LT(below, thrustAt);
}

TEST_F(PropellerModel, NoLoadPropellerAbsorbsNothing)
{
    // Torque and thrust start at 1, so the zeros expected below must be written by LoadOf itself.
    double torque = 1, ps = 0, thrust = 1;
    const double p = LoadOf(0, 1, 0.0001, 0.0001, 5000, 0, torque, ps, thrust);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(torque, 0);
    EXPECT_EQ(thrust, 0);
}

TEST_F(PropellerModel, N100W)
{
    PropRecord tenBySix;
    tenBySix.Pdiam = 0.254f;
    tenBySix.Ppitch = 0.1524f;
    tenBySix.Nbl = 2;
    tenBySix.Kpower = 1;
    PropRecord smallest;  // the lightest library propeller, fields as singles
    smallest.Pdiam = 0.0762f;
    smallest.Ppitch = 0.0508f;
    smallest.Nbl = 2;
    smallest.Kpower = 1.176f;
    // These are reference figures: N100W for a 10x6 and for the lightest library propeller.
    EXPECT_NEAR(PropN100W(State, tenBySix), 6874.9, 0.05);
    EXPECT_NEAR(PropN100W(State, smallest), 46774.7, 0.05);

    // A speed defined in reference air: the density in use does not move it.
    State.AirD = 1.1;
    EXPECT_NEAR(PropN100W(State, tenBySix), 6874.9, 0.05);
    // And PropLoad in reference air at that speed gives 100 W.
    State.AirD = kN100WDensity;
    double t, ps, th;
    // Setting the density to kN100WDensity and loading the propeller at its own N100W must give
    // 100 W. This ties PropN100W to LoadOf.
    EXPECT_NEAR(LoadOf(1, 1, 0.1524f, 0.254f, PropN100W(State, tenBySix), 2, t, ps, th), 100.0, 1e-6);
}

TEST(Records, CopiesAreIndependent)
{
    PropRecord lib;
    lib.Maker = "APC";
    lib.PropName = "E 6x4";
    lib.Pdiam = 0.1524f;
    PropRecord cur = lib;
    cur.Pdiam = 0.2f;
    cur.PropName += " cut";
    EXPECT_FLOAT_EQ(lib.Pdiam, 0.1524f);
    EXPECT_EQ(lib.PropName, "E 6x4");
    // The != check relies on the record's equality comparing both the name and the diameter.
    EXPECT_NE(cur, lib);

    MotorRecord current;
    current.MotName = "Orvix 2820/10 Gold";
    current.Kv = 1000;
    MotorRecord custom = current;
    // A copied motor record is equal to its source until one of them is edited.
    EXPECT_EQ(custom, current);
    custom.MotName = "Custom";
    EXPECT_EQ(current.MotName, "Orvix 2820/10 Gold");
}

}  // namespace
