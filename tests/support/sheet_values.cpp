#include "support/sheet_values.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/fitting_kinds.h"
#include "support/report_page.h"

void expect_sheet_value(const std::string& section, const std::string& column,
                        const std::string& value) {
  const bool counted = std::ranges::any_of(fitting_kinds, [&](const FittingKind& kind) {
    return kind.count != nullptr && kind.column_name == column;
  });
  if (counted && (value == "0" || value.empty())) {
    EXPECT_EQ(section.find("data-column=\"" + column + "\""), std::string::npos) << column;
    return;
  }
  EXPECT_EQ(table_value(section, column), value) << column;
}
