#include "report/report_input_marks.h"

#include "cases/case_cells.h"
#include "cases/used_input_cell.h"
#include "characters.h"
#include "driver/pass_without_screens.h"
#include "fluid_derivation.h"
#include "job.h"

namespace {

bool is_pipe_dimension(std::string_view name) {
  return name == "outside_diameter_in" || name == "inside_diameter_in" || name == "wall_in";
}

// How the pass found the value of a pipe column it did not take from its cell as given; empty for
// a default.
std::string_view pipe_derivation_of(const InputColumn& column) {
  const std::string_view name = column.note.name;
  const bool manual = pipe_source_of_case() == PipeSource::manual;
  if (is_pipe_dimension(name)) return manual ? "from the other dimensions" : "pipe table";
  if (name == "nominal_size_in" && manual) return "from the outside diameter";
  return {};
}

// Where the fluid completion took a fluid column's value from.
InputMark fluid_mark(PropertySource source, std::string_view name) {
  switch (source) {
    case PropertySource::not_given:
      return {InputSource::not_given, {}};
    case PropertySource::typed:
      return {InputSource::given, {}};
    case PropertySource::default_value:
      return {InputSource::default_value, {}};
    case PropertySource::other_of_sg_and_density:
      return {InputSource::derived,
              name == "density_lb_ft3" ? "from the specific gravity" : "from the density"};
    case PropertySource::steam_tables:
      return {InputSource::derived,
              name == "temperature_f" ? "steam tables: saturation" : "steam tables"};
    case PropertySource::gas_law:
      return {InputSource::derived, "gas law, from the specific gravity"};
  }
  return {InputSource::not_given, {}};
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
  const std::string_view cell = cells[index_of(column)];
  const UsedInputCell used(column, {}, StatedDefault::shown);
  if (used.value().kind == CellValue::Kind::nothing ||
      (used.value().kind == CellValue::Kind::text && used.value().text.empty()))
    return {InputSource::not_given, {}};
  if (column.field != nullptr && column.field->source != nullptr)
    return fluid_mark(job.fluid_derivation.*column.field->source, column.note.name);
  if (!is_all_blank(cell)) {
    if (!changed_by_the_pass(column, cell, used.value(), units)) return {InputSource::given, {}};
    const std::string_view derivation = pipe_derivation_of(column);
    return {InputSource::derived, derivation.empty() ? "by the pass" : derivation};
  }
  const std::string_view derivation = pipe_derivation_of(column);
  if (derivation.empty()) return {InputSource::default_value, {}};
  return {InputSource::derived, derivation};
}
