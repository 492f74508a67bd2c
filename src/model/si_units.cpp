#include "model/si_units.h"

#include <array>
#include <limits>

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
constexpr double fahrenheit_at_0_c = 32;
constexpr double fahrenheit_per_celsius = 1.8;

// The DN of each NPS of the standard pipe tables (ASME B36.10M, ISO 6708).
constexpr std::array<NominalSize, 36> nominal_size_table = {{
    {0.125, 6}, {0.25, 8},  {0.375, 10}, {0.5, 15},  {0.75, 20}, {1, 25},   {1.25, 32}, {1.5, 40},
    {2, 50},    {2.5, 65},  {3, 80},     {3.5, 90},  {4, 100},   {5, 125},  {6, 150},   {8, 200},
    {10, 250},  {12, 300},  {14, 350},   {16, 400},  {18, 450},  {20, 500}, {22, 550},  {24, 600},
    {26, 650},  {28, 700},  {30, 750},   {32, 800},  {34, 850},  {36, 900}, {38, 950},  {40, 1000},
    {42, 1050}, {44, 1100}, {46, 1150},  {48, 1200},
}};

double dn_of(double nps_in) {
  for (const NominalSize& size : nominal_size_table)
    if (size.nps_in == nps_in) return size.dn;
  return not_a_number;
}

double nps_of(double dn) {
  for (const NominalSize& size : nominal_size_table)
    if (size.dn == dn) return size.nps_in;
  return not_a_number;
}

}  // namespace

std::span<const NominalSize> nominal_sizes() {
  return nominal_size_table;
}

double to_si(SiConversion conversion, double value_in_us) {
  switch (conversion.rule) {
    case SiConversion::Rule::same:
      break;
    case SiConversion::Rule::factor:
      return value_in_us * conversion.si_per_us;
    case SiConversion::Rule::celsius:
      return (value_in_us - fahrenheit_at_0_c) / fahrenheit_per_celsius;
    case SiConversion::Rule::nominal_size:
      return dn_of(value_in_us);
  }
  return value_in_us;
}

double to_us(SiConversion conversion, double value_in_si) {
  switch (conversion.rule) {
    case SiConversion::Rule::same:
      break;
    case SiConversion::Rule::factor:
      return value_in_si / conversion.si_per_us;
    case SiConversion::Rule::celsius:
      return value_in_si * fahrenheit_per_celsius + fahrenheit_at_0_c;
    case SiConversion::Rule::nominal_size:
      return nps_of(value_in_si);
  }
  return value_in_si;
}
