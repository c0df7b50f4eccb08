#include "catalog/AdvanceCurve.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "catalog/PropTable.h"
#include "format/Units.h"

namespace PropCurves {

namespace {

constexpr int kLastNode = kFamilyNodes - 1;

// v clamped into [lo, hi]; a value that is not a finite number becomes fallback.
double Clamp(double v, double lo, double hi, double fallback)
{
    if (!std::isfinite(v)) return fallback;
    return std::min(std::max(v, lo), hi);
}

// The piecewise-linear function through nodes at x = 0, step, 2 step, ...; held at the last
// node beyond it. The same steps as Family._nodes of tools/fit_advance_curves.py.
double NodeValue(const double (&v)[kFamilyNodes], double x)
{
    if (!(x > 0.0)) return v[0];
    const double u = x / kFamilyGridStep;
    if (!(u < kLastNode)) return v[kLastNode];
    const int k = static_cast<int>(u);
    const double t = u - k;
    return v[k] + (v[k + 1] - v[k]) * t;
}

// Linear interpolation of the ratio y/zero between sweep points i and i + 1; exact at J_i.
double Between(const CurvePoint* p, int i, double J, double CurvePoint::*y, double zero)
{
    const double a = p[i].*y / zero;
    const double b = p[i + 1].*y / zero;
    const double t = (J - p[i].J) / (p[i + 1].J - p[i].J);
    return a + (b - a) * t;
}

bool ValidSweep(const CurvePoint* points, int count, double ct0, double cp0)
{
    if (points == nullptr || count < 2) return false;
    if (!std::isfinite(ct0) || !std::isfinite(cp0) || ct0 <= 0 || cp0 <= 0) return false;
    double previous = 0;
    for (int i = 0; i < count; ++i) {
        const CurvePoint& p = points[i];
        if (!std::isfinite(p.J) || !std::isfinite(p.ct) || !std::isfinite(p.cp)) return false;
        if (!(p.J > previous)) return false;
        previous = p.J;
    }
    return true;
}

}  // namespace

AdvanceCurve::AdvanceCurve() : AdvanceCurve(Family(0.6, 0.254, 1.0)) {}

AdvanceCurve AdvanceCurve::Family(double pitchRatio, double diameter, double kpower,
                                  const FamilyModel& model)
{
    AdvanceCurve c{Blank{}};
    c.pitchSpeedJ_ = std::isfinite(pitchRatio) ? pitchRatio : 0.0;
    const double pd = Clamp(pitchRatio, kFamilyPitchRatioMin, kFamilyPitchRatioMax,
                            kFamilyPitchRatioRef);
    const double d = Clamp(diameter, kFamilyDiameterMin, kFamilyDiameterMax, 0.254);
    const double kp = Clamp(kpower, kFamilyKpowerMin, kFamilyKpowerMax, 1.0);
    const double jz = 0.0 + model.jz[0] * 1.0 + model.jz[1] * pd + model.jz[2] * kp +
                      model.jz[3] * d;
    c.jz_ = std::isfinite(jz) ? std::max(jz, kFamilyZeroThrustMin) : 1.0;
    const double dev = pd - kFamilyPitchRatioRef;
    for (int k = 0; k < kFamilyNodes; ++k) {
        c.thrustNodes_[k] = model.thrustBase[k] + dev * model.thrustSlope[k];
        c.powerNodes_[k] = model.powerBase[k] + dev * model.powerSlope[k];
        if (!std::isfinite(c.thrustNodes_[k])) c.thrustNodes_[k] = 0;
        if (!std::isfinite(c.powerNodes_[k])) c.powerNodes_[k] = 0;
    }
    c.thrustNodes_[0] = 1.0;
    c.powerNodes_[0] = 1.0;
    // Thrust never rises with airspeed in the family model: each node is capped by the one
    // before (this touches only pitch ratios near 1 and above, at low J).
    for (int k = 1; k < kFamilyNodes; ++k)
        c.thrustNodes_[k] = std::min(c.thrustNodes_[k], c.thrustNodes_[k - 1]);
    // Nor does power rise again once it falls (beyond zero thrust the rows are too few to
    // hold the fit down).
    for (int k = kFamilyPowerFallsFrom; k < kFamilyNodes; ++k)
        c.powerNodes_[k] = std::min(c.powerNodes_[k], c.powerNodes_[k - 1]);
    c.FindZeroThrust();
    return c;
}

AdvanceCurve AdvanceCurve::FromSweep(const CurvePoint* points, int count, double ct0,
                                     double cp0, double pitchRatio, double diameter,
                                     double kpower, const FamilyModel& model)
{
    AdvanceCurve c = Family(pitchRatio, diameter, kpower, model);
    if (!ValidSweep(points, count, ct0, cp0)) return c;
    c.sweep_ = points;
    c.count_ = count;
    c.ct0_ = ct0;
    c.cp0_ = cp0;
    const CurvePoint& first = points[0];
    const CurvePoint& last = points[count - 1];
    c.headThrust_ = first.ct / ct0 - c.FamilyThrust(first.J);
    c.headPower_ = first.cp / cp0 - c.FamilyPower(first.J);
    c.tailThrust_ = last.ct / ct0 - c.FamilyThrust(last.J);
    c.tailPower_ = last.cp / cp0 - c.FamilyPower(last.J);
    c.FindZeroThrust();
    return c;
}

double AdvanceCurve::FamilyThrust(double J) const { return NodeValue(thrustNodes_, J / jz_); }

double AdvanceCurve::FamilyPower(double J) const { return NodeValue(powerNodes_, J / jz_); }

double AdvanceCurve::RawThrust(double J) const
{
    if (sweep_ == nullptr) return FamilyThrust(J);
    const CurvePoint* p = sweep_;
    if (J < p[0].J) return FamilyThrust(J) + headThrust_ * (J / p[0].J);
    if (J == p[count_ - 1].J) return p[count_ - 1].ct / ct0_;
    if (J > p[count_ - 1].J) return tailThrust_ + FamilyThrust(J);
    const CurvePoint* after = std::upper_bound(
        p, p + count_, J, [](double v, const CurvePoint& q) { return v < q.J; });
    return Between(p, static_cast<int>(after - p) - 1, J, &CurvePoint::ct, ct0_);
}

double AdvanceCurve::RawPower(double J) const
{
    if (sweep_ == nullptr) return FamilyPower(J);
    const CurvePoint* p = sweep_;
    if (J < p[0].J) return FamilyPower(J) + headPower_ * (J / p[0].J);
    if (J == p[count_ - 1].J) return p[count_ - 1].cp / cp0_;
    if (J > p[count_ - 1].J) return tailPower_ + FamilyPower(J);
    const CurvePoint* after = std::upper_bound(
        p, p + count_, J, [](double v, const CurvePoint& q) { return v < q.J; });
    return Between(p, static_cast<int>(after - p) - 1, J, &CurvePoint::cp, cp0_);
}

double AdvanceCurve::ThrustRatio(double J) const
{
    if (!(J > 0.0)) return 1.0;
    const double r = RawThrust(J);
    return std::isfinite(r) ? r : 0.0;
}

double AdvanceCurve::PowerRatio(double J) const
{
    if (!(J > 0.0)) return 1.0;
    const double r = RawPower(J);
    return std::isfinite(r) ? std::max(r, 0.0) : 0.0;
}

void AdvanceCurve::FindZeroThrust()
{
    // ThrustRatio is linear between consecutive break points: J = 0, the family nodes and
    // the sweep's points. Walk them in order up to the end of the model's range; the first
    // step from > 0 to <= 0 holds the zero.
    const double familyEnd = kLastNode * kFamilyGridStep * jz_;
    const double end = sweep_ ? std::max(sweep_[count_ - 1].J, familyEnd) : familyEnd;
    double lastJ = 0.0;
    double lastValue = 1.0;
    auto crosses = [&](double J) {
        if (!(J > lastJ)) return false;
        const double value = ThrustRatio(J);
        if (lastValue > 0 && value <= 0) {
            zeroThrustJ_ = lastJ + (J - lastJ) * lastValue / (lastValue - value);
            return true;
        }
        lastJ = J;
        lastValue = value;
        return false;
    };
    int k = 1;
    int i = 0;
    for (;;) {
        const double node = k <= kLastNode ? k * kFamilyGridStep * jz_ : INFINITY;
        const double point = (sweep_ != nullptr && i < count_) ? sweep_[i].J : INFINITY;
        const double next = std::min(node, point);
        if (!(next <= end)) break;
        if (crosses(next)) return;
        if (node <= point) ++k;
        if (point <= node) ++i;
    }
    if (crosses(end)) return;
    zeroThrustJ_ = end;
}

int MeasuredCurveIndex(const PropRecord& prop)
{
    for (int c = 0; c < kMeasuredCurveCount; ++c) {
        const MeasuredCurve& m = kMeasuredCurves[c];
        if (prop.Maker != m.maker || prop.PropName != m.name) continue;
        if (m.libraryRow < 1 || m.libraryRow > PropList::kPropTableRows) return -1;
        const PropList::PropRow& row = PropList::kPropTable[m.libraryRow - 1];
        const double toMetres = row.unit == PropList::SizeUnit::Inch ? Units::kMetresPerInch : 1.0;
        const bool same = prop.Nbl == row.nbl &&
                          prop.Pdiam == static_cast<float>(row.diam * toMetres) &&
                          prop.Ppitch == static_cast<float>(row.pitch * toMetres) &&
                          std::strcmp(row.maker, m.maker) == 0 &&
                          std::strcmp(row.name, m.name) == 0;
        return same ? c : -1;
    }
    return -1;
}

AdvanceCurve CurveFor(const PropRecord& prop)
{
    const double d = std::fabs(static_cast<double>(prop.Pdiam));
    const double pitchRatio = d > 0 ? static_cast<double>(prop.Ppitch) / d : 0.0;
    const double kpower = prop.Kpower;
    const int c = MeasuredCurveIndex(prop);
    if (c < 0) return AdvanceCurve::Family(pitchRatio, d, kpower);
    const MeasuredCurve& m = kMeasuredCurves[c];
    AdvanceCurve curve;
    if (m.first >= 0 && m.count >= 0 && m.first + m.count <= kCurvePointCount) {
        curve = AdvanceCurve::FromSweep(kCurvePoints + m.first, m.count, m.ct0, m.cp0, pitchRatio,
                                        d, kpower);
    } else {
        curve = AdvanceCurve::Family(pitchRatio, d, kpower);
    }
    if (curve.IsMeasured()) curve.measured_ = &m;
    return curve;
}

}  // namespace PropCurves
