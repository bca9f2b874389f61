#!/usr/bin/env python3
"""Fits the polynomial coefficients of the fixed-point math library and writes them as
integer constants to src/math/Fixed64Tables.h.

Floating point is used here only, offline. The library itself evaluates the committed
integers with integer arithmetic, so its results are the same on every machine. This
script also re-implements that integer evaluation to check the error bounds and the
pinned raws before it writes anything; run it with --check to verify without writing.

Every polynomial works in Q30 (1.0 = 2^30) and is evaluated by Horner's rule with the
product floored: acc = c[n]; acc = c[k] + ((acc * x) >> 30).
"""

import math
import sys
from pathlib import Path

Q = 1 << 30


# ---------------------------------------------------------------- minimax fitting

def solve(a, b):
    """Gaussian elimination with partial pivoting."""
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(c + 1, n):
            f = m[r][c] / m[c][c]
            for k in range(c, n + 1):
                m[r][k] -= f * m[c][k]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        x[r] = (m[r][n] - sum(m[r][k] * x[k] for k in range(r + 1, n))) / m[r][r]
    return x


def remez(f, basis, lo, hi, weight, points=3000, iters=60):
    """Discrete minimax fit of f by a combination of basis functions on [lo, hi]."""
    grid = [lo + (hi - lo) * (1 - math.cos(math.pi * i / (points - 1))) / 2 for i in range(points)]
    fv = [f(x) for x in grid]
    wv = [weight(x) for x in grid]
    bv = [[b(x) for b in basis] for x in grid]
    n = len(basis)
    ref = [round((points - 1) * (1 - math.cos(math.pi * (2 * i + 1) / (2 * n + 2))) / 2) for i in range(n + 1)]
    best = None
    for _ in range(iters):
        a = [bv[i] + [(-1) ** j / wv[i]] for j, i in enumerate(ref)]
        sol = solve(a, [fv[i] for i in ref])
        c = sol[:n]
        err = [wv[i] * (fv[i] - sum(ci * bi for ci, bi in zip(c, bv[i]))) for i in range(points)]
        emax = max(abs(e) for e in err)
        if best is None or emax < best[1]:
            best = (c, emax)
        # One extremum per run of equal sign, then trim to n + 1 alternating points.
        runs = []
        for i, e in enumerate(err):
            s = e >= 0
            if runs and runs[-1][0] == s:
                if abs(e) > abs(err[runs[-1][1]]):
                    runs[-1][1] = i
            else:
                runs.append([s, i])
        ext = [r[1] for r in runs]
        while len(ext) > n + 1:
            if len(ext) == n + 2:
                ext.pop(0 if abs(err[ext[0]]) < abs(err[ext[-1]]) else -1)
                continue
            k = min(range(len(ext)), key=lambda j: abs(err[ext[j]]))
            if k == 0 or k == len(ext) - 1:
                ext.pop(k)
            else:
                keep = ext[k - 1] if abs(err[ext[k - 1]]) >= abs(err[ext[k + 1]]) else ext[k + 1]
                ext[k - 1:k + 2] = [keep]
        if len(ext) < n + 1 or ext == ref:
            break
        ref = ext
    return best[0]


def power_fit(f, degree, lo, hi, relative, pin0=None):
    """Coefficients c0..cn (real) of a polynomial in (x - lo) over [lo, hi]."""
    w = (lambda x: 1 / abs(f(x))) if relative else (lambda x: 1.0)
    if pin0 is None:
        basis = [lambda x, k=k: (x - lo) ** k for k in range(degree + 1)]
        return remez(f, basis, lo, hi, w)
    basis = [lambda x, k=k: (x - lo) ** k for k in range(1, degree + 1)]
    lo2 = lo + (hi - lo) * 1e-6
    return [pin0] + remez(lambda x: f(x) - pin0, basis, lo2, hi, w)


def quantize(cs):
    return [round(c * Q) for c in cs]


# ---------------------------------------------------------------- integer model

def mulq(a, b):
    return (a * b) >> 30


def horner(cs, x):
    acc = cs[-1]
    for c in reversed(cs[:-1]):
        acc = c + mulq(acc, x)
        assert -(1 << 31) <= acc < (1 << 31), "Q30 accumulator overflow"
    return acc


def seg_eval(table, t, bits):
    """t in [0, 2^30) (or 2^30 exactly for a ninth entry); 2^bits segments."""
    shift = 30 - bits
    return horner(table[t >> shift], t & ((1 << shift) - 1))


def normalize(u):
    """u > 0: (t, e) with u * 2^-32 = (1 + t / 2^30) * 2^e."""
    n = u.bit_length() - 1
    m = u >> (n - 30) if n >= 30 else u << (30 - n)
    return m - Q, n - 32


def fmul(a, b):
    return wrap((a * b) >> 32)


def wrap(v):
    v &= (1 << 64) - 1
    return v - (1 << 64) if v >> 63 else v


def shift_signed(r, s):
    """Shift left by s, or right by -s rounding half up."""
    if s >= 0:
        return wrap(r << s)
    if s < -62:
        return 0
    return (r + (1 << (-s - 1))) >> -s


SQRT2 = 0x16A09E664
SQRT_HALF = 0xB504F334


def sqrt_raw(x, poly):
    if x <= 0:
        return 0
    t, e = normalize(x)
    r = poly(t) << 2
    if e & 1:
        r = fmul(r, SQRT2)
        e -= 1
    return shift_signed(r, e // 2)


def rcp_raw(x, poly):
    if x == 0 or x == -(1 << 63):
        return 0
    t, e = normalize(abs(x))
    r = shift_signed(poly(t) << 2, -e)
    return wrap(-r) if x < 0 else r


def rsqrt_raw(x, poly):
    if x <= 0:
        return 0
    t, e = normalize(x)
    r = poly(t) << 2
    if e & 1:
        r = fmul(r, SQRT_HALF)
        e -= 1
    return shift_signed(r, -(e // 2))


SIN_C = 0x28BE60DC


def sin_raw(x, cs):
    z = ((x * SIN_C) >> 32) & 0xFFFFFFFF
    if (z ^ (z << 1)) & 0x80000000:
        z = (0x80000000 - z) & 0xFFFFFFFF
    if z >= 1 << 31:
        z -= 1 << 32
    return mulq(horner(cs, mulq(z, z)), z) << 2


# ---------------------------------------------------------------- the fits

def segments(f, count, degree, relative, pin_first=None, pin=None):
    tables = []
    for s in range(count):
        lo, hi = s / count, (s + 1) / count
        p0 = pin_first if (s == 0 and pin_first is not None) else None
        cs = power_fit(f, degree, lo, hi, relative, p0)
        tables.append(quantize(cs))
    return tables


def whole(f, degree, relative, pin0=None):
    return quantize(power_fit(f, degree, 0.0, 1.0, relative, pin0))


def sin_fit(degree, end_value):
    """Odd polynomial of sin(pi/2 x) on [0, 1] in powers of x^2, times x."""
    f = lambda x: math.sin(math.pi / 2 * x)
    ks = list(range(1, degree + 1, 2))
    basis = [lambda x, k=k: x ** k for k in ks]
    if end_value is None:
        cs = remez(f, basis, 1e-6, 1.0, lambda x: 1.0)
    else:
        # The coefficients sum to one, so a quarter turn gives exactly one.
        basis2 = [lambda x, k=k: x ** k - x for k in ks[1:]]
        rest = remez(lambda x: f(x) - x, basis2, 1e-6, 1.0 - 1e-6, lambda x: 1.0)
        cs = [1.0 - sum(rest)] + rest
    q = quantize(cs)
    return q


def tune_sin(q, target):
    """Adjust the linear coefficient until a quarter turn evaluates to `target` exactly."""
    for _ in range(64):
        got = mulq(horner(q, Q), Q)
        if got == target:
            return q
        q[0] += target - got
    raise SystemExit("cannot pin the quarter-turn value")


def build():
    t = {}
    sq = lambda x: math.sqrt(1 + x)
    rc = lambda x: 1 / (1 + x)
    rs = lambda x: 1 / math.sqrt(1 + x)
    t["SqrtTable"] = segments(sq, 8, 3, True, pin_first=1.0)
    t["SqrtFastPoly"] = whole(sq, 4, True, pin0=1.0)
    t["SqrtFastestPoly"] = whole(sq, 3, True, pin0=1.0)
    t["RcpTable"] = segments(rc, 8, 4, True, pin_first=1.0)
    t["RcpFastPoly"] = whole(rc, 6, True)
    t["RcpFastestPoly"] = whole(rc, 4, True)
    t["RSqrtTable"] = segments(rs, 16, 3, True, pin_first=1.0)
    t["RSqrtFastPoly"] = whole(rs, 5, True)
    t["RSqrtFastestPoly"] = whole(rs, 3, True)
    t["SinPoly"] = tune_sin(sin_fit(9, None), Q + 1)
    t["SinFastestPoly"] = tune_sin(sin_fit(5, 1.0), Q)
    atan = segments(math.atan, 8, 5, False, pin_first=0.0)
    atan.append([round(math.pi / 4 * Q), 0, 0, 0, 0, 0])
    t["AtanTable"] = atan
    t["Exp2Table"] = segments(lambda x: 2.0 ** x, 8, 4, True, pin_first=1.0)
    t["Log2Table"] = [quantize(power_fit(lambda x: math.log2(1 + x), 4, s / 8, (s + 1) / 8, False,
                                         0.0 if s == 0 else None)) for s in range(8)]
    return t


# ---------------------------------------------------------------- checks

def check(t):
    ok = True

    def report(name, worst, bound):
        nonlocal ok
        flag = "ok" if worst <= bound else "FAIL"
        ok &= worst <= bound
        print(f"{name:14s} {worst:.3e}  (bound {bound:.1e}) {flag}")

    polys = {
        "Sqrt": lambda v: seg_eval(t["SqrtTable"], v, 3),
        "SqrtFast": lambda v: horner(t["SqrtFastPoly"], v),
        "SqrtFastest": lambda v: horner(t["SqrtFastestPoly"], v),
        "Rcp": lambda v: seg_eval(t["RcpTable"], v, 3),
        "RcpFast": lambda v: horner(t["RcpFastPoly"], v),
        "RcpFastest": lambda v: horner(t["RcpFastestPoly"], v),
        "RSqrt": lambda v: seg_eval(t["RSqrtTable"], v, 4),
        "RSqrtFast": lambda v: horner(t["RSqrtFastPoly"], v),
        "RSqrtFastest": lambda v: horner(t["RSqrtFastestPoly"], v),
    }
    bounds = {"Sqrt": 8.3e-8, "SqrtFast": 1.1e-5, "SqrtFastest": 9.6e-5, "Rcp": 2.4e-7,
              "RcpFast": 1.5e-5, "RcpFastest": 3.9e-4, "RSqrt": 4.5e-8, "RSqrtFast": 1.5e-5,
              "RSqrtFastest": 6.7e-4}
    xs = [int((1 + i / 997.0) * 2 ** (32 + e)) + i for e in range(-10, 10) for i in range(997)]
    for name, poly in polys.items():
        fn = {"S": sqrt_raw, "R": rcp_raw}[name[0]] if not name.startswith("RSqrt") else rsqrt_raw
        ref = {"S": math.sqrt, "R": lambda v: 1 / v}[name[0]] if not name.startswith("RSqrt") \
            else (lambda v: 1 / math.sqrt(v))
        worst = 0.0
        for x in xs:
            if name.startswith("Sqrt") and x < 1 << 32:
                continue
            got = fn(x, poly) / 2 ** 32
            want = ref(x / 2 ** 32)
            worst = max(worst, abs(got - want) / want)
        report(name, worst, bounds[name])
    for name, cs, bound in (("Sin", t["SinPoly"], 1.6e-8), ("SinFastest", t["SinFastestPoly"], 1.7e-4)):
        worst = 0.0
        for i in range(-20000, 20001):
            x = int(i / 20000 * math.pi * 2 ** 32)
            worst = max(worst, abs(sin_raw(x, cs) / 2 ** 32 - math.sin(x / 2 ** 32)))
        report(name, worst, bound)
    worst = 0.0
    for i in range(0, (1 << 30) + 1, 1 << 14):
        got = (seg_eval(t["AtanTable"], i, 3) << 2) / 2 ** 32
        worst = max(worst, abs(got - math.atan(i / Q)))
    report("atan poly", worst, 5e-9)
    worst = 0.0
    for i in range(0, 1 << 30, 1 << 14):
        worst = max(worst, abs(seg_eval(t["Exp2Table"], i, 3) / Q - 2 ** (i / Q)) / 2 ** (i / Q))
        worst = max(worst, abs(seg_eval(t["Log2Table"], i, 3) / Q - math.log2(1 + i / Q)))
    report("exp2/log2 poly", worst, 2e-8)
    pins = [("SqrtFastest(4) == 2", sqrt_raw(4 << 32, polys["SqrtFastest"]) == 2 << 32),
            ("Sin(PiHalf) raw", sin_raw(0x1921FB544, t["SinPoly"]) == 0x100000004),
            ("SinFastest(PiHalf) raw", sin_raw(0x1921FB544, t["SinFastestPoly"]) == 0x100000000)]
    for text, good in pins:
        print(f"{text:24s} {'ok' if good else 'FAIL'}")
        ok &= good
    return ok


def emit(t):
    out = ["#pragma once",
           "// Generated by tools/fixmath/fit_coefficients.py; do not edit by hand.",
           "// Polynomial coefficients in Q30 (1.0 = 1 << 30), constant term first. Tables hold",
           "// one row per equal segment of the normalised argument, in the segment's local offset.",
           "",
           "#include <cstdint>",
           "",
           "namespace FixMath::Fixed64Tables {",
           ""]
    for name, v in t.items():
        if isinstance(v[0], list):
            out.append(f"inline constexpr int32_t {name}[{len(v)}][{len(v[0])}] = {{")
            for row in v:
                out.append("    {" + ", ".join(str(c) for c in row) + "},")
            out.append("};")
        else:
            out.append(f"inline constexpr int32_t {name}[{len(v)}] = {{" + ", ".join(str(c) for c in v) + "};")
        out.append("")
    out.append("}  // namespace FixMath::Fixed64Tables")
    return "\n".join(out) + "\n"


def main():
    tables = build()
    good = check(tables)
    if not good:
        raise SystemExit("error bounds or pinned raws not met; nothing written")
    if "--check" in sys.argv:
        return
    path = Path(__file__).resolve().parents[2] / "src" / "math" / "Fixed64Tables.h"
    path.write_text(emit(tables))
    print(f"wrote {path}")


if __name__ == "__main__":
    main()
