#include <cstdio>

#include "screen/number_text.h"

// Placeholder forms until the formatting rules are built.
Text free_format(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s%.16g ", value < 0 ? "" : " ", value);
  return Text(buffer);
}

Text template_format(double value, std::string_view numeric_template) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.2f", static_cast<int>(numeric_template.size()), value);
  return Text(buffer);
}
