#pragma once
// The result columns of a case's output row, each described once: its name, its unit, the
// function that gives its value from the pass, and its SI form. The CSV header, the JSON keys, the
// column list of `batch --help` and the manual page, and the row writers all read this table.
#include <span>
#include <string_view>

#include "job.h"
#include "model/checks.h"
#include "model/results_figures.h"
#include "model/results_guard.h"
#include "model/si_units.h"
#include "text.h"

// What a computed pass gives its output row; the check line's figures are in the system's units.
struct PassOutcome {
  const JobVariables& pass;
  ResultsFigures figures;
  CheckResults checks;
  Text check_line;
};

PassOutcome outcome_of(const JobVariables& pass, const PassResults& results,
                       UnitSystem system = UnitSystem::us);
// The same, working out the pass's figures and checks.
PassOutcome outcome_of(const JobVariables& pass, UnitSystem system = UnitSystem::us);

// One cell: a number, a text, or nothing (an empty cell, null in JSON).
struct CellValue {
  enum class Kind { nothing, number, text };
  Kind kind = Kind::nothing;
  double number = 0;
  std::string_view text;
};

// The value function gives a number in the US unit; under SI the SI form converts it.
struct OutputColumn {
  std::string_view name;
  std::string_view unit;
  CellValue (*value)(const PassOutcome& outcome);
  SiForm si = {};
};

// The column's name, unit and value in a system: under SI its SI form's, when it has one.
std::string_view name_in(const OutputColumn& column, UnitSystem system);
std::string_view unit_in(const OutputColumn& column, UnitSystem system);
CellValue value_in(const OutputColumn& column, const PassOutcome& outcome, UnitSystem system);

constexpr std::size_t result_column_count = 29;

// The results in their order, after the input columns.
std::span<const OutputColumn, result_column_count> result_columns();
// The result column of a name in a unit system; null when there is none.
const OutputColumn* result_column_named(std::string_view name, UnitSystem system = UnitSystem::us);
// The two columns every row ends with.
constexpr std::string_view status_column = "status";
constexpr std::string_view message_column = "message";
// The column a record's rows start with.
constexpr std::string_view time_column = "time";
