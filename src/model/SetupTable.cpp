#include "model/SetupTable.h"

#include "model/Flight.h"

#include "model/Model.h"

namespace MotoComp {

ShownPoint SolveShown(CalcState& s, const PropRecord& p)
{
    s.TmpProp = p;
    // The window solves cold first for its marker; the heated solve starts afresh from the
    // motor's resistance, so only the heated one is needed for the figures.
    const Solution hot = SolveOperatingPoint(s, s.TimeMotOn);
    ShownPoint r;
    r.Im = s.Im;
    r.Pin = s.Im * s.Vbat;
    r.Pout = s.Pout;
    r.efficiency = hot.efficiency;
    r.Prpm = s.Prpm;
    r.Thrust = s.Thrust;
    r.Torque = s.Torque;
    r.Tmot = s.Tmot;
    if (p.Ppitch < 0.0002f) {
        // The no-load propeller absorbs nothing and gives nothing.
        r.efficiency = 0;
        r.Thrust = 0;
        r.Torque = 0;
    }
    r.gPerW = r.Pin > 0 ? r.Thrust / r.Pin : 0;
    r.pitchSpeed = r.Prpm * p.Ppitch / 60;
    return r;
}

void ComputeSetupTable(CalcState& s, std::vector<SetupRow>& rows)
{
    rows.resize(static_cast<size_t>(s.PropFilteredCount) + 10);
    size_t k = 0;
    auto fill = [&](const PropRecord& p, bool generic, int place) {
        SetupRow& r = rows[k++];
        r.generic = generic;
        r.place = place;
        r.maker = generic ? "Generic" : p.Maker;
        r.name = generic ? "#" + std::to_string(place) : p.PropName;
        r.diameter = p.Pdiam;
        r.pitch = p.Ppitch;
        r.blades = p.Nbl;
        r.point = SolveShown(s, p);
        // The limits and flight time of the Flight figures, on the point just solved.
        const LimitReport lim = CheckLimits(s);
        r.withinLimits = lim.worst < 0;
        r.limits.clear();
        r.limitFlags.clear();
        static const char* const kFlag[4] = {"ESC", "motor", "battery", "temp."};
        for (int k = 0; k < 4; ++k) {
            if (!lim.items[k].passed)
                continue;
            r.limits += (r.limits.empty() ? "" : "\n") + lim.items[k].text;
            r.limitFlags += (r.limitFlags.empty() ? "" : ", ") + std::string(kFlag[k]);
        }
        r.flightMinutes = FlightMinutes(s.Flight, r.point.Im + s.Iesc);
    };
    for (int i = 1; i <= s.PropFilteredCount; ++i)
        fill(s.PropFiltered[i], false, i);
    for (int i = 1; i <= 10; ++i)
        fill(s.GenericProps[i], true, i);
}

std::vector<SetupRow> ComputeSetupTable(CalcState& s)
{
    std::vector<SetupRow> rows;
    ComputeSetupTable(s, rows);
    return rows;
}

}  // namespace MotoComp
