// The load model's figures through output arguments, as the propeller tables read them.
#pragma once

#include "model/CalcState.h"
#include "model/Model.h"

inline double LoadOf(double kp, double k2, double pitch, double diam, double n, double nbl, double& torque,
                     double& pitchSpeed, double& thrust)
{
    const MotoComp::PropLoadResult r = MotoComp::PropLoad(State, kp, k2, pitch, diam, n, nbl);
    torque = r.torque;
    pitchSpeed = r.pitchSpeed;
    thrust = r.thrust;
    return r.power;
}
