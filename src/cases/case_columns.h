#pragma once
// The input columns of a case: each the screen field that takes it, with the column note its
// field table gives, or an input no screen has.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "fields/fluid_fields.h"
#include "fields/manual_pipe_fields.h"
#include "fields/piping_fields.h"
#include "fields/project_fields.h"
#include "fields/screen_field.h"
#include "job.h"
#include "model/si_units.h"

enum class ColumnKind {
  text,             // an identification text, capitalised as its field stores it
  number_text,      // a number its screen field keeps as typed text
  real,             // a number its screen field stores as a value
  count,            // a whole number 0 to 32767
  choice,           // one of the screen's one-character choices, or its name
  batch_real,       // batch only: a number within its note's rule
  pump_efficiency,  // batch only: a fraction above 0 and at most 1
  batch_count,      // batch only: a whole number 0 to 32767
  schedule,         // a pipe schedule's number, a whole one, or its name in the standards
  friction_method,  // batch only: a friction method's word
  fittings_method,  // batch only: a fittings method's word
};

struct InputColumn {
  ColumnNote note;
  ColumnKind kind;
  const ScreenField* field;          // null for a batch-only column
  double JobVariables::*batch_only;  // the job variable of a batch-only number column
  std::int16_t JobVariables::*batch_count = nullptr;  // that of a batch-only count column
  std::size_t place = 0;                              // in input_columns(), which sets it
};

// A test of a column: one a run leaves out of its cases, or one an output leaves empty.
using IgnoredColumn = bool (*)(const InputColumn& column);

// The fitting kinds only a case file gives, after the piping screen's; the gas's Z after the
// density; the pump's inputs and the methods at the end.
constexpr std::size_t case_only_fitting_column_count = 3;
constexpr std::size_t batch_only_column_count = case_only_fitting_column_count + 5;
constexpr std::size_t input_column_count = project_field_count + piping_field_count +
                                           manual_pipe_field_count + fluid_field_count +
                                           batch_only_column_count;

// In screen order: the project screen, the piping screen with the fitting kinds only a case file
// gives, the manual pipe screen, the fluid screen with the compressibility factor after the
// density, then the pump's inputs and the friction and fittings methods.
std::span<const InputColumn, input_column_count> input_columns();
// The input column of a header name in a unit system; null when there is none.
const InputColumn* input_column_named(std::string_view name, UnitSystem system = UnitSystem::us);
// A column's place in input_columns().
inline std::size_t index_of(const InputColumn& column) {
  return column.place;
}

// A column's name in a unit system: under SI its SI form's, when it has one.
std::string_view name_of(const ColumnNote& note, UnitSystem system);
// How the column's US value becomes its SI value: its quantity's conversion.
const SiConversion& conversion_of(const ColumnNote& note);
// A column's name, unit and default as a unit system states them, for the help and the report.
struct ColumnWords {
  std::string_view name;
  std::string unit;
  std::string default_text;
};
ColumnWords words_of(const ColumnNote& note, UnitSystem system);
// What a name of the other system is under this one: "length_ft is a US column; with --units si
// it is length_m". Empty for a name that is no column of the other system, or the same in both.
std::string other_system_name_text(std::string_view name, UnitSystem system);

// The flow and its units' column: under SI the flow converts by the unit its row names, from a
// table of SI names of its own.
bool is_flow(const InputColumn& column);
bool is_flow_units(const InputColumn& column);

// The job variable of a column's field: a text, number text or choice column's text, a real
// column's number, a count column's count. Each cell of a row reaches its variable through one of
// them, so they are defined here to inline.
inline Text& field_text(const InputColumn& column) {
  return job.*std::get<Text JobVariables::*>(column.field->variable);
}
inline double& field_real(const InputColumn& column) {
  return job.*std::get<double JobVariables::*>(column.field->variable);
}
inline std::int16_t& field_count(const InputColumn& column) {
  return job.*std::get<std::int16_t JobVariables::*>(column.field->variable);
}
// Whether the column is of a fitting kind only a case file gives.
bool is_case_only_fitting(const InputColumn& column);
// Whether a column's cells are numbers (or empty) rather than texts or words.
bool is_number_column(const InputColumn& column);
// The count of a count column, from the screen's field or a batch-only one.
inline std::int16_t& count_of(const InputColumn& column) {
  return column.batch_count != nullptr ? job.*column.batch_count : field_count(column);
}
// The number a number text, real or batch-only number column's pass used.
inline double value_used(const InputColumn& column) {
  if (column.batch_only != nullptr) return job.*column.batch_only;
  if (column.kind == ColumnKind::real) return field_real(column);
  const ColumnNote& note = column.note;
  return job.*(note.dimension != nullptr ? note.dimension : column.field->number);
}
