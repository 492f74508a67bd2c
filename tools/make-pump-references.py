#!/usr/bin/python3
# The vapour pressure of water (IAPWS-IF97 region 4, Debian's python3-iapws) and the NPSH
# available of cold water, for tests/pump_model_test.cpp.
from iapws import IAPWS97

PSI_MPA = 0.00689475729  # 1 psi = 6894.75729 Pa
G = 32.174  # ft/s2

for temperature_f in (40, 60, 100, 212):
    kelvin = (temperature_f - 32) / 1.8 + 273.15
    print(f"    {{{temperature_f}, {IAPWS97(T=kelvin, x=0).P / PSI_MPA!r}}},")

# 60 F water at 14.696 psia, 62.37 lb/ft3, 6 ft/s.
pv = IAPWS97(T=(60 - 32) / 1.8 + 273.15, x=0).P / PSI_MPA
print(repr((14.696 - pv) * 144 / 62.37 + 6 * 6 / (2 * G)))
