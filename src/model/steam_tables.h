#pragma once
// Steam properties in the calculator's units (psia, F, lb/ft3, cP): the density of IAPWS-IF97's
// region 2 and the viscosity of the IAPWS 2008 release, for saturated and superheated steam.
#include <optional>

struct SteamProperties {
  // False for a state outside IF97's region 2: then the other fields are NaN and mean nothing.
  bool in_range;
  double temperature_f;  // the temperature given, or the saturation temperature
  double density_lb_ft3;
  double viscosity_cp;
  bool saturated;  // saturated vapour, at the saturation temperature
};

// The steam at a pressure and a temperature. A temperature at or below the saturation
// temperature, or none, gives saturated vapour at the saturation temperature. In range are
// saturated vapour from 0.0886 psia (the triple point) up to 2397 psia (623.15 K) and superheated
// steam up to 1472 F (1073.15 K) and 14504 psia (100 MPa), less region 3 near the critical point;
// above the critical pressure (3200 psia) and below the triple point a temperature must be given.
// Not finite inputs are out of range.
SteamProperties steam_properties(double pressure_psia, std::optional<double> temperature_f);
