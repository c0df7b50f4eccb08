#include "catalog/AdvanceFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <utility>

#include "catalog/AdvanceCurve.h"
#include "format/Units.h"

namespace PropCurves {

namespace {

constexpr double kRunRpm = 5000.0;

using Table = std::vector<std::vector<std::string>>;

// Records of CSV text: fields split at commas outside quotes, "" inside quotes for a quote,
// records ended by LF or CR LF. Blank lines give no record.
Table ParseCsv(const std::string& text)
{
    Table rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    bool any = false;  // the record has something (a character or a separator)
    auto endRecord = [&]() {
        if (any) {
            row.push_back(field);
            rows.push_back(row);
        }
        row.clear();
        field.clear();
        any = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
            any = true;
        } else if (c == '\n') {
            endRecord();
        } else if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') continue;
            endRecord();
        } else {
            field += c;
            any = true;
        }
    }
    endRecord();
    return rows;
}

std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// A finite number from a field, or false (empty, not a number, infinite, NaN).
bool Number(const std::string& text, double& value)
{
    const std::string t = Trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

// Field access by column name; a column the header lacks, or a short row, reads as empty.
class Columns {
public:
    explicit Columns(const std::vector<std::string>& header)
    {
        for (std::size_t i = 0; i < header.size(); ++i) index_[Trim(header[i])] = i;
    }
    std::string Text(const std::vector<std::string>& row, const std::string& name) const
    {
        const auto it = index_.find(name);
        if (it == index_.end() || it->second >= row.size()) return std::string();
        return Trim(row[it->second]);
    }
    bool Num(const std::vector<std::string>& row, const std::string& name, double& v) const
    {
        return Number(Text(row, name), v);
    }

private:
    std::map<std::string, std::size_t> index_;
};

double Clamp(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

// Gaussian elimination with partial pivoting, the same steps as solve() of the script.
std::vector<double> Solve(std::vector<std::vector<double>> M, std::vector<double> b)
{
    const int n = static_cast<int>(b.size());
    for (int r = 0; r < n; ++r) M[r].push_back(b[r]);
    for (int c = 0; c < n; ++c) {
        int p = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(M[r][c]) > std::fabs(M[p][c])) p = r;
        std::swap(M[c], M[p]);
        for (int r = c + 1; r < n; ++r) {
            const double f = M[r][c] / M[c][c];
            if (f != 0.0)
                for (int k = c; k <= n; ++k) M[r][k] -= f * M[c][k];
        }
    }
    std::vector<double> x(n, 0.0);
    for (int r = n - 1; r >= 0; --r) {
        double s = M[r][n];
        for (int k = r + 1; k < n; ++k) s -= M[r][k] * x[k];
        x[r] = s / M[r][r];
    }
    return x;
}

void ZeroThrustJ(MeasuredProp& p)
{
    const std::vector<CurvePoint>& s = p.sweep;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i - 1].ct > 0 && s[i].ct <= 0) {
            p.hasZeroThrust = true;
            p.zeroThrustJ = s[i - 1].J + (s[i].J - s[i - 1].J) * s[i - 1].ct / (s[i - 1].ct - s[i].ct);
            return;
        }
    }
}

std::vector<double> JzFeatures(double pd, double diameter, double kp)
{
    return {1.0, Clamp(pd, kFamilyPitchRatioMin, kFamilyPitchRatioMax),
            Clamp(kp, kFamilyKpowerMin, kFamilyKpowerMax),
            Clamp(diameter, kFamilyDiameterMin, kFamilyDiameterMax)};
}

std::vector<double> FitJz(const std::vector<const MeasuredProp*>& props)
{
    constexpr int n = 4;
    std::vector<std::vector<double>> A(n, std::vector<double>(n, 0.0));
    std::vector<double> b(n, 0.0);
    for (const MeasuredProp* p : props) {
        if (!p->hasZeroThrust) continue;
        const std::vector<double> f = JzFeatures(p->pitchRatio, p->diameter, p->kpower);
        for (int i = 0; i < n; ++i) {
            b[i] += f[i] * p->zeroThrustJ;
            for (int j = 0; j < n; ++j) A[i][j] += f[i] * f[j];
        }
    }
    return Solve(A, b);
}

double JzOf(const double (&coef)[4], double pd, double diameter, double kp)
{
    const std::vector<double> f = JzFeatures(pd, diameter, kp);
    double s = 0.0;
    for (int i = 0; i < 4; ++i) s += coef[i] * f[i];
    return std::max(s, kFamilyZeroThrustMin);
}

// Node values of the thrust (power = false) or power ratio: base into base[], slope into slope[].
void FitShape(const std::vector<const MeasuredProp*>& props, const double (&jz)[4], bool power,
              double (&base)[kFamilyNodes], double (&slope)[kFamilyNodes])
{
    constexpr int K = kFamilyNodes - 1;
    constexpr int nv = 2 * K;
    std::vector<std::vector<double>> A(nv, std::vector<double>(nv, 0.0));
    std::vector<double> b(nv, 0.0);
    std::vector<std::pair<int, double>> terms;
    for (const MeasuredProp* p : props) {
        const double w = 1.0 / static_cast<double>(p->sweep.size());
        const double d = Clamp(p->pitchRatio, kFamilyPitchRatioMin, kFamilyPitchRatioMax) -
                         kFamilyPitchRatioRef;
        const double jzp = JzOf(jz, p->pitchRatio, p->diameter, p->kpower);
        const double zero = power ? p->cp0 : p->ct0;
        for (const CurvePoint& q : p->sweep) {
            const double x = q.J / jzp;
            const int k = static_cast<int>(x / kFamilyGridStep);
            if (k >= K) continue;
            const double t = x / kFamilyGridStep - k;
            double r = (power ? q.cp : q.ct) / zero;
            terms.clear();
            const std::pair<int, double> nodes[2] = {{k, 1.0 - t}, {k + 1, t}};
            for (const auto& [node, wt] : nodes) {
                if (node == 0) {
                    r -= wt;
                } else {
                    terms.emplace_back(node - 1, wt);
                    terms.emplace_back(K + node - 1, wt * d);
                }
            }
            for (const auto& [i, ci] : terms) {
                b[i] += w * ci * r;
                for (const auto& [j, cj] : terms) A[i][j] += w * ci * cj;
            }
        }
    }
    for (int second = 0; second < 2; ++second) {
        for (int k = 1; k < K; ++k) {
            terms.clear();
            double constant = 0.0;
            const std::pair<int, double> nodes[3] = {{k - 1, 1.0}, {k, -2.0}, {k + 1, 1.0}};
            for (const auto& [node, c] : nodes) {
                if (node == 0)
                    constant += c * (second ? 0.0 : 1.0);
                else
                    terms.emplace_back((second ? K : 0) + node - 1, c);
            }
            for (const auto& [i, ci] : terms) {
                b[i] -= kFamilySmoothing * ci * constant;
                for (const auto& [j, cj] : terms) A[i][j] += kFamilySmoothing * ci * cj;
            }
        }
    }
    const std::vector<double> x = Solve(A, b);
    base[0] = 1.0;
    slope[0] = 0.0;
    for (int k = 1; k <= K; ++k) {
        base[k] = x[k - 1];
        slope[k] = x[K + k - 1];
    }
}

FamilyModel Fit(const std::vector<const MeasuredProp*>& props)
{
    FamilyModel m{};
    const std::vector<double> jz = FitJz(props);
    for (int i = 0; i < 4; ++i) m.jz[i] = jz[i];
    FitShape(props, m.jz, false, m.thrustBase, m.thrustSlope);
    FitShape(props, m.jz, true, m.powerBase, m.powerSlope);
    return m;
}

// The sweep's y at J, linear between its rows; false outside the sweep.
bool Interpolate(const std::vector<CurvePoint>& s, double J, double CurvePoint::*y, double& v)
{
    if (s.empty() || J < s.front().J || J > s.back().J) return false;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (J <= s[i].J) {
            const double t = (J - s[i - 1].J) / (s[i].J - s[i - 1].J);
            v = s[i - 1].*y + (s[i].*y - s[i - 1].*y) * t;
            return true;
        }
    }
    return false;
}

double Quantile(const std::vector<double>& sorted, double q)
{
    const double h = static_cast<double>(sorted.size() - 1) * q;
    const std::size_t lo = static_cast<std::size_t>(std::floor(h));
    if (lo + 1 >= sorted.size()) return sorted.back();
    return sorted[lo] + (sorted[lo + 1] - sorted[lo]) * (h - static_cast<double>(lo));
}

ErrorFigures Figures(std::vector<double> v)
{
    ErrorFigures f;
    f.n = static_cast<int>(v.size());
    if (v.empty()) return f;
    std::sort(v.begin(), v.end());
    f.median = Quantile(v, 0.5);
    f.p90 = Quantile(v, 0.9);
    return f;
}

}  // namespace

namespace {

// The rows of a CSV text under its header line, each read by `read` into a Row and kept
// when it returns true; the count of rows it refused goes to *dropped.
template <class Row, class Read>
std::vector<Row> ReadRows(const std::string& text, int* dropped, Read read)
{
    std::vector<Row> out;
    int rejected = 0;
    const Table rows = ParseCsv(text);
    if (!rows.empty()) {
        const Columns col(rows[0]);
        for (std::size_t r = 1; r < rows.size(); ++r) {
            Row row;
            if (read(col, rows[r], row))
                out.push_back(row);
            else
                ++rejected;
        }
    }
    if (dropped) *dropped = rejected;
    return out;
}

}  // namespace

std::vector<StaticRow> ReadStaticCsv(const std::string& text, int* dropped)
{
    return ReadRows<StaticRow>(text, dropped, [](const Columns& col, const std::vector<std::string>& row, StaticRow& s) {
        s.maker = col.Text(row, "maker");
        s.model = col.Text(row, "model");
        s.family = col.Text(row, "uiuc_family");
        const bool sized = col.Num(row, "diameter_in", s.diameterIn) && col.Num(row, "pitch_in", s.pitchIn) &&
                           s.diameterIn > 0 && s.pitchIn > 0;
        if (s.maker.empty() || s.model.empty() || s.family.empty() || !sized) return false;
        const bool small = s.diameterIn < kStaticMedianBelowInches;
        const bool coefficients = col.Num(row, small ? "ct_median" : "ct", s.ct0) &&
                                  col.Num(row, small ? "cp_median" : "cp", s.cp0) &&
                                  col.Num(row, small ? "kp_median" : "kp", s.kp);
        return coefficients && s.ct0 > 0 && s.cp0 > 0;
    });
}

std::vector<AdvanceRow> ReadAdvanceCsv(const std::string& text, int* dropped)
{
    return ReadRows<AdvanceRow>(text, dropped, [](const Columns& col, const std::vector<std::string>& row, AdvanceRow& a) {
        a.maker = col.Text(row, "maker");
        a.model = col.Text(row, "model");
        a.family = col.Text(row, "uiuc_family");
        const bool numbers = col.Num(row, "rpm", a.rpm) && col.Num(row, "J", a.J) && col.Num(row, "ct", a.ct) &&
                             col.Num(row, "cp", a.cp);
        return !(a.maker.empty() || a.model.empty() || a.family.empty() || !numbers || a.J < 0);
    });
}

std::vector<MeasuredProp> JoinMeasurements(const std::vector<StaticRow>& statics,
                                           const std::vector<AdvanceRow>& advance)
{
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, const StaticRow*> byKey;
    for (const StaticRow& s : statics) byKey[Key(s.maker, s.model, s.family)] = &s;

    // Runs per propeller, propellers in order of their first row, runs per rpm.
    std::vector<Key> order;
    std::map<Key, std::map<double, std::vector<const AdvanceRow*>>> runs;
    for (const AdvanceRow& a : advance) {
        const Key key(a.maker, a.model, a.family);
        auto it = runs.find(key);
        if (it == runs.end()) {
            order.push_back(key);
            it = runs.emplace(key, std::map<double, std::vector<const AdvanceRow*>>{}).first;
        }
        it->second[a.rpm].push_back(&a);
    }

    std::vector<MeasuredProp> props;
    for (const Key& key : order) {
        const auto s = byKey.find(key);
        if (s == byKey.end()) continue;
        const auto& byRpm = runs[key];
        // Nearest 5000 rpm; ties: more rows, then the lower rpm (the map is in rpm order).
        auto best = byRpm.begin();
        for (auto it = byRpm.begin(); it != byRpm.end(); ++it) {
            const double da = std::fabs(it->first - kRunRpm);
            const double db = std::fabs(best->first - kRunRpm);
            if (da < db || (da == db && it->second.size() > best->second.size())) best = it;
        }
        std::vector<const AdvanceRow*> rows = best->second;
        std::stable_sort(rows.begin(), rows.end(),
                         [](const AdvanceRow* a, const AdvanceRow* b) { return a->J < b->J; });
        MeasuredProp p;
        std::tie(p.maker, p.model, p.family) = key;
        p.rpm = best->first;
        for (std::size_t i = 0; i < rows.size();) {
            std::size_t k = i;
            while (k + 1 < rows.size() && rows[k + 1]->J == rows[i]->J) ++k;
            double ct = 0.0;
            double cp = 0.0;
            for (std::size_t j = i; j <= k; ++j) {
                ct += rows[j]->ct;
                cp += rows[j]->cp;
            }
            const double n = static_cast<double>(k - i + 1);
            p.sweep.push_back({rows[i]->J, ct / n, cp / n});
            i = k + 1;
        }
        if (p.sweep.size() < 2) continue;
        const StaticRow& st = *s->second;
        p.pitchRatio = st.pitchIn / st.diameterIn;
        p.diameter = st.diameterIn * Units::kMetresPerInch;
        p.kpower = st.kp;
        p.ct0 = st.ct0;
        p.cp0 = st.cp0;
        ZeroThrustJ(p);
        props.push_back(std::move(p));
    }
    return props;
}

FamilyModel FitFamily(const std::vector<MeasuredProp>& props)
{
    std::vector<const MeasuredProp*> all;
    for (const MeasuredProp& p : props) all.push_back(&p);
    return Fit(all);
}

LeaveOneOut LeaveOneOutErrors(const std::vector<MeasuredProp>& props)
{
    std::vector<double> thrust[3];
    std::vector<double> power[3];
    std::vector<const MeasuredProp*> others;
    for (const MeasuredProp& p : props) {
        if (!p.hasZeroThrust) continue;
        others.clear();
        for (const MeasuredProp& o : props)
            if (o.maker != p.maker || o.model != p.model) others.push_back(&o);
        const FamilyModel model = Fit(others);
        const AdvanceCurve curve =
            AdvanceCurve::Family(p.pitchRatio, p.diameter, p.kpower, model);
        for (int f = 0; f < 3; ++f) {
            const double J = LeaveOneOut::kFractions[f] * p.zeroThrustJ;
            double ct = 0;
            double cp = 0;
            if (!Interpolate(p.sweep, J, &CurvePoint::ct, ct) ||
                !Interpolate(p.sweep, J, &CurvePoint::cp, cp))
                continue;
            thrust[f].push_back(std::fabs(p.ct0 * curve.ThrustRatio(J) / ct - 1.0));
            power[f].push_back(std::fabs(p.cp0 * curve.PowerRatio(J) / cp - 1.0));
        }
    }
    LeaveOneOut out;
    for (int f = 0; f < 3; ++f) {
        out.thrust[f] = Figures(thrust[f]);
        out.power[f] = Figures(power[f]);
    }
    return out;
}

}  // namespace PropCurves
