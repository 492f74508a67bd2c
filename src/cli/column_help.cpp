#include "cli/column_help.h"

#include <algorithm>

namespace {

constexpr std::string_view count_unit = "count";

// Defaults are those the screens and the fluid derivation apply to a field left empty.
constexpr ColumnHelp stand_in_columns[] = {
    {"project", "text <= 25", "empty"},
    {"pipeline", "text <= 25", "empty"},
    {"fluid", "text <= 25", "empty"},
    {"nominal_size_in", "in", "required for a table pipe"},
    {"schedule", "", "40"},
    {"roughness_ft", "ft", "0.00015; 0 for a manual pipe"},
    {"length_ft", "ft", "0; 1000 in all if no fittings"},
    {"gate_valves", count_unit, "0"},
    {"globe_valves", count_unit, "0"},
    {"angle_valves", count_unit, "0"},
    {"ball_valves", count_unit, "0"},
    {"butterfly_valves", count_unit, "0"},
    {"plug_valves", count_unit, "0"},
    {"swing_check_valves", count_unit, "0"},
    {"standard_elbows", count_unit, "0"},
    {"long_radius_elbows", count_unit, "0"},
    {"tee_thru_flow", count_unit, "0"},
    {"tee_branch_flow", count_unit, "0"},
    {"close_return_bends", count_unit, "0"},
    {"flush_entrances", count_unit, "0"},
    {"other_fittings", count_unit, "0"},
    {"other_k", "", "0"},
    {"outside_diameter_in", "in", "from the pipe table"},
    {"inside_diameter_in", "in", "from the pipe table"},
    {"wall_in", "in", "from the pipe table"},
    {"fluid_type", "1-3 or a name", "empty: neither of the three"},
    {"temperature_f", "deg F", "60"},
    {"pressure_psia", "psia", "14.7"},
    {"viscosity", "in viscosity_units", "liquid 1 cSt; gas 0.019 cP"},
    {"viscosity_units", "1-3 or a name", "those of the default viscosity"},
    {"specific_gravity", "", "liquid: density / 62.37, or 1"},
    {"density_lb_ft3", "lb/ft3", "liquid: 62.37 x SG, or 62.37"},
    {"flow", "in flow_units", "required"},
    {"flow_units", "1-5 or a name", "required"},
    {"elevation_change_ft", "ft, outlet - inlet", "0"},
    {"pump_efficiency", "fraction, 0 < e <= 1", "none: no brake horsepower"},
};

void pad_to(std::string& line, std::size_t width) {
  line.append(width - line.size(), ' ');
}

}  // namespace

std::string column_help_text(std::span<const ColumnHelp> columns) {
  std::size_t name_width = 0;
  std::size_t unit_width = 0;
  for (const ColumnHelp& column : columns) {
    name_width = std::max(name_width, column.name.size());
    unit_width = std::max(unit_width, column.unit.size());
  }
  std::string text;
  const auto add_line = [&](std::string_view name, std::string_view unit, std::string_view dflt) {
    std::string line = "  ";
    line += name;
    pad_to(line, 2 + name_width + 2);
    line += unit;
    pad_to(line, 2 + name_width + 2 + unit_width + 2);
    line += dflt;
    text += line;
    text += '\n';
  };
  add_line("COLUMN", "UNIT", "DEFAULT");
  for (const ColumnHelp& column : columns) add_line(column.name, column.unit, column.default_value);
  return text;
}

std::span<const ColumnHelp> batch_column_help() {
  return stand_in_columns;
}
