#!/usr/bin/python3
"""Writes tests/data/colebrook_grid.csv: the Colebrook-White Darcy friction factor over a grid of
Reynolds numbers from 2000 to 1e8 and relative roughnesses e/D from 0 to 0.05, for the friction
solver's test.

Each factor is python3-fluids' Colebrook(Re, e/D, tol=0), its 50-digit Lambert W form, polished by
mpmath's root finder on the equation itself at 40 digits: where e/D * Re is large, fluids' closed
form loses up to 3e-11 relative to the cancellation in its denominator (the check below bounds
that), which is more than the solver's own error.

Run from the repository's top: /usr/bin/python3 tools/make-colebrook-grid.py
"""
import csv

import mpmath
from fluids.friction import Colebrook

REYNOLDS = [2000, 2300, 3000, 4000, 6000, 1e4, 2e4, 5e4, 1e5, 2e5, 5e5, 1e6, 3e6, 1e7, 3e7, 1e8]
ROUGHNESS = [0, 1e-6, 1e-5, 5e-5, 1e-4, 3e-4, 1e-3, 3e-3, 1e-2, 2e-2, 3e-2, 5e-2]

mpmath.mp.dps = 40


def exact_colebrook(re, ed):
    """1 / sqrt(f) = -2 log10(e/D / 3.7 + 2.51 / (Re sqrt(f))), solved for x = 1 / sqrt(f)."""
    start = 1 / mpmath.sqrt(Colebrook(re, ed, tol=0))
    x = mpmath.findroot(
        lambda x: x + 2 * mpmath.log10(mpmath.mpf(ed) / mpmath.mpf("3.7")
                                       + mpmath.mpf("2.51") / mpmath.mpf(re) * x), start)
    return 1 / (x * x)


with open("tests/data/colebrook_grid.csv", "w", newline="") as out:
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(["reynolds_number", "relative_roughness", "friction_factor"])
    for re in REYNOLDS:
        for ed in ROUGHNESS:
            f = exact_colebrook(float(re), float(ed))
            assert abs(Colebrook(re, ed, tol=0) / f - 1) < 1e-10, (re, ed)
            writer.writerow([repr(float(re)), repr(float(ed)), repr(float(f))])
