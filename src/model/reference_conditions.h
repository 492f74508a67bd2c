#pragma once
// The constants that the fluid property and the hydraulic steps share: the reference conditions
// that link specific gravity and density and standard and actual gas flow, the inch and the
// square foot.
constexpr double water_density_lb_ft3 = 62.37;       // specific gravity 1
constexpr double air_molar_mass_lb_lbmol = 28.9647;  // gas specific gravity 1
constexpr double standard_temperature_f = 60;
constexpr double standard_temperature_r = 520;   // 60 F absolute
constexpr double fahrenheit_to_rankine_f = 460;  // absolute temperature = F + 460
constexpr double standard_pressure_psia = 14.7;
constexpr double inches_per_ft = 12;
constexpr double square_inches_per_ft2 = 144;  // psi to lbf/ft2
constexpr double ft_lbf_min_per_hp = 33000;    // one horsepower
// The acceleration of gravity [ft/s2], which as lbm ft/(lbf s2) also turns pounds of mass into
// pounds of force, in the friction head and in the isothermal line alike.
constexpr double gravity_ft_s2 = 32.174;
