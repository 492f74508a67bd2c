#pragma once
// The net positive suction head available at a pump, and the vapour pressure of water.

// NPSHa = (P - Pv) 144 / rho + V^2 / (2 g), in ft, with P and Pv in psia, rho in lb/ft3, V in
// ft/s and g = 32.174 ft/s2: the suction's head above the liquid's vapour pressure.
double npsh_available_ft(double suction_psia, double vapour_psia, double density_lb_ft3,
                         double velocity_fps);

// Water's saturation pressure (psia) at a temperature (F), IAPWS-IF97 region 4; NaN outside
// the saturation line (32 F to 705.1 F).
double water_vapour_pressure_psia(double temperature_f);

// The head (ft) of a pressure (psi) in a liquid: 144 P / rho.
inline double head_of_pressure_ft(double pressure_psi, double density_lb_ft3) {
  return pressure_psi * 144 / density_lb_ft3;
}
