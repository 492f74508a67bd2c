#include "support/sheet_rows.h"

#include "cases/case_columns.h"

bool left_out_of_the_sheet(const std::string& column, const std::string& value) {
  const InputColumn* input = input_column_named(column, UnitSystem::us);
  return input != nullptr && is_case_only_fitting(*input) && (value.empty() || value == "0");
}
