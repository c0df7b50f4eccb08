// The first screen a new user sees: the default motor on its own test voltage ("Auto"
// source) with the most efficient library propeller ("Auto" change mode). The catalogue
// and the library must make that a point worth trusting.
#include <gtest/gtest.h>

#include "model/Recalc.h"
#include "catalog/PropList.h"
#include "catalog/VelmoraCat.h"
#include "model/CalcState.h"
#include "model/Model.h"
#include "model/Preselect.h"

namespace {

class DefaultMotorFirstScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetState();
        State.NewLine = "\n\r";
        // Start-up, in its order, up to the first source-and-motor recalculation.
        MotoComp::LoadMakerStrings(State);
        MotoComp::InitState(State);
        MotoComp::FillPropLib(State);
        State.PropBrandFilter = "All";
        MotoComp::FilterPropList(State);
        MotoComp::FillMotorCatalogue(State);
        State.MotorIndex = State.DefaultMotor;

        // Motor selection with the source in "Auto": the motor's own test voltage.
        State.CurMotor = State.Motors[State.MotorIndex];
        State.Vbat = State.CurMotor.Vo;
        MotoComp::IoAtVbat(State);
        State.TimeMotOn = 0.5f;
        // The ESC is sized as the ESC panel does: the first rating above the motor's Imax.
        State.ImaxESC = 400;
        for (int rating : {8, 12, 18, 25, 30, 40, 60, 70, 80, 100, 200}) {
            if (rating > State.CurMotor.Imax) {
                State.ImaxESC = rating;
                break;
            }
        }
        MotoComp::RiESCFromImax(State);

        // Source-and-motor recalculation with the propeller change mode "Auto".
        State.GBratioTot = State.GBratio * State.CurMotor.MotGBratio;
        const MotoComp::PeakEff peak =
            MotoComp::PeakEffTheory(State, State.Vbat, State.CurMotor.Rpp + State.RiESC, State.IoV);
        State.I_etamax = peak.I_etamax;
        State.I_Pmax = peak.I_Pmax;
        State.Etamax = peak.etamax;
        MotoComp::EfficiencySweep(State, nullptr);
        MotoComp::GenericPreselected(State);
        MotoComp::LibraryPreselected(State);
        State.CurProp = State.PropFiltered[State.LibraryBest];

        // The propeller level: the point after the motor-on time.
        State.TmpProp = State.CurProp;
        hot_ = MotoComp::SolveOperatingPoint(State, State.TimeMotOn);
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
