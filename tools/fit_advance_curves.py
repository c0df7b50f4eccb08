#!/usr/bin/env python3
"""Airspeed curves of the propeller library from the UIUC advance-ratio measurements.

Reads data/propellers/propeller-advance-measurements.csv and
data/propellers/propeller-static-measurements.csv (UIUC Propeller Database, J. B. Brandt,
R. W. Deters, G. K. Ananda, O. D. Dantsker and M. S. Selig, University of Illinois at
Urbana-Champaign) and src/catalog/PropTable.cpp, and writes

  src/catalog/PropCurveTable.cpp  the measured CT(J), CP(J) points of every library propeller
                                  that is a measured one, and the coefficients of the family
                                  model that every other propeller takes;
  README.md                       the leave-one-out table of the family model, between the
                                  markers <!-- airspeed-loo:begin --> and <!-- airspeed-loo:end -->.

Pure Python 3 (standard library only). Usage, from the repository root:

  python3 tools/fit_advance_curves.py           rewrite both files
  python3 tools/fit_advance_curves.py --check   exit 1 when either file is not what the data give

The C++ twin of this fit is src/catalog/AdvanceFit.cpp; tests/catalog/AdvanceCurveTest.cpp
recomputes the fit and the leave-one-out table from the same files and compares them with
the generated table and the README. Change the two together.

Choices (see also "Airspeed data" in README.md):

* Rows. A row needs maker, model, uiuc_family, rpm, J, ct and cp, all numbers finite, J >= 0;
  any other row is dropped. A propeller is (maker, model, uiuc_family); when it has several
  runs (rpm values) the run nearest 5000 rpm is taken (ties: more rows, then the lower rpm),
  the rule the data set itself used, so the present file (one run per propeller) is taken
  whole. Rows of one run are ordered by J; rows with the same J are merged into their mean
  (the file repeats the last row of some sweeps, and two sweeps have two readings at one J).
* Static point. J = 0 is the propeller's static measurement from the static file (same maker,
  model and uiuc_family): its ct and cp, or ct_median and cp_median below 5 in of diameter, the
  values the library's Kpower and K2 come from. The advance sweeps start at J = 0.07 to 0.7, so
  this is a measurement rather than an extrapolation. Ratios are CT(J)/CT0 and CP(J)/CP0.
* Zero-thrust J of a measured sweep: where ct first changes from > 0 to <= 0, linear between
  the two rows; sweeps that end with positive thrust have none.
* Family model. x = J / Jz, with Jz = c0 + c1*(P/D) + c2*Kpower + c3*D (D in m) fitted by least
  squares to the measured zero-thrust J; the ratio is piecewise linear in x on a grid of step
  0.1 from 0 to 1.4, each node value linear in P/D: r_k + (P/D - 0.65)*s_k, with r_0 = 1 and
  s_0 = 0 so that J = 0 gives exactly 1. Least squares over every row (each propeller weighted
  by 1 / its number of rows) plus a second-difference smoothing term. When the model is
  evaluated the thrust nodes are made non-increasing (running minimum), the power nodes from
  x = 0.5 on likewise (sparse rows beyond zero thrust would let it rise again), and power is
  clamped at 0. Neither changes the leave-one-out figures.
  P/D, D and Kpower are clamped to the measured range. Leave-one-out (below) picked this:
  median thrust error at half the zero-thrust J 8.7 %, against 13.4 % with x = J / (P/D) and
  one shape for all pitches, 10.8 % with x = J / (P/D) and the shape linear in P/D, 10.9 %
  with Jz from P/D alone.
* Leave-one-out. For each propeller with a measured zero-thrust J (the sweep crosses CT = 0),
  refit Jz and both shapes without it (without every row of the same maker and model), and
  compare CT0 * ThrustRatio(J) and CP0 * PowerRatio(J) with the sweep, linearly interpolated,
  at J = 0.25, 0.5 and 0.75 of its zero-thrust J, wherever that J lies inside the sweep.
  Relative error |model / measured - 1|; median and 90th percentile (linear between order
  statistics, position 0.9 * (n - 1)).
"""

import csv
import io
import math
import os
import re
import sys
import textwrap

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, 'data', 'propellers')
ADVANCE_CSV = os.path.join(DATA, 'propeller-advance-measurements.csv')
STATIC_CSV = os.path.join(DATA, 'propeller-static-measurements.csv')
PROP_TABLE = os.path.join(ROOT, 'src', 'catalog', 'PropTable.cpp')
OUT_CPP = os.path.join(ROOT, 'src', 'catalog', 'PropCurveTable.cpp')
README = os.path.join(ROOT, 'README.md')

# Settings of the fit; src/catalog/PropCurveTable.h holds the same numbers and the generated
# file checks them with static_assert.
GRID_STEP = 0.1
NODES = 15                  # x = 0, 0.1, ..., 1.4
PD_REF = 0.65
SMOOTHING = 0.5
PD_RANGE = (0.25, 1.3)
DIAM_RANGE = (0.05, 0.5)    # m
KP_RANGE = (0.45, 1.54)     # the library's Kpower range
JZ_MIN = 0.05
POWER_FALLS_FROM = 5        # node (x = 0.5) from which the power ratio never rises again
MEDIAN_BELOW_IN = 5.0       # static medians below this diameter (as the library)
RUN_RPM = 5000.0
METRES_PER_INCH = 0.0254
FRACTIONS = (0.25, 0.5, 0.75)

README_BEGIN = '<!-- airspeed-loo:begin -->'
README_END = '<!-- airspeed-loo:end -->'


def clamp(v, lo_hi):
    return min(max(v, lo_hi[0]), lo_hi[1])


def number(text):
    """A finite float from a field, or None (empty, not a number, inf, nan)."""
    if text is None:
        return None
    text = text.strip()
    if not text:
        return None
    try:
        v = float(text)
    except ValueError:
        return None
    return v if math.isfinite(v) else None


# ---------------------------------------------------------------- reading

def read_static(path):
    rows, rejected = {}, 0
    with open(path, newline='', encoding='utf-8') as f:
        for r in csv.DictReader(f):
            key = tuple((r.get(k) or '').strip() for k in ('maker', 'model', 'uiuc_family'))
            d, p = number(r.get('diameter_in')), number(r.get('pitch_in'))
            if not all(key) or d is None or p is None or d <= 0 or p <= 0:
                rejected += 1
                continue
            small = d < MEDIAN_BELOW_IN
            ct0 = number(r.get('ct_median' if small else 'ct'))
            cp0 = number(r.get('cp_median' if small else 'cp'))
            kp = number(r.get('kp_median' if small else 'kp'))
            if ct0 is None or cp0 is None or kp is None or ct0 <= 0 or cp0 <= 0:
                rejected += 1
                continue
            rows[key] = dict(d_in=d, p_in=p, ct0=ct0, cp0=cp0, kp=kp,
                             kp_col=number(r.get('kp')), kp_med=number(r.get('kp_median')))
    return rows, rejected


def read_advance(path):
    runs, rejected = {}, 0
    with open(path, newline='', encoding='utf-8') as f:
        for r in csv.DictReader(f):
            key = tuple((r.get(k) or '').strip() for k in ('maker', 'model', 'uiuc_family'))
            vals = [number(r.get(k)) for k in ('rpm', 'J', 'ct', 'cp')]
            if not all(key) or any(v is None for v in vals) or vals[1] < 0:
                rejected += 1
                continue
            rpm, J, ct, cp = vals
            runs.setdefault(key, {}).setdefault(rpm, []).append((J, ct, cp))
    return runs, rejected


def pick_run(by_rpm):
    """The run nearest RUN_RPM (ties: more rows, then lower rpm), ordered by J, equal J merged."""
    rpm = min(by_rpm, key=lambda s: (abs(s - RUN_RPM), -len(by_rpm[s]), s))
    rows = sorted(by_rpm[rpm], key=lambda t: t[0])
    J, ct, cp = [], [], []
    i = 0
    while i < len(rows):
        k = i
        while k + 1 < len(rows) and rows[k + 1][0] == rows[i][0]:
            k += 1
        n = k - i + 1
        sct = scp = 0.0
        for t in rows[i:k + 1]:
            sct += t[1]
            scp += t[2]
        J.append(rows[i][0])
        ct.append(sct / n)
        cp.append(scp / n)
        i = k + 1
    return rpm, J, ct, cp


def zero_thrust_j(J, ct):
    for i in range(1, len(J)):
        if ct[i - 1] > 0 and ct[i] <= 0:
            return J[i - 1] + (J[i] - J[i - 1]) * ct[i - 1] / (ct[i - 1] - ct[i])
    return None


def measured_props(static, runs):
    props = []
    for key, by_rpm in runs.items():
        s = static.get(key)
        if s is None:
            continue
        rpm, J, ct, cp = pick_run(by_rpm)
        if len(J) < 2:
            continue
        d_m = s['d_in'] * METRES_PER_INCH
        props.append(dict(
            key=key, rpm=rpm, pd=s['p_in'] / s['d_in'], diam=d_m, kp=s['kp'],
            ct0=s['ct0'], cp0=s['cp0'], J=J, ct=ct, cp=cp, zero_j=zero_thrust_j(J, ct)))
    return props


# ---------------------------------------------------------------- the fit

def solve(A, b):
    """Gaussian elimination with partial pivoting (the C++ twin does the same steps)."""
    n = len(b)
    M = [A[i][:] + [b[i]] for i in range(n)]
    for c in range(n):
        p = c
        for r in range(c + 1, n):
            if abs(M[r][c]) > abs(M[p][c]):
                p = r
        M[c], M[p] = M[p], M[c]
        for r in range(c + 1, n):
            f = M[r][c] / M[c][c]
            if f != 0.0:
                for k in range(c, n + 1):
                    M[r][k] -= f * M[c][k]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        s = M[r][n]
        for k in range(r + 1, n):
            s -= M[r][k] * x[k]
        x[r] = s / M[r][r]
    return x


def jz_features(pd, diam, kp):
    return [1.0, clamp(pd, PD_RANGE), clamp(kp, KP_RANGE), clamp(diam, DIAM_RANGE)]


def fit_jz(props):
    n = 4
    A = [[0.0] * n for _ in range(n)]
    b = [0.0] * n
    for p in props:
        if p['zero_j'] is None:
            continue
        f = jz_features(p['pd'], p['diam'], p['kp'])
        for i in range(n):
            b[i] += f[i] * p['zero_j']
            for j in range(n):
                A[i][j] += f[i] * f[j]
    return solve(A, b)


def jz_of(coef, pd, diam, kp):
    f = jz_features(pd, diam, kp)
    return max(sum(c * v for c, v in zip(coef, f)), JZ_MIN)


def fit_shape(props, coef, which):
    """Node values (base, slope) of the thrust ('ct') or power ('cp') ratio."""
    K = NODES - 1
    nv = 2 * K
    A = [[0.0] * nv for _ in range(nv)]
    b = [0.0] * nv
    for p in props:
        w = 1.0 / len(p['J'])
        d = clamp(p['pd'], PD_RANGE) - PD_REF
        jz = jz_of(coef, p['pd'], p['diam'], p['kp'])
        zero = p[which + '0']
        for J, y in zip(p['J'], p[which]):
            x = J / jz
            k = int(x / GRID_STEP)
            if k >= K:
                continue
            t = x / GRID_STEP - k
            r = y / zero
            terms = []
            for node, wt in ((k, 1.0 - t), (k + 1, t)):
                if node == 0:
                    r -= wt          # r_0 = 1, s_0 = 0
                else:
                    terms.append((node - 1, wt))
                    terms.append((K + node - 1, wt * d))
            for i, ci in terms:
                b[i] += w * ci * r
                for j, cj in terms:
                    A[i][j] += w * ci * cj
    for second in (False, True):
        for k in range(1, K):
            terms, const = [], 0.0
            for node, c in ((k - 1, 1.0), (k, -2.0), (k + 1, 1.0)):
                if node == 0:
                    const += c * (0.0 if second else 1.0)
                else:
                    terms.append(((K if second else 0) + node - 1, c))
            for i, ci in terms:
                b[i] -= SMOOTHING * ci * const
                for j, cj in terms:
                    A[i][j] += SMOOTHING * ci * cj
    x = solve(A, b)
    return [1.0] + x[:K], [0.0] + x[K:]


def fit_family(props):
    coef = fit_jz(props)
    tb, ts = fit_shape(props, coef, 'ct')
    pb, ps = fit_shape(props, coef, 'cp')
    return dict(jz=coef, thrust_base=tb, thrust_slope=ts, power_base=pb, power_slope=ps)


class Family:
    """The family curve of one propeller: what src/catalog/AdvanceCurve.cpp evaluates."""

    def __init__(self, model, pd, diam, kp):
        d = clamp(pd, PD_RANGE) - PD_REF
        self.jz = jz_of(model['jz'], pd, diam, kp)
        self.thrust = [b + d * s for b, s in zip(model['thrust_base'], model['thrust_slope'])]
        for k in range(1, NODES):
            self.thrust[k] = min(self.thrust[k], self.thrust[k - 1])
        self.power = [b + d * s for b, s in zip(model['power_base'], model['power_slope'])]
        for k in range(POWER_FALLS_FROM, NODES):
            self.power[k] = min(self.power[k], self.power[k - 1])

    @staticmethod
    def _nodes(v, x):
        if not x > 0.0:
            return v[0]
        u = x / GRID_STEP
        k = int(u) if u < NODES - 1 else NODES - 1
        if k >= NODES - 1:
            return v[NODES - 1]
        t = u - k
        return v[k] + (v[k + 1] - v[k]) * t

    def thrust_ratio(self, J):
        return self._nodes(self.thrust, J / self.jz)

    def power_ratio(self, J):
        return max(self._nodes(self.power, J / self.jz), 0.0)


# ---------------------------------------------------------------- leave-one-out

def interpolate(J, y, at):
    if at < J[0] or at > J[-1]:
        return None
    for i in range(1, len(J)):
        if at <= J[i]:
            t = (at - J[i - 1]) / (J[i] - J[i - 1])
            return y[i - 1] + (y[i] - y[i - 1]) * t
    return None


def quantile(sorted_values, q):
    h = (len(sorted_values) - 1) * q
    lo = int(math.floor(h))
    if lo + 1 >= len(sorted_values):
        return sorted_values[-1]
    return sorted_values[lo] + (sorted_values[lo + 1] - sorted_values[lo]) * (h - lo)


def leave_one_out(props):
    errors = {(q, f): [] for q in ('thrust', 'power') for f in FRACTIONS}
    for p in props:
        if p['zero_j'] is None:
            continue
        others = [o for o in props if o['key'][:2] != p['key'][:2]]
        fam = Family(fit_family(others), p['pd'], p['diam'], p['kp'])
        for f in FRACTIONS:
            J = f * p['zero_j']
            ct = interpolate(p['J'], p['ct'], J)
            cp = interpolate(p['J'], p['cp'], J)
            if ct is None or cp is None:
                continue
            errors[('thrust', f)].append(abs(p['ct0'] * fam.thrust_ratio(J) / ct - 1.0))
            errors[('power', f)].append(abs(p['cp0'] * fam.power_ratio(J) / cp - 1.0))
    table = {}
    for k, v in errors.items():
        v.sort()
        table[k] = dict(n=len(v), median=quantile(v, 0.5), p90=quantile(v, 0.9))
    return table


# ---------------------------------------------------------------- the library

ROW = re.compile(r'^\s*\{"([^"]*)",\s*"([^"]*)",\s*"[^"]*",\s*"[^"]*",\s*(\d+),\s*(In|M),'
                 r'\s*([0-9.]+),\s*([0-9.]+),(?:\s*[0-9.]+,){4}\s*([0-9.]+),\s*([0-9.]+)\},'
                 r'\s*//\s*(\d+)\s*(.*)$')


def library_rows(path):
    rows = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            m = ROW.match(line)
            if m:
                maker, name, nbl, unit, d, p, kpower, k2, index, comment = m.groups()
                rows.append(dict(maker=maker, name=name, index=int(index),
                                 kpower=float(kpower), comment=comment.strip()))
    if len(rows) != 270 or [r['index'] for r in rows] != list(range(1, 271)):
        sys.exit('PropTable.cpp: expected rows 1..270, found %d' % len(rows))
    return rows


def measured_model(comment):
    """'measured 3x3 DD (median), clamped' -> '3x3 DD'; None when the row is not measured."""
    if not comment.startswith('measured '):
        return None
    model = comment[len('measured '):]
    model = re.sub(r',\s*clamped$', '', model)
    model = re.sub(r'\s*\(median\)$', '', model)
    return model.strip()


def library_curves(rows, props):
    """(library row, measured propeller) for every measured row whose propeller has a sweep."""
    by_model = {}
    for p in props:
        by_model.setdefault(p['key'][:2], []).append(p)
    out, without = [], []
    for r in rows:
        model = measured_model(r['comment'])
        if model is None:
            continue
        cands = by_model.get((r['maker'], model), [])
        if not cands:
            without.append('%d %s %s' % (r['index'], r['maker'], r['name']))
            continue
        # Two runs of one model (APC 9x4 FF, vol 1 and 2): the one whose Kpower the row took.
        best = min(cands, key=lambda p: abs(clamp(p['kp'], KP_RANGE) - r['kpower']))
        out.append((r, best))
    return out, without


# ---------------------------------------------------------------- output

def c_string(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


def fmt(v):
    return repr(float(v))


def generate_cpp(curves, model, n_props, rejected):
    lines = []
    w = lines.append
    w('// GENERATED by tools/fit_advance_curves.py from data/propellers/ -- do not edit by hand;')
    w('// change the data or the script and run `python3 tools/fit_advance_curves.py`.')
    w('//')
    w('// Data: UIUC Propeller Database, J. B. Brandt, R. W. Deters, G. K. Ananda, O. D. Dantsker')
    w('// and M. S. Selig, University of Illinois at Urbana-Champaign,')
    w('// https://m-selig.ae.illinois.edu/props/propDB.html: the advance-ratio sweeps of')
    w('// propeller-advance-measurements.csv and the static points of')
    w('// propeller-static-measurements.csv (see data/propellers/README.md).')
    w('//')
    w('// %d measured propellers with a sweep and a static point (rows dropped as empty, not' % n_props)
    w('// finite or J < 0: %d advance, %d static). kMeasuredCurves: the %d library rows that are' %
      (rejected[0], rejected[1], len(curves)))
    w('// measured propellers with a sweep, with their static point (J = 0) and their sweep')
    w('// (J ascending, equal J merged into their mean). kFamily: the family model fitted on all')
    w('// %d; its leave-one-out figures are in README.md ("Airspeed data").' % n_props)
    w('#include "catalog/PropCurveTable.h"')
    w('')
    w('namespace PropCurves {')
    w('')
    w('static_assert(kFamilyNodes == %d, "node count of tools/fit_advance_curves.py");' % NODES)
    w('static_assert(kFamilyGridStep == %s, "grid step of tools/fit_advance_curves.py");' % fmt(GRID_STEP))
    w('static_assert(kFamilyPitchRatioRef == %s, "P/D reference of the script");' % fmt(PD_REF))
    w('static_assert(kFamilySmoothing == %s, "smoothing of the script");' % fmt(SMOOTHING))
    w('static_assert(kFamilyPitchRatioMin == %s && kFamilyPitchRatioMax == %s, "P/D range");' %
      (fmt(PD_RANGE[0]), fmt(PD_RANGE[1])))
    w('static_assert(kFamilyDiameterMin == %s && kFamilyDiameterMax == %s, "diameter range");' %
      (fmt(DIAM_RANGE[0]), fmt(DIAM_RANGE[1])))
    w('static_assert(kFamilyKpowerMin == %s && kFamilyKpowerMax == %s, "Kpower range");' %
      (fmt(KP_RANGE[0]), fmt(KP_RANGE[1])))
    w('static_assert(kFamilyZeroThrustMin == %s, "smallest Jz");' % fmt(JZ_MIN))
    w('static_assert(kFamilyPowerFallsFrom == %d, "power falls from this node on");' %
      POWER_FALLS_FROM)
    w('static_assert(kStaticMedianBelowInches == %s, "static medians below this size");' %
      fmt(MEDIAN_BELOW_IN))
    w('')
    w('const FamilyModel kFamily = {')
    w('    // Jz = c0 + c1 * P/D + c2 * Kpower + c3 * D (m)')
    w('    {%s},' % ', '.join(fmt(c) for c in model['jz']))
    for name in ('thrust_base', 'thrust_slope', 'power_base', 'power_slope'):
        w('    // %s' % name.replace('_', ' '))
        w('    {%s},' % ', '.join(fmt(c) for c in model[name]))
    w('};')
    w('')
    w('const CurvePoint kCurvePoints[] = {')
    first = []
    count = 0
    for r, p in curves:
        first.append(count)
        w('    // %d %s %s: %s %s (%s), %s rpm' % (r['index'], r['maker'], r['name'], p['key'][0],
                                               p['key'][1], p['key'][2], fmt(p['rpm'])))
        for J, ct, cp in zip(p['J'], p['ct'], p['cp']):
            w('    {%s, %s, %s},' % (fmt(J), fmt(ct), fmt(cp)))
            count += 1
    w('};')
    w('const int kCurvePointCount = %d;' % count)
    w('')
    w('const MeasuredCurve kMeasuredCurves[] = {')
    w('    // library row, maker, name, data model, uiuc family, rpm, CT0, CP0, first point, points')
    for (r, p), f in zip(curves, first):
        w('    {%d, %s, %s, %s, %s, %s, %s, %s, %d, %d},' % (
            r['index'], c_string(r['maker']), c_string(r['name']), c_string(p['key'][1]),
            c_string(p['key'][2]), fmt(p['rpm']), fmt(p['ct0']), fmt(p['cp0']), f, len(p['J'])))
    w('};')
    w('const int kMeasuredCurveCount = %d;' % len(curves))
    w('')
    w('}  // namespace PropCurves')
    return '\n'.join(lines) + '\n'


def percent(v):
    return '%.1f %%' % (100.0 * v)


def readme_block(table, model, n_props, n_zero, n_curves):
    heads = ' | '.join('J = %g Jzt' % f for f in FRACTIONS)
    c = model['jz']
    text = ('Fitted on the %d measured propellers: Jz = %.3f + %.3f P/D + %.3f Kpower + %.3f D '
            '(D in m). Leave-one-out over the %d whose sweep reaches zero thrust (Jzt: its '
            'measured zero-thrust J); %d library propellers carry their own measured curve.'
            % (n_props, c[0], c[1], c[2], c[3], n_zero, n_curves))
    out = [README_BEGIN] + textwrap.wrap(text, 92, break_on_hyphens=False) + [
           '',
           '| leave-one-out error | %s |' % heads,
           '|---|' + '---|' * len(FRACTIONS)]
    for q, label in (('thrust', 'thrust CT'), ('power', 'power CP')):
        for stat, name in (('median', 'median'), ('p90', '90th percentile')):
            out.append('| %s, %s | %s |' % (label, name, ' | '.join(
                percent(table[(q, f)][stat]) for f in FRACTIONS)))
    out.append('| propellers compared | %s |' % ' | '.join(
        str(table[('thrust', f)]['n']) for f in FRACTIONS))
    out.append(README_END)
    return '\n'.join(out)


def main():
    check = '--check' in sys.argv[1:]
    static, rej_static = read_static(STATIC_CSV)
    runs, rej_advance = read_advance(ADVANCE_CSV)
    props = measured_props(static, runs)
    model = fit_family(props)
    table = leave_one_out(props)
    curves, without = library_curves(library_rows(PROP_TABLE), props)
    n_zero = sum(1 for p in props if p['zero_j'] is not None)

    cpp = generate_cpp(curves, model, len(props), (rej_advance, rej_static))
    with open(README, encoding='utf-8') as f:
        readme = f.read()
    b, e = readme.find(README_BEGIN), readme.find(README_END)
    if b < 0 or e < b:
        sys.exit('README.md: markers %s ... %s not found' % (README_BEGIN, README_END))
    new_readme = readme[:b] + readme_block(table, model, len(props), n_zero, len(curves)) + \
        readme[e + len(README_END):]

    print('%d propellers (%d with a measured zero-thrust J); %d library curves; '
          'rows dropped: %d advance, %d static' % (len(props), n_zero, len(curves), rej_advance,
                                                    rej_static))
    print('measured library rows without a sweep: ' + '; '.join(without))
    print('Jz = %.4f + %.4f P/D + %.4f Kpower + %.4f D' % tuple(model['jz']))
    for k in sorted(table):
        print('%-6s %.2f  n=%3d  median %5.1f %%  p90 %5.1f %%' % (
            k[0], k[1], table[k]['n'], 100 * table[k]['median'], 100 * table[k]['p90']))

    old_cpp = open(OUT_CPP, encoding='utf-8').read() if os.path.exists(OUT_CPP) else ''
    if check:
        stale = [n for n, old, new in (('src/catalog/PropCurveTable.cpp', old_cpp, cpp),
                                        ('README.md', readme, new_readme)) if old != new]
        if stale:
            print('stale: ' + ', '.join(stale))
            return 1
        print('up to date')
        return 0
    with io.open(OUT_CPP, 'w', encoding='utf-8', newline='\n') as f:
        f.write(cpp)
    with io.open(README, 'w', encoding='utf-8', newline='\n') as f:
        f.write(new_readme)
    return 0


if __name__ == '__main__':
    sys.exit(main())
