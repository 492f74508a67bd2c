#!/usr/bin/python3
"""Writes the standard pipe tables, ASME B36.10M (welded and seamless wrought steel: schedules 5
to 160, STD, XS and XXS) and B36.19M (stainless: 5S, 10S, 40S and 80S), from 1/8 to 48 in:

- src/model/standard_pipe_rows.h, the table's C++ rows in the standards' inch values;
- tests/data/standard_pipes.csv, python3-fluids' millimetre values of the same rows, which the
  pipe table's test compares with.

python3-fluids (fluids.piping.schedule_lookup) tabulates the standards' millimetre columns. The
inch columns are the standards' own: the outside diameter of each size, and the wall in
thousandths, which the millimetre wall (the inch wall times 25.4, to 0.01 mm) gives back when
rounded to 0.001 in; each row's rounding is checked both ways.

Run from the repository's top: /usr/bin/python3 tools/make-standard-pipes.py
"""
import csv

from fluids.piping import schedule_lookup

SCHEDULES = ["5", "10", "20", "30", "40", "60", "80", "100", "120", "140", "160",
             "STD", "XS", "XXS", "5S", "10S", "40S", "80S"]
# The outside diameters [in] below 14 in; from 14 in the outside diameter is the nominal size.
OUTSIDE_IN = {0.125: 0.405, 0.25: 0.540, 0.375: 0.675, 0.5: 0.840, 0.75: 1.050, 1: 1.315,
              1.25: 1.660, 1.5: 1.900, 2: 2.375, 2.5: 2.875, 3: 3.500, 3.5: 4.000, 4: 4.500,
              5: 5.563, 6: 6.625, 8: 8.625, 10: 10.750, 12: 12.750}
MM_PER_IN = 25.4


def outside_in(size):
    return OUTSIDE_IN.get(size, float(size))


rows = []
for schedule in SCHEDULES:
    sizes, _, outside_mm, walls_mm = schedule_lookup[schedule]
    for size, od_mm, wall_mm in zip(sizes, outside_mm, walls_mm):
        wall_in = round(wall_mm / MM_PER_IN, 3)
        assert abs(wall_in * MM_PER_IN - wall_mm) <= 0.0101, (schedule, size, wall_mm)
        assert abs(outside_in(size) - od_mm / MM_PER_IN) < 0.02, (schedule, size, od_mm)
        rows.append((float(size), schedule, outside_in(size), wall_in, od_mm, wall_mm))
rows.sort(key=lambda row: (row[0], SCHEDULES.index(row[1])))

with open("src/model/standard_pipe_rows.h", "w") as out:
    out.write("#pragma once\n")
    out.write("// Written by tools/make-standard-pipes.py: the rows of ASME B36.10M and B36.19M, by\n")
    out.write("// nominal size and then schedule in the order of pipe_schedules.\n")
    out.write("#include <array>\n\n#include \"model/standard_pipes.h\"\n\n")
    out.write("// clang-format off\n")
    out.write("inline constexpr std::array<StandardPipeRow, %d> standard_pipe_rows = {{\n" % len(rows))
    for size, schedule, od, wall, _, _ in rows:
        out.write("    {%r, %d, %.3f, %.3f},  // %s\n"
                  % (size, SCHEDULES.index(schedule), od, wall, schedule))
    out.write("}};\n// clang-format on\n")

with open("tests/data/standard_pipes.csv", "w", newline="") as out:
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(["nominal_size_in", "schedule", "outside_diameter_mm", "wall_mm"])
    for size, schedule, _, _, od_mm, wall_mm in rows:
        writer.writerow([repr(size), schedule, repr(float(od_mm)), repr(float(wall_mm))])
