#pragma once
// The result columns of a case's output row, each described once: its name, its quantity, the
// words after its unit, and the function that gives its value from the pass. The CSV header, the
// JSON keys, the column lists of the help and the manual page, the row writers, the size table,
// the report and the result guard all read this table, indexed by `ResultColumn`.
#include <cstddef>
#include <span>
#include <string_view>

#include "job.h"
#include "model/checks.h"
#include "model/quantities.h"
#include "model/results_figures.h"
#include "model/si_units.h"
#include "text.h"

// In the order of the output row.
enum class ResultColumn {
  kinematic_viscosity_cst,
  flow_cfs,
  mass_flow_lb_min,
  velocity_fps,
  reynolds_number,
  flow_regime,
  friction_factor,
  k_row_size_in,
  fittings_equivalent_length_ft,
  total_equivalent_length_ft,
  friction_head_ft,
  friction_head_per_100_ft,
  pressure_loss_psi,
  pressure_loss_per_100_ft_psi,
  hydraulic_horsepower,
  pressure_loss_ratio,
  compressibility,
  erosional_velocity_fps,
  velocity_check,
  static_head_ft,
  total_head_ft,
  total_pressure_change_psi,
  outlet_pressure_psia,
  isothermal_outlet_pressure_psia,
  outlet_velocity_fps,
  flow_is_choked,
  total_hydraulic_horsepower,
  brake_horsepower,
  check,
};

constexpr std::size_t result_column_count = static_cast<std::size_t>(ResultColumn::check) + 1;

// What a computed pass gives its output row. The check line, in the units of the row's system,
// is written by the outputs; the result guard leaves it empty.
struct PassOutcome {
  const JobVariables& pass;
  ResultsFigures figures;
  CheckResults checks;
  Text check_line;
};

// One cell: a number, a text, or nothing (an empty cell, null in JSON). A plain text is one of
// the program's own, printable ASCII that neither CSV nor JSON quotes or escapes: the writers put
// it as it is, without scanning it again.
struct CellValue {
  enum class Kind { nothing, number, text };
  Kind kind = Kind::nothing;
  double number = 0;
  std::string_view text;
  bool plain = false;
};

// Whether a text is plain as CellValue means it.
bool is_plain_text(std::string_view text);

// The value function gives a number in the US unit of the column's quantity; under SI the
// quantity's conversion converts it.
struct OutputColumn {
  ResultColumn id;
  std::string_view name;
  Quantity quantity;
  std::string_view note;  // after the unit; all a column without a quantity says
  CellValue (*value)(const PassOutcome& outcome);
  std::string_view si_name = {};  // empty: the same in both systems
  std::string_view si_note = {};  // empty: the same as the note
};

std::span<const OutputColumn, result_column_count> result_columns();
const OutputColumn& result_column(ResultColumn id);
CellValue value_of(ResultColumn id, const PassOutcome& outcome);
// Whether every number the columns give for the outcome is finite, as the result guard asks.
bool result_numbers_are_finite(const PassOutcome& outcome);

// The column's name, unit and value in a system.
std::string_view name_in(const OutputColumn& column, UnitSystem system);
std::string_view unit_in(const OutputColumn& column, UnitSystem system);
// Inline: a row writer's loop gives every result column's value through it.
inline CellValue value_in(const OutputColumn& column, const PassOutcome& outcome,
                          UnitSystem system) {
  CellValue value = column.value(outcome);
  if (value.kind == CellValue::Kind::number)
    value.number = in_system(column.quantity, value.number, system);
  return value;
}
