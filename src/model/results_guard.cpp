#include "model/results_guard.h"

#include <cmath>

#include "model/result_columns.h"

namespace {

// Every number of the result columns; a column that has no value for the line is not written.
bool results_are_finite(const JobVariables& pass, const PassResults& results) {
  const PassOutcome outcome{pass, results.figures, results.checks, {}};
  for (const OutputColumn& column : result_columns()) {
    const CellValue value = column.value(outcome);
    if (value.kind == CellValue::Kind::number && !std::isfinite(value.number)) return false;
  }
  return true;
}

}  // namespace

PassResults pass_results(const JobVariables& pass) {
  PassResults results{results_figures(pass), {}};
  results.checks = check_results(pass, results.figures);
  return results;
}

std::string_view unrepresentable_results_reason(const JobVariables& pass,
                                                const PassResults& results) {
  if (results_are_finite(pass, results)) return {};
  return unrepresentable_results_reason_text;
}

std::string_view unrepresentable_results_reason(const JobVariables& pass) {
  return unrepresentable_results_reason(pass, pass_results(pass));
}
