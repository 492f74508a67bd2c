#include "report/report_input_marks.h"

#include "cases/case_cells.h"
#include "cases/used_input_cell.h"
#include "characters.h"
#include "driver/pass_without_screens.h"
#include "model/defaults.h"
#include "model/unit_choices.h"

namespace {

bool is_empty(std::string_view cell) {
  for (const char c : cell)
    if (!is_blank(c)) return false;
  return true;
}

std::string_view cell_of(const CellsByColumn& cells, std::string_view name) {
  const InputColumn* column = input_column_named(name);
  return cells[static_cast<std::size_t>(column - input_columns().data())];
}

bool given(const CellsByColumn& cells, std::string_view name) {
  return !is_empty(cell_of(cells, name));
}

bool is_pipe_dimension(std::string_view name) {
  return name == "outside_diameter_in" || name == "inside_diameter_in" || name == "wall_in";
}

// How the pass found the value of a column it did not take from its cell as given; empty for a
// default.
std::string_view derivation_of(const InputColumn& column, const CellsByColumn& cells) {
  const std::string_view name = column.note.name;
  const bool manual = pipe_source_of_case() == PipeSource::manual;
  if (is_pipe_dimension(name)) return manual ? "from the other dimensions" : "pipe table";
  if (name == "nominal_size_in" && manual) return "from the outside diameter";
  const Text& type = job.fluid_type;
  if (type == steam_fluid) {
    if (name == "viscosity" || name == "viscosity_units" || name == "density_lb_ft3")
      return "steam tables";
    if (name == "temperature_f" && job.inlet_temperature_f != default_temperature_f)
      return "steam tables: saturation";
  }
  if (type == gas_fluid && name == "density_lb_ft3" && given(cells, "specific_gravity"))
    return "gas law, from the specific gravity";
  if (type == liquid_fluid && name == "density_lb_ft3" && given(cells, "specific_gravity"))
    return "from the specific gravity";
  if (type == liquid_fluid && name == "specific_gravity" && given(cells, "density_lb_ft3"))
    return "from the density";
  return {};
}

// A number cell the pass used another value for: a steam temperature below saturation, an
// outside diameter that the inside diameter and the wall fix. Both are compared in US units, as
// the pass took the cell.
bool changed_by_the_pass(const InputColumn& column, std::string_view cell, const CellValue& used,
                         const CaseUnits& units) {
  if (used.kind != CellValue::Kind::number || column.kind == ColumnKind::count) return false;
  double given = 0;
  return number_of_cell(cell, given) && us_value_of(column, given, units) != used.number;
}

}  // namespace

InputMark input_mark(const InputColumn& column, const CellsByColumn& cells,
                     const CaseUnits& units) {
  const std::string_view cell = cells[static_cast<std::size_t>(&column - input_columns().data())];
  const UsedInputCell used(column);
  if (used.value().kind == CellValue::Kind::nothing ||
      (used.value().kind == CellValue::Kind::text && used.value().text.empty()))
    return {InputSource::not_given, {}};
  if (!is_empty(cell)) {
    if (!changed_by_the_pass(column, cell, used.value(), units)) return {InputSource::given, {}};
    const std::string_view derivation = derivation_of(column, cells);
    return {InputSource::derived, derivation.empty() ? "by the pass" : derivation};
  }
  const std::string_view derivation = derivation_of(column, cells);
  if (derivation.empty()) return {InputSource::default_value, {}};
  return {InputSource::derived, derivation};
}
