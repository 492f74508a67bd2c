#!/usr/bin/python3
"""Writes the line cases of tests/line_test.cpp and the figures they are checked against.

tests/data/transition_k.csv: the K of reducers from python3-fluids' Crane formulas, referred to
the smaller bore: diffuser_sharp (whose Rennels method is Crane's (1 - beta^2)^2),
contraction_sharp(method='Crane'), contraction_conical_Crane and diffuser_conical(method='Crane').

tests/data/line_liquid.csv and line_gas.csv: two lines as case files, and
tests/data/line_references.csv: each segment's inlet pressure, density, reducer K and outlet,
worked out segment by segment here, under Colebrook-White's friction factor (fluids' Colebrook):
- the liquid by hand: Darcy-Weisbach over the pipe and the reducer's equivalent length
  L + K D / f, and the static column rho dz / 144;
- the gas by fluids.compressible.isothermal_gas on each segment, at the inlet density of the
  ideal gas at the segment's inlet pressure, the first segment's mass flow through them all.
The program's own rules of a pass are followed: its 7-digit pi in the flow area, 1 cSt =
1.07639e-5 ft2/s, water at 62.37 lb/ft3, g = 32.174 ft/s2, the gas law with R = 1545.35 and air
at 28.9647 lb/lbmol. `tools/ensure-deps.sh --isothermal-cases` installs python3-fluids.
"""
import csv
import math
import os

from fluids.compressible import isothermal_gas
from fluids.fittings import (contraction_conical_Crane, contraction_sharp, diffuser_conical,
                             diffuser_sharp)
from fluids.friction import Colebrook

DATA = os.path.join(os.path.dirname(__file__), "..", "tests", "data")
M_PER_FT = 0.3048
KG_PER_LB = 0.45359237
G = 32.174
# A pound of force as the program's equations take it, a pound of mass at g = 32.174 ft/s2, so
# that fluids' SI equation is the program's US one.
PA_PER_PSI = KG_PER_LB * G * M_PER_FT / 0.0254**2
KG_M3_PER_LB_FT3 = KG_PER_LB / M_PER_FT**3
PI = 3.141592
FT2_S_PER_CST = 1.07639e-5
WATER_LB_FT3 = 62.37
ROUGHNESS_FT = 0.00015
# Schedule 40 inside diameters, in.
BORE = {"1.5": 1.610, "2": 2.067, "3": 3.068, "4": 4.026}


def transition(d_up, d_down, angle):
    """The K of the reducer from d_up to d_down, on the upstream and the downstream side."""
    if d_up == d_down:
        return 0.0, 0.0
    if d_down < d_up:
        if angle == 180:
            return 0.0, contraction_sharp(Di1=d_up, Di2=d_down, method="Crane")
        return 0.0, contraction_conical_Crane(Di1=d_up, Di2=d_down, angle=angle)
    if angle == 180:
        return diffuser_sharp(Di1=d_up, Di2=d_down), 0.0
    return diffuser_conical(Di1=d_up, Di2=d_down, angle=angle, method="Crane"), 0.0


def segment_ks(sizes, angles):
    ks = [0.0] * len(sizes)
    for i in range(1, len(sizes)):
        up, down = transition(BORE[sizes[i - 1]], BORE[sizes[i]], angles[i])
        ks[i - 1] += up
        ks[i] += down
    return ks


def write_transition_ks():
    rows = []
    for d_up, d_down in ((4.026, 3.068), (3.068, 4.026), (2.067, 1.61), (1.61, 4.026)):
        # Crane puts 45 degrees itself in the gentle form, fluids in the steep one: either side.
        for angle in (10, 30, 44, 46, 60, 120, 180):
            up, down = transition(d_up, d_down, angle)
            rows.append([d_up, d_down, angle, repr(up), repr(down)])
    with open(os.path.join(DATA, "transition_k.csv"), "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["upstream_bore_in", "downstream_bore_in", "angle_deg", "upstream_k",
                    "downstream_k"])
        w.writerows(rows)


def flow_figures(mass_lb_hr, density, d_in, kinematic_ft2_s):
    area_ft2 = (d_in / 12)**2 * PI / 4
    velocity = mass_lb_hr / density / 3600 / area_ft2
    reynolds = d_in * velocity / 12 / kinematic_ft2_s
    f = Colebrook(reynolds, ROUGHNESS_FT / (d_in / 12))
    return velocity, f


LIQUID = {"name": "PUMP", "sizes": ["4", "3", "4"], "lengths": [100, 50, 80],
          "rises": [0, 20, -5], "angles": [180, 180, 30], "p1": 100, "lb_hr": 150000}


def liquid_line(writer):
    c = LIQUID
    ks = segment_ks(c["sizes"], c["angles"])
    p = c["p1"]
    for i, size in enumerate(c["sizes"]):
        d = BORE[size]
        velocity, f = flow_figures(c["lb_hr"], WATER_LB_FT3, d, FT2_S_PER_CST * 1.0)
        equivalent_ft = c["lengths"][i] + ks[i] * d / 12 / f
        loss = WATER_LB_FT3 * f * equivalent_ft / (d / 12) * velocity**2 / (2 * G) / 144
        outlet = p - loss - WATER_LB_FT3 * c["rises"][i] / 144
        writer.writerow([c["name"], i + 1, repr(ks[i]), repr(p), WATER_LB_FT3, repr(outlet)])
        p = outlet
    with open(os.path.join(DATA, "line_liquid.csv"), "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["line", "nominal_size_in", "schedule", "length_ft", "elevation_change_ft",
                    "reducer_angle_deg", "fluid_type", "temperature_f", "pressure_psia",
                    "viscosity", "viscosity_units", "specific_gravity", "flow", "flow_units"])
        for i, size in enumerate(c["sizes"]):
            angle = "" if c["angles"][i] == 180 else c["angles"][i]
            fluid = ["liquid", 60, c["p1"], 1, "cSt", 1, c["lb_hr"], "lb/hr"] if i == 0 else [""] * 8
            w.writerow([c["name"], size, 40, c["lengths"][i], c["rises"][i], angle] + fluid)


GAS = {"name": "AIR", "sizes": ["2", "1.5"], "lengths": [200, 150], "angles": [180, 180],
       "p1": 100, "t": 60, "sg": 1, "cp": 0.018, "lb_hr": 2500}


def gas_density(p_psia, c):
    return 144 * p_psia * 28.9647 * c["sg"] / (1545.35 * (c["t"] + 460))


def gas_line(writer):
    c = GAS
    ks = segment_ks(c["sizes"], c["angles"])
    p = c["p1"]
    for i, size in enumerate(c["sizes"]):
        d = BORE[size]
        rho = gas_density(p, c)
        kinematic = FT2_S_PER_CST * c["cp"] / (rho / WATER_LB_FT3)
        velocity, f = flow_figures(c["lb_hr"], rho, d, kinematic)
        equivalent_ft = c["lengths"][i] + ks[i] * d / 12 / f
        # The mass flux of the program's area, through fluids' own area of the bore.
        d_m = d / 12 * M_PER_FT
        flux_si = rho * velocity * KG_PER_LB / M_PER_FT**2
        m_si = flux_si * math.pi / 4 * d_m**2
        outlet = isothermal_gas(rho=rho * KG_M3_PER_LB_FT3, fd=f, P1=p * PA_PER_PSI,
                                L=equivalent_ft * M_PER_FT, D=d_m, m=m_si) / PA_PER_PSI
        writer.writerow([c["name"], i + 1, repr(ks[i]), repr(p), repr(rho), repr(outlet)])
        p = outlet
    with open(os.path.join(DATA, "line_gas.csv"), "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["line", "nominal_size_in", "schedule", "length_ft", "fluid_type",
                    "temperature_f", "pressure_psia", "viscosity", "viscosity_units",
                    "specific_gravity", "flow", "flow_units"])
        for i, size in enumerate(c["sizes"]):
            fluid = (["gas", c["t"], c["p1"], c["cp"], "cP", c["sg"], c["lb_hr"], "lb/hr"]
                     if i == 0 else [""] * 8)
            w.writerow([c["name"], size, 40, c["lengths"][i]] + fluid)


def main():
    write_transition_ks()
    with open(os.path.join(DATA, "line_references.csv"), "w", newline="") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(["line", "segment", "transition_k", "inlet_psia", "density_lb_ft3",
                         "outlet_psia"])
        liquid_line(writer)
        gas_line(writer)


main()
