// The reference power train the model's published figures are quoted for: a 100 g,
// 1000 rpm/V motor on a 3-cell 11.1 V source with an 18 A ESC and a 10x6 propeller.
#pragma once

#include "model/Model.h"

inline void SetUpReferenceCase()
{
    ResetState();
    MotoComp::InitState(State);
    CalcState& s = State;
    MotorRecord& m = s.CurMotor;
    m.MotName = "reference";
    m.Kv = 1000;
    m.Rpp = 0.1f;
    m.Io = 0.8f;
    m.Vo = 10;
    m.Io2 = 0;
    m.Vo2 = 0;
    m.We = 100;
    m.Imax = 30;
    m.MotGBratio = 1;
    m.MotGBeff = 1;
    MotoComp::ThermalFromWeight(m);
    s.Vbat = 11.1;
    s.Ribat = 0.001f;
    s.ImaxESC = 18;
    MotoComp::RiESCFromImax(State);  // 0.029778 ohm
    s.Iesc = 0.02;
    s.GBratioTot = 1;
    s.AirD = 1.23409;
    s.Tamb = 20;
    PropRecord& p = s.TmpProp;
    p.Pdiam = 0.254f;
    p.Ppitch = 0.1524f;
    p.Nbl = 2;
    p.Kpower = 1;
    p.K2 = 1;
    MotoComp::IoAtVbat(State);
}

// What Change_Motor_Source does before the sweep.
inline void RunPeakEffTheory()
{
    CalcState& s = State;
    const MotoComp::PeakEff pe =
        MotoComp::PeakEffTheory(State, s.Vbat, static_cast<double>(s.CurMotor.Rpp) + s.RiESC, s.IoV);
    s.I_etamax = pe.I_etamax;
    s.I_Pmax = pe.I_Pmax;
    s.Etamax = pe.etamax;
}
