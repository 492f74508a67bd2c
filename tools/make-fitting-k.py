#!/usr/bin/python3
"""Writes tests/data/fitting_k_methods.csv: the resistance coefficient K of one fitting of each
kind that the 2-K and 3-K methods publish, at three schedule 40 sizes and three Reynolds numbers,
from python3-fluids' Hooper2K (inside diameter in inches) and Darby3K (nominal size in inches)
by the fluids name of the published fitting each kind stands for; with the Crane K of the
standard 45 degree elbow (16 fT) and the control valve's K from fluids' Cv_to_K. Two more pipes
carry the gate valve: 3 1/2 in, a size between the K tables' rows, and a manual pipe of no
nominal size and a 4.0 in bore, for which Darby's size is the 4 in of the row it takes.

Run from the repository's top: /usr/bin/python3 tools/make-fitting-k.py
"""
import csv
import math

from fluids.fittings import Cv_to_K, Darby3K, Hooper2K

# Nominal size [in] and schedule 40 inside diameter [in].
SIZES = [(1.0, 1.049), (4.0, 4.026), (12.0, 11.938)]
REYNOLDS = [500.0, 1e4, 1e6]

HOOPER = {
    "gate_valves": "Valve, Gate, Full line size, Beta = 1",
    "globe_valves": "Valve, Globe, Standard",
    "angle_valves": "Valve, Globe, Angle or Y-type",
    "butterfly_valves": "Valve, Butterfly,",
    "swing_check_valves": "Valve, Check, Swing",
    "standard_elbows": "Elbow, 90°, Standard (R/D = 1), Flanged/welded",
    "long_radius_elbows": "Elbow, 90°, Long-radius (R/D = 1.5), All types",
    "tee_thru_flow": "Tee, Through, Flanged or welded",
    "tee_branch_flow": "Elbow, Elbow, Standard, Flanged/welded",
    "close_return_bends": "Elbow, 180°, Standard (R/D = 1), Flanged/welded",
    "elbows_45": "Elbow, 45°, Standard (R/D = 1), All types",
}
DARBY = {
    "gate_valves": "Valve, Gate valve, standard, β = 1",
    "globe_valves": "Valve, Globe valve, standard, β = 1",
    "angle_valves": "Valve, Angle valve, 45°, full line size, β = 1",
    "ball_valves": "Valve, Ball valve, standard, β = 1",
    "plug_valves": "Valve, Plug valve, straight through",
    "swing_check_valves": "Valve, Swing check",
    "standard_elbows": "Elbow, 90°, flanged, welded, bends, (r/D = 1)",
    "long_radius_elbows": "Elbow, 90°, threaded, long radius, (r/D = 1.5)",
    "tee_thru_flow": "Tee, Run-through, flanged, (r/D = 1)",
    "tee_branch_flow": "Tee, Through-branch, (as elbow), flanged, (r/D = 1)",
    "close_return_bends": "Elbow, 180°, flanged, (r/D = 1)",
    "elbows_45": "Elbow, 45°, threaded standard, (r/D = 1)",
}
CONTROL_VALVE_CV = 50.0
# Nominal size given (0 for none), inside diameter [in] and the nominal size Darby's method takes.
OTHER_PIPES = [(3.5, 3.548, 3.5), (0.0, 4.0, 4.0)]


def crane_ft(inside_in):
    """fT = 0.25 / log10(e / (3.7 D))^2, e = 0.00015 ft, D in ft."""
    return 0.25 / math.log10(0.00015 / (3.7 * inside_in / 12)) ** 2


with open("tests/data/fitting_k_methods.csv", "w", newline="") as out:
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(["column_name", "fittings_method", "nominal_size_in", "inside_diameter_in",
                     "reynolds_number", "control_valve_cv", "k"])
    for size, inside in SIZES:
        for re in REYNOLDS:
            for column, name in HOOPER.items():
                writer.writerow([column, "2k", size, inside, re, 0,
                                 repr(Hooper2K(Di=inside, Re=re, name=name))])
            for column, name in DARBY.items():
                writer.writerow([column, "3k", size, inside, re, 0,
                                 repr(Darby3K(NPS=size, Re=re, name=name))])
        writer.writerow(["elbows_45", "crane", size, inside, 1e5, 0, repr(16 * crane_ft(inside))])
        for method in ("crane", "2k", "3k"):
            k = Cv_to_K(CONTROL_VALVE_CV, inside * 0.0254)
            writer.writerow(["control_valve_cv", method, size, inside, 1e5, CONTROL_VALVE_CV,
                             repr(k)])
    gate = "gate_valves"
    for size, inside, darby_size in OTHER_PIPES:
        writer.writerow([gate, "2k", size, inside, 1e4, 0,
                         repr(Hooper2K(Di=inside, Re=1e4, name=HOOPER[gate]))])
        writer.writerow([gate, "3k", size, inside, 1e4, 0,
                         repr(Darby3K(NPS=darby_size, Re=1e4, name=DARBY[gate]))])
