#include "model/SetupFinder.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <thread>

#include "model/Flight.h"
#include "model/Model.h"
#include "model/Recalc.h"

namespace MotoComp {

void SetUpMotorAndSource(CalcState& s, const MotorRecord& motor, int packPlace, int cells)
{
    const BatteryType& b = BatteryOf(packPlace);
    s.CurMotor = motor;
    s.PackType = packPlace;
    s.CellV = b.cellV;
    s.Ncell = static_cast<int16_t>(cells);
    s.Vbat = s.CellV * s.Ncell;
    IoAtVbat(s);
    if (s.TimeMotOn == 0)
        s.TimeMotOn = 0.5f;
    ChangeImaxESC(s);
    s.GBratioTot = s.GBratio * s.CurMotor.MotGBratio;
    s.Rtot = static_cast<double>(s.CurMotor.Rpp) + s.RiESC;
}

namespace {

constexpr double kStopMargin = 1.02;
// Far above the wobble the heating's relaxation leaves in an efficiency or flight time.
constexpr double kScoreNoise = 1e-3;

struct Unit {
    int motorPlace;
    int cells;
};

// Larger is better; the order of the setups' places settles ties so that the list is
// the same whichever worker found what.
double Score(const FoundSetup& f, FinderRanking r)
{
    switch (r) {
    case FinderRanking::Efficiency: return f.overallEfficiency;
    case FinderRanking::GramsPerWatt: return f.point.gPerW;
    case FinderRanking::LightestMotor: return -f.motorWeight;
    case FinderRanking::FlightTime: return f.flightMinutes;
    }
    return 0;
}

struct Better {
    FinderRanking ranking;
    bool operator()(const FoundSetup& a, const FoundSetup& b) const
    {
        const double sa = Score(a, ranking), sb = Score(b, ranking);
        if (sa != sb)
            return sa > sb;
        if (ranking == FinderRanking::LightestMotor && a.overallEfficiency != b.overallEfficiency)
            return a.overallEfficiency > b.overallEfficiency;
        if (a.motorPlace != b.motorPlace)
            return a.motorPlace < b.motorPlace;
        if (a.cells != b.cells)
            return a.cells < b.cells;
        return a.propPlace < b.propPlace;
    }
};

bool MeetsGoal(const FinderRequest& r, const ShownPoint& p)
{
    switch (r.goal) {
    case FinderGoal::Thrust: return p.Thrust >= r.goalValue;
    case FinderGoal::OutputPower: return p.Pout >= r.goalValue;
    case FinderGoal::PitchSpeed: return p.pitchSpeed >= r.goalValue;
    }
    return false;
}

// Keeps the best `keep` of list: a bounded list, trimmed when it doubles.
void Trim(std::vector<FoundSetup>& list, const Better& better, size_t keep)
{
    if (list.size() <= keep)
        return;
    std::nth_element(list.begin(), list.begin() + static_cast<long>(keep), list.end(), better);
    list.resize(keep);
}

}  // namespace

FinderResult FindSetups(const CalcState& base, const FinderRequest& request,
                        const std::function<void(int, int)>& progress, const std::atomic<bool>* cancel)
{
    const BatteryType& b = BatteryOf(request.packPlace);
    const int cellMin = std::max(request.cellMin, b.nmin);
    const int cellMax = std::min(request.cellMax, b.nmax);
    std::vector<Unit> units;
    if (request.currentMotorOnly) {
        for (int n = cellMin; n <= cellMax; ++n) units.push_back({base.MotorIndex, n});
    } else {
        for (int m = 1; m <= base.MotorCount; ++m)
            for (int n = cellMin; n <= cellMax; ++n) units.push_back({m, n});
    }
    const int total = static_cast<int>(units.size());
    const Better better{request.ranking};
    const size_t keep = static_cast<size_t>(std::max(1, request.keep));
    const int threads = std::clamp(request.threads, 1, std::max(1, total));

    // The propellers from the lightest load to the heaviest: a propeller absorbs
    // Nbl Kpower Ppitch Pdiam^4 n^3 times a common factor, so at every speed a later one asks
    // for more torque, and on a motor whose speed falls with its current (heated or not) it
    // draws more current and heats the motor more. Past the first one clearly beyond the
    // current or temperature bound, the rest of the list cannot come back within it.
    std::vector<int> order;
    for (int i = 1; i <= base.PropFilteredCount; ++i)
        if (base.PropFiltered[static_cast<size_t>(i)].Pdiam <= request.maxDiameter)
            order.push_back(i);
    auto load = [&base](int i) {
        const PropRecord& p = base.PropFiltered[static_cast<size_t>(i)];
        const double d = p.Pdiam;
        return p.Nbl * static_cast<double>(p.Kpower) * p.Ppitch * d * d * d * d;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return load(a) < load(b); });

    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<long> evaluated{0};
    std::vector<std::vector<FoundSetup>> found(static_cast<size_t>(threads));

    // The flight time is the Flight figures' one: the usable share of the capacity given.
    FlightInputs battery = base.Flight;
    battery.CapacityMah = request.capacity;

    auto work = [&](int w) {
        // Each worker owns a state; the one searched from is only read.
        auto s = std::make_unique<CalcState>(base);
        std::vector<FoundSetup>& mine = found[static_cast<size_t>(w)];
        long solved = 0;
        // The score a setup must beat to enter this worker's best, once it holds `keep`:
        // never above the score the final list ends with, so stopping below it loses nothing.
        double threshold = -std::numeric_limits<double>::infinity();
        auto updateThreshold = [&] {
            if (mine.size() < keep)
                return;
            threshold = std::numeric_limits<double>::infinity();
            for (const FoundSetup& f : mine) threshold = std::min(threshold, Score(f, request.ranking));
        };
        for (;;) {
            if (cancel && cancel->load(std::memory_order_relaxed))
                break;
            const int u = next.fetch_add(1);
            if (u >= total)
                break;
            const Unit& unit = units[static_cast<size_t>(u)];
            const MotorRecord& motor =
                request.currentMotorOnly ? base.CurMotor : base.Motors[static_cast<size_t>(unit.motorPlace)];
            SetUpMotorAndSource(*s, motor, request.packPlace, unit.cells);
            const double gearEff = s->GBeff * s->CurMotor.MotGBeff;
            double prevIm = -1, prevEff = 0;
            for (int i : order) {
                const PropRecord& p = s->PropFiltered[static_cast<size_t>(i)];
                const ShownPoint pt = SolveShown(*s, p);
                ++solved;
                const double eff = pt.Pin > 0 ? pt.Pout * gearEff / pt.Pin : 0;
                const double drawn = pt.Im + s->Iesc;
                const double flight = request.capacity > 0 ? FlightMinutes(battery, drawn) : 0;
                // The efficiency of a motor on a source is a function of its current alone,
                // rising to one peak and falling after it; the flight time falls with the
                // current. Once falling and below what this worker keeps, the heavier
                // propellers cannot enter the list.
                if (request.ranking == FinderRanking::Efficiency && pt.Im > prevIm &&
                    eff < prevEff - kScoreNoise && eff < threshold - kScoreNoise)
                    break;
                if (request.ranking == FinderRanking::FlightTime && flight < threshold * (1 - kScoreNoise))
                    break;
                prevIm = pt.Im;
                prevEff = eff;
                // The margins stand far above the solver's tolerance, so that a neighbour
                // whose figures differ by a rounding only is never the reason to stop.
                if (pt.Im > kStopMargin * request.maxCurrent ||
                    pt.Tmot - s->Tamb > kStopMargin * (request.maxTemp - s->Tamb))
                    break;
                if (!(pt.Prpm > 0) || pt.Im > request.maxCurrent || pt.Tmot > request.maxTemp ||
                    !MeetsGoal(request, pt))
                    continue;
                FoundSetup f;
                f.motorPlace = unit.motorPlace;
                f.cells = unit.cells;
                f.propPlace = i;
                f.motorWeight = s->CurMotor.We;
                f.overallEfficiency = eff;
                f.flightMinutes = flight;
                f.point = pt;
                mine.push_back(std::move(f));
                if (mine.size() >= 2 * keep)
                    Trim(mine, better, keep);
                if (mine.size() == keep)
                    updateThreshold();
            }
            const int d = done.fetch_add(1) + 1;
            if (progress)
                progress(d, total);
        }
        Trim(mine, better, keep);
        evaluated.fetch_add(solved);
    };

    std::vector<std::thread> pool;
    for (int w = 1; w < threads; ++w) pool.emplace_back(work, w);
    work(0);
    for (std::thread& t : pool) t.join();

    FinderResult result;
    for (auto& list : found)
        for (FoundSetup& f : list) result.best.push_back(std::move(f));
    std::sort(result.best.begin(), result.best.end(), better);
    if (result.best.size() > keep)
        result.best.resize(keep);
    // Names only for what is kept.
    for (FoundSetup& f : result.best) {
        const MotorRecord& m = request.currentMotorOnly ? base.CurMotor : base.Motors[static_cast<size_t>(f.motorPlace)];
        f.motorName = m.MotName;
        const PropRecord& p = base.PropFiltered[static_cast<size_t>(f.propPlace)];
        f.propMaker = p.Maker;
        f.propName = p.PropName;
    }
    result.evaluated = evaluated.load();
    result.cancelled = cancel && cancel->load();
    return result;
}

}  // namespace MotoComp
