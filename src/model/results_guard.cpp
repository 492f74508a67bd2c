#include "model/results_guard.h"

#include "model/result_columns.h"

namespace {

// Every number of the result columns; a column that has no value for the line is not written.
bool results_are_finite(const JobVariables& pass, const PassResults& results) {
  return result_numbers_are_finite({pass, results.figures, results.checks, {}});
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
