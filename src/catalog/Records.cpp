#include "catalog/Records.h"

#include <cmath>
#include <tuple>

namespace {
auto Fields(const MotorRecord& m)
{
    return std::tie(m.MotName, m.MStyle, m.Kv, m.MotAux, m.Io, m.Vo, m.Io2, m.Vo2, m.Imax,
                    m.Timax, m.Rpp, m.Kth, m.Cth, m.We, m.Diam, m.Leng, m.ShDiam, m.ShLeng,
                    m.MotGBratio, m.MotGBeff);
}
auto Fields(const PropRecord& p)
{
    return std::tie(p.Pweight, p.Maker, p.PropName, p.Category, p.Material, p.Nbl, p.Pdiam,
                    p.Ppitch, p.Chord, p.Blarea, p.Bore, p.Hub, p.N100W, p.Pexp, p.Kpower, p.K2);
}
}  // namespace

bool operator==(const MotorRecord& a, const MotorRecord& b) { return Fields(a) == Fields(b); }
bool operator==(const PropRecord& a, const PropRecord& b) { return Fields(a) == Fields(b); }

namespace MotoComp {

void ThermalFromWeight(MotorRecord& motor)
{
    // Scaled from a 50 g reference motor: heavier motors shed more heat per degree
    // (Kth ~ We^-0.75) and warm more slowly (Cth ~ We^0.3).
    if (!(motor.We > 0)) {
        // No weight, no thermal model: a zero Kth keeps the copper at air temperature.
        motor.Kth = 0;
        motor.Cth = 0;
        return;
    }
    const double we = motor.We;
    motor.Kth = static_cast<float>(0.75 * std::pow(50.0 / we, 0.75));
    motor.Cth = static_cast<float>(0.3 * std::pow(we / 50.0, 0.3));
}

}  // namespace MotoComp
