#include "model/Model.h"

namespace MotoComp {

namespace {
void SetGenericFixedFields(PropRecord& p)
{
    p.Pweight = 1.0f;
    p.Maker = "generic";
    p.Category = "fixed";
    p.Material = "n.a.";
    p.Nbl = 2;
    p.Chord = 0;
    p.Bore = 0;
    p.Pexp = 3.0f;
    p.Kpower = 1.0f;
    p.K2 = 1.0f;
}
}  // namespace

void InitState(CalcState& s)
{
    s.PdimUnit = "inch";
    s.MdimUnit = "mm";
    s.SpeedUnit = "m/s";
    s.ThrustUnit = "gf";
    s.WeUnit = "g";
    s.TorcUnit = "mN.m";
    s.TempUnit = "C";
    s.ZUnit = "m";

    s.Iesc = 0.02;
    s.Ribat = 0.001f;
    s.RiESC = 0.01f;  // the ESC rule takes over at the first motor selection
    s.ImaxESC = 18;
    s.DutyFactor = 0.99f;
    s.Vdrop = 0;
    s.RmFactor = 1.0f;
    s.FactorPin = 0.78f;

    s.GBratio = 1;
    s.GBratioTot = 1;
    s.CurMotor.MotGBeff = 1.0f;
    s.GBeff = 1;
    s.Tref = 20;
    s.Tamb = 20;
    s.PackType = 1;
    s.PropLockIndex = 1;
    s.PropMode = "library";

    SetGenericFixedFields(s.OptProp);
    s.OptProp.PropName = "optimum";
    s.DovPPref = 1.6667;
    s.DovP = s.DovPPref;

    for (int i = 1; i <= 10; ++i) {
        PropRecord& p = s.GenericProps[i];
        SetGenericFixedFields(p);
        const std::string n = std::to_string(i);
        if (i <= 3)
            p.PropName = "under load #" + n;
        else if (i <= 5)
            p.PropName = "close etamax point #" + n;
        else
            p.PropName = "etamax overpassed #" + n;
    }

    s.Z = 0;
    s.AirD = AirDensityAt(0, 20);
    s.Background = 0;
    s.MotEdit = 0;
    s.WarningsOff = 0;
    s.LowerGraph = "PowerIO";
}

}  // namespace MotoComp
