#pragma once
// The SI units the case files may be given and written in. The calculation stays in US customary
// units; an SI column converts at the edges, on its way into the job and on its way out of a pass,
// by the exact factors of NIST SP 811 (2008), appendix B.
#include <span>
#include <string_view>

enum class UnitSystem { us, si };

constexpr double m_per_ft = 0.3048;
constexpr double mm_per_in = 25.4;
constexpr double mm_per_ft = 304.8;
constexpr double kg_per_lb = 0.45359237;
constexpr double m3_per_ft3 = 0.028316846592;  // 0.3048^3, exactly
// A lbf/in2: 0.45359237 kg at 9.80665 m/s2 on 0.0254^2 m2.
constexpr double kpa_per_psi = 6.894757293168361;
constexpr double kw_per_hp = 0.74569987158227022;  // 550 ft lbf/s
constexpr double kg_m3_per_lb_ft3 = kg_per_lb / (m_per_ft * m_per_ft * m_per_ft);

// How a value in its US unit becomes the value in its SI unit.
struct SiConversion {
  enum class Rule {
    same,          // the value is the same in both: a count, a ratio, a viscosity
    factor,        // SI = US * si_per_us
    celsius,       // deg C = (deg F - 32) / 1.8
    nominal_size,  // the DN of a nominal pipe size in inches
  };
  Rule rule = Rule::same;
  double si_per_us = 1;
};

constexpr SiConversion ft_to_m = {SiConversion::Rule::factor, m_per_ft};
constexpr SiConversion ft_to_mm = {SiConversion::Rule::factor, mm_per_ft};
constexpr SiConversion in_to_mm = {SiConversion::Rule::factor, mm_per_in};
constexpr SiConversion nps_to_dn = {SiConversion::Rule::nominal_size, 1};
constexpr SiConversion f_to_c = {SiConversion::Rule::celsius, 1};
constexpr SiConversion psi_to_kpa = {SiConversion::Rule::factor, kpa_per_psi};
// Per 100 ft to per 100 m: a loss per length, so the length's factor divides.
constexpr SiConversion psi_per_100_ft_to_kpa_per_100_m = {SiConversion::Rule::factor,
                                                          kpa_per_psi / m_per_ft};
constexpr SiConversion ft_per_100_ft_to_m_per_100_m = {SiConversion::Rule::factor, 1};
constexpr SiConversion lb_ft3_to_kg_m3 = {SiConversion::Rule::factor, kg_m3_per_lb_ft3};
constexpr SiConversion ft3_s_to_m3_s = {SiConversion::Rule::factor, m3_per_ft3};
constexpr SiConversion lb_min_to_kg_s = {SiConversion::Rule::factor, kg_per_lb / 60};
constexpr SiConversion ft_s_to_m_s = {SiConversion::Rule::factor, m_per_ft};
constexpr SiConversion hp_to_kw = {SiConversion::Rule::factor, kw_per_hp};

// The nominal pipe sizes in inches (NPS) that have a DN, as ASME B36.10M pairs them: 1/2 to 30.
struct NominalSize {
  double nps_in;
  double dn;
};
std::span<const NominalSize> nominal_sizes();

// A nominal pipe size has a DN only when it is one of the sizes DN 15 to DN 750 name: the US
// value of another DN, and the SI value of another size, are not a number.
double to_si(SiConversion conversion, double value_in_us);
double to_us(SiConversion conversion, double value_in_si);
