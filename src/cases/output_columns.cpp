#include "cases/output_columns.h"

#include "screens/check_line_text.h"

PassOutcome outcome_of(const JobVariables& pass, const PassResults& results, UnitSystem system) {
  return {pass, results.figures, results.checks,
          check_line_text(results.checks, pass, results.figures, system)};
}

PassOutcome outcome_of(const JobVariables& pass, UnitSystem system) {
  return outcome_of(pass, pass_results(pass), system);
}

const OutputColumn* result_column_named(std::string_view name, UnitSystem system) {
  for (const OutputColumn& column : result_columns())
    if (name_in(column, system) == name) return &column;
  return nullptr;
}
