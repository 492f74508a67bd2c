#include "cases/line_columns.h"

namespace {

constexpr std::array<LineColumnWords, line_column_count> line_column_words = {{
    {"line", "line", "the line's name; consecutive rows of one name are its segments"},
    {"segment", "segment", "1-based in flow order; total on the line's total row"},
    {"distance_ft", "distance_m", "the line's length at the segment's end", Quantity::length},
    {"segment_inlet_pressure_psia", "segment_inlet_pressure_kpa",
     "the segment's inlet pressure, the outlet of the one before", Quantity::absolute_pressure},
    {"segment_density_lb_ft3", "segment_density_kg_m3",
     "the fluid's density at the segment's inlet", Quantity::density},
    {"transition_k", "transition_k",
     "the K of the reducers at the segment's bore, in its equivalent length"},
    {"reducer_angle_deg", "reducer_angle_deg",
     "the included angle in degrees of the reducer before the segment; empty is a sudden one"},
    {"pump_curve", "pump_curve",
     "a pump at the segment's inlet, points Q:H;Q:H;... in the row's flow units and ft (SI: m)"},
    {"npsh_required_ft", "npsh_required_m", "the pump's NPSH required at its flow",
     Quantity::length},
    {"vapour_pressure_psia", "vapour_pressure_kpa",
     "the liquid's vapour pressure, or water for IF97's at the temperature",
     Quantity::absolute_pressure},
    {"destination_pressure_psia", "destination_pressure_kpa",
     "the pressure at the line's end, on the first segment", Quantity::absolute_pressure},
    {"pump_head_ft", "pump_head_m", "the pump's head at its flow", Quantity::length},
    {"npsh_available_ft", "npsh_available_m",
     "(P - Pv) 144 / rho + V^2 / 2g at the pump's suction; empty without a vapour pressure",
     Quantity::length},
    {"npsh_margin_ratio", "npsh_margin_ratio", "NPSH available over NPSH required"},
    {"operating_flow", "operating_flow",
     "in the row's flow units, where the pump curve crosses the system curve"},
    {"solved_for", "solved_for", "flow or inlet_pressure, the quantity solve found"},
    {"solved_value", "solved_value",
     "the solved flow in the row's flow units, or inlet pressure in psia (kPa under SI)"},
}};

}  // namespace

const LineColumnWords& words_of(LineColumn column) {
  return line_column_words[static_cast<std::size_t>(column)];
}

std::string_view name_in(LineColumn column, UnitSystem system) {
  return system == UnitSystem::si ? words_of(column).si_name : words_of(column).us_name;
}

double value_in(LineColumn column, double us_value, UnitSystem system) {
  return in_system(words_of(column).quantity, us_value, system);
}

std::optional<LineColumn> line_column_named(std::string_view name, UnitSystem system) {
  for (std::size_t i = 0; i < line_column_count; ++i) {
    const auto column = static_cast<LineColumn>(i);
    if (name_in(column, system) == name) return column;
  }
  return std::nullopt;
}
